/*
 * Checks the data and the pure functions behind the symbology page: the catalogue, the step from
 * row to row, the lookups, the validation and the chooser's four sub-menus. A choice in a menu
 * tree is turned by indice_choix into a catalogue row, and valide_codage then says whether the
 * name of that row can be adopted. Sizes and ranks are mostly derived from
 * transcription::symbologies(), and lists spelled out here are compared through restreint, so a
 * symbology added to the table does not break those checks. The counts of the usage and keyword
 * trees are fixed numbers and must follow their tables.
 */
#include "pages/symbology/objectif_codage_logique.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <set>

#include "transcription/symbologies.h"

namespace {

using pages::objectif::catalogue_codages;
using pages::objectif::item_menu;

// The catalogue's rows: one per symbology and "Ean 14".
constexpr std::size_t nombre_lignes = transcription::nombre_symbologies + 1;
// Signed like the row indices, which use -1 for a name not found.
constexpr std::int64_t derniere_ligne = std::int64_t(nombre_lignes) - 1;

// Gives the direct children only, in menu order; grandchildren are left out.
QStringList titres(const item_menu& menu) {
  QStringList t;
  for (const item_menu& i : menu.enfants) t << i.titre;
  return t;
}

// Every choice of a tree, depth first.
void feuilles(const item_menu& menu, std::vector<const item_menu*>& sortie) {
  // The list receives pointers into the tree, so the menu must outlive it. Headings are crossed
  // without being listed.
  for (const item_menu& i : menu.enfants) {
    if (i.est_choix()) {
      sortie.push_back(&i);
    } else {
      feuilles(i, sortie);
    }
  }
}

// The item itself counts, so a leaf gives 1 and a heading with two leaves gives 3.
int nb_items(const item_menu& menu) {
  int n = 1;
  for (const item_menu& i : menu.enfants) n += nb_items(i);
  return n;
}

// A symbology's row in the catalogue, where its table row ranks it; "Ean 14" takes the rank that
// no symbology takes.
std::size_t rang(transcription::symbologie s) {
  return std::size_t(transcription::fiche(s).rang_catalogue);
}
std::size_t rang_ean_14() {
  // Marks the ranks that symbologies take; the first one left free is Ean 14's. With 0, 1, 2 and 4
  // taken the result is 3. A rank outside the catalogue makes at() throw instead of writing past
  // the end.
  std::vector<bool> pris(nombre_lignes);
  for (const transcription::fiche_symbologie& f : transcription::symbologies())
    pris.at(std::size_t(f.rang_catalogue)) = true;
  return std::size_t(std::find(pris.begin(), pris.end(), false) - pris.begin());
}

// The names of `vus` that `noms` holds, in the order of `vus`: the rows that a list spells out
// keep their order whatever rows the table adds between them.
QStringList restreint(const QStringList& vus, const QStringList& noms) {
  // Names that noms holds and vus lacks are not added, so a missing row still fails the
  // comparison. For vus A, X, B and noms B, A the result is A, B.
  QStringList r;
  for (const QString& n : vus) {
    if (noms.contains(n)) r << n;
  }
  return r;
}

// The catalogue's names, as the tests below spell them out (the names of rows the table adds
// later are not among them).
QStringList noms_connus() {
  // The order matters: it is alphabetical without regard to case, and the test of the menu by name
  // compares against it as it stands. Italian Pharmacode comes before ITF 14 because a precedes f.
  return QStringList({"APB",
                      "CIP 128",
                      "CIP 39",
                      "CIP HR",
                      "Codabar",
                      "Code 128 jeu A seulement",
                      "Code 128 jeu B seulement",
                      "Code 128 jeu C seulement",
                      "Code 128 jeux A, B et C optimisés",
                      "Code 2/5 entrelacé",
                      "Code 2/5 non entrelacé",
                      "Code 39",
                      "Code S",
                      "Ean 128 - GS1 128",
                      "Ean 13",
                      "Ean 14",
                      "Ean 8",
                      "ISBN",
                      "Italian Pharmacode",
                      "ITF 14",
                      "MSI",
                      "PZN",
                      "Upc-A",
                      "Upc-E"});
}

// The child of `menu` captioned `titre`.
const item_menu* enfant(const item_menu& menu, const QString& titre) {
  // The result points into the menu, and is null when no direct child has this caption.
  for (const item_menu& i : menu.enfants) {
    if (i.titre == titre) return &i;
  }
  return nullptr;
}

TEST(CatalogueCodages, UneLigneParCodagePlusEan14EtChaqueCodeUneFois) {
  const auto& t = catalogue_codages();
  ASSERT_EQ(t.size(), nombre_lignes);
  // A multiset keeps duplicates, so a symbology with two rows is counted twice and fails, where a
  // set would hide it.
  std::multiset<std::int64_t> codes;
  std::set<QString> images;
  for (const auto& l : t) {
    codes.insert(l.code);
    images.insert(l.image);
    EXPECT_FALSE(l.usage.isEmpty() || l.contenu.isEmpty() || l.legende.isEmpty())
        << l.nom.toStdString();
  }
  for (const transcription::fiche_symbologie& f : transcription::symbologies())
    EXPECT_EQ(codes.count(transcription::numero(f.code)), 1u) << f.nom;
  // Ean 14 is not a symbology and carries the code -1, which must appear once.
  EXPECT_EQ(codes.count(-1), 1u);
  // As many distinct names as rows means that no two rows share a picture.
  EXPECT_EQ(images.size(), nombre_lignes);
  using transcription::symbologie;
  EXPECT_EQ(t[rang_ean_14()].nom, "Ean 14");
  EXPECT_EQ(t[rang_ean_14()].web, "choisir/choisir_ean14.html");
  EXPECT_EQ(t[rang(symbologie::itf_14)].nom, "ITF 14");
  EXPECT_EQ(t[rang(symbologie::itf_14)].image, "c25e_itf.png");
  EXPECT_TRUE(t[rang(symbologie::itf_14)].legende.startsWith(
      "Ne prêtez pas attention aux dimensions de cet exemple\u00A0!"));
  EXPECT_EQ(t[rang(symbologie::ean_8)].web, "utiliser/codages/codage_ean.html#8");
}

TEST(CatalogueCodages, PasAPasFaitLeTourDansLOrdreDuCatalogue) {
  const QStringList ordre = {"Ean 13",
                             "ISBN",
                             "Ean 8",
                             "Ean 14",
                             "Code 39",
                             "CIP 39",
                             "PZN",
                             "Italian Pharmacode",
                             "Upc-A",
                             "Upc-E",
                             "Code 2/5 non entrelacé",
                             "Code 2/5 entrelacé",
                             "ITF 14",
                             "Code S",
                             "CIP HR",
                             "Code 128 jeux A, B et C optimisés",
                             "Code 128 jeu A seulement",
                             "Code 128 jeu B seulement",
                             "Code 128 jeu C seulement",
                             "Ean 128 - GS1 128",
                             "CIP 128",
                             "Codabar",
                             "MSI",
                             "APB"};
  std::int64_t i = 0;
  QStringList vus;
  // After as many steps as there are rows the index must be back at 0, so the walk neither skips a
  // row nor stops at the end.
  for (std::size_t pas = 0; pas < nombre_lignes; ++pas) {
    vus << catalogue_codages()[std::size_t(i)].nom;
    i = pages::objectif::indice_voisin(i, +1);
  }
  EXPECT_EQ(i, 0);
  EXPECT_EQ(restreint(vus, ordre), ordre);
  EXPECT_EQ(pages::objectif::indice_voisin(0, -1), derniere_ligne);
  EXPECT_EQ(pages::objectif::indice_voisin(derniere_ligne, +1), 0);
  EXPECT_EQ(pages::objectif::indice_voisin(5, -1), 4);
}

TEST(CatalogueCodages, RecherchesParNomEtParCode) {
  using transcription::symbologie;
  const auto indice = [](std::size_t r) { return std::int64_t(r); };
  // The capitals differ from the row's name, Ean 14, so the lookup by name must not depend on
  // case.
  EXPECT_EQ(pages::objectif::indice_nom_codage("EAN 14"), indice(rang_ean_14()));
  EXPECT_EQ(pages::objectif::indice_nom_codage("ITF 14"), indice(rang(symbologie::itf_14)));
  EXPECT_EQ(pages::objectif::indice_nom_codage("inconnu"), -1);
  // The two lookups fail differently: an unknown name gives -1, an unknown code gives the last
  // row. A caller cannot detect an unknown code by testing for -1.
  EXPECT_EQ(pages::objectif::indice_code_codage(13), indice(rang(symbologie::itf_14)));
  EXPECT_EQ(pages::objectif::indice_code_codage(20), indice(rang(symbologie::isbn)));
  EXPECT_EQ(pages::objectif::indice_code_codage(99), derniere_ligne);  // no row: the last one
}

TEST(CatalogueCodages, Validation) {
  auto v = pages::objectif::valide_codage("ISBN");
  EXPECT_TRUE(v.accepte);
  EXPECT_EQ(v.code, 20);
  EXPECT_TRUE(v.message.isEmpty());
  // Ean 14 has a row but no symbology behind it, so it is refused with advice on what to choose
  // instead. The message separates its lines with carriage returns.
  v = pages::objectif::valide_codage("Ean 14");
  EXPECT_FALSE(v.accepte);
  EXPECT_EQ(
      v.message,
      "Ean 14 n'est pas un codage\u00A0!\r\rVous devez choisir\u00A0:\r- soit ITF 14\u00A0;\r- soit Ean 128 / "
      "GS1 128.");
  // No symbology shown: the page that cannot be left says why.
  for (const char* nom : {"", "inconnu"}) {
    v = pages::objectif::valide_codage(nom);
    EXPECT_FALSE(v.accepte) << nom;
    EXPECT_EQ(
        v.message,
        "Aucun codage n'est choisi\u00A0!\r\rChoisissez un codage avant de quitter cette page.")
        << nom;
  }
}

TEST(TableRecherche, PairesVersDesNomsDuCatalogue) {
  const auto& t = pages::objectif::table_recherche();
  // The table has 153 pairs for 78 distinct keywords, since a keyword may lead to several
  // symbologies. Adding a pair means changing these totals.
  ASSERT_EQ(t.size(), 153u);
  std::set<QString> mots;
  for (std::size_t i = 0; i < t.size(); ++i) {
    EXPECT_GE(pages::objectif::indice_nom_codage(t[i].second), 0) << t[i].second.toStdString();
    // When the keyword changes, the new one must not have been met before. The sequence 14, 14,
    // 39, 14 would fail at its fourth pair.
    if (i > 0 && t[i].first != t[i - 1].first) {
      EXPECT_EQ(mots.count(t[i].first), 0u) << "pairs of one keyword are consecutive";
    }
    mots.insert(t[i].first);
  }
  EXPECT_EQ(mots.size(), 78u);
  EXPECT_EQ(t.front().first, "0305 JIS X");
  EXPECT_EQ(t.back(), std::make_pair(QString("UCD 7"), QString("CIP 39")));
}

TEST(SousMenus, ParNomTrieSansTenirCompteDeLaCasse) {
  const item_menu m = pages::objectif::sous_menu_nom();
  EXPECT_EQ(m.titre, "choisir par nom");
  const QStringList noms = noms_connus();
  EXPECT_EQ(std::size_t(titres(m).size()), nombre_lignes);
  EXPECT_EQ(restreint(titres(m), noms), noms);
  const QStringList t = titres(m);
  // The comparison is a strict less-than, as is_sorted requires; it checks the rows that the
  // spelled-out list does not name as well.
  EXPECT_TRUE(std::is_sorted(t.begin(), t.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  }));
}

