// The sizing of the single barcode, checked against worked examples: dot counts, body sizes,
// X-dimensions, the consent memory and the questions and messages of the one-dimensional search,
// the GS1-128 and ITF 14 ladders, bar-height steps, legends, font names and prescriptions.
#include "dimensioning/dimensionnement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "commun/alerte_factice.h"
#include "commun/bureau_factice.h"
#include "dimensioning/liste_resolutions.h"
#include "dimensioning/services_polices.h"
#include "settings/bibliotheque.h"

namespace {

using dimensionnement::dimensionneur;
using dimensionnement::entier;
using dimensionnement::motif_dimensionnement;
using dimensionnement::sens_hauteur;
using dimensionnement::symbologie;

// The expected messages are compared character by character, and French punctuation in them takes
// a no-break space, which an ordinary space would not match.
const QString nbsp = QStringLiteral("\u00A0");
// The software name that the page treats as graphics software, where fractional body sizes are
// allowed; the other names used here, such as "tableur", count as office software and need whole
// ones.
const QString pao = QStringLiteral("graphique ou PAO");

// Notes each callback as one word, in order, so a test can check both which updates the page asked
// for and that a refused sizing asked for none.
struct hote_note : dimensionnement::rappels {
  QStringList appels;
  void maj_affichage_w_sortie() override { appels << "sortie"; }
  void choisit_logiciel_pao() override { appels << "pao"; }
  void debut_attente_police() override { appels << "attente"; }
  void maj_depuis_police() override { appels << "police"; }
};

// Stands in for the font service: it records the calls as text and keeps its own list of active
// fonts. Its "police" update comes back into the page before the install or uninstall call
// returns, so the page must be ready for it by then.
struct polices_notees : dimensionnement::services_polices {
  QStringList actives;
  QStringList appels;
  // With 8 as the launch setting a first composition installs nothing, so tests that want an
  // install set another value.
  entier lancement = 8, installer = 8;
  bool desinstaller = false;
  bool diffuse = true;  // the install ends with the "police" update
  dimensionneur* page = nullptr;
  bool police_active(const QString& nom) const override {
    return actives.contains(nom, Qt::CaseInsensitive);
  }
  void maj_t_polices_actives() override { appels << "maj"; }
  void installe_police(const QString& nom, entier d, entier o) override {
    appels << QStringLiteral("installe %1 %2 %3").arg(nom).arg(d).arg(o);
    actives << nom;
    if (diffuse && page) page->police_recue();
  }
  void desinstalle_police(const QString& nom, entier o) override {
    appels << QStringLiteral("desinstalle %1 %2").arg(nom).arg(o);
    actives.removeAll(nom);
    // Option 6 is what the page passes when an install follows the uninstall, so no update is sent
    // here: the install will send it. Option 5, with no install to follow, does send one.
    if (diffuse && page && o != 6) page->police_recue();
  }
  entier statut_lancement() const override { return lancement; }
  entier statut_fonctionnement_installer() const override { return installer; }
  bool statut_fonctionnement_desinstaller() const override { return desinstaller; }
};

// Each test gets a fresh page wired to the recording host and fonts, with beeps counted in bips
// and message windows answered from alerte's scripted replies.
class Sizing : public ::testing::Test {
 protected:
  essais::bureau_factice bureau_;
  void SetUp() override {
    d.hote = &hote;
    bureau_.sur_bip = [this] { ++bips; };
    dimensionnement::port_services_polices().definit(&polices);
    polices.page = &d;
  }
  // The port is global while polices dies with the fixture, so the pointer has to be withdrawn.
  void TearDown() override { dimensionnement::port_services_polices().definit(nullptr); }
  // A page on symbology `codage`, with its legend row, the resolution and the software.
  void page(entier codage, int legende, double resolution, const QString& logiciel) {
    // The number must be one symbologie_depuis_numero knows, since its result is dereferenced
    // unchecked. The context is filled before prend_codage, which works from it; a test that needs
    // c128 therefore sets it before calling page.
    d.ctx.codage = *transcription::symbologie_depuis_numero(codage);
    d.ctx.legende_choisie = legende;
    d.ctx.resolution = resolution;
    d.ctx.logiciel = logiciel;
    d.prend_codage();
  }
  // Called after page: sizes are kept per family (corps_nominal_ean_upc and corps_nominal_GS1_128,
  // for instance), so the symbology has to be current first.
  void tailles(entier nominal, double reel) {
    d.definit_corps_nominal(nominal);
    d.definit_corps_reel(reel);
  }
  dimensionneur d;
  hote_note hote;
  polices_notees polices;
  essais::alerte_factice alerte;
  int bips = 0;
};

// The list depends on the family and on the legend row, and the optional last argument moves
// ean_128 from its GS1 ladder to the Code 128 list. UPC-E gives its legend sizes even for row 0,
// as it has no row without a legend.
TEST(NominalSizes, ByFamilyAndLegend) {
  using V = std::vector<entier>;
  EXPECT_EQ(dimensionnement::corps_nominal_possibles(symbologie::ean_13, 0),
            (V{18, 24, 36, 48, 60, 72}));
  EXPECT_EQ(dimensionnement::corps_nominal_possibles(symbologie::isbn, 2),
            (V{30, 36, 48, 60, 72, 84}));
  EXPECT_EQ(dimensionnement::corps_nominal_possibles(symbologie::upc_e, 0),
            (V{30, 36, 48, 60, 72, 84}));
  EXPECT_EQ(dimensionnement::corps_nominal_possibles(symbologie::ean_128, 0, true),
            (V{12, 18, 24, 36, 48, 60, 72}));
  EXPECT_EQ(dimensionnement::corps_nominal_possibles(symbologie::ean_128, 1),
            (V{56, 57, 58, 59, 60, 90}));
  EXPECT_EQ(dimensionnement::corps_nominal_possibles(symbologie::itf_14, 0),
            (V{75, 84, 96, 108, 120, 132, 144}));
  EXPECT_EQ(dimensionnement::corps_nominal_possibles(symbologie::code_39, 0),
            (V{12, 18, 24, 36, 48, 60, 72}));
  EXPECT_EQ(dimensionnement::corps_nominal_possibles(symbologie::code_39, 1),
            (V{24, 30, 36, 48, 60, 72, 84}));
}

TEST(SizeClass, Boundaries) {
  const std::pair<int, const char*> cas[] = {{264, ""},    {265, "SC0"}, {330, "SC2"},
                                             {339, "SC2"}, {470, "SC6"}, {577, "SC8"},
                                             {635, "SC9"}, {660, "SC9"}, {661, ""}};
  // The cases are in micrometres and the function takes mils, hence the division by 25.4: 330 is
  // 12.99 mils, class SC2. Both ends of the range are covered, 265 and 660 having a class while
  // 264 and 661 have none.
  for (auto [u, classe] : cas) EXPECT_EQ(dimensionnement::classe_taille(u / 25.4), classe) << u;
}

// A name is the prefix, "T", the nominal size and a letter for the legend row. Row 1 gives L for
// the EAN and UPC fonts but A for Code 128, and symbology 12 changes prefix with c128.
TEST_F(Sizing, FontNamesFromPrefixSizeAndLegendLetter) {
  struct cas {
    entier codage;
    bool c128;
    int legende;
    entier nominal;
    const char* nom;
  };
  const cas tous[] = {{1, false, 1, 36, "EanT36L"},     {1, false, 2, 48, "EanT48R"},
                      {9, false, 1, 24, "C128T24A"},    {12, true, 0, 24, "C128T24N"},
                      {12, false, 0, 90, "Ean128T90N"}, {12, false, 0, 56, "Ean128T56N"},
                      {13, false, 0, 120, "ItfT120N"},  {4, false, 1, 30, "UpcT30L"}};
  for (const cas& c : tous) {
    d.ctx.c128 = c.c128;
    page(c.codage, c.legende, 300, "tableur");
    d.definit_corps_nominal(c.nominal);
    EXPECT_EQ(d.nom_police_composee(), c.nom);
  }
}

TEST_F(Sizing, DisplaysOfXDimensionClassAndFactor) {
  page(1, 1, 300, "tableur");
  // Four dots at 300 dpi. The factor is taken against 13 mils, so 13.33 / 13 gives 102,6 %, and
  // 13.33 x 0.0254 gives the 0,34 mm displayed.
  d.largeur_x = 40.0 / 3;
  d.affiche_largeur_x_et_facteur();
  EXPECT_EQ(d.aff.classe_taille, "SC2");
  EXPECT_EQ(d.aff.facteur, "102,6");
  EXPECT_EQ(d.aff.largeur_x, bibliotheque::formate_nombre(0.34, 2, "="));
  // Unit 1 shows the X-dimension in mils, with one decimal instead of two.
  d.ctx.unite = 1;
  d.affiche_largeur_x_et_facteur();
  EXPECT_EQ(d.aff.largeur_x, bibliotheque::formate_nombre(13.3, 1, "="));
  d.largeur_x = 13;
  d.affiche_largeur_x_et_facteur();
  EXPECT_EQ(d.aff.facteur, "100,0");
  // -1 is below the minimum, 1 above the maximum and 0 within the limits; either side raises the
  // same warning.
  for (entier statut : {-1, 1, 0}) {
    d.largeur_x_statut = statut;
    d.affiche_largeur_x_et_facteur();
    EXPECT_EQ(d.aff.hors_standard, statut != 0);
  }
  // Upc-A gets a factor, never a class; ITF 14 shows its stored factor.
  page(4, 1, 300, "tableur");
  // A marker text: finding it intact proves the class wasn't written at all, which an empty field
  // would not show.
  d.aff.classe_taille = "inchangé";
  d.affiche_largeur_x_et_facteur();
  EXPECT_EQ(d.aff.classe_taille, "inchangé");
  page(13, 0, 300, "tableur");
  // The stored factor loses a useless decimal, so 70.0 reads "70" and not "70,0".
  for (auto [f, texte] : {std::pair{62.5, "62,5"}, std::pair{70.0, "70"}}) {
    d.facteur_taille = f;
    d.affiche_largeur_x_et_facteur();
    EXPECT_EQ(d.aff.facteur, texte);
  }
}

// ---- one-dimensional sizing ----

TEST_F(Sizing, KeepModeFallsBackToTheFontsOwnDotCountSilently) {
  page(3, 0, 300, "tableur");
  // The dots per module are k x R x resolution / (N x 300), with k the dots of the font at 300
  // dpi. Here 3 x 1 x 300 / (24 x 300) = 0.125, which rounds to none.
  tailles(24, 1);  // rounds to 0 dots per module
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::init));
  EXPECT_DOUBLE_EQ(d.corps_reel(), 24);  // 3 dots: N x 300 / r
  EXPECT_DOUBLE_EQ(d.largeur_x, 10);
  page(1, 1, 72, "tableur");
  tailles(36, 36);  // t = 0.96 -> 1 dot, X = 13.9 mils
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::pref));
  EXPECT_EQ(d.largeur_x_statut, 0);
  tailles(36, 10);  // 0 dots -> 4 dots at 72 dpi, X = 55.6 mils, above the maximum: no question
  // Four dots at 72 dpi need a 150-point body. The motives init, pref and etat keep an existing
  // page, so they record the status and ask no consent.
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::etat));
  EXPECT_EQ(d.largeur_x_statut, 1);
  EXPECT_TRUE(alerte.journal().isEmpty());
}

