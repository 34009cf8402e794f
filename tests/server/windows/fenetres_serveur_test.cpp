// The server windows driven as the engine and the operator drive them, each test in a private
// home, with a fake application object and the timers ticked by hand.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "commun/bureau_factice.h"
#include "commun/formation_factice.h"
#include "commun/presentation_factice.h"
#include "server/dossiers_serveur.h"
#include "server/environnement.h"
#include "server/historique_erreurs.h"
#include "server/preferences_serveur.h"
#include "server/services_factices.h"
#include "server/windows/fenetres_serveur.h"
#include "server/windows/menu_dossiers.h"
#include "server/windows/outils_fenetres.h"
#include "server/windows/ports_essai.h"
#include "server/windows/w_serveur_documentation.h"
#include "server/windows/w_serveur_erreur_simple.h"
#include "server/windows/w_serveur_erreurs_liste.h"
#include "server/windows/w_serveur_ligne_commande.h"
#include "server/windows/w_serveur_previsu.h"
#include "server/windows/w_serveur_seul.h"
#include "settings/bibliotheque.h"
#include "ui/windows/etat_application.h"

using namespace serveur::fenetres;
using serveur::etat;

namespace {

// Drives the real server windows and checks their widgets, the files they write and the
// application state. The fixture plugs in a fake launcher, desktop, menu presenter and services,
// which record what the windows ask for. Errors enter as journal files in the private home, and
// the history window reads them when it is shown or when its timer action is called by hand. The
// start-up windows hold their caller until they close, so a test queues its steps with a
// zero-delay timer before showing them. Windows are shared instances reached through accessors, so
// each test must leave none behind that could disturb the next.
QStringList entrees(int n, int premier = 1) {
  QStringList lignes;
  // Each entry takes two lines, a head and its message, and numbers start at `premier`: entrees(2,
  // 4) gives entries 4 and 5.
  for (int i = premier; i < premier + n; ++i) lignes << QString("@entree %1").arg(i) << "message";
  return lignes;
}

// Delivers the pending deleteLater() requests of all objects at once. The test bodies do not
// return to an event loop after closing a window, so without this call a QPointer would still show
// the window as alive.
void supprime_differees() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The application object's side of the windows, as the test sets it (the quit: the engine's).
struct lancement_essai : liaison_lancement {
  std::function<void()> vers_toutes;
  std::optional<ui::numero_page> contenu;
  std::function<void()> formation;
  void serveur_seul_vers_toutes_fonctions() override {
    // Calling an empty std::function throws, so the guard lets a test leave the hook unset when it
    // does not care about this call.
    if (vers_toutes) vers_toutes();
  }
  // Empty unless a test sets it, which tells the windows that no page is current.
  std::optional<ui::numero_page> contenu_courant() const override { return contenu; }
  void montrer_formation() override {
    if (formation) formation();
  }
};

// Hands the step number to an optional hook, so that a test can see which self-training step the
// documentation window asked for.
struct etape_formation_essai : etape_formation_serveur {
  std::function<void(int)> maj;
  void maj_w_formation(int e) override {
    if (maj) maj(e);
  }
};

