// The real program on a real display (run under Xvfb by the CTest entry "interface_xvfb"; skipped
// without a display): it opens its main window after the splash, obeys its menus and shortcuts,
// saves a state through the menu, restores a state file given on its command line, quits saving
// its preferences, and a restart finds what was left. Keys and clicks go through xdotool, as a
// user's would.
#include "affichage.h"

namespace {

class Interface : public ProgrammeAffiche {
 protected:
  // The program's visible windows of a given width (0: any but the main window's).
  static QStringList fenetres(int largeur) {
    return ProgrammeAffiche::fenetres("Quorvine", [largeur](QSize t) {
      return largeur == 0 ? t.width() != 640 : t.width() == largeur;
    });
  }
  // Answers the dialog shown over the main window with the keys given.
  static bool repond(const QStringList& noms) {
    QString dialogue;
    if (!attend([&] { return !(dialogue = fenetres(0).value(0)).isEmpty(); }, 20000)) return false;
    touches(dialogue, noms);
    return true;
  }

  // How long the main window may take to show: a start loads the preferences and installs the
  // symbology's font, which is slow when parallel runs share two cores or under a sanitizer.
  static constexpr int attente_fenetre_ms = 180000;
  // Starts the program and waits for its main window and the end of the splash, or for a
  // message that the start shows first.
  void demarre(const QStringList& arguments = {}) {
    demarre_programme(arguments);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(attend([] { return !principale().isEmpty(); }, attente_fenetre_ms))
        << "no main window";
    attend_fin_du_lancement(true);
  }
  static QString valeur(const QByteArray& document, const QString& cle) {
    const QRegularExpressionMatch m =
        QRegularExpression("<" + cle + ">([^<]*)</" + cle + ">").match(QString::fromUtf8(document));
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<absent>");
  }
};

TEST_F(Interface, OuvreQuitteEtRetrouveCeQuiAEteLaisse) {
  demarre();
  const QString w = principale();
  // The window has its client area and menu bar, placed within the screen.
  const QString geometrie = xdo({"getwindowgeometry", w});
  EXPECT_TRUE(geometrie.contains("640x")) << geometrie.toStdString();
  // "À propos…" by its shortcut, then a press on its picture, which goes back to the last tab
  // page when the program has one.
  touches(w, {"ctrl+i"});
  ASSERT_TRUE(attend([&] { return montre_a_propos(w); }, 20000)) << "no about page";
  clique(w, 320, 200);
  ASSERT_TRUE(attend([&] { return montre_une_page(w); }, 20000))
      << "the press on the about page showed no page";

  // The state saved through the menu "Fichier": its third item from the bottom.
  const QString etat = chemin("etat enregistre.quorvine");
  ASSERT_TRUE(menu(w, {"alt+f", "Up", "Up", "Up", "Return"}));
  ASSERT_TRUE(repond({}));
  xdo({"type", "--delay", "10", etat});
  xdo({"key", "Return"});
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(etat); }, 20000)) << "no state saved";
  ASSERT_TRUE(repond({"Return"}));  // "L'état du logiciel a été correctement enregistré\u00A0!"
  const QByteArray enregistre = lit(etat);
  EXPECT_TRUE(enregistre.startsWith("<?xml")) << enregistre.toStdString();
  EXPECT_EQ(valeur(enregistre, "main_numero_codage"), "1");

  quitte();
  const QByteArray premieres = preferences();
  EXPECT_EQ(valeur(premieres, "main_numero_codage"), "1");
  EXPECT_NE(valeur(premieres, "main_contenu"), "<absent>");

  // The saved state as the program wrote it, with another symbology, opened from the command
  // line as the file manager does.
  QByteArray complet = enregistre;
  complet.replace("<main_numero_codage>1</main_numero_codage>",
                  "<main_numero_codage>7</main_numero_codage>");
  const QString etat7 = chemin("etat 7.quorvine");
  ecrit(etat7, complet);
  demarre({etat7});
  ASSERT_TRUE(repond({"space"}));   // "Voulez-vous restaurer un état... ?": its focused "Oui"
  ASSERT_TRUE(repond({"Return"}));  // how far the restore went
  quitte();
  EXPECT_EQ(valeur(preferences(), "main_numero_codage"), "7");

  // A plain restart: the instance lock was released, the preferences are read back and written
  // again unchanged.
  demarre();
  quitte();
  EXPECT_EQ(valeur(preferences(), "main_numero_codage"), "7");
  EXPECT_EQ(valeur(preferences(), "main_contenu"), valeur(premieres, "main_contenu"));
  EXPECT_EQ(valeur(preferences(), "onglets_contenu"), valeur(premieres, "onglets_contenu"));
}