// One dot is worth 8 points here, so the candidates are 16, 24, 32 and so on. 26 is nearer 24, 28
// lies exactly between 24 and 32 and takes the smaller, and 29 goes up to 32.
TEST_F(Sizing, NearestSearchPrefersTheSmallerSizeOnATie) {
  struct cas {
    double reel;
    double attendu;
  };
  for (const cas& c : {cas{26, 24}, cas{28, 24}, cas{29, 32}}) {
    page(3, 0, 300, "tableur");
    tailles(24, c.reel);
    EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::codage)) << c.reel;
    EXPECT_DOUBLE_EQ(d.corps_reel(), c.attendu) << c.reel;
  }
  // Left by the last case: 4 dots, or 13.33 mils.
  EXPECT_DOUBLE_EQ(d.largeur_x, 32 / 24.0 * 10);
}

TEST_F(Sizing, RareWholeBodySizesAt812Dpi) {
  page(3, 0, 812.8, "tableur");
  tailles(24, 24);
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::resolution));
  // A dot is worth 2.9528 points, and 127 of them make 375. The much nearer 21 dots give 62.008,
  // which isn't close enough to a whole number to be taken.
  EXPECT_NEAR(d.corps_reel(), 375, 1e-9);
  EXPECT_NEAR(d.largeur_x, 156.25, 1e-9);
  EXPECT_EQ(d.largeur_x_statut, 0);
  tailles(36, 36);
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::resolution));
  // Seven dots of the 36-point font give 31.004 points, which does pass as whole, so the tolerance
  // lies between 0.004 and 0.008 point.
  EXPECT_NEAR(d.corps_reel(), 7 * 36 * 300 / (812.8 * 3), 1e-9);
  EXPECT_TRUE(alerte.journal().isEmpty());
}