TEST(SousMenus, ParFamille) {
  const item_menu m = pages::objectif::sous_menu_famille();
  // The menu, its 7 headings, each symbology under its own (Codabar, alone in its family, is its
  // heading's choice), then "Ean 128 - GS1 128" again and "Ean 14" under "Ean".
  EXPECT_EQ(nb_items(m), 1 + 7 + int(transcription::nombre_symbologies) - 1 + 2);
  EXPECT_EQ(titres(m),
            QStringList({"Codabar", "Code 128", "Codes 2/5", "Code 39", "Ean", "MSI", "Upc"}));
  EXPECT_TRUE(m.enfants[0].est_choix());
  EXPECT_EQ(m.enfants[3].enfants[0].titre, "Code 39");
  EXPECT_EQ(m.enfants[5].enfants[0].titre, "MSI");
  std::vector<const item_menu*> f;
  feuilles(m, f);
  // A set is used because Ean 128 - GS1 128 is listed twice; without duplicates the names must
  // number as many as the catalogue rows.
  std::set<QString> noms;
  for (const item_menu* i : f) {
    // A choice in this tree has no tag, so its caption is what leads to the row.
    EXPECT_TRUE(i->tag.isEmpty());
    noms.insert(i->titre);
  }
  EXPECT_EQ(noms.size(), nombre_lignes) << "every catalogue name is in the family tree";
  const item_menu* sous_128 = enfant(m.enfants[1], "Ean 128 - GS1 128");
  const item_menu* sous_ean = enfant(m.enfants[4], "Ean 128 - GS1 128");
  ASSERT_TRUE(sous_128 != nullptr && sous_ean != nullptr)
      << "Ean 128 - GS1 128 under Code 128 and under Ean";
  // Both places must lead to the same row, whichever heading the user goes through.
  EXPECT_EQ(pages::objectif::indice_choix(*sous_128), pages::objectif::indice_choix(*sous_ean));
}

