/*
 * Tests the decisions of the version check without a network or a widget: the fetch is a function
 * handed to the constructor, here a script that logs its arguments and returns prepared answers.
 * Two paths lead to it, the launch (`acquiert_version_web`) and the showing of the tab
 * (`montrer`), and they share the version found. The tests follow that shared state from one call
 * to the next, through the count of fetches and the texts given by `affichage`.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdlib>

#include "settings/parametres.h"
#include "version/numero_version.h"
#include "version/verification_version.h"

namespace {

using namespace version;

using stade = bibliotheque::stade_de_lancement;
constexpr stade lancement = stade::ouverture;
constexpr stade lance = stade::interface_complete;

// One logged fetch: the address, whether the wait may be shown, and the time-out in seconds.
struct appel {
  QString url;
  bool montrer;
  std::int64_t delai;
};

// The check with a scripted service: each fetch takes the next answer (empty once they run out).
class VersionCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // Serves only to build a predictable address; the scripted fetch connects to nothing.
    setenv("QUORVINE_URL_SITE", "http://127.0.0.1:1/", 1);
    parametres::module() = parametres::etat_module();
  }
  void TearDown() override { unsetenv("QUORVINE_URL_SITE"); }

  // The function uses members declared after `v`, so it may run only once the fixture is fully
  // built: the constructor must not fetch.
  verification_version v{[this](const QString& url, bool montrer, std::int64_t delai) {
    appels << appel{url, montrer, delai};
    // Runs in the middle of a fetch, as an event handled during a real wait would.
    if (pendant_la_recuperation) pendant_la_recuperation();
    return reponses.isEmpty() ? QByteArray() : reponses.takeFirst();
  }};
  QList<QByteArray> reponses;
  QList<appel> appels;
  std::function<void()> pendant_la_recuperation;
};

TEST_F(VersionCheck, NewerVersionAtLaunchSetsTheFlagAndTheTabFetchesNoMore) {
  EXPECT_DOUBLE_EQ(v.version_executee, 6.0099);
  EXPECT_EQ(v.version_disponible_affichee, "?");
  reponses << "version = 6.1\n";
  v.acquiert_version_web(lancement, page_accueil, false);
  ASSERT_EQ(appels.size(), 1);
  EXPECT_EQ(appels[0].url, "http://127.0.0.1:1/serveur/version.html?cp=quorvine&plateforme=win");
  EXPECT_FALSE(appels[0].montrer);
  // The launch waits 2 seconds without showing it; a showing of the tab allows 5 seconds and a
  // visible wait.
  EXPECT_EQ(appels[0].delai, 2);
  EXPECT_TRUE(v.prevenir_version_web);
  EXPECT_DOUBLE_EQ(v.derniere_version_disponible_observee, 6.1);

  // The return value says whether the tab could be shown at this stage; no fetch follows, since
  // 6.1 is already known.
  ASSERT_TRUE(v.montrer(lance, false));
  EXPECT_EQ(appels.size(), 1);
  const affichage_version a = v.affichage();
  EXPECT_EQ(a.titre, "Nouvelle version disponible\u00A0!");
  EXPECT_EQ(a.version_disponible, "6.1");
  EXPECT_TRUE(a.message.startsWith("La mise à jour vers cette nouvelle version est gratuite"));
  EXPECT_TRUE(a.lien_telecharger);
  EXPECT_TRUE(a.lien_les_avantages);
}

TEST_F(VersionCheck, NothingBeforeTheLaunchHasEnded) {
  for (stade s : {stade::aucun, stade::ouverture, stade::tempo_apropos,
                  stade::serveur_seul_en_preparation, stade::rapport_de_lancement})
    EXPECT_FALSE(v.montrer(s, false));
  EXPECT_TRUE(appels.isEmpty());
}

TEST_F(VersionCheck, UnreachableSiteEndingOnTheWelcomePage) {
  v.acquiert_version_web(lancement, page_accueil, false);
  EXPECT_FALSE(v.prevenir_version_web);
  // 0 means unknown: unlike -1, it lets the very next showing fetch again.
  EXPECT_EQ(v.version_disponible_numerique, 0);
  for (int fois = 0; fois < 2; ++fois) {
    ASSERT_TRUE(v.montrer(lance, false));
    // One fetch by the launch plus one per showing: 2 on the first turn, 3 on the second. Failures
    // are not remembered.
    ASSERT_EQ(appels.size(), 2 + fois);
    EXPECT_TRUE(appels.last().montrer);
    EXPECT_EQ(appels.last().delai, 5);
    const affichage_version a = v.affichage();
    EXPECT_EQ(a.titre, "Versions du logiciel");
    EXPECT_EQ(a.version_disponible, "?");
    EXPECT_EQ(a.message,
              "L'acquisition de cette information\nnécessite une connexion Internet\u00A0!");
    EXPECT_TRUE(a.lien_telecharger);
    EXPECT_FALSE(a.lien_les_avantages);
  }
}

TEST_F(VersionCheck, UnreachableSiteEndingOnTheVersionTabFetchesOnlyAtTheNextShowing) {
  v.acquiert_version_web(lancement, page_version, false);
  // The launch ends on the tab itself, so its failed attempt counts as the one for the first
  // showing.
  EXPECT_EQ(v.version_disponible_numerique, -1);
  ASSERT_TRUE(v.montrer(lance, false));
  EXPECT_EQ(appels.size(), 1);
  EXPECT_EQ(v.affichage().message,
            "L'acquisition de cette information\nnécessite une connexion Internet\u00A0!");
  reponses << "version = 6.0";
  v.montrer(lance, false);
  EXPECT_EQ(appels.size(), 2);
  const affichage_version a = v.affichage();
  EXPECT_EQ(a.titre, "Versions du logiciel");
  EXPECT_EQ(a.version_disponible, "6.0");
  EXPECT_EQ(a.message, "La version en exécution est\nla version la plus récente\u00A0!");
  // The download link goes away only when the running version is known to be the latest; while
  // nothing is known it stays.
  EXPECT_FALSE(a.lien_telecharger);
  EXPECT_FALSE(a.lien_les_avantages);
  EXPECT_FALSE(v.prevenir_version_web);
}

TEST_F(VersionCheck, UnrecognisedAnswerForgetsTheLastSeenVersionAndFetchesAgain) {
  v.derniere_version_disponible_observee = 6.1;
  // The body holds a number but not in the expected form, so it must not be read as 6.2.
  reponses << "<html><b>6.2</b></html>";
  v.acquiert_version_web(lancement, page_accueil, true);
  EXPECT_EQ(v.version_disponible_numerique, 0);
  // An answer that is not understood wipes the 6.1 remembered from before.
  EXPECT_EQ(v.derniere_version_disponible_observee, 0);
  EXPECT_EQ(v.version_disponible_affichee, "?");
  EXPECT_FALSE(v.prevenir_version_web);
  // The version went back to 0, so the showing makes the second fetch.
  v.montrer(lance, true);
  EXPECT_EQ(appels.size(), 2);
}

TEST_F(VersionCheck, LaunchDecisionFollowsTheLastSeenVersionAndTheBox) {
  struct cas {
    const char* reponse;
    double derniere;
    bool une_seule_fois, drapeau;
  };
  // With the box ticked, a newer version is flagged only if it exceeds one already seen: 6.2 after
  // 6.1 is, 6.1 after 6.1 is not, nor is 6.1 when nothing was seen (0). With the box clear, being
  // newer than the running 6.0099 is enough: 6.01 passes, 6.0 does not.
  const cas tous[] = {
      {"version = 6.1", 6.1, true, false}, {"version = 6.1", 6.1, false, true},
      {"version = 6.2", 6.1, true, true},  {"version = 6.1", 0, true, false},
      {"version = 6.01", 0, false, true},  {"version = 6.0", 0, false, false},
  };
  for (const cas& c : tous) {
    // A new object per row, so that the version found by one case does not spare the next its
    // fetch.
    verification_version w([&](const QString&, bool, std::int64_t) { return c.reponse; });
    w.derniere_version_disponible_observee = c.derniere;
    w.acquiert_version_web(lancement, page_accueil, c.une_seule_fois);
    EXPECT_EQ(w.prevenir_version_web, c.drapeau) << c.reponse << " " << c.derniere;
  }
}

TEST_F(VersionCheck, CheckFromTheTabNeverSetsTheFlagButRemembersTheVersion) {
  reponses << "version = 6.2";
  v.montrer(lance, true);
  EXPECT_FALSE(v.prevenir_version_web);
  // Although the flag stays down, the version counts as seen, and this bears on later launches
  // when the box is ticked.
  EXPECT_DOUBLE_EQ(v.derniere_version_disponible_observee, 6.2);
  EXPECT_EQ(v.affichage().titre, "Nouvelle version disponible\u00A0!");
}

TEST_F(VersionCheck, NoSecondFetchWhileOneRuns) {
  // Both ways into a fetch are tried while the first one is still running.
  pendant_la_recuperation = [this] {
    pendant_la_recuperation = nullptr;
    v.montrer(lance, false);
    v.acquiert_version_web(lancement, page_accueil, false);
  };
  reponses << "version = 6.1";
  v.montrer(lance, false);
  // A single logged call shows that both inner attempts gave up; the outer fetch still delivers
  // its 6.1.
  EXPECT_EQ(appels.size(), 1);
  EXPECT_DOUBLE_EQ(v.version_disponible_numerique, 6.1);
}

// Stands in for the check box of the page. Its name matters: with the prefix "version_" it forms
// the key under which the state is saved.
struct case_essai : parametres::case_a_cocher {
  QString nom() const override { return QStringLiteral("cb_prevenir_une_fois"); }
  bool valeur() const override { return coche; }
  void definit_valeur(bool v) override { coche = v; }
  bool coche = false;
};

TEST_F(VersionCheck, PreferencesKeepTheBoxAndTheLastSeenVersion) {
  case_essai cb;
  cb.coche = true;
  v.derniere_version_disponible_observee = 6.1;
  // The exchange depends on its first argument: "etat" writes nothing, "init" writes the two keys.
  v.import_export_parametres("etat", parametres::sens_echange::exporte, cb);
  EXPECT_TRUE(parametres::dictionnaire_parametres().est_vide());
  v.import_export_parametres("init", parametres::sens_echange::exporte, cb);
  const parametres::dictionnaire& d = parametres::dictionnaire_parametres();
  EXPECT_EQ(d.taille(), 2);
  EXPECT_TRUE(d.valeur("version_cb_prevenir_une_fois").booleen());
  EXPECT_EQ(d.valeur("version_derniere_version_disponible_observee").texte(), "6.1");

  // The constructor requires a service, but an exchange of preferences does not depend on its
  // answers.
  verification_version autre([](const QString&, bool, std::int64_t) { return QByteArray(); });
  case_essai cb2;
  // The dictionary already holds both keys, so the box staying clear shows that "etat" is ignored
  // on import as well.
  autre.import_export_parametres("etat", parametres::sens_echange::importe, cb2);
  EXPECT_FALSE(cb2.coche);
  autre.import_export_parametres("init", parametres::sens_echange::importe, cb2);
  EXPECT_TRUE(cb2.coche);
  EXPECT_DOUBLE_EQ(autre.derniere_version_disponible_observee, 6.1);
  EXPECT_EQ(parametres::nb_cles_importees(), 2);
  // Absent keys change nothing.
  autre.import_export_parametres("init", parametres::sens_echange::importe, cb2);
  EXPECT_TRUE(cb2.coche);
  EXPECT_DOUBLE_EQ(autre.derniere_version_disponible_observee, 6.1);
}

}  // namespace

namespace {

// The launch tells of a newer version with this text (interface::demarrage decides where).
TEST(VersionWarning, TheLaunchMessage) {
  // The spaces before the exclamation marks and inside the quotation marks are no-break spaces;
  // ordinary ones would fail the comparison.
  EXPECT_EQ(texte_avertissement_version(),
            QString::fromUtf8("Attention, ce logiciel n'est pas exécuté dans sa version la plus "
                              "récente\u00A0!\n\nPour plus d'information, dirigez-vous vers "
                              "l'onglet «\u00A0Version\u00A0»\u00A0!"));
}

}  // namespace