// Fixture shared by the tests below. The ports receive the addresses of its members, so TearDown
// must clear them before those members are destroyed. A test sets `choix_menu` before a menu
// opens, then reads `menus`, `pages` and `services` to see what happened.
class FenetresServeur : public EnvironnementServeur {
 protected:
  lancement_essai lancement;
  etape_formation_essai etape_formation;
  essais::bureau_factice bureau_;
  essais::presentation_factice presentation_;
  void SetUp() override {
    EnvironnementServeur::SetUp();
    // The displayed window and the requested first screen are global to the process, so a value
    // left by an earlier test would change the placement or the result seen here.
    ui::acces::etat_application().w_affichee = nullptr;
    ecran_initial_demande().reset();
    port_liaison_lancement().definit(&lancement);
    port_etape_formation_serveur().definit(&etape_formation);
    // Stands in for the operator: records the texts of the menu, then picks the entry whose text
    // is `choix_menu`. An empty choice picks nothing.
    presentation_.menu = [this](QMenu& menu, const QPoint&) {
      menus << essais::textes_menu(menu);
      return essais::action_de_texte(menu, choix_menu);
    };
    // Addresses are collected here, so the tests can check which page was asked for.
    bureau_.sur_adresse = [this](const QUrl& url) { pages << url.toString(); };
  }
  void TearDown() override {
    // The "existante" accessors give null when there is no window, so the teardown does not create
    // one just to delete it.
    if (auto* w = acces::w_serveur_erreurs_liste_existante()) delete w;
    if (auto* w = acces::w_serveur_erreur_simple_existante()) delete w;
    if (auto* w = acces::w_serveur_seul_existante()) delete w;
    port_etape_formation_serveur().definit(nullptr);
    port_liaison_lancement().definit(nullptr);
    ecran_initial_demande().reset();
  }
  // Entries logged but not yet shown. A refresh of the history window appends them to the file
  // named by vues() and removes this one.
  QString nouvelles() const { return chemin("data/Quorvine/Quorvine_Server_New_Errors.txt"); }
  QString vues() const { return chemin("data/Quorvine/Quorvine_Server_Errors.txt"); }
  // Shows the history window in display mode `mode`.
  w_serveur_erreurs_liste& historique(serveur::mode_affichage_erreurs mode) {
    // Set before montrer(), because the layout depends on it. Calling this helper again while the
    // window is open reuses that window and restarts its countdown.
    etat().serveur_mode_affichage_liste = mode;
    w_serveur_erreurs_liste& w = acces::w_serveur_erreurs_liste();
    w.montrer();
    return w;
  }
  essais::ServicesFactices services;
  QList<QStringList> menus;
  QString choix_menu;
  QStringList pages;
};

TEST_F(FenetresServeur, FirstRefreshNumbersSeenThenNewEntriesAndMovesThem) {
  ecrit(vues(), serveur::octets_journal(entrees(3)));
  ecrit(nouvelles(), serveur::octets_journal(entrees(2, 4)));
  w_serveur_erreurs_liste& w = historique(serveur::mode_affichage_erreurs::fenetre_minutee);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.nb_erreurs(), 5);
  ASSERT_EQ(w.lb_erreurs->topLevelItemCount(), 10);
  // Heads sit on even rows and their messages on odd ones. The user role holds the entry number,
  // or 0 for a message; entries 4 and 5 come from the new file but continue the count of the three
  // already seen.
  for (int i = 0; i < 5; ++i) {
    const QTreeWidgetItem* tete = w.lb_erreurs->topLevelItem(2 * i);
    EXPECT_EQ(tete->text(0), QString("entree %1").arg(i + 1));
    EXPECT_EQ(tete->data(0, Qt::UserRole).toInt(), i + 1);
    EXPECT_TRUE(tete->font(0).bold() && tete->font(0).underline());
    EXPECT_EQ(w.lb_erreurs->topLevelItem(2 * i + 1)->data(0, Qt::UserRole).toInt(), 0);
  }
  // Showing the entries is what makes them seen: all five are now in one file, in order, and the
  // file of new entries is gone.
  EXPECT_EQ(lit(vues()), serveur::octets_journal(entrees(5)));
  EXPECT_FALSE(QFile::exists(nouvelles()));
  // A refresh with nothing new changes neither the list nor the column.
  const int colonne = w.largeur_colonne();
  EXPECT_GT(colonne, 20);
  w.timer_maj_Action();
  EXPECT_EQ(w.lb_erreurs->topLevelItemCount(), 10);
  EXPECT_EQ(w.largeur_colonne(), colonne);
  // A new entry logged meanwhile is numbered on.
  ecrit(nouvelles(), serveur::octets_journal(entrees(1, 6)));
  w.timer_maj_Action();
  EXPECT_EQ(w.nb_erreurs(), 6);
}