// What the copies and exports write is the figure the page shows, at every resolution of the
// list, for every symbology (GS1-128 on both rows) and office or graphics software, from the
// symbology's sizing through every step of the size arrows up to the last and down to the first:
// a whole size for office software, and, at that size, a module spans the printer dots the
// sizing chose (1219,2 dpi gives 374.99999999999994 for the 127 dots of 375 points, whose whole
// part, 374, draws 126.66).
TEST_F(Sizing, TheSizeShownIsTheSizeExportedAtEveryStep) {
  // Faults are collected, up to ten, instead of failing at once, so a single run shows whether a
  // problem touches one resolution or many.
  QStringList fautes;
  // The ladders of the GS1-128 and ITF 14 fonts, as the sizing picks them.
  const auto echelle = [&](const char* prefixe) {
    return d.entete_nom_polices.compare(QLatin1String(prefixe), Qt::CaseInsensitive) == 0;
  };
  const auto verifie = [&](const QString& cas, const char* etape) {
    const double exporte = d.corps_affiche();
    QString faute;
    // The displayed text is parsed back and compared exactly, since a rounding applied to just one
    // of the two is what this has to catch.
    if (bibliotheque::val_decimal(d.aff.corps) != exporte)
      faute = QStringLiteral("shown %1").arg(d.aff.corps);
    else if (!d.ctx.pao() && exporte != std::trunc(exporte))
      faute = QStringLiteral("not whole");
    else if (!echelle("ITF") && !echelle("Ean128")) {
      // The sizing formula turned round: from the exported size back to the dots per module. With
      // 375 points at 1219.2 dpi and a 36-point font, 3 x 375 x 1219.2 / (36 x 300) = 127; 374
      // would give 126.66, well outside the 0.05 allowed.
      const double points = static_cast<double>(d.k()) * exporte * d.ctx.resolution /
                            (static_cast<double>(d.corps_nominal()) * 300.0);
      if (std::abs(points - std::round(d.points_actuels())) > 0.05)
        faute = QStringLiteral("%1 dots for %2").arg(points).arg(std::round(d.points_actuels()));
    }
    if (!faute.isEmpty() && fautes.size() < 10)
      fautes << QStringLiteral("%1 %2 (%3, exported %4): %5")
                    .arg(cas, etape, QString::number(d.corps_reel(), 'g', 17))
                    .arg(exporte)
                    .arg(faute);
  };
  // Whether the arrow `pas` has a size to go to (the last press of each end is refused with a
  // beep or a message, which the walk does not need).
  const auto peut = [&](entier pas) {
    // The ladders end at fixed sizes: 75 and 144 for ITF 14, 56 and then 90 set at 108 points for
    // GS1-128. Elsewhere nb_points_suivant answers 0 when no further dot count is usable.
    if (echelle("ITF")) return d.corps_nominal_ITF != (pas > 0 ? 144 : 75);
    if (echelle("Ean128"))
      return pas > 0 ? !(d.corps_nominal_GS1_128 == 90 && d.corps_reel_GS1_128 >= 108)
                     : d.corps_nominal_GS1_128 != 56;
    return d.nb_points_suivant(std::llround(d.points_actuels()), pas) != 0;
  };
  int pas_faits = 0;
  for (const QString& resolution : dimensionnement::resolutions_initiales()) {
    for (entier codage = 1; codage <= 23; ++codage) {
      for (const bool c128 : {false, true}) {
        if (c128 && codage != 12) continue;
        for (const QString& logiciel : {QStringLiteral("traitement de texte"), pao}) {
          const QString cas = QStringLiteral("%1 dpi, code %2%3, %4")
                                  .arg(resolution)
                                  .arg(codage)
                                  .arg(c128 ? " C128" : "", logiciel);
          // Up from the symbology's size, then down from it: each size once.
          for (const entier pas : {+1, -1}) {
            // A new page for each direction, so no size or consent remembered from the previous
            // walk weighs on this one. It also drops the host set in SetUp, while polices.page
            // stays right because d keeps its address.
            d = dimensionneur{};
            d.ctx.c128 = c128;
            page(codage, 1, dimensionnement::valeur_ligne(resolution), logiciel);
            // Crossing a limit asks for consent, so replies are queued before each sizing; without
            // them a step could be refused and end the walk early.
            alerte.reponses_ok_annuler = {true, true};
            if (!d.maj_dimensionnement(motif_dimensionnement::codage)) {
              fautes << cas + " refused";
              break;
            }
            // Both directions start from the same size, so it is checked once.
            if (pas > 0) verifie(cas, "codage");
            while (peut(pas)) {
              alerte.reponses_ok_annuler = {true, true};
              if (!d.maj_dimensionnement(pas > 0 ? motif_dimensionnement::plus
                                                 : motif_dimensionnement::moins)) {
                fautes << cas + " step refused";
                break;
              }
              ++pas_faits;
              verifie(cas, pas > 0 ? "+" : "-");
            }
          }
        }
      }
    }
  }
  EXPECT_TRUE(fautes.isEmpty()) << fautes.join(u'\n').toStdString();
  // Guards against a test that passes because no step was ever taken.
  EXPECT_GT(pas_faits, 0);
  // Holds because peut stops each walk before the press that would beep.
  EXPECT_EQ(bips, 0);
}

