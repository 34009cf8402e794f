/*
 * Opens the keyed SQLite library of fonts, extracts fonts from it into files, and checks the
 * result codes and the dialogs shown on failure. An opening yields a handle that the extraction
 * then needs, and both report through a code passed by address. Each test works in its own
 * temporary folder, with a fake alert whose journal records the dialogs in order. The library of
 * the resources folder serves the successful cases, while faulty ones are built in the temporary
 * folder.
 */
#include "fonts/bibliotheque_polices.h"

#include "commun/alerte_factice.h"
#include "commun/bureau_factice.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fonts/catalogue_polices.h"
#include "fonts/rendu.h"
#include "settings/bibliotheque.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so two missing files would compare equal.
std::string contenu(const fs::path& fichier) {
  std::ifstream flux(fichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

// The names of the fonts the library holds, in name order; nothing when the query fails.
std::optional<std::vector<std::string>> noms_de_la_bibliotheque(sqlite3* base) {
  sqlite3_stmt* requete = nullptr;
  // A failed preparation leaves no statement to finalize, so returning at once leaks nothing.
  if (sqlite3_prepare_v2(base, "SELECT n FROM t ORDER BY n;", -1, &requete, nullptr) != SQLITE_OK)
    return std::nullopt;
  std::vector<std::string> noms;
  int pas;
  // SQLite keeps the text of a column only until the next step, so each name is copied into a
  // string straight away.
  while ((pas = sqlite3_step(requete)) == SQLITE_ROW)
    noms.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(requete, 0)));
  // The statement is finalized before the result is judged, so that it is released on the error
  // path too.
  sqlite3_finalize(requete);
  // The loop also ends on an error after some rows; a partial list is then discarded instead of
  // being returned as complete.
  if (pas != SQLITE_DONE) return std::nullopt;
  return noms;
}

class BibliothequePolices : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modele = (fs::temp_directory_path() / "qv_bibliotheque_XXXXXX").string();
    // `mkdtemp` replaces the six X in place, which is why the template is a modifiable string. A
    // failure here keeps the body of the test from running.
    ASSERT_NE(mkdtemp(modele.data()), nullptr);
    dossier = modele;
  }
  void TearDown() override { fs::remove_all(dossier); }

  // A library in `dossier` built with `cle` and a table of the given columns.
  void fabrique(std::string_view cle, const char* table) {
    std::int64_t code = 0;
    // The handle is local, so it is gone before a test opens the file in the ordinary way. A
    // failed assertion leaves only this helper, and the test goes on.
    auto base =
        fonts::ouvre_base_polices(dossier / fonts::nom_fichier_bibliotheque, cle, true, code);
    ASSERT_TRUE(base) << code;
    ASSERT_EQ(sqlite3_exec(base.get(), table, nullptr, nullptr, nullptr), SQLITE_OK);
  }

  fs::path dossier;
  essais::alerte_factice alerte;
  const fs::path ressources = QUORVINE_RESOURCES;
};

TEST_F(BibliothequePolices, OuvreListeEtExtrait) {
  // The code starts at a value that none of the checks expects, so a call that forgot to set it
  // would be noticed.
  std::int64_t code = -99;
  auto base = fonts::database_polices_ouvrir(ressources, false, true, &code);
  ASSERT_TRUE(base);
  EXPECT_EQ(code, 0);
  std::vector<std::string> attendus;
  for (const auto& p : fonts::polices_catalogue()) attendus.push_back(p.nom);
  // `std::string` and SQLite's default collation both order by bytes, so the sorted catalogue can
  // be compared directly with the ORDER BY of the query.
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(noms_de_la_bibliotheque(base.get()), attendus);

  // The target already holds an older file, which the extraction must replace entirely. The inner
  // block closes the stream, so its text is on disk before that.
  const fs::path cible = dossier / "C128T24A.ttf";
  { std::ofstream(cible) << "an older file"; }
  ASSERT_TRUE(fonts::database_polices_extraire("C128T24A", base.get(), cible, &code));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(contenu(cible), contenu(essais::fichier_police("C128T24A")));
  struct stat etat {};
  ASSERT_EQ(stat(cible.c_str(), &etat), 0);
  // The mask removes the file type and leaves the permissions: the owner may write and everyone
  // may read.
  EXPECT_EQ(etat.st_mode & 0777, 0644u);
  // The font must be the only entry, so no temporary file may stay beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 1);
  EXPECT_TRUE(alerte.journal().isEmpty());
}

TEST_F(BibliothequePolices, DansLeDossierDesRessources) {
  // This form of the opening takes its folder from the environment. The second value must take
  // effect within the same process, so the folder cannot be remembered from the first call. The
  // variable is shared by the whole process and is removed at the end.
  ASSERT_EQ(setenv("QUORVINE_RESOURCES", ressources.c_str(), 1), 0);
  std::int64_t code = -99;
  EXPECT_TRUE(fonts::database_polices_ouvrir(false, true, &code));
  EXPECT_EQ(code, 0);
  ASSERT_EQ(setenv("QUORVINE_RESOURCES", dossier.c_str(), 1), 0);
  EXPECT_FALSE(fonts::database_polices_ouvrir(false, true, &code));
  EXPECT_EQ(code, fonts::ouverture_illisible);
  unsetenv("QUORVINE_RESOURCES");
}

TEST_F(BibliothequePolices, PoliceInconnue) {
  auto base = fonts::database_polices_ouvrir(ressources, false, false);
  ASSERT_TRUE(base);
  // The last name would match a row if it were pasted between quotes into the query; it has to be
  // compared as plain text and found absent.
  for (const char* nom : {"C128T25A", "", "C128T24A' OR '1'='1"}) {
    std::int64_t code = 0;
    EXPECT_FALSE(fonts::database_polices_extraire(nom, base.get(), dossier / "x.ttf", &code));
    EXPECT_EQ(code, fonts::extraction_absente) << nom;
  }
  // A failed search must not even leave an empty file at the target.
  EXPECT_TRUE(fs::is_empty(dossier));
}