TEST_F(FenetresServeur, CountdownGaugeThenCloseOrQuit) {
  // The end of the countdown depends on the launch mode: a server alone closes the window, a
  // relaunch quits the program and leaves the window to be deleted here.
  for (const serveur::mode_lancement lancement :
       {serveur::mode_lancement::serveur_seul, serveur::mode_lancement::rapport_relance}) {
    SCOPED_TRACE(static_cast<int>(lancement));
    services.lancement = lancement;
    // A QPointer turns null when the window is destroyed, so it can be tested after the close; a
    // plain reference would dangle.
    QPointer<w_serveur_erreurs_liste> w =
        &historique(serveur::mode_affichage_erreurs::fenetre_minutee);
    EXPECT_EQ(w->disposition(), disposition_historique::minutee);
    EXPECT_TRUE(w->bt_arreter_tempo->isVisible());
    EXPECT_FALSE(w->bt_fermer->isVisible());
    for (int i = 1; i <= 7; ++i) {
      w->timer_maj_Action();
      EXPECT_DOUBLE_EQ(w->valeur_jauge(), 12.5 * i);
    }
    w->timer_maj_Action();
    supprime_differees();
    if (lancement == serveur::mode_lancement::rapport_relance) {
      EXPECT_EQ(services.quits, 1);  // the relaunch quits instead of closing
      ASSERT_TRUE(w);
      delete w;
    } else {
      EXPECT_TRUE(w.isNull());
    }
  }
}

TEST_F(FenetresServeur, ANewErrorRestartsTheCountdownAndReturnStopsIt) {
  w_serveur_erreurs_liste& w = historique(serveur::mode_affichage_erreurs::fenetre_minutee);
  w.timer_maj_Action();
  w.timer_maj_Action();
  EXPECT_EQ(w.cumul_tempo(), 2000);
  // Shows the same window again, as a new error does: the 2000 ms counted by two ticks go back to
  // 0.
  historique(serveur::mode_affichage_erreurs::fenetre_minutee);
  EXPECT_EQ(w.cumul_tempo(), 0);
  QTest::keyClick(&w, Qt::Key_Return);  // "Arrêter la temporisation"
  EXPECT_EQ(w.disposition(), disposition_historique::simple);
  for (QWidget* c : {static_cast<QWidget*>(w.label_garder), static_cast<QWidget*>(w.bt_fermer),
                     static_cast<QWidget*>(w.bt_vider)}) {
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->y(), w.pb_jauge->y());  // the action row shares the gauge's row
  }
  EXPECT_FALSE(w.pb_jauge->isVisible());
  // Ten ticks are more than the eight that end a countdown, so the window would have closed if it
  // were still counting.
  for (int i = 0; i < 10; ++i) w.timer_maj_Action();  // no countdown any more
  QPointer<w_serveur_erreurs_liste> garde = &w;
  QTest::keyClick(&w, Qt::Key_Return);  // "Fermer"
  supprime_differees();
  EXPECT_TRUE(garde.isNull());
}

TEST_F(FenetresServeur, BlockedLayoutBlinksAndUnblockResumes) {
  // The display mode of errors decides what unblocking does to the window: with the simplified
  // message it closes, with the timed window it stays open in the simple layout.
  for (const auto mode : {serveur::mode_affichage_erreurs::fenetre_minutee,
                          serveur::mode_affichage_erreurs::message_simplifie}) {
    etat().serveur_mode_affichage_erreurs = mode;
    etat().serveur_bloque = false;
    QPointer<w_serveur_erreurs_liste> w =
        &historique(serveur::mode_affichage_erreurs::fenetre_minutee);
    etat().serveur_bloque = true;
    // The window learns of the block only at its next tick. That tick switches the layout and
    // shows the button's caption first, with the warning still hidden.
    w->timer_maj_Action();
    EXPECT_EQ(w->disposition(), disposition_historique::bloquee);
    EXPECT_FALSE(w->pb_jauge->isVisible());
    EXPECT_FALSE(w->label_bloque->isVisible());
    EXPECT_EQ(w->bt_debloquer->text(), "Débloquer le serveur");
    // QRect::bottom() is one less than top plus height, hence the + 1; the list ends 10 pixels
    // above the button.
    EXPECT_EQ(w->lb_erreurs->geometry().bottom() + 1, w->bt_debloquer->y() - 10);
    // The warning and the caption take turns, one second each.
    w->timer_maj_Action();
    EXPECT_TRUE(w->label_bloque->isVisible());
    EXPECT_EQ(w->bt_debloquer->text(), "");
    // The button works even during the second in which its caption is blank.
    w->bt_debloquer->click();
    EXPECT_FALSE(etat().serveur_bloque);
    supprime_differees();
    if (mode == serveur::mode_affichage_erreurs::message_simplifie) {
      EXPECT_TRUE(w.isNull());
    } else {
      ASSERT_TRUE(w);
      EXPECT_EQ(w->disposition(), disposition_historique::simple);
      delete w;
    }
  }
}

