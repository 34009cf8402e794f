// The Code 128 and GS1-128 encoders through the program itself: "quorvine -s" writes, for each
// value, the same font string (or short error text) as the transcriber.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "outils_code128.h"
#include "transcription/classe_objet_transcripteur.h"

using namespace essais;

namespace {

// Runs the program with a private home and returns its standard output.
std::string execute(const std::string& arguments) {
  // mkdtemp replaces the X signs in place, so the template has to be a writable array.
  char modele[] = "/tmp/quorvine-code128-XXXXXX";
  const char* maison = mkdtemp(modele);
  if (maison == nullptr) return "mkdtemp failed";
  const std::string m = maison;
  // Home, data, configuration and documents all point into the temporary directory, so the user's
  // own settings neither affect the run nor are touched through these paths. The offscreen
  // platform lets Qt start without a display.
  const std::string commande =
      "env HOME='" + m + "' XDG_DATA_HOME='" + m + "/data' XDG_CONFIG_HOME='" + m +
      "/config' XDG_RUNTIME_DIR='" + m + "' XDG_DOCUMENTS_DIR='" + m +
      "/Documents' QT_QPA_PLATFORM=offscreen '" QUORVINE_BINARY "' " + arguments;
  std::string sortie;
  if (FILE* f = popen(commande.c_str(), "r")) {
    char tampon[4096];
    std::size_t n;
    while ((n = fread(tampon, 1, sizeof tampon, f)) > 0) sortie.append(tampon, n);
    // pclose waits for the program to end, so the directory is not removed while it is still in
    // use.
    pclose(f);
  }
  std::error_code ignoree;
  // With the error_code overload, a failed removal is not thrown as a filesystem error and the
  // output is still returned.
  std::filesystem::remove_all(m, ignoree);
  return sortie;
}

}  // namespace

TEST(Code128LigneDeCommande, StandardOutputMatchesTheTranscriber) {
  const struct {
    std::int64_t codage;
    std::vector<std::u32string> valeurs;
  } cas[] = {
      {8, {U"AB§§1CD", U"abc§01", U"Ü0123456789012", U"a§"}},
      {9, {U"A§09B", U"abc"}},
      {10, {U"§§1AB", U"§§5"}},
      {11, {U"1234", U"12Ü34", U"12a4"}},
      {12,
       {U"(01)12345678901231(10)ABC", U"(402)12345678901234567(10)X", U"(10)",
        U"(01)12345678901234"}},
      {23, {U"123456789012", U"1234567890123"}},
  };
  for (const auto& c : cas) {
    std::string code = std::to_string(c.codage);
    // The code takes two digits in the argument: 8 becomes "P0810", 11 becomes "P1110".
    if (code.size() < 2) code.insert(0, 1, '0');
    std::string arguments = "-s U8 10 P" + code + "10";
    std::string attendu;
    for (const std::u32string& v : c.valeurs) {
      // Single quotes keep the shell from interpreting signs such as parentheses, so a value added
      // to the table must not contain a single quote.
      arguments += " '" + utf8(v) + "'";
      transcription::classe_objet_transcripteur t;
      t.init_numero_codage = c.codage;
      t.init_demande_reserves = true;
      t.init_erreurs_simplifiees = true;
      t.transcrit(v);
      // The newline separates values and does not follow the last one.
      if (!attendu.empty()) attendu += '\n';
      attendu += utf8(t.retour_chaine_resultat);
    }
    EXPECT_EQ(execute(arguments), attendu) << arguments;
  }
}
