// The font pages' logic: the list's folders, the actions menu, what each install mode allows,
// the automatic choices and the description of the current font.
#include "fonts/pages/pages_polices_logique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "fonts/catalogue_polices.h"
#include "transcription/symbologies.h"

namespace {

using namespace fonts::pages;

// A text starts (ends) with a piece; an empty piece stands for an empty text.
bool commence(const QString& texte, const char* debut) {
  // QString::startsWith accepts an empty prefix for any text, so without this branch a row that
  // expects no message would pass whatever message came back.
  return *debut ? texte.startsWith(QString::fromUtf8(debut)) : texte.isEmpty();
}
// Takes a QString rather than a C string because some expected endings come from functions such as
// texte_droits_administration(). The empty case needs its own test, since endsWith also accepts an
// empty suffix.
bool finit(const QString& texte, const QString& fin) {
  return fin.isEmpty() ? texte.isEmpty() : texte.endsWith(fin);
}
using fonts::fiche_polices;

TEST(ListePolices, DossiersEtPolices) {
  // ASSERT stops the test on a wrong count, so front() and back() below are never called on an
  // empty list.
  ASSERT_EQ(dossiers_par_codages().size(), transcription::nombre_symbologies);
  EXPECT_STREQ(dossiers_par_codages().front().titre, "APB");
  EXPECT_STREQ(dossiers_par_codages().back().titre, "Upc-E");
  // Tag 1 is a folder made only of sub-folders. The size is asserted first because the next check
  // indexes four elements.
  const std::vector<dossier_liste> ean = sous_dossiers(1);
  ASSERT_EQ(ean.size(), 4u);
  // The order is the display order, not the tag order: 18 comes before 17. Sorting the sub-folders
  // by tag would break this.
  EXPECT_EQ((std::vector<int>{ean[0].tag, ean[1].tag, ean[2].tag, ean[3].tag}),
            (std::vector<int>{18, 17, 19, 20}));
  // Tag 18 is one of the sub-folders found above. The tree stops there: it opens into fonts and
  // has no children of its own.
  EXPECT_TRUE(sous_dossiers(18).empty());
  EXPECT_FALSE(polices_du_dossier(16));
  EXPECT_EQ(noms_polices(*polices_du_dossier(20)),
            (QStringList{"EanT18N", "EanT24N", "EanT36N", "EanT48N", "EanT60N", "EanT72N"}));
  // Every top-level folder opens into something, and every font folder has its fonts.
  for (const dossier_liste& d : dossiers_par_codages())
    EXPECT_TRUE(!sous_dossiers(d.tag).empty() || polices_du_dossier(d.tag)) << d.titre;
  // Tags 17 to 37 form an unbroken run of font folders, so a new folder or a renumbering has to
  // keep this range filled or change the bounds here.
  for (int tag = 17; tag <= 37; ++tag) EXPECT_TRUE(polices_du_dossier(tag)) << tag;

  // The list by names is flattened in folder order, so the first and last entries also fix the
  // order of the folders. Comparing the list's size with the set's size proves that no font
  // appears in two folders: one duplicate would leave 140 names in the set.
  QStringList tous;
  for (const dossier_polices& d : polices_par_noms()) tous << noms_polices(d);
  ASSERT_EQ(tous.size(), 141);
  EXPECT_EQ(tous.front(), "C128T24A");
  EXPECT_EQ(tous.back(), "UpcT84L");
  EXPECT_EQ(std::set<QString>(tous.begin(), tous.end()).size(), 141u);
}

// The list by coding reaches every font of the catalogue, and a symbology's folder holds either
// sub-folders or fonts, only fonts of its own font family.
TEST(ListePolices, ChaqueCodageOuvreSurLesPolicesDeSaFamille) {
  // A set, because several symbologies can open the same sub-folder: tag 36 is listed under three
  // Code 128 folders, and its fonts must count once.
  std::set<QString> atteintes;
  for (const transcription::fiche_symbologie& f : transcription::symbologies()) {
    // The match is by exact title, and the result is dereferenced without a test against end(), so
    // each symbology's name must be the title of a folder. Both calls must also give the same
    // container, or the iterators could not be paired.
    const dossier_liste& racine =
        *std::find_if(dossiers_par_codages().begin(), dossiers_par_codages().end(),
                      [&](const dossier_liste& d) { return f.nom == d.titre; });
    // The two sides must agree: both true for a folder that opens straight into fonts, both false
    // for one that holds sub-folders. A folder with both, or with neither, fails.
    EXPECT_EQ(sous_dossiers(racine.tag).empty(), polices_du_dossier(racine.tag).has_value())
        << f.nom << ": a folder holds sub-folders or fonts";
    // The root is put in the same list as its sub-folders, so both layouts go through one loop; a
    // root that only holds sub-folders is skipped there because it has no fonts.
    std::vector<int> dossiers{racine.tag};
    for (const dossier_liste& d : sous_dossiers(racine.tag)) dossiers.push_back(d.tag);
    for (int tag : dossiers) {
      if (!polices_du_dossier(tag)) continue;
      for (const QString& nom : noms_polices(*polices_du_dossier(tag))) {
        // The prefix is passed with its length because a string_view need not end with a null
        // character. The added T closes the prefix, as in EanT18N, so a short prefix can't match a
        // longer one that merely begins the same way.
        EXPECT_TRUE(nom.startsWith(
            QString::fromLatin1(f.polices.prefixe.data(), qsizetype(f.polices.prefixe.size())) +
            'T'))
            << f.nom << " " << nom.toStdString();
        atteintes.insert(nom);
      }
    }
  }
  // Compares counts, not names: with the set removing repeats, a catalogue font that no coding
  // folder opens leaves the total short.
  EXPECT_EQ(atteintes.size(), fonts::polices_catalogue().size());
}

// The captions of the sub-folders, and the fonts each opens into, for the symbologies whose folder
// has sub-folders.
TEST(ListePolices, SousDossiersDesCodages) {
  // Keyed by folder title, each value giving caption and tag in display order. The tag identifies
  // the folder opened, not the caption: 28 and 29 appear both under "Code 2/5 entrelacé" and under
  // "Code S", with different captions.
  const std::map<std::string_view, std::vector<std::pair<std::string, int>>> attendus = {
      {"Ean 13",
       {{"Ean 13 et 8, légende standard", 18},
        {"Ean 13 et 8, légende réduite", 17},
        {"Ean 13 et 8, légende renforcée", 19},
        {"Ean 13 et 8, sans légende", 20}}},
      {"Code 39", {{"Code 39, avec légende", 21}, {"Code 39, sans légende", 22}}},
      {"Codabar", {{"Codabar, avec légende", 24}, {"Codabar, sans légende", 25}}},
      {"MSI", {{"MSI, avec légende", 26}, {"MSI, sans légende", 27}}},
      {"Code 2/5 entrelacé",
       {{"Code 2/5 entrelacé, avec légende", 28}, {"Code 2/5 entrelacé, sans légende", 29}}},
      {"Code S", {{"Code S, avec légende", 28}, {"Code S, sans légende", 29}}},
      {"Code 2/5 non entrelacé",
       {{"Code 2/5 non entrelacé, avec légende", 30},
        {"Code 2/5 non entrelacé, sans légende", 31}}},
      {"Code 128 jeu A seulement",
       {{"Code 128 jeu A seulement, avec légende", 33},
        {"Code 128 jeux A, B et C, sans légende", 36}}},
      {"Code 128 jeu B seulement",
       {{"Code 128 jeu B seulement, avec légende", 34},
        {"Code 128 jeux A, B et C, sans légende", 36}}},
      {"Code 128 jeu C seulement",
       {{"Code 128 jeu C seulement, avec légende", 35},
        {"Code 128 jeux A, B et C, sans légende", 36}}},
  };
  // A symbology that shares another's folder (the table's sous_dossiers_de) shows its sub-folders.
  const auto dossier_de = [](std::string_view nom) {
    // Follows a single link: the name returned is that of the symbology whose sub-folders are
    // borrowed, and it is not looked up again. A name without a link comes back unchanged.
    for (const transcription::fiche_symbologie& f : transcription::symbologies()) {
      if (f.nom == nom && f.dossier_polices.sous_dossiers_de)
        return transcription::nom(*f.dossier_polices.sous_dossiers_de);
    }
    return nom;
  };
  // Walks the real folders rather than the expected table, so a folder absent from the table is
  // checked too: it must have no sub-folders, which is what the empty vector stands for.
  for (const dossier_liste& d : dossiers_par_codages()) {
    std::vector<std::pair<std::string, int>> vus;
    for (const dossier_liste& s : sous_dossiers(d.tag)) vus.emplace_back(s.titre, s.tag);
    const auto attendu = attendus.find(dossier_de(d.titre));
    EXPECT_EQ(vus, attendu == attendus.end() ? decltype(vus){} : attendu->second) << d.titre;
  }
}

// Reading is more tolerant than writing. Codes "0" and "1" both give row 0, but row 0 is written
// back as "1", so "0" does not survive a round trip. The whole text must be a known number: "2x",
// an empty text and "-1" give no row.
TEST(ListePolices, CodesDArrangement) {
  const struct {
    const char* code;
    std::optional<int> ligne;
  } cas[] = {{"0", 0},
             {"1", 0},
             {"2", 1},
             {"3", std::nullopt},
             {"-1", std::nullopt},
             {"noms", std::nullopt},
             {"", std::nullopt},
             {"2x", std::nullopt}};
  for (const auto& c : cas) EXPECT_EQ(ligne_arrangement(c.code), c.ligne) << c.code;
  EXPECT_EQ(code_arrangement(0), "1");
  EXPECT_EQ(code_arrangement(1), "2");
  EXPECT_EQ(fonts::texte_statut(1), "");
  EXPECT_EQ(fonts::texte_statut(3), QString::fromUtf8("répertoire ordinateur"));
}

// The rows as "text|enabled|tag" and their children after ">".
QStringList decrit(const std::vector<ligne_menu_polices>& lignes) {
  // Flattens a menu into strings so that a whole menu can be compared at once and a failure prints
  // readably. A row without a tag shows "-", as the rows that only open a submenu do.
  QStringList d;
  for (const ligne_menu_polices& l : lignes) {
    QString t = l.texte + '|' + (l.actif ? "on" : "off") + '|' +
                (l.tag ? QString::number(*l.tag) : QString("-"));
    // Each child's tag is read without a test, so a submenu entry must have one. Whether a child
    // is enabled is not written, so these cases do not check it.
    for (const ligne_menu_polices& e : l.enfants)
      t += " > " + e.texte + ':' + QString::number(*e.tag);
    d << t;
  }
  return d;
}

// Status 2 counts as installable, 3 and 4 as removable, while 0 and 7 can only be saved as files;
// status 1 marks a folder and counts for nothing. The wording follows the counts: a part gives "2
// polices sur les 5", the whole gives "les 2 polices", a single font gets the singular, and none
// gives the general wording on a disabled row.
TEST(MenuManuel, TextesSelonLaSelection) {
  // Expected only in the first two cases, where no font is selected and the three rows above it
  // are disabled. With status 7 alone, two rows are disabled but saving still works, and this row
  // is absent.
  const QString pourquoi = QString::fromUtf8(
      "Pourquoi les lignes de menu ci-dessus sont-elles désactivées\u00A0?|on|12");
  const QString tout = QString::fromUtf8("Désinstaller toutes les polices Quorvine|on|13");
  // The usual last row, with one child per directory. In the context menu opened on a font of
  // status 4, it gives way to a direct row that carries the user child's tag, 8.
  const QString voir = QString::fromUtf8("Voir le répertoire|on|- > ordinateur:6 > utilisateur:8");
  const struct {
    const char* nom;
    std::vector<ligne_selectionnee> lignes;
    int origine;
    QStringList attendu;
  } cas[] = {
      {"rien",
       {},
       menu_contextuel,
       {QString::fromUtf8("Installer la ou les polices sélectionnées dans le répertoire|off|-"),
        QString::fromUtf8("Désinstaller la ou les polices sélectionnées|off|10"),
        QString::fromUtf8(
            "Enregistrer la ou des polices sélectionnées en tant que fichiers|off|11"),
        pourquoi, tout, QString::fromUtf8("Tout déselectionner|off|-"), voir}},
      {"dossiers seuls",
       {{"Ean 13", 1}},
       bouton_actions,
       {QString::fromUtf8("Installer la ou les polices sélectionnées dans le répertoire|off|-"),
        QString::fromUtf8("Désinstaller la ou les polices sélectionnées|off|10"),
        QString::fromUtf8(
            "Enregistrer la ou des polices sélectionnées en tant que fichiers|off|11"),
        pourquoi, tout, QString::fromUtf8("Tout déselectionner|off|-"), voir}},
      {"mélange",
       {{"A", 2}, {"B", 3}, {"C", 3}},
       bouton_actions,
       {QString::fromUtf8("Installer 1 police sur les 3 sélectionnées dans le répertoire|on|- > "
                          "ordinateur:2 > utilisateur:4"),
        QString::fromUtf8("Désinstaller 2 polices sur les 3 sélectionnées|on|10"),
        QString::fromUtf8("Enregistrer les 3 polices sélectionnées en tant que fichiers|on|11"),
        tout, QString::fromUtf8("Tout déselectionner|on|14"), voir}},
      {"deux non installées",
       {{"A", 2}, {"B", 2}},
       bouton_actions,
       {QString::fromUtf8("Installer les 2 polices sélectionnées dans le répertoire|on|- > "
                          "ordinateur:2 > utilisateur:4"),
        QString::fromUtf8("Désinstaller la ou les polices sélectionnées|off|10"),
        QString::fromUtf8("Enregistrer les 2 polices sélectionnées en tant que fichiers|on|11"),
        tout, QString::fromUtf8("Tout déselectionner|on|14"), voir}},
      {"statut 7 seul",
       {{"A", 7}},
       menu_contextuel,
       {QString::fromUtf8("Installer la ou les polices sélectionnées dans le répertoire|off|-"),
        QString::fromUtf8("Désinstaller la ou les polices sélectionnées|off|10"),
        QString::fromUtf8("Enregistrer la police sélectionnée en tant que fichier|on|11"), tout,
        QString::fromUtf8("Tout déselectionner|on|14"), voir}},
      {"utilisateur, contextuel",
       {{"A", 4}},
       menu_contextuel,
       {QString::fromUtf8("Installer la ou les polices sélectionnées dans le répertoire|off|-"),
        QString::fromUtf8("Désinstaller la police sélectionnée|on|10"),
        QString::fromUtf8("Enregistrer la police sélectionnée en tant que fichier|on|11"), tout,
        QString::fromUtf8("Tout déselectionner|on|14"),
        QString::fromUtf8("Voir le répertoire utilisateur|on|8")}},
      {"deux sur cinq",
       {{"A", 2}, {"B", 2}, {"C", 4}, {"D", 0}, {"E", 7}},
       bouton_actions,
       {QString::fromUtf8("Installer 2 polices sur les 5 sélectionnées dans le répertoire|on|- > "
                          "ordinateur:2 > utilisateur:4"),
        QString::fromUtf8("Désinstaller 1 police sur les 5 sélectionnées|on|10"),
        QString::fromUtf8("Enregistrer les 5 polices sélectionnées en tant que fichiers|on|11"),
        tout, QString::fromUtf8("Tout déselectionner|on|14"), voir}},
  };
  for (const auto& c : cas) {
    const selection_polices s = enregistre_selection(c.lignes);
    // Stays empty when nothing is selected, which differs from a first row that is a folder: that
    // one passes status 1.
    std::optional<std::int64_t> premiere;
    if (!c.lignes.empty()) premiere = c.lignes.front().statut;
    EXPECT_EQ(decrit(compose_menu_manuel(s, c.origine, premiere)), c.attendu) << c.nom;
  }
  // The folder D is left out of the selection. A goes to the fonts not installed, B and C to the
  // record of installed ones, where status 3 raises the computer's counter to 2.
  const selection_polices m = enregistre_selection({{"A", 2}, {"B", 3}, {"C", 3}, {"D", 1}});
  EXPECT_EQ(m.selectionnees, (QStringList{"A", "B", "C"}));
  EXPECT_EQ(m.installees.nb_ordi, 2);
  EXPECT_EQ(m.installees.statuts, (std::vector<std::int64_t>{3, 3}));
  EXPECT_EQ(m.non_installees, QStringList{"A"});
}

// Destination 3 is the computer's directory and 4 the user's. Mode 1 refuses both, 4 accepts both,
// 2 accepts only the user's and 3 only the computer's. When a mode allows just the other
// directory, the result is a question whose destination is already the replacement: mode 2 with
// destination 3 gives 4, and the button names it. Unknown mode 0 is refused.
TEST(DecisionsManuelles, Installation) {
  const struct {
    std::int64_t mode, destination;
    suite s;
    std::int64_t finale;
    const char* bouton;
  } cas[] = {
      {1, 3, suite::refuser, 3, ""},
      {1, 4, suite::refuser, 4, ""},
      {2, 3, suite::demander, 4, "Installer les polices Quorvine en dossier utilisateur"},
      {2, 4, suite::continuer, 4, ""},
      {3, 3, suite::continuer, 3, ""},
      {3, 4, suite::demander, 3, "Installer les polices Quorvine en dossier ordinateur"},
      {4, 3, suite::continuer, 3, ""},
      {4, 4, suite::continuer, 4, ""},
      {0, 3, suite::refuser, 3, ""},
  };
  for (const auto& c : cas) {
    const decision_manuelle d = decide_installation(c.mode, c.destination);
    EXPECT_EQ(d.s, c.s) << c.mode << ' ' << c.destination;
    EXPECT_EQ(d.destination, c.finale) << c.mode << ' ' << c.destination;
    EXPECT_EQ(d.bouton, QString::fromUtf8(c.bouton));
  }
  // In mode 1 the reason for refusing depends on the destination: rights for the computer's
  // directory, system version for the user's. Mode 3 reuses the second text as the start of its
  // question.
  EXPECT_EQ(decide_installation(1, 3).texte, texte_droits_administration());
  EXPECT_EQ(decide_installation(1, 4).texte, texte_version_systeme());
  EXPECT_TRUE(
      decide_installation(3, 4).texte.startsWith(texte_version_systeme() + "\n\nVoulez-vous"));
}

// Builds a record as the collecting code would need it: names and statuses stay parallel, and
// compte keeps the counters in step. The number is read before the name is added, so names run
// from P0.
fiche_polices fiche(std::vector<std::int64_t> statuts) {
  fiche_polices f;
  for (std::int64_t s : statuts) {
    f.noms << QString("P%1").arg(f.noms.size());
    f.statuts.push_back(s);
    f.compte(s);
  }
  return f;
}

// Mode 2 can remove only the user's fonts. With {3, 3, 4, 4, 4} it asks, announces 3 and sets
// sans_ordinateur; with no status 4 it refuses, and with nothing but status 4 it goes on without
// asking. Modes 3 and 4 take the whole selection, so nombre is its full size.
TEST(DecisionsManuelles, DesinstallationDeLaSelection) {
  const QString abandon = QString::fromUtf8(
      "Quorvine n'ayant pas été lancé avec droit d'administration, seules les polices situées en "
      "dossier utilisateur peuvent être désinstallées.\n\nL'opération est abandonnée\u00A0!");
  const struct {
    std::int64_t mode;
    std::vector<std::int64_t> statuts;
    suite s;
    std::int64_t nombre;
    bool sans_ordinateur;
    QString fin;  // the text's end
  } cas[] = {
      {1, {4}, suite::refuser, 0, false, texte_droits_administration()},
      {2, {3}, suite::refuser, 0, false, abandon},
      {2, {4, 4}, suite::continuer, 2, false, ""},
      {2,
       {3, 3, 4, 4, 4},
       suite::demander,
       3,
       true,
       QString::fromUtf8("Désinstaller les 3 polices Quorvine susceptibles de l'être\u00A0?")},
      {2,
       {3, 4},
       suite::demander,
       1,
       true,
       QString::fromUtf8("Désinstaller la police Quorvine susceptible de l\u2019être\u00A0?")},
      {3, {3, 4}, suite::continuer, 2, false, ""},
      {4, {3, 4, 4}, suite::continuer, 3, false, ""},
  };
  for (const auto& c : cas) {
    const decision_manuelle d = decide_desinstallation_selection(c.mode, fiche(c.statuts));
    EXPECT_EQ(d.s, c.s) << c.mode;
    EXPECT_EQ(d.nombre, c.nombre) << c.mode;
    EXPECT_EQ(d.sans_ordinateur, c.sans_ordinateur) << c.mode;
    EXPECT_TRUE(finit(d.texte, c.fin)) << d.texte.toStdString();
  }
  // Statuses 3 and 5 belong to the computer's side, 4 and 6 to the user's. P0, P2 and P4 go, and
  // names, statuses and counters must all shrink together. The sums leave open which of a side's
  // two counters each status feeds.
  fiche_polices f = fiche({3, 4, 5, 6, 3});
  retire_cote_ordinateur(f);
  EXPECT_EQ(f.noms, (QStringList{"P1", "P3"}));
  EXPECT_EQ(f.statuts, (std::vector<std::int64_t>{4, 6}));
  EXPECT_EQ(f.nb_ordi + f.nb_ordi_QV, 0);
  EXPECT_EQ(f.nb_util + f.nb_util_QV, 2);
}

TEST(DecisionsManuelles, DesinstallationDeTout) {
  const QString rien =
      QString::fromUtf8("Il n'y a aucune police Quorvine susceptible d'être désinstallée\u00A0!");
  const QString toutes = QString::fromUtf8("Désinstaller toutes les polices Quorvine\u00A0?");
  // In mode 2 the collected record lists the user's fonts and only counts the computer's.
  fiche_polices ordinateur_compte;
  // The counter is set by hand, with no name listed, to tell "nothing installed" from "installed,
  // but out of reach": both have nombre 0, but the refusal text differs. In mixte the computer's
  // font changes the question yet is not counted, so nombre is 2, not 3.
  ordinateur_compte.nb_ordi = 2;
  fiche_polices mixte = fiche({4, 4});
  mixte.nb_ordi = 1;
  const struct {
    std::int64_t mode;
    fiche_polices f;
    suite s;
    std::int64_t nombre;
    QString texte;
  } cas[] = {
      {1, fiche({}), suite::refuser, 0, rien},
      {4, fiche({}), suite::refuser, 0, rien},
      {4, fiche({3, 4}), suite::demander, 2, toutes},
      {2, fiche({4}), suite::demander, 1, toutes},
      {2, ordinateur_compte, suite::refuser, 0, texte_droits_administration()},
      {2, mixte, suite::demander, 2,
       QString::fromUtf8("Quorvine n'ayant pas été lancé avec droit d'administration, seules les "
                         "polices situées en dossier utilisateur peuvent être "
                         "désinstallées.\n\nDésinstaller les polices Quorvine susceptibles de "
                         "l'être\u00A0?")},
  };
  for (const auto& c : cas) {
    const decision_manuelle d = decide_desinstallation_tout(c.mode, c.f);
    EXPECT_EQ(d.s, c.s) << c.mode;
    EXPECT_EQ(d.nombre, c.nombre) << c.mode;
    EXPECT_EQ(d.texte, c.texte) << c.mode;
  }
}

TEST(ChoixAutomatiques, Installation) {
  // One outcome per row of the choice: rien for row 0, ordi for row 1, util for row 2. The first
  // numbers of ordi and util are the same 3 and 4 as the destinations above.
  const issue_choix rien{8, 0}, ordi{3, 1}, util{4, 2};
  // A rule that asks a question carries two outcomes, issue and issue_autre; in the rows without a
  // question they are equal. silencieuse may differ from issue: where the wanted directory is
  // closed but the other is open, it takes the open one. Row 2 in mode 3 thus gives rien with the
  // message but ordi silently.
  const struct {
    int ligne;
    std::int64_t mode;
    const char* debut;  // start of the message, "" for none
    bool question;
    issue_choix issue, autre, silencieuse;
  } cas[] = {
      {0, 1, "", false, rien, rien, rien},
      {1, 1, "L'installation de polices nécessite", false, rien, rien, rien},
      {1, 2, "L'installation de polices en répertoire ordinateur", true, rien, util, util},
      {1, 3, "", false, ordi, ordi, ordi},
      {1, 4, "", false, ordi, ordi, ordi},
      {2, 1, "L'installation de polices en répertoire utilisateur", false, rien, rien, rien},
      {2, 3, "L'installation de polices en répertoire utilisateur", false, rien, rien, ordi},
      {2, 2, "", false, util, util, util},
      {2, 4, "", false, util, util, util},
  };
  for (const auto& c : cas) {
    const regle_choix r = regle_installation(c.ligne, c.mode);
    EXPECT_TRUE(QString::fromUtf8(c.debut).isEmpty()
                    ? r.message.isEmpty()
                    : r.message.startsWith(QString::fromUtf8(c.debut)))
        << c.ligne << ' ' << c.mode;
    EXPECT_EQ(r.question, c.question);
    EXPECT_EQ(r.issue, c.issue) << c.ligne << ' ' << c.mode;
    EXPECT_EQ(r.issue_autre, c.autre) << c.ligne << ' ' << c.mode;
    EXPECT_EQ(r.silencieuse, c.silencieuse) << c.ligne << ' ' << c.mode;
  }
  EXPECT_TRUE(regle_installation(1, 1).message.endsWith("\n\nVotre choix est annulé."));
  EXPECT_EQ(titre_lancement(8), "Au lancement de Quorvine");
  EXPECT_EQ(titre_lancement(4),
            QString::fromUtf8("Au lancement de Quorvine, si elle n'est pas installée"));
}

// For uninstalling, only mode 1 sends row 1 back to row 0; the other modes keep the choice and add
// a message. Here silencieuse equals issue in each case, so one column serves for both.
TEST(ChoixAutomatiques, DesinstallationEtFermeture) {
  const struct {
    int ligne;
    std::int64_t mode;
    const char* debut;
    issue_choix issue;
  } changement[] = {
      {0, 2, "", {0, 0}},
      {1, 1, "La désinstallation de polices", {0, 0}},
      {1, 2, "Quorvine n'étant pas exécuté", {1, 1}},
      {1, 3, "Dans les futures exécutions", {1, 1}},
      {1, 4, "Dans les futures exécutions", {1, 1}},
  };
  for (const auto& c : changement) {
    const regle_choix r = regle_desinstallation(c.ligne, c.mode);
    EXPECT_TRUE(commence(r.message, c.debut)) << c.ligne << ' ' << c.mode;
    EXPECT_EQ(r.issue, c.issue);
    EXPECT_EQ(r.silencieuse, c.issue);
  }
  // Closing differs from the table above: in mode 1, row 2 falls back to row 0 in issue, but
  // silencieuse keeps row 2. Only the rows of the outcomes are compared, not their other field.
  const struct {
    int ligne;
    std::int64_t mode;
    const char* debut;
    int apres, silencieuse;
  } fermeture[] = {
      {0, 1, "", 0, 0},
      {2, 1, "La désinstallation de polices", 0, 2},
      {1, 2, "Quorvine n'étant pas exécuté", 1, 1},
      {2, 3, "Dans les futures exécutions", 2, 2},
  };
  for (const auto& c : fermeture) {
    const regle_choix r = regle_fermeture(c.ligne, c.mode);
    EXPECT_TRUE(commence(r.message, c.debut)) << c.ligne << ' ' << c.mode;
    EXPECT_EQ(r.issue.ligne, c.apres);
    EXPECT_EQ(r.silencieuse.ligne, c.silencieuse);
  }
}

// The two "doit être" and "peut être ajoutée" captions are described like "sans". Otherwise only
// the first comma of the caption is dropped: "réduite, sur deux, lignes" becomes "réduite sur
// deux, lignes", which a replacement of all commas would get wrong.
TEST(ChoixAutomatiques, DescriptionDeLaPoliceCourante) {
  const struct {
    const char* legende;
    const char* fin;
  } cas[] = {
      {"sans", ", sans légende"},
      {"doit être ajoutée à l'aide d'une police classique", ", sans légende"},
      {"peut être ajoutée à l'aide d'une police classique", ", sans légende"},
      {"automatique, standard", ", légende automatique standard"},
      {"réduite, sur deux, lignes", ", légende réduite sur deux, lignes"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(description_police_courante("Ean 13", 36, QString::fromUtf8(c.legende)),
              QString::fromUtf8("Codage Ean 13, technologie TrueType/OpenType, corps nominal 36") +
                  QString::fromUtf8(c.fin));
  }
}

}  // namespace