TEST_F(FenetresServeur, EmptyingNumbersFromOneAgain) {
  ecrit(vues(), serveur::octets_journal(entrees(3)));
  w_serveur_erreurs_liste& w = historique(serveur::mode_affichage_erreurs::fenetre_permanente);
  // Width set by the longer "entree" and "message" lines, kept for the comparison after emptying.
  // The column otherwise only grows, so emptying has to reset it.
  const int avant = w.largeur_colonne();
  w.bt_vider->click();
  EXPECT_FALSE(QFile::exists(vues()));
  EXPECT_EQ(w.lb_erreurs->topLevelItemCount(), 0);
  ecrit(nouvelles(), "@x\n");
  w.timer_maj_Action();
  EXPECT_EQ(w.lb_erreurs->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 1);
  EXPECT_LT(w.largeur_colonne(), avant);  // set from that short line alone
  EXPECT_GT(w.largeur_colonne(), 20);
}

TEST_F(FenetresServeur, NumberKeptIsSavedWhenItChanges) {
  etat().lancement_selon_preferences_operateur = serveur::mode_lancement::toutes_fonctions;
  ASSERT_TRUE(serveur::serveur_import_export_prefs(parametres::sens_echange::exporte));
  w_serveur_erreurs_liste& w = historique(serveur::mode_affichage_erreurs::fenetre_permanente);
  EXPECT_EQ(w.tf_nb_non_purge->text(), "5");
  w.tf_nb_non_purge->setText("12");
  EXPECT_EQ(etat().serveur_nb_erreurs_conservees, 12);
  // The value in memory is overwritten on purpose: only a number really saved by the window can
  // bring 12 back when the preferences are read again.
  etat().serveur_nb_erreurs_conservees = 5;
  ASSERT_TRUE(serveur::serveur_import_export_prefs(parametres::sens_echange::importe));
  EXPECT_EQ(etat().serveur_nb_erreurs_conservees, 12);
  w.tf_nb_non_purge->setText("123");  // a third digit is refused
  EXPECT_EQ(w.tf_nb_non_purge->text(), "12");
}

TEST_F(FenetresServeur, QuitMovesAndPurgesOnlyAFilledWindow) {
  etat().serveur_nb_erreurs_conservees = 5;
  ecrit(vues(), serveur::octets_journal(entrees(6)));
  historique(serveur::mode_affichage_erreurs::fenetre_permanente);
  // Written after the window was shown and not followed by a tick, so the quit itself has to move
  // this entry before purging.
  ecrit(nouvelles(), serveur::octets_journal(entrees(1, 7)));
  ferme_fenetres_serveur();
  EXPECT_TRUE(etat().serveur_arret_demande);
  // Six seen entries plus the new one make seven; keeping five drops 1 and 2 and leaves 3 to 7.
  EXPECT_EQ(lit(vues()), serveur::octets_journal(entrees(5, 3)));
  EXPECT_FALSE(QFile::exists(nouvelles()));
  supprime_differees();
  // Closed before the quit: nothing is purged.
  ecrit(vues(), serveur::octets_journal(entrees(7)));
  historique(serveur::mode_affichage_erreurs::fenetre_permanente).bt_fermer->click();
  supprime_differees();
  ferme_fenetres_serveur();
  // All seven remain although the limit is five.
  EXPECT_EQ(lit(vues()), serveur::octets_journal(entrees(7)));
}

