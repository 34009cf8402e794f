// Messages between instances: their writing, and the restore of a received state.
#include <QFileInfo>
#include <QRegularExpression>
#include <thread>

#include "commun/alerte_factice.h"
#include "commun/attente.h"
#include "environnement.h"
#include "platform/verrou_nomme.h"
#include "server/attente_utilisateur.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/instance_unique.h"
#include "server/messages_instances.h"
#include "services_factices.h"

using namespace serveur;

namespace {

const QString nbsp(QChar(0x00A0));

class Messages : public EnvironnementServeur {
 protected:
  essais::ServicesFactices services;
};

// A waiting message is never replaced: the next one waits for its turn while an instance runs,
// until its time is up, and is then taken back; with no instance left it gives up at once.
// Senders take their turns one at a time.
TEST_F(Messages, AMessageWaitsForItsTurn) {
  using natif::issue_message;
  const QString attente = serveur("Instructions/Quorvine_instruction_interne.txt");
  const QString temporaire = serveur("Instructions/_Quorvine_instruction_interne.txt");
  const auto dans = [](int ms) {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  };
  platform::verrou_nomme instance(nom_mutex_instance_unique(), dossier_mutex_instance_unique());
  ASSERT_TRUE(instance.essaie());
  EXPECT_EQ(serveur_ecrit_instruction_interne(
                message_etat + QByteArray("/tmp/\xC3\xA9tat.quorvine"), mode_dossier::open),
            issue_message::remis);
  EXPECT_EQ(lit(attente), QByteArray("QuorvineEtat/tmp/\xC3\xA9tat.quorvine"));
  EXPECT_EQ(serveur_ecrit_instruction_interne(message_quit, mode_dossier::operateur, dans(60)),
            issue_message::tour_non_venu);
  EXPECT_EQ(lit(attente).left(12), "QuorvineEtat");
  EXPECT_FALSE(QFileInfo::exists(temporaire));

  // Two senders while the slot is taken: the first waits under the temporary name, the second
  // for the first; each goes in as the instance takes the one before.
  issue_message premier = issue_message::tour_non_venu, second = premier;
  std::thread a([&] {
    premier = serveur_ecrit_instruction_interne(message_mont, mode_dossier::open, dans(20000));
  });
  EXPECT_TRUE(essais::attend([&] { return lit(temporaire) == "QuorvineMont"; }, 20000));
  std::thread b([&] {
    second = serveur_ecrit_instruction_interne(message_quit, mode_dossier::open, dans(20000));
  });
  QStringList recus;
  for (int i = 0; i < 3; ++i) {
    if (!essais::attend([&] { return QFileInfo::exists(attente); }, 20000)) break;
    recus << QString::fromUtf8(lit(attente).left(12));
    QFile::remove(attente);  // taken by the instance
  }
  a.join();
  b.join();
  EXPECT_EQ(recus, (QStringList{"QuorvineEtat", "QuorvineMont", "QuorvineQuit"}));
  EXPECT_EQ(premier, issue_message::remis);
  EXPECT_EQ(second, issue_message::remis);

  // A message that cannot be written, and one that finds no instance any more.
  ASSERT_TRUE(QDir().mkdir(temporaire));
  EXPECT_EQ(serveur_ecrit_instruction_interne(message_mont, mode_dossier::open),
            issue_message::ecriture_impossible);
  ASSERT_TRUE(QDir().rmdir(temporaire));
  ecrit(attente, "QuorvineMont");
  instance.libere();
  EXPECT_EQ(serveur_ecrit_instruction_interne(message_quit, mode_dossier::open, dans(20000)),
            issue_message::sans_instance);
  EXPECT_FALSE(QFileInfo::exists(temporaire));
  EXPECT_EQ(lit(attente), "QuorvineMont");
}

// What a later instance says of a message that it could not deliver: what was not done, and why.
TEST_F(Messages, AnUndeliveredMessageSaysWhy) {
  using natif::issue_message;
  const struct {
    QByteArray message;
    issue_message issue;
    QString texte;
  } cas[] = {
      {message_mont, issue_message::tour_non_venu,
       "Quorvine" + nbsp +
           ": l'instance en cours n'a pas pu être ramenée au premier plan (serveur occupé)" + nbsp +
           "!"},
      {message_erre + "D rapport", issue_message::tour_non_venu,
       "Quorvine" + nbsp +
           ": ce rapport n'a pas pu être transmis à l'instance en cours (serveur occupé)" + nbsp +
           "!"},
      {message_etat + "/tmp/a.quorvine", issue_message::ecriture_impossible,
       "Quorvine" + nbsp +
           ": l'état enregistré n'a pas pu être transmis à l'instance en cours, le message "
           "n'a pas pu être déposé dans le dossier des instructions (disque plein ou dossier protégé "
           "en écriture" +
           nbsp + "?)" + nbsp + "!"},
  };
  for (const auto& c : cas) EXPECT_EQ(serveur_message_non_remis(c.message, c.issue), c.texte);
}

// A "-q" that gives up takes its message back, and only its own.
TEST_F(Messages, AWaitingMessageIsWithdrawnByItsSenderOnly) {
  const QString attente = serveur("Instructions/Quorvine_instruction_interne.txt");
  platform::verrou_nomme instance(nom_mutex_instance_unique(), dossier_mutex_instance_unique());
  ASSERT_TRUE(instance.essaie());
  ASSERT_EQ(serveur_ecrit_instruction_interne(message_quit, mode_dossier::operateur),
            natif::issue_message::remis);
  serveur_retire_instruction_interne(message_mont, mode_dossier::operateur);
  EXPECT_TRUE(QFileInfo::exists(attente));
  serveur_retire_instruction_interne(message_quit, mode_dossier::operateur);
  EXPECT_FALSE(QFileInfo::exists(attente));
  serveur_retire_instruction_interne(message_quit, mode_dossier::operateur);  // nothing left
  EXPECT_FALSE(QFileInfo::exists(attente));
}

// While the interface's message window shows a message or a question, a later instance can read
// what it waits for (the innermost of nested ones); once answered, nothing is left.
TEST_F(Messages, WhatTheMessageWindowWaitsForIsNotedWhileItIsShown) {
  ASSERT_EQ(serveur_verifie_dossiers(), QString());
  essais::alerte_factice fenetre;
  alerte_notee notee(fenetre);
  QStringList vues;
  fenetre.pendant_question = [&] {
    vues << serveur_lit_attente_utilisateur();
    if (vues.size() == 1) notee.proposition_multi_boutons("dedans", "A", "B", "", "");
  };
  EXPECT_EQ(serveur_lit_attente_utilisateur(), QString());
  notee.message("Les préférences n'ont pas pu être enregistrées !", "", 0);
  EXPECT_EQ(vues, QStringList({"Les préférences n'ont pas pu être enregistrées !", "dedans"}));
  EXPECT_EQ(fenetre.journal(), QStringList({"ok|Les préférences n'ont pas pu être enregistrées !",
                                            "multi(A,B,)|dedans"}));
  EXPECT_EQ(serveur_lit_attente_utilisateur(), QString());
  EXPECT_EQ(noms("").filter(QRegularExpression("^\\.")), QStringList());  // no note, no temporary

  // The outer message is noted again once the inner one is answered.
  vues.clear();
  fenetre.pendant_question = [&] {
    if (!vues.isEmpty()) return;
    vues << "";
    notee.proposition_ok_annuler("dedans", true, "", 0);
    vues << serveur_lit_attente_utilisateur();
  };
  notee.proposition_multi_boutons_titre("Titre", "dehors", "OK", "", "", "");
  EXPECT_EQ(vues, QStringList({"", "Titre\ndehors"}));
  EXPECT_EQ(serveur_lit_attente_utilisateur(), QString());
}

TEST(QuestionRestauration, ByKindOfFileAndWindow) {
  const QString masque = "Quorvine est actuellement en exécution masquée.\n\n";
  const QString seul = "Quorvine est actuellement lancé en mode serveur seul.\n\n";
  const QString phrase_fichier =
      "Le fichier «" + nbsp + "x.txt" + nbsp +
      "» semble mémoriser un état de Quorvine préalablement enregistré.\n\n"
      "Voulez-vous tenter de restaurer cet état\u00A0?";
  const struct {
    QString fichier;
    bool fenetre;
    std::int64_t lancement;
    QString question;
  } cas[] = {
      {"/a/s.quorvine", true, 5,
       "Voulez-vous restaurer un état de Quorvine préalablement enregistré\u00A0?"},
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