TEST_F(Sizing, ConsentQuestionBelowTheMinimumAndItsMemory) {
  page(3, 0, 600, "tableur");
  d.ctx.unite = 1;
  // One dot is worth 4 points at 600 dpi, so the step down goes from 20 to 16 points, 4 dots, or
  // 6.67 mils, under the 7.5 minimum.
  tailles(24, 20);  // 5 dots per module
  alerte.reponses_ok_annuler = {true};
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::moins));
  ASSERT_EQ(alerte.journal().size(), 1);
  // X is cut to 6,66 and not rounded to 6,67, so a value under the minimum can't be displayed as
  // reaching it.
  const QString attendu =
      "ok_annuler[x_out]|Ce changement de grandeur va amener une largeur élémentaire «" + nbsp +
      "X" + nbsp + "» de 6,66 mill alors que la valeur minimum est de 7,50 mill dans ce codage." +
      bibliotheque::fins_de_ligne(2) +
      "Voulez-vous franchir cette limite pour obtenir un code-barre hors standard et peut-être "
      "illisible par un lecteur classique" +
      nbsp + "?";
  EXPECT_EQ(alerte.journal()[0], attendu);
  // This status is the memory of the consent: while it stays at -1, further steps down aren't
  // questioned.
  EXPECT_EQ(d.largeur_x_statut, -1);
  EXPECT_DOUBLE_EQ(d.corps_reel(), 16);
  EXPECT_NEAR(d.largeur_x, 6.667, 1e-3);
  // Already below the minimum: the next step down asks nothing.
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::moins));
  EXPECT_EQ(alerte.journal().size(), 1);
  EXPECT_DOUBLE_EQ(d.corps_reel(), 12);
  // Back within the limits, the memory is forgotten.
  tailles(24, 24);
  // 24 points are 6 dots, or 10 mils, within the limits, so the status returns to 0.
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::codage));
  EXPECT_EQ(d.largeur_x_statut, 0);
}

TEST_F(Sizing, RefusedConsentChangesNothing) {
  page(1, 1, 300, pao);
  tailles(36, 36);
  // Set by hand as no sizing has run yet. The step down would give 3 dots, 10 mils, which is under
  // the minimum and raises the question.
  d.largeur_x = 13.333;
  alerte.reponses_ok_annuler = {false};
  EXPECT_FALSE(d.maj_dimensionnement(motif_dimensionnement::moins));
  EXPECT_DOUBLE_EQ(d.corps_reel(), 36);
  EXPECT_EQ(d.largeur_x_statut, 0);
  // A refusal must stop before the display and the host are touched, so the page goes on matching
  // its sizes.
  EXPECT_TRUE(hote.appels.isEmpty());
  // In millimetres the limit of a "mini" question is rounded up, X down.
  EXPECT_TRUE(d.question_accord(motif_dimensionnement::resolution, "mini", 10, 10.4)
                  .contains("de résolution d'impression va amener une largeur élémentaire «" +
                            nbsp + "X" + nbsp +
                            "» de 0,254 mm alors que la valeur minimum est "
                            "de 0,265 mm"));
  // The wording follows the motive: a switch to office software offers to give that software up,
  // and the advice on resolution is added.
  EXPECT_TRUE(d.question_accord(motif_dimensionnement::entier, "maxi", 30, 26)
                  .endsWith(" ou annuler le choix d'un logiciel bureautique" + nbsp + "?" +
                            bibliotheque::fins_de_ligne(2) +
                            "Une résolution plus traditionnelle permettrait probablement de "
                            "dépasser cette limite" +
                            nbsp + "!"));
}