TEST_F(FenetresServeur, HistoryPlacedBesideTheDisplayedWindow) {
  QWidget affichee;
  affichee.setGeometry(50, 40, 300, 200);
  affichee.show();
  ui::acces::etat_application().w_affichee = &affichee;
  w_serveur_erreurs_liste& w = historique(serveur::mode_affichage_erreurs::fenetre_permanente);
  // Both sides use the frame, so a title bar or border cannot distort the offset of 30 pixels each
  // way.
  EXPECT_EQ(w.frameGeometry().topLeft(), affichee.frameGeometry().topLeft() + QPoint(30, 30));
  // `affichee` is a local widget, destroyed before TearDown runs; the global pointer must not
  // outlive it.
  ui::acces::etat_application().w_affichee = nullptr;
}

TEST_F(FenetresServeur, SingleErrorTitleInPlaceUpdateAndClose) {
  for (const serveur::mode_lancement lancement :
       {serveur::mode_lancement::serveur_seul, serveur::mode_lancement::rapport_relance}) {
    services.lancement = lancement;
    w_serveur_erreur_simple& w = acces::w_serveur_erreur_simple();
    // The first letter gives the origin of the error. It selects the title and is removed from the
    // message shown.
    w.montrer("Dle fichier a échoué");
    EXPECT_EQ(w.label_titre->text(), "Quorvine\nErreur en exécution de fichier");
    EXPECT_EQ(w.label_message_justifie_centre->Text, "le fichier a échoué");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.label_titre->y(), 30);
    EXPECT_EQ(w.label_titre->height(), 50);
    const QRect zone = zone_disponible(w);
    EXPECT_TRUE(zone.contains(w.frameGeometry().topLeft()));
    // Moved away from its computed place, so that the next montrer() proves an open window only
    // changes its texts and is not centred again.
    w.move(w.pos() + QPoint(5, 5));
    const QPoint place = w.pos();
    w.montrer("Lautre");
    EXPECT_EQ(w.label_titre->text(), "Quorvine Serveur\nErreur en ligne de commande");
    EXPECT_EQ(w.pos(), place);
    QPointer<w_serveur_erreur_simple> garde = &w;
    QTest::keyClick(&w, Qt::Key_Escape);  // does nothing
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Return);
    supprime_differees();
    if (lancement == serveur::mode_lancement::rapport_relance) {
      EXPECT_EQ(services.quits, 1);
      delete garde;
    } else {
      EXPECT_TRUE(garde.isNull());
    }
  }
}

TEST_F(FenetresServeur, FoldersMenu) {
  // The menu opens folders that must exist, so they are made first.
  ASSERT_EQ(serveur::serveur_verifie_dossiers(), QString());
  QPushButton bouton;
  choix_menu = "";
  serveur_menu_dossiers(bouton);
  ASSERT_EQ(menus.size(), 1);
  EXPECT_EQ(menus[0], entrees_menu_dossiers);
  EXPECT_TRUE(services.dossiers_ouverts.isEmpty());
  choix_menu = "Ouvrir le dossier des fichiers de résultats";
  serveur_menu_dossiers(bouton);
  EXPECT_EQ(services.dossiers_ouverts, QStringList{serveur("Results")});
  // The same entry acts according to the launch mode: a server alone switches over to the main
  // window, while a relaunch first changes its mode to all functions and then asks for the
  // interface.
  choix_menu = "Afficher la fenêtre principale de Quorvine";
  services.lancement = serveur::mode_lancement::serveur_seul;
  serveur_menu_dossiers(bouton);
  EXPECT_EQ(services.bascules, 1);
  services.lancement = serveur::mode_lancement::rapport_relance;
  serveur_menu_dossiers(bouton);
  EXPECT_EQ(services.lancement, serveur::mode_lancement::toutes_fonctions);
  EXPECT_EQ(services.interfaces, 1);
  // A folder that cannot be made: nothing opened, the operator is told.
  QDir(serveur("Errors")).removeRecursively();
  ecrit(serveur("Errors"), "un fichier");
  choix_menu = "Ouvrir le dossier des fichiers d'instructions erronés";
  serveur_menu_dossiers(bouton);
  EXPECT_EQ(services.dossiers_ouverts.size(), 1);
  ASSERT_EQ(services.messages.size(), 1);
  EXPECT_TRUE(services.messages[0].startsWith("Attention\u00A0!\n\nUne ou plusieurs erreurs"));
}