// Under each heading, its family's symbologies in catalogue order, then what else it lists.
TEST(SousMenus, ParFamilleLesCodagesDeChaqueFamille) {
  const item_menu m = pages::objectif::sous_menu_famille();
  // Codabar has nothing after its colon because it is a choice itself and has no children.
  const QStringList attendus({"Codabar: ",
                              "Code 128: Code 128 jeux A, B et C optimisés, Code 128 jeu A "
                              "seulement, Code 128 jeu B seulement, Code 128 jeu C seulement, "
                              "Ean 128 - GS1 128, CIP 128",
                              "Codes 2/5: Code 2/5 non entrelacé, Code 2/5 entrelacé, ITF 14, "
                              "Code S, CIP HR",
                              "Code 39: Code 39, CIP 39, PZN, Italian Pharmacode",
                              "Ean: Ean 13, ISBN, Ean 8, Ean 128 - GS1 128, Ean 14",
                              "MSI: MSI, APB", "Upc: Upc-A, Upc-E"});
  QStringList vus;
  for (const item_menu& i : m.enfants)
    vus << i.titre + ": " + restreint(titres(i), noms_connus()).join(", ");
  EXPECT_EQ(vus, attendus);
  // Every symbology under the heading of its family (Codabar's heading is its choice).
  using transcription::famille_symbologie;
  // The families stand in the order of the headings, so a position here is also the index of the
  // heading in the menu. Changing one order without the other breaks the check below.
  const famille_symbologie familles[] = {
      famille_symbologie::codabar, famille_symbologie::code_128, famille_symbologie::deux_de_cinq,
      famille_symbologie::code_39, famille_symbologie::ean,      famille_symbologie::msi,
      famille_symbologie::upc};
  for (const transcription::fiche_symbologie& f : transcription::symbologies()) {
    // A family missing from the array gives 7, one past the last heading, and the assertion after
    // it stops the test before the menu is indexed with it.
    const std::size_t i = std::size_t(
        std::find(std::begin(familles), std::end(familles), f.famille) - std::begin(familles));
    ASSERT_LT(i, m.enfants.size()) << f.nom;
    const item_menu& tete = m.enfants[i];
    // The length is passed along with the data, so the conversion does not rely on a terminating
    // zero.
    const QString nom = QString::fromUtf8(f.nom.data(), qsizetype(f.nom.size()));
    EXPECT_TRUE(tete.est_choix() ? tete.titre == nom : titres(tete).contains(nom)) << f.nom;
  }
}

