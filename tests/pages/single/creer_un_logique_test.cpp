// The single barcode page's rules, by tables.
#include "pages/single/creer_un_logique.h"

#include <gtest/gtest.h>

#include "output/sortie_csv.h"
#include "output/sortie_html.h"
#include "output/sortie_rtf.h"
#include "transcription/symbologies.h"

namespace {

using namespace pages::creer_un;

// A string of n identical characters, for the cases where the length alone matters.
QString car(int n, QChar c = u'1') { return QString(n, c); }

struct cas_bouton {
  entier codage;
  QString texte;
  QString pzn;
  int isbn;
  bool actif;
};

// The admitted lengths are not one continuous range: code 1 takes 12, 13, 15 and 18 characters but
// refuses 16. For code 19 the pzn value shifts them by one, "7" taking 6 or 12 and "8" taking 7 or
// 13. Codes 3 and 8 accept even an empty text.
TEST(BoutonCoder, SuitLaLongueurAdmiseParLeCodage) {
  // Code 13 is counted without its spaces, ordinary or no-break: 16 characters with 3 spaces make
  // 13 digits and pass, while 14 characters with 2 no-break spaces make 12 and do not.
  const QString nbsp = QStringLiteral("\u00A0");
  const cas_bouton cas[] = {
      {1, "", "7", 0, false},
      {1, car(11), "7", 0, false},
      {1, car(12), "7", 0, true},
      {1, car(13), "7", 0, true},
      {1, car(15), "7", 0, true},
      {1, car(16), "7", 0, false},
      {1, car(18), "7", 0, true},
      {1, car(12, u'é'), "7", 0, true},   // letters count one
      {1, "ABCDEFGHIJKL", "7", 0, true},  // letters are refused by the transcription only
      {5, car(10), "7", 0, false},
      {5, car(11), "7", 0, true},
      {12, car(2), "7", 0, false},
      {12, car(3), "7", 0, true},
      {13, "1 2345 6789 0123", "7", 0, true},                       // 13 digits, 3 spaces
      {13, "12" + nbsp + "3456" + nbsp + "789012", "7", 0, false},  // 12 digits
      {19, car(6), "8", 0, false},
      {19, car(7), "8", 0, true},
      {19, car(13), "8", 0, true},
      {19, car(14), "8", 0, false},
      {19, car(6), "7", 0, true},
      {19, car(12), "7", 0, true},
      {19, car(13), "7", 0, false},
      {20, car(11), "", 2, false},
      {20, car(12), "", 2, true},
      {20, car(22), "", 2, true},
      {20, car(23), "", 2, false},
      {20, car(9), "", 0, true},
      {21, car(6), "7", 0, true},
      {21, car(7), "7", 0, false},
      {21, car(9), "7", 0, true},
      {21, car(10), "7", 0, true},
      {21, car(11), "7", 0, false},
      {3, "", "7", 0, true},
      {8, "", "7", 0, true},
      {23, car(12), "7", 0, true},
      {23, car(14), "7", 0, false},
      {22, car(9), "7", 0, false},
  };
  for (const cas_bouton& c : cas) {
    EXPECT_EQ(bouton_coder_actif(c.codage, c.texte, c.pzn, c.isbn), c.actif)
        << c.codage << " '" << c.texte.toStdString() << "'";
  }
}

TEST(BoutonCoder, Itf14TranscritLaValeurComptee) {
  // The spaces left out of the count are also left out of the value transcribed, so the button and
  // the transcription judge the same 13 digits. For code 3 a space is data and stays.
  EXPECT_EQ(valeur_a_transcrire(13, QStringLiteral("1 2345\u00A06789 0123")), "1234567890123");
  EXPECT_EQ(valeur_a_transcrire(3, QStringLiteral("A B")), "A B");
}

TEST(FinsDeLigne, LePlanSuitLaLigneChoisie) {
  // One character of value zero, which is not the same as an empty string: in the table the empty
  // tag leaves the text alone, while this one removes the line ends.
  const QString nul(QChar(0));
  // The line end is a CR, the form that fins_de_ligne_en_cr gives to the text of the input area.
  const QString v = QStringLiteral("AB\rCD");
  struct cas {
    entier codage;
    QString tag;
    QStringList transcriptions;
    std::optional<QString> saisie;
    bool avis;
  } const table[] = {
      {9, "", {v}, std::nullopt, false},
      {9, nul, {"ABCD"}, QStringLiteral("ABCD"), true},
      {8, "\n", {"AB\nCD"}, std::nullopt, false},
      {8, "\r\n", {v, "AB\r\nCD"}, std::nullopt, false},
      {8, "\r", {v}, std::nullopt, false},
      {3, nul, {v}, std::nullopt, false},  // other codes ignore the choice
      {9, nul, {"ABCD"}, QStringLiteral("ABCD"), true},
  };
  // With the CR LF tag the plan holds two texts in a fixed order, the CR one first and then the CR
  // LF one. Removing line ends is the case that also yields a new input text and a notice, because
  // what the user typed has changed.
  for (const cas& c : table) {
    const plan_fins_ligne p = plan_selon_fins_ligne(c.codage, c.tag, v);
    EXPECT_EQ(p.transcriptions, c.transcriptions) << c.codage;
    EXPECT_EQ(p.nouvelle_saisie, c.saisie) << c.codage;
    EXPECT_EQ(p.avis_suppression, c.avis) << c.codage;
  }
  // No notice when there was no line end to remove.
  EXPECT_EQ(plan_selon_fins_ligne(9, nul, "ABCD").avis_suppression, false);
  // Without a line end the CR and CR LF texts would be identical, so the plan holds one text
  // instead of two.
  EXPECT_EQ(plan_selon_fins_ligne(8, "\r\n", "ABCD").transcriptions, QStringList{"ABCD"});
}

TEST(FinsDeLigne, LesLignesDeLaZoneDeviennentUnCr) {
  // CR LF counts as a single line end in both directions: it becomes one CR here, and below it is
  // kept whole rather than gaining a second CR or LF.
  EXPECT_EQ(fins_de_ligne_en_cr("a\r\nb\nc\rd"), "a\rb\rc\rd");
  EXPECT_EQ(fins_de_ligne_crlf("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
}

// The position received counts characters from 1; the selection returned is a start counted from 0
// and a length, both in the UTF-16 units used by the control.
TEST(FinsDeLigne, LaPositionDErreurRevientALaZone) {
  // A letter, a line end, a refused character: position 3 selects the third character.
  EXPECT_EQ(selection_erreur("A\r\x01", 3, false), (selection{2, 1}));
  // Counted with CR LF line ends, the same character is the fourth.
  EXPECT_EQ(selection_erreur("A\r\x01", 4, true), (selection{2, 1}));
  // A character beyond the basic plane is two units in the control.
  const QString emoji = QString::fromUcs4(U"A\U0001F600B");
  // The emoji fills units 1 and 2, so it is selected with length 2, and the B after it, third
  // character, starts at unit 3.
  EXPECT_EQ(selection_erreur(emoji, 2, false), (selection{1, 2}));
  EXPECT_EQ(selection_erreur(emoji, 3, false), (selection{3, 1}));
  // Positions before the first character or past the last select nothing.
  EXPECT_EQ(selection_erreur("AB", 0, false), std::nullopt);
  EXPECT_EQ(selection_erreur("AB", 3, false), std::nullopt);
}

// The name is a prefix, T, the nominal size and a letter for the legend row: code 9 at 24 points
// in row 1 gives C128, T, 24, A. The letter depends on the code as well, since row 0 gives N for
// code 1 and no letter for code 4. For code 12 the prefix comes from the tag.
TEST(Profil, PrefixesLettresEtNomDePolice) {
  struct cas {
    entier codage;
    QString tag;
    entier corps;
    int ligne;
    QString nom;
  } const table[] = {
      {9, "", 24, 1, "C128T24A"},      {1, "", 36, 0, "EanT36N"},
      {2, "", 36, 3, "EanT36G"},       {20, "", 48, 2, "EanT48R"},
      {4, "", 36, 1, "UpcT36L"},       {4, "", 36, 0, "UpcT36"},
      {3, "", 36, 1, "C39T36L"},       {12, "Ean128", 90, 0, "Ean128T90N"},
      {12, "C128", 36, 0, "C128T36N"}, {13, "", 120, 0, "ItfT120N"},
      {16, "", 36, 1, "E25T36L"},      {18, "", 36, 1, "E25T36L"},
      {17, "", 36, 1, "C39T36L"},      {22, "", 36, 1, "MsiT36L"},
      {23, "", 24, 1, "C128T24C"},     {14, "", 36, 1, "CodT36L"},
      {6, "", 36, 1, "S25T36L"},
  };
  for (const cas& c : table) {
    const auto p = profil_selon_codage(c.codage, c.tag);
    // Stops the test here, as the next line dereferences the profile.
    ASSERT_TRUE(p) << c.codage;
    EXPECT_EQ(nom_police(*p, c.corps, c.ligne), c.nom) << c.codage;
  }
  // Codes on either side of the known ones have no profile. The upper one is computed from the
  // last symbology, so it follows when one is added.
  EXPECT_FALSE(profil_selon_codage(0, ""));
  EXPECT_FALSE(
      profil_selon_codage(transcription::numero(transcription::derniere_symbologie) + 1, ""));
}

// The expected menu is its lines, the selected row and whether it is enabled. A stored row that
// the menu lacks falls back to 1, the automatic legend: 7 and -4 do so with four lines, 3 with
// two. A one-line menu selects row 0, and the "factice" menu is disabled on row 1 whatever was
// stored.
TEST(Legende, LignesChoixEtActivation) {
  const QStringList ean = {"sans", "automatique, standard", "automatique, réduite",
                           "automatique, renforcée"};
  const QStringList deux = {"sans", "automatique"};
  const QStringList factice = {"factice", "automatique"};
  const QStringList doit = {"doit être ajoutée à l'aide d'une police classique"};
  struct cas {
    entier codage;
    entier indice;
    menu_legende attendu;
  } const table[] = {
      {8, 3, {{"peut être ajoutée à l'aide d'une police classique"}, 0, true}},
      {12, 2, {doit, 0, true}},
      {13, 1, {doit, 0, true}},
      {21, 1, {doit, 0, true}},
      {17, 0, {factice, 1, false}},
      {5, 3, {factice, 1, false}},
      {1, 3, {ean, 3, true}},
      {20, 0, {ean, 0, true}},
      {1, 7, {ean, 1, true}},  // a row read from an edited file
      {2, -4, {ean, 1, true}},
      {3, 3, {deux, 1, true}},
      {3, 0, {deux, 0, true}},
      {11, -1, {deux, 1, true}},
  };
  for (const cas& c : table) {
    EXPECT_EQ(legende_selon_codage(c.codage, c.indice), c.attendu) << c.codage << " " << c.indice;
  }
}

// For code 12 the C128 flag swaps the controls: with it resolution, software and height are shown,
// without it the factor alone takes their place. For code 8 the zero-character tag shows the
// multi-line input and the empty tag does not, while code 3 stays single-line even with that tag.
TEST(Visibilite, ControlesSelonLeCodage) {
  const QString nul(QChar(0));
  struct cas {
    entier codage;
    bool c128;
    QString tag;
    visibilite_creer_un v;
  } const table[] = {
      // multiligne, ean128, resolution, logiciel, hauteur, facteur, sc
      {13, false, "", {false, false, false, false, false, true, false}},
      {12, true, "", {false, true, true, true, true, false, false}},
      {12, false, "", {false, true, false, false, false, true, false}},
      {1, false, "", {false, false, true, true, true, true, true}},
      {20, false, "", {false, false, true, true, true, true, true}},
      {5, false, "", {false, false, true, true, true, true, false}},
      {3, false, nul, {false, false, true, true, true, false, false}},
      {8, false, "", {false, false, true, true, true, false, false}},
      {8, false, nul, {true, false, true, true, true, false, false}},
      {9, false, "\r\n", {true, false, true, true, true, false, false}},
      {10, false, "\n", {false, false, true, true, true, false, false}},
  };
  for (const cas& c : table)
    EXPECT_EQ(visibilite_selon_codage(c.codage, c.c128, c.tag), c.v) << c.codage;
  // The link has two forms: a question mark between no-break spaces, 15 wide, or the full one, 165
  // wide.
  EXPECT_EQ(lien_police_selon(true).texte, QStringLiteral("\u00A0?\u00A0"));
  EXPECT_EQ(lien_police_selon(true).largeur, 15);
  EXPECT_EQ(lien_police_selon(false).largeur, 165);
}

// A software type that the code does not support falls back to word processing: code 12 refuses
// page layout and code 1 refuses the spreadsheet, while code 13 keeps the spreadsheet and code 1
// keeps page layout.
TEST(Exports, TypeDeLogicielEffectif) {
  EXPECT_EQ(type_logiciel_effectif(12, logiciel_pao), logiciel_texte);
  EXPECT_EQ(type_logiciel_effectif(13, logiciel_tableur), logiciel_tableur);
  EXPECT_EQ(type_logiciel_effectif(1, logiciel_tableur), logiciel_texte);
  EXPECT_EQ(type_logiciel_effectif(1, logiciel_pao), logiciel_pao);
  EXPECT_EQ(type_logiciel_effectif(12, logiciel_texte), logiciel_texte);
}

// The bytes of each format are the writers' own texts.
TEST(Exports, FormatsParTypeDeLogicielOctetPourOctet) {
  // Holds a line end, a semicolon and quotes, characters that the formats have to convert, quote
  // or escape in their own ways.
  const QString r = QStringLiteral("A\nB;\"C\"");
  const QString police = QStringLiteral("C128T24A");
  const auto rtf_texte = [&] {
    QString s = sortie::sortie_rtf(police, 10).creer_un_traitement_de_texte(r);
    // The writer's last character is not part of the bytes put on the clipboard, so it is dropped
    // before the comparison.
    s.chop(1);
    return s.toUtf8();
  }();
  const auto rtf_tableur = [&] {
    QString s = sortie::sortie_rtf(police, 10).creer_un_tableur(r);
    s.chop(1);
    return s.toUtf8();
  }();
  const QString doc_html = sortie::sortie_html(police, 10).creer_un_traitement_de_texte(r);
  const QString html_texte = html_sans_entete(doc_html);
  EXPECT_TRUE(html_texte.startsWith("<!DOCTYPE html>")) << html_texte.left(40).toStdString();
  EXPECT_FALSE(html_texte.contains(QChar(0)));
  // html_sans_entete cuts at both ends: what precedes the doctype and the zero character that
  // closes the writer's text.
  EXPECT_TRUE(doc_html.endsWith(html_texte + QChar(0)));
  const QByteArray html_tableur =
      html_sans_entete(sortie::sortie_html(police, 10).creer_un_tableur(r)).toUtf8();
  const QByteArray csv = sortie::sortie_csv().creer_un_tableur(r).toUtf8();
  const QByteArray texte = QByteArray("A\r\nB;\"C\"");

  using L = QList<format_presse_papiers>;
  // 10.5 points reach the writers as 10.
  EXPECT_EQ(formats_presse_papiers(logiciel_texte, r, police, 10.5, 1),
            (L{{mime_texte, texte},
               {mime_rtf, rtf_texte},
               {mime_rtf_application, rtf_texte},
               {mime_html, html_texte.toUtf8()}}));
  // 10.9 also reaches the writers as 10, which shows that the size is truncated and not rounded.
  // For a spreadsheet the plain text format carries the CSV bytes too.
  EXPECT_EQ(formats_presse_papiers(logiciel_tableur, r, police, 10.9, 1),
            (L{{mime_texte, csv},
               {mime_rtf, rtf_tableur},
               {mime_rtf_application, rtf_tableur},
               {mime_html, html_tableur},
               {mime_csv, csv}}));
  EXPECT_EQ(formats_presse_papiers(logiciel_pao, r, police, 10, 1), (L{{mime_texte, texte}}));
  // Not drawn in the barcode font: the text alone.
  for (int etat : {0, 2, 3}) {
    EXPECT_EQ(formats_presse_papiers(logiciel_texte, r, police, 10, etat),
              (L{{mime_texte, texte}}));
    // The CSV is then offered as plain text alone, without the separate CSV format.
    EXPECT_EQ(formats_presse_papiers(logiciel_tableur, r, police, 10, etat),
              (L{{mime_texte, csv}}));
  }
  // Nothing to copy: no format, so the clipboard keeps what the user had.
  EXPECT_TRUE(formats_presse_papiers(logiciel_texte, QString(), police, 10, 0).isEmpty());
  // An unknown software type also yields an empty list.
  EXPECT_TRUE(formats_presse_papiers("autre", r, police, 10, 1).isEmpty());
  // RTF gives font sizes in half-points, so 10 points are written as 20.
  EXPECT_TRUE(rtf_texte.contains("\\fs20 "));
  EXPECT_TRUE(html_texte.contains("10pt"));
}

// The repair covers the sizes of all the families and not just those of the current code: a Code
// 39 size of -5 is corrected while code 1 is selected. A size left at 0 would do harm later, when
// the user changes symbology.
TEST(Parametres, LesTaillesImporteesSontRepareesDansChaqueFamille) {
  struct cas {
    const char* nom;
    tailles_page importe;
    entier codage;
    bool c128;
    tailles_page attendu;
  };
  const tailles_page d;  // the defaults
  // Builds a set of sizes from the defaults and lets the callback alter it, so a table row states
  // just what differs.
  const auto avec = [&d](auto f) {
    tailles_page t = d;
    f(t);
    return t;
  };
  const cas table[] = {
      {"nominal not offered for Ean 13 with a legend",
       avec([](tailles_page& t) { t.corps_nominal_ean_upc = 18; }), 1, false,
       avec([](tailles_page& t) { t.corps_nominal_ean_upc = 30; })},
      {"same without legend is kept", avec([](tailles_page& t) {
         t.corps_nominal_ean_upc = 18;
         // Whether 18 is valid depends on the legend: with row 0 it is kept, whereas the case
         // above, with the default legend row, moves it to 30.
         t.indice_legende = 0;
       }),
       1, false, avec([](tailles_page& t) {
         t.corps_nominal_ean_upc = 18;
         t.indice_legende = 0;
       })},
      {"real 0 for Code 39", avec([](tailles_page& t) { t.corps_reel_1D = 0; }), 3, false, d},
      {"real 1000 for Code 39", avec([](tailles_page& t) { t.corps_reel_1D = 1000; }), 3, false, d},
      {"real out of range in another family too",
       avec([](tailles_page& t) { t.corps_reel_1D = -5; }), 1, false, d},
      {"nominal 0 in another family (no division by zero later)",
       avec([](tailles_page& t) { t.corps_nominal_1D = 0; }), 1, false, d},
      {"GS1-128 nominal of no ladder", avec([](tailles_page& t) { t.corps_nominal_GS1_128 = 7; }),
       3, false, d},
      {"ITF nominal of no ladder", avec([](tailles_page& t) { t.corps_nominal_ITF = 0; }), 1, false,
       d},
      {"legend row out of range", avec([](tailles_page& t) { t.indice_legende = 9; }), 1, false, d},
      {"negative legend row", avec([](tailles_page& t) { t.indice_legende = -1; }), 3, false, d},
      {"not a number", avec([](tailles_page& t) { t.corps_reel_ean_upc = std::nan(""); }), 1, false,
       d},
      {"fractional reals stay", avec([](tailles_page& t) { t.corps_reel_1D = 37.8; }), 3, false,
       avec([](tailles_page& t) { t.corps_reel_1D = 37.8; })},
  };
  for (const cas& c : table) {
    // The repair changes its argument in place, so it works on a copy of the constant table entry.
    tailles_page t = c.importe;
    repare_tailles_importees(t, c.codage, c.c128);
    EXPECT_EQ(t, c.attendu) << c.nom;
  }
}

TEST(ExplicationPolice, LesQuatrePartiesDuNom) {
  // The explanation splits the name C128T24A into C128, T, 24 and A and gives each part its own
  // line. The first line end is LF and those between the parts are CR, which the expected strings
  // follow exactly.
  const QString t = texte_explication_police("C128T24A", "C128", "Code 128 A", 9, 24, "A",
                                             "automatique, standard");
  EXPECT_TRUE(t.startsWith("La police courante de Quorvine est déterminée"));
  EXPECT_TRUE(
      t.contains(QStringLiteral("Son nom «\u00A0C128T24A\u00A0» est composé de manière "
                                "logique\u00A0:\n- C128 pour codage Code 128 A\u00A0;\r")));
  EXPECT_TRUE(
      t.contains(QStringLiteral("- T pour technologie TrueType/OpenType\u00A0;\r- 24 en "
                                "tant que corps nominal (la taille à affecter à cette "
                                "police, en points, lorsque la résolution")));
  // The legend's menu text is reused without its comma: "automatique, standard" becomes
  // "automatique standard".
  EXPECT_TRUE(t.endsWith(QStringLiteral("- A pour légende automatique standard.")));
  // The letter N is explained as no legend, even though the menu text passed in says that one must
  // be added with an ordinary font.
  EXPECT_TRUE(texte_explication_police("ItfT120N", "Itf", "ITF 14", 13, 120, "N",
                                       "doit être ajoutée à l'aide d'une police classique")
                  .endsWith("- N pour absence de légende."));
  EXPECT_TRUE(texte_explication_police("ItfT120N", "Itf", "ITF 14", 13, 120, "N", "sans")
                  .contains("pour obtenir une des dimensions standardisées"));
  EXPECT_TRUE(texte_explication_police("C39T36L", "C39", "Code 39", 3, 36, "L", "automatique")
                  .endsWith("- L pour légende automatique."));
}

}  // namespace