TEST_F(FenetresServeur, LaunchChoiceCountdownAppliesTheDefaults) {
  services.lancement = serveur::mode_lancement::choix_minute;
  QTimer::singleShot(0, [] {
    w_serveur_previsu& w = acces::w_serveur_previsu();
    // Each tick adds 1.25, so 79 of them give 98.75. The eightieth ends the countdown, which
    // closes the window and lets montre_choix_lancement() return with the default, the server
    // alone.
    for (int i = 0; i < 79; ++i) w.timer_visualisation_Action();
    EXPECT_DOUBLE_EQ(w.valeur_jauge(), 98.75);
    w.timer_visualisation_Action();
  });
  EXPECT_EQ(montre_choix_lancement(), serveur::mode_lancement::serveur_seul);
  EXPECT_FALSE(acces::w_serveur_previsu().isVisible());
  // Closing only hides this window, so the test deletes it; otherwise the next test would get the
  // same instance with its countdown already spent.
  delete &acces::w_serveur_previsu();
}

TEST_F(FenetresServeur, LaunchChoiceWithInterfaceMemorisedIsStored) {
  etat().lancement_selon_preferences_operateur = serveur::mode_lancement::choix_minute;
  // The answers are chosen before the window is shown and must survive the showing. Index 0 is
  // "with the interface" in the first group and "memorise" in the second.
  w_serveur_previsu& w = acces::w_serveur_previsu();
  w.radio_lancer[0]->setChecked(true);
  w.radio_memoriser[0]->setChecked(true);
  QTimer::singleShot(0, [&w] {
    QTest::keyClick(&w, Qt::Key_Return);  // stops the countdown
    EXPECT_EQ(w.bt_quitter->text(), "OK");
    EXPECT_EQ(w.bt_quitter->geometry(), QRect(537, 398, 83, 20));
    EXPECT_FALSE(w.pb_jauge->isVisible());
    EXPECT_TRUE(w.isVisible());
    QTest::mouseClick(w.label_message, Qt::LeftButton);  // stopped: changes nothing
    w.bt_quitter->click();
  });
  EXPECT_EQ(montre_choix_lancement(), serveur::mode_lancement::toutes_fonctions);
  // Cleared in memory, so that the value found after the import can only come from the stored
  // preferences.
  etat().lancement_selon_preferences_operateur = serveur::mode_lancement::aucun;
  ASSERT_TRUE(serveur::serveur_import_export_prefs(parametres::sens_echange::importe));
  EXPECT_EQ(etat().lancement_selon_preferences_operateur,
            serveur::mode_lancement::toutes_fonctions);
  delete &w;
}

TEST_F(FenetresServeur, LaunchChoiceHelpMenu) {
  w_serveur_previsu& w = acces::w_serveur_previsu();
  choix_menu = "Consulter la documentation par Internet";
  QTimer::singleShot(0, [&w, this] {
    w.bt_aide_MouseDown();
    // Opening the help menu stops the countdown, so the window cannot close while the operator
    // reads.
    EXPECT_FALSE(w.timer_visualisation.isActive());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("utiliser/serveur.html"));
    EXPECT_FALSE(pages[0].contains('#'));
    // This entry ends the choice: the window closes with all functions, and the page to open first
    // is left in ecran_initial_demande().
    choix_menu = "Aller à l'onglet «\u00A0Transcrire depuis un autre logiciel\u00A0»";
    w.bt_aide_MouseDown();
  });
  EXPECT_EQ(montre_choix_lancement(), serveur::mode_lancement::toutes_fonctions);
  EXPECT_EQ(ecran_initial_demande(), ui::numero_page::serveur_parametrer);
  EXPECT_EQ(menus.size(), 2);
  delete &w;
}