TEST(SousMenus, ParUsage) {
  const item_menu m = pages::objectif::sous_menu_usage();
  EXPECT_EQ(m.titre, "choisir par usage");
  // The 67 items include the menu itself. With 35 of them choices, the other 32 are the menu and
  // its headings at all levels.
  EXPECT_EQ(nb_items(m), 67);
  EXPECT_EQ(titres(m), QStringList({"gestion, administration, formulaires",
                                    "packaging de produits de grande distribution",
                                    "ordonnances médicales françaises, sécurisées ou non",
                                    "médicaments", "parapharmacie française", "édition",
                                    "logistique, transport, expédition"}));
  EXPECT_EQ(m.enfants[0].enfants[0].titre, "mise en \u0153uvre simplifiée");
  ASSERT_EQ(m.enfants[2].enfants.size(), 1u);
  EXPECT_EQ(m.enfants[2].enfants[0].titre, "Code 128 jeu C seulement");
  EXPECT_EQ(m.enfants[3].enfants[0].enfants[3].titre, "étiquettes «\u00A0Sécurité Sociale\u00A0»");
  std::vector<const item_menu*> f;
  feuilles(m, f);
  EXPECT_EQ(f.size(), 35u);
  std::set<QString> noms;
  for (const item_menu* i : f) noms.insert(i->titre);
  // The 35 choices name 21 different rows, because the same symbology serves several uses.
  EXPECT_EQ(noms.size(), 21u);
  // Not every symbology has a listed use: these three have none, so the other sub-menus are needed
  // to reach them.
  for (const char* absent : {"Code S", "Code 128 jeu A seulement", "MSI"}) {
    EXPECT_EQ(noms.count(absent), 0u) << absent;
  }
}

