// Screenshots of the server windows (captures_ui/serveur_*.png), and the road of a real error:
// the polling server, running in this process, meets a faulty instruction file that another
// process dropped; the error reaches the history window; a blocked server waits until the
// operator unblocks it from that window. CTest runs these once more on a real X server (Xvfb).
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "server/dossiers_serveur.h"
#include "server/environnement.h"
#include "server/scrutation.h"
#include "server/services_factices.h"
#include "server/windows/fenetres_serveur.h"
#include "server/windows/outils_fenetres.h"
#include "server/windows/ports_essai.h"
#include "server/windows/w_serveur_documentation.h"
#include "server/windows/w_serveur_erreur_simple.h"
#include "server/windows/w_serveur_erreurs_liste.h"
#include "server/windows/w_serveur_ligne_commande.h"
#include "server/windows/w_serveur_previsu.h"
#include "server/windows/w_serveur_seul.h"
#include "ui/outils_ui.h"
#include "ui/windows/etat_application.h"

using namespace serveur::fenetres;
using serveur::etat;

namespace {

void enregistre(QWidget& w, const QString& nom) {
  const QString chemin = essais::dossier_captures() + "/serveur_" + nom + ".png";
  ASSERT_TRUE(w.grab().save(chemin)) << chemin.toStdString();
}

class CapturesServeur : public EnvironnementServeur {
 protected:
  void SetUp() override {
    EnvironnementServeur::SetUp();
    ui::acces::etat_application().w_affichee = nullptr;
    ASSERT_EQ(serveur::serveur_verifie_dossiers(), QString());
  }
  void TearDown() override {
    if (auto* w = acces::w_serveur_erreurs_liste_existante()) delete w;
    if (auto* w = acces::w_serveur_erreur_simple_existante()) delete w;
    if (auto* w = acces::w_serveur_seul_existante()) delete w;
    essais::desenregistre_fenetres_serveur(services);
  }
  // Another process writes `octets` under a hidden name, then renames the file into the
  // instruction folder, as a client does.
  void depose(const QString& nom, const QByteArray& octets) {
    const QString dossier = serveur("Instructions");
    QProcess p;
    p.start("/bin/sh", {"-c", "cat > \"$1/_$2\" && mv \"$1/_$2\" \"$1/$2\"", "sh", dossier, nom});
    ASSERT_TRUE(p.waitForStarted());
    p.write(octets);
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(10000));
    ASSERT_EQ(p.exitCode(), 0);
  }
  static QByteArray demande(int numero) {
    return "\xA7Quorvine\n" + QByteArray::number(numero) + "\nP0110\n978020137962";
  }
  essais::ServicesFactices services;
};