// Alt and Ctrl held at the quit ask what to do with the preferences; the question opens with the
// focus on "Détruire", and Return ends it with no choice, which keeps the file as it was.
TEST_F(Interface, RetourALaQuestionDeLEtatGardeLesPreferences) {
  demarre_avec("<main_numero_codage>7</main_numero_codage>");
  if (HasFatalFailure()) return;
  const QByteArray avant = preferences();
  // "Fichier" then "Quitter", its last item, clicked with Alt and Ctrl held (Alt pressed in an
  // open menu would close it).
  const QString w = principale();
  touches(w, {});
  xdo({"keydown", "ctrl+alt"});
  const bool ouvert = ouvre_menu([&] { clique(w, 25, 10); });
  const QString fichier = surgissants().value(0);
  if (ouvert) clique(fichier, 20, taille(fichier).height() - 12);
  QString question;
  const bool posee =
      ouvert && attend([&] { return !(question = fenetres(0).value(0)).isEmpty(); }, 30000);
  xdo({"keyup", "ctrl+alt"});
  ASSERT_TRUE(ouvert) << "no menu; " << etat_programme();
  ASSERT_TRUE(posee) << "no question; " << etat_programme();
  touches(question, {"Return"});
  ASSERT_TRUE(programme_->waitForFinished(30000)) << "the program did not quit";
  EXPECT_EQ(programme_->exitCode(), 0) << programme_->readAllStandardError().toStdString();
  // Neither written nor deleted ("<absent>" once Return had pressed "Détruire").
  EXPECT_TRUE(preferences() == avant) << "the preferences became " << preferences().toStdString();
}

// "Édition > Effacer" on the symbology's name, which the user cannot edit, leaves it as it is.
TEST_F(Interface, EffacerLaisseLeNomDuCodage) {
  demarre_avec(
      "<main_numero_codage>1</main_numero_codage><main_contenu>0</main_contenu>"
      "<onglets_contenu>0,1,2</onglets_contenu>");
  if (HasFatalFailure()) return;
  const QString w = principale();
  // A press on the name (page 0 lies 50 pixels below the window's top) opens the chooser; Escape
  // closes it and leaves the keyboard with the name.
  ASSERT_TRUE(ouvre_menu([&] { clique(w, 92 + 100, 50 + 55 + 11); }))
      << "no chooser; " << etat_programme();
  ASSERT_TRUE(touches_menus({"Escape"}));
  // "Effacer" is the second item from the bottom of "Édition", the menu right of "Fichier".
  ASSERT_TRUE(menu(w, {"alt+f", "Right", "Up", "Up", "Return"}));
  touches(w, {"ctrl+a", "ctrl+c"});
  EXPECT_TRUE(attend([] { return presse_papiers("UTF8_STRING") == "Ean 13"; }, 10000))
      << "the name holds \"" << presse_papiers("UTF8_STRING").toStdString() << "\"";
}