TEST_F(FenetresServeur, CommandLineWindow) {
  etat().lancement_selon_preferences_operateur = serveur::mode_lancement::toutes_fonctions;
  ASSERT_TRUE(serveur::serveur_import_export_prefs(parametres::sens_echange::exporte));
  QTimer::singleShot(0, [] {
    w_serveur_ligne_commande& w = acces::w_serveur_ligne_commande();
    EXPECT_EQ(w.ta_ligne_decomposee->toPlainText(), "-s\nEAN13\n978020137962");
    EXPECT_TRUE(
        w.label_ligne_decomposee->text().startsWith("et décomposée par Quorvine en 3 paramètres"));
    w.timer_visualisation_Action();
    EXPECT_DOUBLE_EQ(w.valeur_jauge(), 1.25);
    // Return in the text area that holds the focus presses the main button.
    QTest::keyClick(w.ta_ligne_recue, Qt::Key_Return);
    EXPECT_EQ(w.bt_stop->text(), "Poursuivre");
    EXPECT_EQ(w.bt_stop->geometry(), QRect(512, 398, 108, 20));
    EXPECT_EQ(w.bt_quitter->geometry(), QRect(422, 398, 78, 20));
    EXPECT_TRUE(w.bt_quitter->isVisible() && w.cb_ne_plus_afficher->isVisible());
    w.cb_ne_plus_afficher->setChecked(true);
    w.bt_quitter->click();
  });
  // The result is true when the operator quits from this window, and false when the launch goes
  // on, as in the second part.
  EXPECT_TRUE(montre_ligne_commande("/usr/bin/quorvine -s EAN13 978020137962",
                                    {"-s", "EAN13", "978020137962"}));
  // Set to 1 first, so that the 0 read back proves the ticked box was stored.
  etat().serveur_afficher_ligne_commande = 1;
  ASSERT_TRUE(serveur::serveur_import_export_prefs(parametres::sens_echange::importe));
  EXPECT_EQ(etat().serveur_afficher_ligne_commande, 0);
  // Deleted so that the second part starts from a new window, with a running countdown and a
  // visible "Stop" state.
  delete &acces::w_serveur_ligne_commande();
  // No parameter: the list is hidden; the countdown's end lets the launch go on.
  QTimer::singleShot(0, [] {
    w_serveur_ligne_commande& w = acces::w_serveur_ligne_commande();
    EXPECT_TRUE(w.ta_ligne_decomposee->isHidden());
    for (int i = 0; i < 80; ++i) w.timer_visualisation_Action();
  });
  EXPECT_FALSE(montre_ligne_commande("/usr/bin/quorvine", {}));
  delete &acces::w_serveur_ligne_commande();
}

TEST_F(FenetresServeur, ServerAloneWindow) {
  essais::enregistre_fenetres_serveur(services);
  montre_serveur_seul(false);
  w_serveur_seul& w = acces::w_serveur_seul();
  EXPECT_TRUE(w.minimisee());
  // A minimised window does not count as the displayed window; restoring it registers it, and
  // minimising it again clears the pointer.
  EXPECT_EQ(ui::acces::etat_application().w_affichee, nullptr);
  w.restore_depuis_minimisee();
  EXPECT_FALSE(w.minimisee());
  EXPECT_EQ(ui::acces::etat_application().w_affichee, &w);
  QTest::keyClick(&w, Qt::Key_Return);  // "Poursuivre l'exécution en serveur seul"
  EXPECT_TRUE(w.minimisee());
  EXPECT_EQ(ui::acces::etat_application().w_affichee, nullptr);
  // The error link opens the history without a countdown, even with nothing logged.
  w.lien_w_erreur_Action();
  ASSERT_NE(acces::w_serveur_erreurs_liste_existante(), nullptr);
  EXPECT_EQ(acces::w_serveur_erreurs_liste_existante()->disposition(),
            disposition_historique::simple);
  w.lien_documentation_Action();
  ASSERT_EQ(pages.size(), 1);
  EXPECT_FALSE(pages[0].contains('#'));
  bool vers_toutes = false;
  lancement.vers_toutes = [&vers_toutes] { vers_toutes = true; };
  // Leaving the server alone does two things: it calls the launcher and asks for the server
  // settings page as the first screen.
  w.bt_obtenir_toutes_fonctions->click();
  EXPECT_TRUE(vers_toutes);
  EXPECT_EQ(ecran_initial_demande(), ui::numero_page::serveur_parametrer);
  w.bt_arreter->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(services.quits, 1);
  ferme_w_serveur_seul();
  // A state file waiting: the window stays on screen as the displayed window.
  montre_serveur_seul(true);
  EXPECT_EQ(ui::acces::etat_application().w_affichee, acces::w_serveur_seul_existante());
  EXPECT_FALSE(acces::w_serveur_seul().minimisee());
  // The fixture's TearDown does not undo the registration made at the start of this test, so it is
  // undone here while `services` still exists.
  essais::desenregistre_fenetres_serveur(services);
}