TEST(SousMenus, ParMotClef) {
  const item_menu m = pages::objectif::sous_menu_recherche();
  EXPECT_EQ(m.titre, "choisir par mot-clef");
  ASSERT_EQ(m.enfants.size(), 78u);
  // Of the 78 keywords, 30 open a list of symbologies and the other 48 are choices that lead
  // straight to a row.
  int titres_mots = 0;
  for (const item_menu& i : m.enfants) titres_mots += i.est_choix() ? 0 : 1;
  EXPECT_EQ(titres_mots, 30);
  // The position is fixed by the order of the keyword table; the caption is checked first, so a
  // shift shows up clearly.
  const item_menu& cent28 = m.enfants[3];
  EXPECT_EQ(cent28.titre, "128");
  EXPECT_EQ(titres(cent28), QStringList({"Code 128 jeux A, B et C optimisés",
                                         "Code 128 jeu A seulement", "Code 128 jeu B seulement",
                                         "Code 128 jeu C seulement", "Ean 128 - GS1 128"}));
  // Under a heading the tag repeats the caption. It matters for a direct choice, whose caption is
  // the keyword and not the name of the row.
  for (const item_menu& choix : cent28.enfants) EXPECT_EQ(choix.tag, choix.titre);
}

// Every choice of every sub-menu leads to a catalogue row; the keyword choices by their tag.
TEST(Choix, ChaqueFeuilleMeneAUneLigneDuCatalogue) {
  std::vector<const item_menu*> f;
  // The tree is held in a variable because the leaves collected below are pointers into it.
  const item_menu racine = pages::objectif::menu_codage();
  EXPECT_EQ(titres(racine), QStringList({"choisir par nom", "choisir par famille",
                                         "choisir par usage", "choisir par mot-clef"}));
  feuilles(racine, f);
  for (const item_menu* i : f)
    EXPECT_GE(pages::objectif::indice_choix(*i), 0) << i->titre.toStdString();
}

// The keyword table is written by hand: each symbology of the table is found under a keyword.
TEST(Choix, ChaqueCodageAUnMotClef) {
  // Only the second half of each pair is gathered: the question is whether a symbology can be
  // reached, not by which keyword.
  std::set<QString> cibles;
  for (const auto& [mot, nom] : pages::objectif::table_recherche()) cibles.insert(nom);
  for (const transcription::fiche_symbologie& f : transcription::symbologies())
    EXPECT_EQ(cibles.count(QString::fromUtf8(f.nom.data(), qsizetype(f.nom.size()))), 1u) << f.nom;
}

TEST(Choix, MotsClefsDirects) {
  const item_menu m = pages::objectif::sous_menu_recherche();
  // Returns a reference into the menu, valid as long as the menu lives. There is no item to return
  // for an absent keyword, so it throws, which ends the test as a failure.
  auto cherche = [&](const QString& mot) -> const item_menu& {
    for (const item_menu& i : m.enfants) {
      if (i.titre == mot) return i;
    }
    throw std::runtime_error("absent");
  };
  struct cas {
    const char* mot;
    const char* nom;
  };
  // Some captions differ from the row they lead to: S Code gives Code S and GTIN gives Ean 14. The
  // expected name is therefore read from the catalogue row and not from the caption.
  for (cas c : {cas{"ITF", "ITF 14"}, cas{"S Code", "Code S"}, cas{"EAN 14", "Ean 14"},
                cas{"APB", "APB"}, cas{"CIP 128", "CIP 128"}, cas{"CIP 39", "CIP 39"},
                cas{"ISBN", "ISBN"}, cas{"Italian Pharmacode", "Italian Pharmacode"},
                cas{"PZN", "PZN"}, cas{"GTIN", "Ean 14"}}) {
    const item_menu& i = cherche(c.mot);
    // Checked before the lookup, since a keyword that became a heading would no longer name a
    // single row.
    ASSERT_TRUE(i.est_choix()) << c.mot;
    EXPECT_EQ(catalogue_codages()[pages::objectif::indice_choix(i)].nom, c.nom) << c.mot;
  }
  EXPECT_EQ(titres(cherche("14")), QStringList({"Ean 14", "ITF 14"}));
  EXPECT_EQ(titres(cherche("63-300-9 Z")), QStringList({"Ean 13", "Ean 8", "Upc-A", "Upc-E"}));
  // With an empty tag and a caption that is no row's name, nothing can be found and the result is
  // -1.
  EXPECT_EQ(pages::objectif::indice_choix({"rien", "", {}}), -1);
}

}  // namespace