TEST_F(Sizing, OfficeStepSkipsFractionalBodySizes) {
  page(1, 1, 300, "tableur");
  tailles(30, 30);
  alerte.reponses_ok_annuler = {true};
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::moins));
  // A dot is worth 7.5 points, so the search goes on to 2 dots, the next whole size, and X falls
  // to 6.67 mils, hence the question answered above.
  EXPECT_DOUBLE_EQ(d.corps_reel(), 15);  // 3 dots would be 22.5 points
  EXPECT_NEAR(d.largeur_x, 6.667, 1e-3);
  EXPECT_EQ(d.largeur_x_statut, -1);
  EXPECT_EQ(hote.appels.last(), "sortie");
}

TEST_F(Sizing, ImpossibleStepsSayWhy) {
  // 1 dot per module with R > N: at 72 dpi a 24-point font at 33.3 points.
  const double un_point = 24 * 300 / (72 * 3.0);
  // With one dot left and a body above the nominal size, the refusal is explained, in different
  // words for office and graphics software.
  page(3, 0, 72, "tableur");
  tailles(24, un_point);
  EXPECT_FALSE(d.maj_dimensionnement(motif_dimensionnement::moins));
  EXPECT_EQ(alerte.journal().value(0),
            "ok[-_out]|" + dimensionnement::textes::plus_petit_impossible_bureautique());
  page(3, 0, 72, pao);
  tailles(24, un_point);
  EXPECT_FALSE(d.maj_dimensionnement(motif_dimensionnement::moins));
  EXPECT_EQ(alerte.journal().value(1),
            "ok[-_out]|" + dimensionnement::textes::plus_petit_impossible());
  // 1 dot with R <= N: one beep, no message.
  page(3, 0, 300, pao);
  // 8 points are one dot at 300 dpi.
  tailles(24, 8);
  EXPECT_FALSE(d.maj_dimensionnement(motif_dimensionnement::moins));
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(alerte.journal().size(), 2);
  // Upwards with PAO: one dot per press until 200 mils, then M3.
  page(3, 0, 300, pao);
  tailles(24, 24);
  int pas = 0;
  while (d.maj_dimensionnement(motif_dimensionnement::plus)) ++pas;
  // The loop ends at the first refusal. From 3 dots to 60 makes 57 accepted presses, and the 58th
  // gives the message.
  EXPECT_EQ(pas, 60 - 3);  // 60 dots at 300 dpi is 200 mils
  EXPECT_TRUE(
      alerte.journal().last().startsWith("ok[+_out]|En pratique, toute valeur de corps "
                                         "supérieure à "));
}

TEST_F(Sizing, MissingSizeByMotive) {
  // Code 39 at 101.5 dpi with a 12-point font: no body size d x 12 x 300 / 304.5 is almost whole
  // up to 200 mils (20 dots).
  auto sans_taille = [&](const QString& logiciel) {
    page(3, 0, 101.5, logiciel);
    // The nominal size must be 12 for the gap to hold: a dot is then worth 11.823 points. The real
    // size, 12.5, isn't whole either, so the motives that accept a whole size as it stands have to
    // search.
    tailles(12, 12.5);
  };
  sans_taille("tableur");
  // The motive decides what a failed search does: hauteur and entier explain, codage stays silent,
  // and precodage moves the page to graphics software while still returning false.
  EXPECT_FALSE(d.maj_dimensionnement(motif_dimensionnement::hauteur));
  EXPECT_EQ(alerte.messages().value(0), dimensionnement::textes::hauteur_impossible_bureautique());
  EXPECT_FALSE(d.maj_dimensionnement(motif_dimensionnement::entier));
  EXPECT_EQ(alerte.messages().value(1), dimensionnement::textes::bureautique_impossible());
  EXPECT_FALSE(d.maj_dimensionnement(motif_dimensionnement::codage));
  EXPECT_EQ(alerte.journal().size(), 2) << "codage says nothing";
  EXPECT_FALSE(d.maj_dimensionnement(motif_dimensionnement::precodage));
  EXPECT_EQ(hote.appels, QStringList{"pao"});
  EXPECT_EQ(d.ctx.logiciel, pao);

  // The page is set up again because precodage has just changed its software.
  sans_taille("tableur");
  hote.appels.clear();
  alerte.reponses_multi = {"Annuler"};
  EXPECT_FALSE(d.maj_dimensionnement(motif_dimensionnement::resolution));
  EXPECT_EQ(d.ctx.logiciel, "tableur");
  EXPECT_EQ(alerte.journal().last(), "multi(Essayer avec un logiciel de PAO,Annuler,)|" +
                                         dimensionnement::textes::question_essayer_pao());
  // Accepting switches the software and sizes again in the same call, so this returns true;
  // cancelling left both the software and the sizes alone.
  alerte.reponses_multi = {"Essayer avec un logiciel de PAO"};
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::resolution));
  EXPECT_EQ(d.ctx.logiciel, pao);
  EXPECT_EQ(hote.appels.first(), "pao");
}