// A damaged preferences file: the settings it still holds are applied (here the symbology), the
// user is told where the damaged file was kept, and the quit writes those settings back.
TEST_F(Interface, DesPreferencesEndommageesGardentCeQuiSePeutLire) {
  const QString prefs = chemin("data/Quorvine/Quorvine_6_0.prefs");
  const QByteArray endommagees =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine><main_numero_codage>8"
      "</main_numero_codage><w_sortie_w>\xff\xfe\xfd</w_sortie_w></quorvine>\x01";
  ecrit(prefs, endommagees);
  demarre();
  ASSERT_TRUE(ProgrammeAffiche::repond({"Return"})) << "visible: " << visibles().toStdString();
  // The start goes on once the message is answered; a quit during the splash would save nothing.
  attend_fin_du_lancement();
  if (HasFatalFailure()) return;
  quitte();
  EXPECT_EQ(valeur(preferences(), "main_numero_codage"), "8");
  EXPECT_EQ(lit(prefs + ".damaged"), endommagees);
}

// A quit that cannot write the preferences (a folder bears their name) says so; a "-q" that
// waits for it meanwhile is told that the running program waits for its user to answer that
// message, not that it is blocked or busy, and the program ends once the message is answered.
TEST_F(Interface, UnArretQuiNePeutEnregistrerLesPreferencesLeDitAuDemandeur) {
  const QString prefs = chemin("data/Quorvine/Quorvine_6_0.prefs");
  ASSERT_TRUE(QDir().mkpath(prefs));
  demarre();
  const sortie s = lance({"-q"});
  const QString erreur = QString::fromUtf8(s.err);
  EXPECT_EQ(s.code, 1);
  EXPECT_TRUE(erreur.contains(QStringLiteral("attend que l'utilisateur réponde à ce message")) &&
              erreur.contains(QStringLiteral("n'ont pas pu être enregistrés dans")))
      << erreur.toStdString();
  EXPECT_FALSE(erreur.contains(QStringLiteral("bloqué ou occupé")));
  ASSERT_TRUE(ProgrammeAffiche::repond({"Return"})) << visibles().toStdString();
  ASSERT_TRUE(programme_->waitForFinished(30000)) << "the program did not quit";
  EXPECT_EQ(programme_->exitCode(), 0);
  EXPECT_TRUE(QFileInfo(prefs).isDir());
}

// A stop signal ends the program whatever window its quit shows: the message that the
// preferences could not be written (a folder bears their name), whether the quit came from the
// user (Ctrl+Q) or from the signal itself.
TEST_F(Interface, UnSignalDArretTermineLeProgrammeMalgreLeMessageDeSortie) {
  const QString prefs = chemin("data/Quorvine/Quorvine_6_0.prefs");
  ASSERT_TRUE(QDir().mkpath(prefs));
  for (const bool par_le_clavier : {true, false}) {
    SCOPED_TRACE(par_le_clavier ? "Ctrl+Q, then SIGTERM" : "SIGTERM alone");
    demarre();
    if (HasFatalFailure()) return;
    if (par_le_clavier) {
      touches(principale(), {"ctrl+q"});
      ASSERT_TRUE(attend([] { return !fenetres(0).isEmpty(); }, 30000)) << "no message";
    }
    programme_->terminate();
    ASSERT_TRUE(programme_->waitForFinished(30000))
        << "the program did not end; visible: " << visibles().toStdString();
    EXPECT_EQ(programme_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme_->exitCode(), 0);
  }
  EXPECT_TRUE(QFileInfo(prefs).isDir());
}

// A "-q" that comes while the program still loads large preferences (within what the reader
// accepts) ends it.
TEST_F(Interface, UneDemandeDArretPendantLeChargementArreteLeProgramme) {
  QByteArray reglages =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine>"
      "<unique_ta_entree_multi>" +
      QByteArray("123456789\n").repeated(100000) + "</unique_ta_entree_multi>";
  for (int i = 0; i < 9000; ++i)
    reglages += "<k_" + QByteArray::number(i) + ">x</k_" + QByteArray::number(i) + ">";
  ecrit(chemin("data/Quorvine/Quorvine_6_0.prefs"), reglages + "</quorvine>");
  demarre_programme({});
  ASSERT_TRUE(attend([] { return !principale().isEmpty(); }, attente_fenetre_ms))
      << "no main window";
  const sortie s = lance({"-q"});
  EXPECT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_TRUE(programme_->waitForFinished(10000)) << "the program did not quit";
}

}  // namespace
