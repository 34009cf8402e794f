// Messages between instances: their writing, and the restore of a received state.
#include <QFileInfo>

#include "environnement.h"
#include "server/etat_serveur.h"
#include "server/messages_instances.h"
#include "services_factices.h"

using namespace serveur;

namespace {

const QString nbsp(QChar(0x00A0));

class Messages : public EnvironnementServeur {
 protected:
  essais::ServicesFactices services;
};

TEST_F(Messages, AWaitingMessageIsNeverReplaced) {
  EXPECT_TRUE(serveur_ecrit_instruction_interne(
      message_etat + QByteArray("/tmp/\xC3\xA9tat.quorvine"), mode_dossier::open));
  EXPECT_EQ(lit(serveur("Instructions/Quorvine_instruction_interne.txt")),
            QByteArray("QuorvineEtat/tmp/\xC3\xA9tat.quorvine"));
  EXPECT_FALSE(serveur_ecrit_instruction_interne(message_quit, mode_dossier::operateur));
  EXPECT_EQ(lit(serveur("Instructions/_Quorvine_instruction_interne.txt")), "QuorvineQuit");
  EXPECT_EQ(lit(serveur("Instructions/Quorvine_instruction_interne.txt")).left(12), "QuorvineEtat");
  // The next message replaces the one left under the temporary name.
  EXPECT_FALSE(serveur_ecrit_instruction_interne(message_mont, mode_dossier::open));
  EXPECT_EQ(lit(serveur("Instructions/_Quorvine_instruction_interne.txt")), "QuorvineMont");
}

// A "-q" that gives up takes its message back, and only its own.
TEST_F(Messages, AWaitingMessageIsWithdrawnByItsSenderOnly) {
  const QString attente = serveur("Instructions/Quorvine_instruction_interne.txt");
  ASSERT_TRUE(serveur_ecrit_instruction_interne(message_quit, mode_dossier::operateur));
  serveur_retire_instruction_interne(message_mont, mode_dossier::operateur);
  EXPECT_TRUE(QFileInfo::exists(attente));
  serveur_retire_instruction_interne(message_quit, mode_dossier::operateur);
  EXPECT_FALSE(QFileInfo::exists(attente));
  serveur_retire_instruction_interne(message_quit, mode_dossier::operateur);  // nothing left
  EXPECT_FALSE(QFileInfo::exists(attente));
}

TEST(QuestionRestauration, ByKindOfFileAndWindow) {
  const QString masque = "Quorvine est actuellement en exécution masquée.\n\n";
  const QString seul = "Quorvine est actuellement lancé en mode serveur seul.\n\n";
  const QString phrase_fichier =
      "Le fichier «" + nbsp + "x.txt" + nbsp +
      "» semble mémoriser un état de Quorvine préalablement enregistré.\n\n"
      "Voulez-vous tenter de restaurer cet état ?";
  const struct {
    QString fichier;
    bool fenetre;
    std::int64_t lancement;
    QString question;
  } cas[] = {
      {"/a/s.quorvine", true, 5,
       "Voulez-vous restaurer un état de Quorvine préalablement enregistré ?"},
      {"/a/s.quorvine", false, 5,
       masque + "Voulez-vous restaurer un de ses états préalablement enregistré" + nbsp + "?"},
      {"/a/s.quorvine", false, 2,
       seul + "Voulez-vous restaurer un de ses états préalablement enregistré" + nbsp + "?"},
      {"/a/x.txt", true, 5, phrase_fichier},
      {"/a/x.txt", false, 2, seul + phrase_fichier},
  };
  for (const auto& c : cas)
    EXPECT_EQ(serveur_question_restauration(c.fichier, c.fenetre,
                                            static_cast<mode_lancement>(c.lancement)),
              c.question);
}

TEST_F(Messages, ReceivedStateIsRestoredOrStartsTheInterface) {
  const QString etat = chemin("s.quorvine");
  ecrit(etat, "x");
  serveur::etat().serveur_fi_etat_a_restaurer.ecrit(etat);
  services.accepte = true;
  serveur_restaure_etat_par_timer();
  EXPECT_EQ(services.bascules, 1);
  EXPECT_EQ(services.restaurations, QStringList{etat});

  // A relaunch that shows a start-up report becomes the full interface with that file.
  services.lancement = lancement_rapport_relance;
  serveur_restaure_etat_par_timer();
  EXPECT_EQ(services.lancement, lancement_toutes_fonctions);
  EXPECT_EQ(services.fichier_lancement, etat);
  EXPECT_EQ(services.interfaces, 1);

  // A path to nothing asks nothing.
  services.lancement = lancement_serveur_seul;
  serveur::etat().serveur_fi_etat_a_restaurer.ecrit(chemin("gone.quorvine"));
  serveur_restaure_etat_par_timer();
  EXPECT_EQ(services.questions.size(), 1);
}

}  // namespace