TEST_F(CapturesServeur, Windows) {
  ecrit(chemin("data/Quorvine/Quorvine_Server_Errors.txt"),
        "@16 décembre 2026 - 9h 5mn 3s - Serveur 6.0 par scrutation de dossier\n"
        "Le fichier «\u00A0commande.txt\u00A0», trouvé dans le dossier des instructions, n'est "
        "pas un fichier d'instructions.\nIl a été transféré dans le dossier des fichiers "
        "d'instructions erronés.\n");
  etat().serveur_mode_affichage_liste = serveur::mode_affichage_erreurs::fenetre_minutee;
  w_serveur_erreurs_liste& liste = acces::w_serveur_erreurs_liste();
  liste.montrer();
  for (int i = 0; i < 3; ++i) liste.timer_maj_Action();
  enregistre(liste, "historique_minute");
  liste.bt_arreter_tempo_Action();
  enregistre(liste, "historique");
  etat().serveur_bloque = true;
  liste.timer_maj_Action();
  liste.timer_maj_Action();
  enregistre(liste, "historique_bloque");
  etat().serveur_bloque = false;

  w_serveur_erreur_simple& simple = acces::w_serveur_erreur_simple();
  simple.montrer(
      "DLe fichier «\u00A0etat.quorvine\u00A0», désigné par l'opérateur, n'a pas pu être "
      "lu\u00A0!");
  EXPECT_EQ(simple.size(), QSize(480, 282));
  enregistre(simple, "erreur_simple");

  QTimer::singleShot(0, [] {
    w_serveur_previsu& w = acces::w_serveur_previsu();
    for (int i = 0; i < 30; ++i) w.timer_visualisation_Action();
    EXPECT_EQ(w.size(), QSize(640, 440));
    enregistre(w, "choix_lancement");
    w.stop_timer();
    enregistre(w, "choix_lancement_arrete");
    w.close();
  });
  montre_choix_lancement();
  delete &acces::w_serveur_previsu();

  QTimer::singleShot(0, [] {
    w_serveur_ligne_commande& w = acces::w_serveur_ligne_commande();
    w.stop_timer();
    EXPECT_EQ(w.size(), QSize(640, 440));
    enregistre(w, "ligne_commande");
    w.ferme();
  });
  montre_ligne_commande("/usr/bin/quorvine -f EAN13 codes.txt", {"-f", "EAN13", "codes.txt"});
  delete &acces::w_serveur_ligne_commande();

  w_serveur_seul& seul = acces::w_serveur_seul();
  seul.show();
  EXPECT_EQ(seul.size(), QSize(600, 405));
  enregistre(seul, "serveur_seul");

  w_serveur_documentation& doc = acces::w_serveur_documentation();
  doc.montre(2, "lien");
  enregistre(doc, "documentation");
  doc.hide();
}

TEST_F(CapturesServeur, AFaultyFileFromAnotherProcessReachesTheHistoryAndUnblockResumes) {
  services.lancement = serveur::lancement_serveur_seul;
  etat().serveur_mode_affichage_erreurs = serveur::mode_affichage_erreurs::fenetre_permanente;
  essais::enregistre_fenetres_serveur(services);
  serveur::serveur_lance_thread_scrutation();

  depose("commande.txt", "pas un fichier d'instructions");
  const auto ligne_vue = [](const QString& texte) {
    w_serveur_erreurs_liste* w = acces::w_serveur_erreurs_liste_existante();
    if (w == nullptr || !w->isVisible()) return false;
    for (int i = 0; i < w->lb_erreurs->topLevelItemCount(); ++i) {
      if (w->lb_erreurs->topLevelItem(i)->text(0).contains(texte)) return true;
    }
    return false;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return ligne_vue("commande.txt"); }, 20000));
  w_serveur_erreurs_liste& liste = *acces::w_serveur_erreurs_liste_existante();
  EXPECT_EQ(liste.disposition(), disposition_historique::simple);
  EXPECT_EQ(liste.nb_erreurs(), 1);
  enregistre(liste, "historique_erreur_recue");

  // The Errors folder turned into a file: the next faulty file blocks the server.
  QDir(serveur("Errors")).removeRecursively();
  ecrit(serveur("Errors"), "un fichier à la place du dossier");
  depose("bloquant.txt", "toujours pas un fichier d'instructions");
  ASSERT_TRUE(QTest::qWaitFor([] { return etat().serveur_bloque.load(); }, 20000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ligne_vue("bloquant.txt"); }, 20000));
  EXPECT_EQ(liste.disposition(), disposition_historique::bloquee);
  // Repaired, but still blocked: a good instruction file waits.
  QFile::remove(serveur("Errors"));
  ASSERT_TRUE(QDir().mkpath(serveur("Errors")));
  depose("bon.txt", demande(9));
  // Nothing comes to wait for: the check is that no result comes while the server is blocked;
  // half a second is five of the blocked thread's passes.
  QTest::qWait(500);
  EXPECT_FALSE(QFileInfo::exists(serveur("Results/Result_9.txt")));
  liste.bt_debloquer->click();
  EXPECT_FALSE(etat().serveur_bloque);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return QFileInfo::exists(serveur("Results/Result_9.txt")); }, 20000));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return QFileInfo::exists(serveur("Errors/bloquant.txt")); }, 20000));
  EXPECT_TRUE(serveur::serveur_arrete_thread_scrutation(std::chrono::seconds(20)));
}

}  // namespace