TEST_F(Sizing, NonPositiveResolutionIsRefused) {
  // The sizing divides by the resolution, so zero or less has to be turned away before any
  // computation, for the quiet motives as for the arrows, with the real size left as it was.
  for (double r : {0.0, -300.0}) {
    page(3, 0, r, "tableur");
    tailles(24, 24);
    for (const motif_dimensionnement motif :
         {motif_dimensionnement::init, motif_dimensionnement::codage, motif_dimensionnement::plus,
          motif_dimensionnement::resolution}) {
      EXPECT_FALSE(d.maj_dimensionnement(motif)) << texte_motif(motif).toStdString() << " at " << r;
      EXPECT_DOUBLE_EQ(d.corps_reel(), 24);
    }
  }
  EXPECT_TRUE(hote.appels.isEmpty());
}

TEST_F(Sizing, WholeSizeNeedsNoNewSearch) {
  page(3, 0, 300, "tableur");
  tailles(24, 30);
  // A marker no computation would give. 30 points are 3.75 dots in this font, yet entier and
  // precodage accept them: these motives ask for a whole body size, not a whole dot count, and
  // just refresh the display.
  d.largeur_x = 99;
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::entier));
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::precodage));
  EXPECT_DOUBLE_EQ(d.largeur_x, 99) << "not written";
  EXPECT_EQ(d.aff.corps, "30");
}

// ---- ladders ----

TEST_F(Sizing, Gs1128Ladder) {
  // The ladder moves through pairs of nominal and real size. Up to 60 the two are equal and change
  // together; beyond, the 90-point font is used and its real size moves one point at a time.
  d.ctx.codage = symbologie::ean_128;
  d.prend_codage();
  struct pas {
    motif_dimensionnement motif;
    entier nominal_avant, reel_avant;
    bool accepte;
    entier nominal, reel;
    const char* facteur;
  };
  constexpr auto plus = motif_dimensionnement::plus, moins = motif_dimensionnement::moins,
                 pref = motif_dimensionnement::pref;
  // With the 90-point font the factor is the real size over 90: 59 gives 65,6 and 69 gives 76,7.
  // The smaller fonts have factors of their own, such as 30 for 57 points. The last case, 70,
  // isn't on the ladder and can't step.
  const pas tous[] = {
      {plus, 60, 60, true, 90, 59, "65,6"},     {moins, 90, 59, true, 60, 60, "60"},
      {plus, 90, 108, false, 90, 108, nullptr}, {moins, 56, 56, false, 56, 56, nullptr},
      {plus, 56, 56, true, 57, 57, "30"},       {pref, 90, 90, true, 90, 90, "100"},
      {moins, 90, 70, true, 90, 69, "76,7"},    {plus, 70, 70, false, 70, 70, nullptr}};
  for (const pas& p : tous) {
    d.corps_nominal_GS1_128 = p.nominal_avant;
    d.corps_reel_GS1_128 = p.reel_avant;
    const int bips_avant = bips;
    EXPECT_EQ(d.maj_dimensionnement(p.motif), p.accepte)
        << texte_motif(p.motif).toStdString() << p.nominal_avant;
    EXPECT_EQ(d.corps_nominal_GS1_128, p.nominal);
    EXPECT_EQ(d.corps_reel_GS1_128, p.reel);
    // A null factor marks a refused step, where the display isn't checked.
    if (p.facteur) {
      EXPECT_EQ(d.aff.facteur, p.facteur);
    }
    // A beep tells the user an end was reached; a nominal size that isn't on the ladder is refused
    // without one.
    const bool bip = !p.accepte && (p.nominal_avant == 56 || p.nominal_avant == 90);
    EXPECT_EQ(bips - bips_avant, bip ? 1 : 0)
        << texte_motif(p.motif).toStdString() << p.nominal_avant;
  }
  // The step up again leads to the 90-point font at 59, whose module is 59/90 of a millimetre,
  // shown as 0,66.
  d.corps_nominal_GS1_128 = 60;
  d.maj_dimensionnement(motif_dimensionnement::plus);
  EXPECT_EQ(d.aff.largeur_x, "0,66");
  d.corps_reel_GS1_128 = 90;
  d.maj_dimensionnement(motif_dimensionnement::pref);
  // At its own size the 90-point font has a 1 mm module, or 39.37 mils.
  EXPECT_NEAR(d.largeur_x, 39.37, 0.01);
  EXPECT_EQ(d.aff.largeur_x, "1,00");
  EXPECT_EQ(d.largeur_x_statut, 0);
  EXPECT_EQ(d.aff.prescription,
            "Pour obtenir un facteur de taille de 100 %, utilisez la police "
            "Ean128T90N en corps 90" +
                nbsp + "!");
}

TEST_F(Sizing, ItfLadder) {
  d.ctx.codage = symbologie::itf_14;
  d.prend_codage();
  // Both ends refuse with a beep and leave the size where it is, hence the two beeps counted
  // below.
  d.corps_nominal_ITF = 144;
  EXPECT_FALSE(d.maj_dimensionnement(motif_dimensionnement::plus));
  d.corps_nominal_ITF = 75;
  EXPECT_FALSE(d.maj_dimensionnement(motif_dimensionnement::moins));
  EXPECT_EQ(bips, 2);
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::plus));
  EXPECT_EQ(d.corps_nominal_ITF, 84);
  // The factor is the nominal size over 120: 84 / 120 = 70 %.
  EXPECT_EQ(d.aff.facteur, "70");
  // 100 is not an ITF size; pref doesn't look for a neighbour but returns to the reference font,
  // 120 points, 40 mils and 100 %.
  d.corps_nominal_ITF = 100;
  EXPECT_TRUE(d.maj_dimensionnement(motif_dimensionnement::pref));
  EXPECT_EQ(d.corps_nominal_ITF, 120);
  EXPECT_DOUBLE_EQ(d.largeur_x, 40);
  EXPECT_EQ(d.aff.facteur, "100");
}

