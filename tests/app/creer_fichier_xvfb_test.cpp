// The data-file creation page of the real program on a real display (run under Xvfb by the CTest
// entry "interface_xvfb"; skipped without a display or xdotool): a numbered series typed into the
// page's fields is written, through the save dialog, into a file that holds exactly each value and
// its transcription; the counter that follows it is kept as the next first value and found in the
// preferences saved at quit; and a long creation stopped with "Annuler" leaves whole records only,
// under the chosen name, with no temporary file beside it.
#include <QDir>

#include "affichage.h"

namespace {

class InterfaceCreerFichier : public ProgrammeAffiche {
 protected:
  // A click at a place of the page (it lies 50 pixels below the window's top, under the menu bar
  // and the tabs).
  static void clic(int x, int y) { clique(principale(), x, y + 50); }
  // Types into the field at (x, y), and waits until the field holds the text (an empty field
  // is left as it is).
  static void tape_dans(int x, int y, const QString& texte) {
    clic(x, y);
    if (texte.isEmpty()) return;
    EXPECT_TRUE(tape_et_copie(texte))
        << "the field at " << x << ", " << y << " did not take " << texte.toStdString();
  }

  // Starts the program on the creation page with Code 128, the file in UTF-8 with CR LF line
  // ends, and the box that keeps the next counter ticked or not.
  void demarre(bool memoriser) {
    demarre_avec(
        QStringLiteral("<main_numero_codage>10</main_numero_codage><main_contenu>5</main_contenu>"
                       "<onglets_contenu>5</onglets_contenu>"
                       "<objectif_options_cb_reserves>True</objectif_options_cb_reserves>"
                       "<objectif_options_cb_controle>False</objectif_options_cb_controle>"
                       "<creer_fichier_popup_codage_final>2</creer_fichier_popup_codage_final>"
                       "<creer_fichier_popup_fin_ligne>0</creer_fichier_popup_fin_ligne>"
                       "<creer_fichier_cb_memoriser_derniere_valeur>%1"
                       "</creer_fichier_cb_memoriser_derniere_valeur>")
            .arg(memoriser ? "True" : "False"));
  }
  // Types the series and presses "Créer un fichier", then gives the save dialog the file's path.
  void cree(const QString& gauche, const QString& variable, const QString& droite,
            const QString& increment, const QString& lignes, const QString& fichier) {
    tape_dans(80, 155, gauche);
    tape_dans(190, 155, variable);
    tape_dans(300, 155, droite);
    tape_dans(118, 208, increment);
    tape_dans(332, 208, lignes);
    clic(548, 370);
    ASSERT_FALSE(tape_chemin(fichier).isEmpty()) << "no save dialog";
  }

  // The file the page writes for the first `n` values of a series: each value, then its
  // transcription.
  static QByteArray attendu(const QString& gauche, std::uint64_t initiale, int chiffres,
                            const QString& droite, std::uint64_t increment, std::int64_t n) {
    std::vector<std::pair<QString, QString>> lignes;
    for (std::int64_t i = 0; i < n; ++i) {
      const QString valeur =
          gauche + QStringLiteral("%1").arg(initiale + i * increment, chiffres, 10, QChar('0')) +
          droite;
      lignes.push_back({valeur, valeur});
    }
    return resultat_code_128(lignes);
  }
};

TEST_F(InterfaceCreerFichier, CreeUneSerieNumeroteeEtGardeLeCompteurSuivant) {
  demarre(true);
  if (HasFatalFailure()) return;
  QDir().mkpath(chemin("sorties"));
  const QString fichier = chemin("sorties/lots.txt");
  cree("LOT-", "0098", "/A", "3", "300", fichier);
  if (HasFatalFailure()) return;
  // The report, closed with its focused first button, once the file is there under its name.
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(fichier); }, 60000)) << "no file";
  ASSERT_TRUE(repond({"space"})) << "no report; " << etat_programme();
  EXPECT_EQ(lit(fichier), attendu("LOT-", 98, 4, "/A", 3, 300));
  EXPECT_EQ(QDir(chemin("sorties")).entryList(QDir::Files | QDir::Hidden), QStringList{"lots.txt"});

  // 98 + 300 × 3: the next first value, with the digits typed, saved with the preferences.
  quitte();
  EXPECT_TRUE(preferences().contains("<creer_fichier_tf_variable>0998</creer_fichier_tf_variable>"))
      << preferences().toStdString();
}

TEST_F(InterfaceCreerFichier, UneCreationAnnuleeNeLaisseQueDesLignesEntieres) {
  demarre(false);
  if (HasFatalFailure()) return;
  QDir().mkpath(chemin("sorties"));
  const QString fichier = chemin("sorties/long.txt");
  cree("", "1", "", "1", "9999999", fichier);
  if (HasFatalFailure()) return;
  // While the job writes its temporary file (in the folder, without a name there, once it holds
  // its first lines), "Annuler" stops it (the optimised program writes the ten million lines in
  // a few seconds).
  const auto temporaire_ecrit = [&] {
    // Ended already: the check below says so.
    return ecrit_sans_nom(programme_->processId(), chemin("sorties")) > 0 ||
           QFileInfo::exists(fichier);
  };
  ASSERT_TRUE(attend(temporaire_ecrit, 60000)) << "the job wrote no temporary file";
  EXPECT_FALSE(QFileInfo::exists(fichier)) << "the file took its name before the end";
  clic(419, 370);
  ASSERT_TRUE(repond({"space"})) << "no report after the stop; " << etat_programme();
  ASSERT_TRUE(QFileInfo::exists(fichier));
  EXPECT_EQ(QDir(chemin("sorties")).entryList(QDir::Files | QDir::Hidden), QStringList{"long.txt"});

  const QByteArray ecrit = lit(fichier);
  const std::int64_t n = ecrit.count("\r\n") + 1;
  EXPECT_GT(n, 1);
  EXPECT_LT(n, 9999999);
  EXPECT_EQ(ecrit, attendu("", 1, 1, "", 1, n));
  quitte();
}

}  // namespace
