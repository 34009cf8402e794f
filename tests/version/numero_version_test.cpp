/*
 * Checks how versions are turned into numbers that can be compared, how the site's answer is read,
 * when the user is told of a new version at launch, and which address is asked. The numbers tie
 * these together: a whole version such as 6.0 counts as 6.0099 for the running program, above its
 * betas and below 6.01, and the launch decision compares the published number with that value.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "version/numero_version.h"

namespace {

using namespace version;

TEST(VersionNumbers, ReleasesRankAboveTheirBetas) {
  struct cas {
    const char* texte;
    double attendu;
  };
  // A beta of a whole version adds its number in thousandths, 6.beta3 giving 6.003, and from 10 on
  // it goes between 6.009 and 6.0099. A beta without a number, or numbered 0, counts as the
  // release, and text without a leading number counts as version 0.
  const cas tous[] = {
      {"6.0", 6.0099},       {"6", 6.0099},          {"6.01", 6.01},      {"6.beta3", 6.003},
      {"6.Beta3", 6.003},    {"6.beta", 6.0099},     {"6.beta0", 6.0099}, {"6.1.beta2", 6.1},
      {"6.beta10", 6.00909}, {"12.beta1", 12.001},   {"6.beta2x", 6.002}, {"", 0.0099},
      {"bonjour", 0.0099},   {"6.0 Beta 3", 6.0099},
  };
  for (const cas& c : tous) {
    EXPECT_NEAR(string_to_num_betacompatible(c.texte), c.attendu, 1e-12) << c.texte;
  }
  EXPECT_DOUBLE_EQ(string_to_num_betacompatible(texte_version_executee()), 6.0099);
}

TEST(VersionNumbers, BetasRankByTheirNumber) {
  // Each text ranks strictly below the next one.
  const char* ordre[] = {"5.9",      "6.beta1",   "6.beta2",   "6.beta9",    "6.beta10",
                         "6.beta11", "6.beta99",  "6.beta100", "6.beta9999", "6.0",
                         "6.01",     "6.1.beta2", "6.2"};
  // Comparing neighbours is enough, since "less than" carries over from pair to pair. The bound i
  // + 1 keeps ordre[i + 1] inside the array.
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) {
    EXPECT_LT(string_to_num_betacompatible(ordre[i]), string_to_num_betacompatible(ordre[i + 1]))
        << ordre[i] << " < " << ordre[i + 1];
  }
  // Beta numbers stop counting at 9999, so a huge one cannot climb to the release's 6.0099.
  EXPECT_EQ(string_to_num_betacompatible("6.beta123456"),
            string_to_num_betacompatible("6.beta9999"));
  EXPECT_EQ(string_to_num_betacompatible("6.beta010"), string_to_num_betacompatible("6.beta10"));
}

TEST(VersionNumbers, OnlyTheExactAnswerIsRecognised) {
  struct cas {
    QByteArray corps;
    bool reconnue;
    double numero;
    const char* affichee;
  };
  // One line end is accepted after the number, and nothing else around it. A third part is shown
  // but not counted: 6.1.2 has the number 6.1. The cap lies at 16 characters, so 1234567890.12345
  // passes and one more digit fails. An answer that is refused gives 0 and an empty text.
  const cas tous[] = {
      {"version = 6.1", true, 6.1, "6.1"},
      {"version = 6.1\n", true, 6.1, "6.1"},
      {"version = 6.1\r\n", true, 6.1, "6.1"},
      {"version = 6.1.2", true, 6.1, "6.1.2"},
      {"version = 7", true, 7, "7"},
      {"version = 1234567890.12345", true, 1234567890.12345, "1234567890.12345"},
      {"version = 1234567890.123456", false, 0, ""},  // longer than the cap
      {"version = 0", false, 0, ""},
      {"version = 0.0", false, 0, ""},
      {"version=6.1", false, 0, ""},
      {"version = 6.1 ", false, 0, ""},
      {"version  = 6.1", false, 0, ""},
      {" version = 6.1", false, 0, ""},
      {"Version = 6.1", false, 0, ""},
      {"version = 6.1\n\n", false, 0, ""},
      {"version = .5", false, 0, ""},
      {"version = 6,1", false, 0, ""},
      {"version = 6.1<b>", false, 0, ""},
      {"version = <b>6.1</b>", false, 0, ""},
      {"version = 6.1\nversion", false, 0, ""},
      {"version = \xd9\xa6", false, 0, ""},  // an Arabic-Indic digit
      {"<html><body>Not found</body></html>", false, 0, ""},
      {"", false, 0, ""},
  };
  for (const cas& c : tous) {
    const reponse_version r = lit_reponse_version(c.corps);
    EXPECT_EQ(r.reconnue, c.reconnue) << c.corps.constData();
    EXPECT_DOUBLE_EQ(r.numero, c.numero) << c.corps.constData();
    EXPECT_EQ(r.affichee, c.affichee) << c.corps.constData();
  }
}

TEST(VersionNumbers, LaunchDecisionTable) {
  const double executee = 6.0099;
  struct cas {
    double publiee, derniere;
    bool une_seule_fois, attendu;
  };
  // The published version must be strictly above the running one: 6.0099 against 6.0099 tells
  // nothing. When told once, it must also be above the last one seen, and a last one of 0, meaning
  // no earlier check, keeps quiet.
  const cas tous[] = {
      {6.1, 0, false, true},    // first check, told at every launch
      {6.1, 0, true, false},    // first version ever seen is not reported when told once
      {6.1, 6.1, false, true},  // told again at every launch
      {6.1, 6.1, true, false},  // already reported
      {6.2, 6.1, true, true},   // a newer version since the previous check
      {6.01, 0, false, true},   // 6.01 is above 6.0099
      {6.0, 0, false, false},   // 6.0 is the running version
      {6.0, 5.9, true, false},  // newer than last seen, but not newer than the running version
      {6.005, 6.001, true, false}, {6.005, 6.001, false, false}, {6.0099, 0, false, false},
  };
  for (const cas& c : tous) {
    EXPECT_EQ(prevenir_au_lancement(c.publiee, executee, c.derniere, c.une_seule_fois), c.attendu)
        << c.publiee << " " << c.derniere << " " << c.une_seule_fois;
  }
  // The guard follows the running version, whatever it is.
  EXPECT_TRUE(prevenir_au_lancement(7.2, 7.1, 0, false));
  // 7.05 is newer than the 7.0 seen last, but the running 7.1 is already above it.
  EXPECT_FALSE(prevenir_au_lancement(7.05, 7.1, 7.0, true));
}

TEST(VersionNumbers, ServiceAddress) {
  // Cleared first, as a value inherited from the environment would replace the default site. The
  // function reads the variable at each call, so the change made by setenv below shows at once;
  // only the site part changes, the path and query stay.
  unsetenv("QUORVINE_URL_SITE");
  EXPECT_TRUE(adresse_service_version().startsWith("https://"));
  EXPECT_TRUE(
      adresse_service_version().endsWith("/serveur/version.html?cp=quorvine&plateforme=win"));
  setenv("QUORVINE_URL_SITE", "http://127.0.0.1:8080", 1);
  EXPECT_EQ(adresse_service_version(),
            "http://127.0.0.1:8080/serveur/version.html?cp=quorvine&plateforme=win");
  // The environment belongs to the whole test program, so the variable is removed for the tests
  // that follow.
  unsetenv("QUORVINE_URL_SITE");
}

}  // namespace