TEST_F(BibliothequePolices, FichierAbsentMauvaiseCleEtDossierAbsent) {
  std::int64_t code = 0;
  EXPECT_FALSE(fonts::database_polices_ouvrir(dossier, false, false, &code));
  EXPECT_EQ(code, fonts::ouverture_illisible);
  EXPECT_TRUE(alerte.journal().isEmpty());  // neither creer nor avertir: nothing shown

  // With the warning requested, a missing file, a wrong key and a file that is no database end
  // alike: code -2 and the same question.
  EXPECT_FALSE(fonts::database_polices_ouvrir(dossier, false, true, &code));
  EXPECT_EQ(code, -2);

  fabrique("not-the-library-key", "CREATE TABLE t (n TEXT, d BLOB);");
  EXPECT_FALSE(fonts::database_polices_ouvrir(dossier, false, true, &code));
  EXPECT_EQ(code, -2);

  { std::ofstream(dossier / fonts::nom_fichier_bibliotheque) << "not a database at all"; }
  EXPECT_FALSE(fonts::database_polices_ouvrir(dossier, false, true, &code));
  EXPECT_EQ(code, -2);

  // A missing folder is told apart from a missing file, by its own code and by a plain message
  // instead of the question.
  EXPECT_FALSE(fonts::database_polices_ouvrir(dossier / "absent", false, true, &code));
  EXPECT_EQ(code, fonts::ouverture_dossier_absent);
  const QString question =
      "lien(Annuler,Télécharger la dernière version)|Un défaut d'installation de Quorvine a été "
      "détecté.\n\nTéléchargez sa dernière version puis recommencez l'installation.";
  // The journal covers the whole test: the silent first opening adds nothing, the next three add
  // the question and the last adds the file error.
  EXPECT_EQ(
      alerte.journal(),
      QStringList({question, question, question,
                   "ok|Une erreur est survenue pendant une opération sur un fichier\u00A0!\n\n"
                   "L'opération est annulée."}));
}

TEST_F(BibliothequePolices, LeSecondBoutonOuvreLaPageDeTelechargement) {
  QStringList ouvertes;
  essais::bureau_factice bureau;
  bureau.sur_adresse = [&](const QUrl& url) { ouvertes << url.toString(); };
  // The replies serve one dialog each, in order: the first opening is cancelled and the second
  // asks for the page.
  alerte.reponses_lien = {"Annuler", "Télécharger la dernière version"};
  EXPECT_FALSE(fonts::database_polices_ouvrir(dossier, false, true));
  EXPECT_TRUE(ouvertes.isEmpty());
  EXPECT_FALSE(fonts::database_polices_ouvrir(dossier, false, true));
  // The callback refers to the local list, so it is detached once the openings are done.
  bureau.sur_adresse = nullptr;
  ASSERT_EQ(ouvertes.size(), 1);
  // Only the end of the address is compared, which leaves the server free.
  EXPECT_TRUE(ouvertes[0].endsWith("telecharger.html?lg=fr#quorvine")) << ouvertes[0].toStdString();
}

TEST_F(BibliothequePolices, LignesQuiNOntPasDeuxColonnes) {
  // The row has the right name but three columns. The library still opens, and the fault appears
  // only at extraction, which must write no file.
  fabrique(
      fonts::cle_bibliotheque(),
      "CREATE TABLE t (n TEXT, d BLOB, x INTEGER); INSERT INTO t VALUES ('EanT36L', x'00', 1);");
  std::int64_t code = 0;
  auto base = fonts::database_polices_ouvrir(dossier, false, true, &code);
  ASSERT_TRUE(base) << code;
  EXPECT_FALSE(
      fonts::database_polices_extraire("EanT36L", base.get(), dossier / "EanT36L.ttf", &code));
  EXPECT_EQ(code, fonts::extraction_colonnes);
  EXPECT_FALSE(fs::exists(dossier / "EanT36L.ttf"));
}

TEST_F(BibliothequePolices, CreerRemplaceLaBibliotheque) {
  fabrique(fonts::cle_bibliotheque(), "CREATE TABLE t (n TEXT, d BLOB);");
  std::int64_t code = 0;
  auto base = fonts::database_polices_ouvrir(dossier, true, false, &code);
  ASSERT_TRUE(base) << code;
  // The old library was valid and had this table, so the failing query proves that its content was
  // replaced and not reopened.
  EXPECT_EQ(sqlite3_exec(base.get(), "SELECT * FROM t;", nullptr, nullptr, nullptr), SQLITE_ERROR);
  EXPECT_FALSE(fonts::database_polices_extraire("EanT36L", base.get(), dossier / "f.ttf", &code));
  // Without the table the query itself fails, which has a code distinct from that of a font not
  // found.
  EXPECT_EQ(code, fonts::extraction_requete);
  EXPECT_FALSE(noms_de_la_bibliotheque(base.get())) << "the new library has no table";
}

TEST_F(BibliothequePolices, EcritureImpossible) {
  auto base = fonts::database_polices_ouvrir(ressources, false, false);
  ASSERT_TRUE(base);
  std::int64_t code = 0;
  // The font exists, but its target folder does not: the extraction reports a write error and does
  // not count on creating the folder.
  EXPECT_FALSE(
      fonts::database_polices_extraire("EanT36L", base.get(), dossier / "absent" / "f.ttf", &code));
  EXPECT_EQ(code, fonts::extraction_ecriture);
}

}  // namespace