// The ladders have no resolution or whole-size search to run, so these motives return false with
// no beep and no update. A caller can't read that false as a limit having been reached.
TEST_F(Sizing, LaddersRefuseOtherMotivesQuietly) {
  for (symbologie codage : {symbologie::ean_128, symbologie::itf_14}) {
    d.ctx.codage = codage;
    d.prend_codage();
    for (const motif_dimensionnement motif :
         {motif_dimensionnement::resolution, motif_dimensionnement::entier,
          motif_dimensionnement::hauteur, motif_dimensionnement::precodage,
          motif_dimensionnement::init})
      EXPECT_FALSE(d.maj_dimensionnement(motif))
          << transcription::numero(codage) << texte_motif(motif).toStdString();
  }
  EXPECT_EQ(bips, 0);
  EXPECT_TRUE(hote.appels.isEmpty());
}

// ---- bar height, legends ----

TEST_F(Sizing, BarHeightStepsKeepTheDotCount) {
  page(1, 1, 300, "tableur");
  // A height step changes the nominal size and scales the real one in proportion. The dots per
  // module depend on their ratio, so they don't move: 36/36 becomes 24/24.
  tailles(36, 36);
  d.change_hauteur(sens_hauteur::vers_sans_legende);
  EXPECT_EQ(d.corps_nominal(), 24);
  EXPECT_DOUBLE_EQ(d.corps_reel(), 24);
  d.change_hauteur(sens_hauteur::vers_legende);
  EXPECT_EQ(d.corps_nominal(), 36);
  // Ends of the list, and a size not in it.
  tailles(84, 84);
  d.change_hauteur(sens_hauteur::plus);
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(d.corps_nominal(), 84);
  // A size missing from the list counts as its first entry, so the step down beeps as at the
  // bottom and the step up goes to the second size.
  tailles(40, 40);
  d.change_hauteur(sens_hauteur::moins);
  EXPECT_EQ(bips, 2);
  d.change_hauteur(sens_hauteur::plus);
  EXPECT_EQ(d.corps_nominal(), 36) << "the second size of the list";
  // Office software: 24/30 up gives 36/45, whole; 24/25 gives 37.5, which the sizing decides.
  page(3, 1, 300, "traitement de texte");
  tailles(24, 30);
  d.change_hauteur(sens_hauteur::plus);
  EXPECT_EQ(d.corps_nominal(), 30);
  // A dot of the 30-point font is worth 10 points, so the choice around 37.5 is 30 or 40.
  EXPECT_DOUBLE_EQ(d.corps_reel(), 40) << "37.5 is not whole: the nearest whole size";
  page(3, 0, 300, "traitement de texte");
  tailles(24, 30);
  d.change_hauteur(sens_hauteur::plus);
  EXPECT_EQ(d.corps_nominal(), 36);
  // 45 is kept although it makes 3.75 dots: a proportional size that is already whole is not
  // searched again.
  EXPECT_DOUBLE_EQ(d.corps_reel(), 45);
  // At 101.5 dpi no whole size exists: the sizing refuses and both sizes go back.
  page(3, 0, 101.5, "traitement de texte");
  // The step would give 36/37.5, and the nominal size is changed before the sizing is tried, so a
  // refusal has to restore both or the font would no longer fit its body.
  tailles(24, 25);
  d.change_hauteur(sens_hauteur::plus);
  EXPECT_EQ(d.corps_nominal(), 24);
  EXPECT_DOUBLE_EQ(d.corps_reel(), 25);
  page(3, 0, 300, pao);
  tailles(24, 25);
  d.change_hauteur(sens_hauteur::plus);
  // Graphics software takes the proportional size as it is, fraction included, so the ratio is
  // kept exactly.
  EXPECT_DOUBLE_EQ(d.corps_reel(), 37.5);
  EXPECT_EQ(d.aff.corps, "37,50");
}

TEST_F(Sizing, LegendAfterASymbologyChange) {
  // Upc-A (row 1) to Code 128 optimised (row 0) at 84 points.
  d.indice_legende = 1;
  page(8, 0, 300, pao);
  tailles(84, 84);
  d.maj_legende_f_codage();
  // 84 isn't offered without a legend, so the nominal size drops to 72, the largest of that list,
  // and the real size follows in the same ratio.
  EXPECT_EQ(d.corps_nominal(), 72);
  EXPECT_DOUBLE_EQ(d.corps_reel(), 72);
  EXPECT_EQ(d.indice_legende, 0);
  // Code 39 without legend to Upc-A at 18 points.
  page(4, 1, 300, pao);
  // Written straight into the EAN and UPC pair, which keeps its own sizes. 18 is under the
  // smallest size with a legend, so both rise to 30.
  d.corps_nominal_ean_upc = 18;
  d.corps_reel_ean_upc = 18;
  d.maj_legende_f_codage();
  EXPECT_EQ(d.corps_nominal(), 30);
  EXPECT_DOUBLE_EQ(d.corps_reel(), 30);
  // The size is offered: only the legend index changes.
  page(3, 1, 300, "tableur");
  tailles(36, 37);
  d.indice_legende = 3;
  d.maj_legende_f_codage();
  EXPECT_EQ(d.indice_legende, 1);
  // 36 exists in both lists, so the real size stays at 37 with no new sizing and no host update.
  EXPECT_DOUBLE_EQ(d.corps_reel(), 37);
  EXPECT_TRUE(hote.appels.isEmpty());
}