TEST_F(FenetresServeur, DocumentationTopicsArrowsLinkAndCopy) {
  w_serveur_documentation& w = acces::w_serveur_documentation();
  const struct {
    int numero;
    bool moins, plus;
    const char* ancre;
  } cas[] = {{1, false, true, "usage"},
             {2, true, true, "principes"},
             {3, true, true, "plus_loin"},
             {4, true, false, "sommaire"}};
  for (const auto& c : cas) {
    w.montre(c.numero, "bouton");
    // The arrows stop at the ends: no previous topic at 1, no next topic at 4.
    EXPECT_EQ(w.bt_moins->isEnabled(), c.moins) << c.numero;
    EXPECT_EQ(w.bt_plus->isEnabled(), c.plus) << c.numero;
    pages.clear();
    w.lien_serveur_documentation_Action();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].endsWith(QString("#") + c.ancre)) << pages[0].toStdString();
  }
  emit w.bt_moins->Action();
  EXPECT_EQ(w.numero_courant, 3);
  EXPECT_EQ(w.label_titre->text(), "Comment aller plus loin\u00A0?");
  // Topic 3 from the server settings page with self-training off: the sentence, three steps and
  // the self-training window.
  int pas = 0, montree = 0, etape = 0;
  // The three hooks record what montre(3) sets off; they write to local variables, so they are
  // meant for this test only.
  lancement.contenu = ui::numero_page::serveur_parametrer;
  lancement.formation = [&montree] { ++montree; };
  etape_formation.maj = [&etape](int e) { etape = e; };
  auto formation = std::make_unique<essais::formation_factice>();
  // Counts forward steps only: the comparison adds 1 for "+" and 0 for another direction.
  formation->sur_maj_w_main = [&pas](const QString& sens) { pas += sens == "+"; };
  w.montre(3, "lien");
  EXPECT_TRUE(w.ta_texte->toPlainText().endsWith("\n\n" + phrase_autoformation));
  EXPECT_EQ(pas, 3);
  EXPECT_EQ(montree, 1);
  EXPECT_EQ(etape, 3);
  // Removes the fake self-training before the rest of the test, so the later showing of topic 1
  // runs without it.
  formation.reset();
  // The context menu: copy disabled without a selection; everything copied with CR LF.
  w.ta_texte->moveCursor(QTextCursor::Start);
  QMenu* menu = w.ta_texte_ConstructContextualMenu();
  EXPECT_FALSE(menu->actions()[0]->isEnabled());
  EXPECT_TRUE(menu->actions()[2]->isEnabled());
  // The window hands over the menu it builds, so the caller deletes it.
  delete menu;
  w.ta_texte_ContextualMenuAction("Tout sélectionner");
  w.ta_texte_ContextualMenuAction("&Copier");
  const QString copie = QGuiApplication::clipboard()->text();
  EXPECT_EQ(copie.count("\r\n"), w.ta_texte->toPlainText().count('\n'));
  // Equal counts mean that no line feed in the copied text lacks its carriage return.
  EXPECT_EQ(copie.count('\n'), copie.count("\r\n"));
  // Closing hides; the next showing comes back at the place left.
  w.move(w.pos() + QPoint(7, 9));
  const QPoint place = w.pos();
  w.close();
  EXPECT_FALSE(w.isVisible());
  w.montre(1, "lien");
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.pos(), place);
  EXPECT_EQ(w.numero_courant, 1);
  // Only hidden: TearDown does not delete this window, and its instance remains for later use.
  w.hide();
}

}  // namespace