TEST_F(Sizing, LegendRowsBySymbology) {
  auto l = dimensionnement::legendes_pour(symbologie::ean_13);
  EXPECT_EQ(l.lignes.size(), 4);
  EXPECT_EQ(l.ligne_choisie(3), 3);
  l = dimensionnement::legendes_pour(symbologie::code_39);
  // A row the symbology doesn't have is brought back to one it has, so a choice made for EAN 13,
  // with four rows, is harmless for Code 39.
  EXPECT_EQ(l.ligne_choisie(3), 1);
  EXPECT_EQ(l.ligne_choisie(0), 0);
  l = dimensionnement::legendes_pour(symbologie::upc_e);
  EXPECT_FALSE(l.utilisable);
  // UPC-E leaves no choice: even row 0 becomes 1, and utilisable is false.
  EXPECT_EQ(l.ligne_choisie(0), 1);
  EXPECT_EQ(dimensionnement::legendes_pour(symbologie::ean_128, true).prefixe, "C128");
  EXPECT_EQ(dimensionnement::legendes_pour(symbologie::italian_pharmacode).prefixe, "C39");
}

TEST_F(Sizing, ResolutionAlert) {
  // In these cases multiples of 300 dpi raise no alert, and the others do where a size is searched
  // for. Symbologies 12 and 13 raise none at 812.8 and 204 dpi, as their sizes come from ladders.
  const std::tuple<entier, double, bool> cas[] = {
      {1, 600, false}, {1, 1800, false},  {1, 812.8, true},   {1, 1270, true},
      {1, 2540, true}, {3, 300, false},   {3, 600, false},    {3, 1200, false},
      {3, 204, true},  {3, 1219.2, true}, {12, 812.8, false}, {13, 204, false}};
  for (auto [codage, resolution, alerte_attendue] : cas) {
    page(codage, 1, resolution, "tableur");
    EXPECT_EQ(d.alerte_resolution_prefere_PAO(), alerte_attendue) << codage << " " << resolution;
  }
  // The window opens from the check itself, so calling it is not a mere query.
  EXPECT_EQ(alerte.journal().first(), "ok[pref_pao]|" + dimensionnement::textes::alerte_pao());
}

// ---- current font ----

TEST_F(Sizing, FirstCompositionInstallsWhereTheLaunchSettingSays) {
  page(3, 0, 300, "tableur");
  tailles(24, 24);
  polices.lancement = 4;
  // While the launch isn't over, the install takes its destination, 4, from statut_lancement and
  // not from the setting of the Install function.
  d.ctx.lancement_termine = false;
  d.affiche_charge_police_courante();
  // The list of active fonts is refreshed before the install is decided, since a font already
  // active needs none.
  EXPECT_EQ(polices.appels, (QStringList{"maj", "installe C39T24N 4 3"}));
  EXPECT_EQ(hote.appels, QStringList{"attente"});
  EXPECT_TRUE(d.police_courante_installee);
  // No sizing has run, so aff.corps is empty and the sentence has no figure after "en corps".
  EXPECT_EQ(d.aff.prescription,
            "Pour éviter les micro-défauts d'impression, utilisez la police "
            "C39T24N en corps " +
                nbsp + "!");
  // The same name again: nothing at all.
  d.affiche_charge_police_courante();
  EXPECT_EQ(polices.appels.size(), 2);
  // A first composition whose font is active already installs nothing.
  polices.appels.clear();
  // An empty displayed name makes the page compose as if for the first time; the font is now in
  // actives, so the refresh is the sole call.
  d.aff.police.clear();
  d.affiche_charge_police_courante();
  EXPECT_EQ(polices.appels, QStringList{"maj"});
}

TEST_F(Sizing, LaterCompositionUninstallsThenInstalls) {
  page(3, 0, 300, "tableur");
  tailles(24, 24);
  d.affiche_charge_police_courante();  // first: nothing to do, launch setting 8
  EXPECT_EQ(hote.appels, QStringList{"police"});
  // Set by hand, as launch setting 8 installed nothing: a font is uninstalled later only if the
  // page believes it installed it.
  d.police_courante_installee = true;
  polices.installer = 3;
  polices.desinstaller = true;
  d.ctx.cb_police_cb = true;
  d.definit_corps_nominal(36);
  d.affiche_charge_police_courante();
  // mid(1) skips the refresh made by the first composition. The old font goes first, with option 6
  // because an install follows, and the new one is sent to destination 3.
  EXPECT_EQ(polices.appels.mid(1), (QStringList{"desinstalle C39T24N 6", "installe C39T36N 3 4"}));
  // Box unticked: no install, the old font still goes.
  d.ctx.cb_police_cb = false;
  d.definit_corps_nominal(48);
  d.affiche_charge_police_courante();
  // The install made just before left C39T36N as the page's own font, so it is removed, with
  // option 5 as nothing follows to send the update.
  EXPECT_EQ(polices.appels.last(), "desinstalle C39T36N 5");
}

TEST_F(Sizing, AnInstallThatStopsEarlyStillEndsTheWait) {
  page(3, 0, 300, "tableur");
  tailles(24, 24);
  polices.lancement = 3;
  // The fake then never calls police_recue, as when an install gives up.
  polices.diffuse = false;
  d.affiche_charge_police_courante();
  // The page must notice on return that its wait is still open and close it itself, calling the
  // font update in place of the missing one; otherwise attente_police would stay set.
  EXPECT_EQ(hote.appels, (QStringList{"attente", "police"}));
  EXPECT_FALSE(d.attente_police);
}

}  // namespace
