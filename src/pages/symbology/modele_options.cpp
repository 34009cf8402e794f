/*
 * Derives everything that depends on the transcription options from a plain state of codes and row
 * numbers, without touching any control. The row tables give each popup its texts and tags, and a
 * row number in the state is an index into its table. From these come the visible controls, the
 * three summary variants, the detail flags, the special string and the parameter word. The detail
 * flags in force are kept in one object shared by the whole program.
 */
#include "pages/symbology/modele_options.h"

#include <QStringList>

#include "settings/bibliotheque.h"

namespace pages {
namespace {

bool parmi(std::int64_t codage, std::initializer_list<std::int64_t> codes) {
  for (std::int64_t c : codes) {
    if (c == codage) return true;
  }
  return false;
}

// Codes with an optional, visible check character: the only ones that show the check box.
constexpr std::initializer_list<std::int64_t> codes_controle_facultatif = {3, 6, 7, 14, 15, 16};

// The index comes from a popup and must name a row. With nothing selected it is -1, which becomes
// a huge unsigned value, and at() throws std::out_of_range instead of reading outside the table.
const ligne_option& ligne(const std::vector<ligne_option>& lignes, int index) {
  return lignes.at(static_cast<std::size_t>(index));
}

}  // namespace

const std::vector<ligne_option>& lignes_start_stop() {
  static const std::vector<ligne_option> t = {{QStringLiteral("légendés"), {}},
                                              {QStringLiteral("non légendés"), {}}};
  return t;
}

const std::vector<ligne_option>& lignes_start_stop_codabar() {
  // Sixteen rows in the order AA, AB, AC, AD, BA and so on, so the index is 4 × start + stop: row
  // 6 is 4 × 1 + 2, "BC". The summary takes the first and last letters of this text, and the
  // transcriber gets the text itself.
  static const std::vector<ligne_option> t = [] {
    std::vector<ligne_option> lignes;
    for (QChar start : QStringLiteral("ABCD")) {
      for (QChar stop : QStringLiteral("ABCD")) lignes.push_back({QString(start) + stop, {}});
    }
    return lignes;
  }();
  return t;
}

const std::vector<ligne_option>& lignes_isbn() {
  // The row order matters: the summary tests for index 2, the row where the prefix must be typed
  // and whose tag is therefore empty.
  static const std::vector<ligne_option> t = {
      {QStringLiteral("978 par défaut"), QStringLiteral("978")},
      {QStringLiteral("979 par défaut"), QStringLiteral("979")},
      {QStringLiteral("saisie obligatoire"), QString()}};
  return t;
}

const std::vector<ligne_option>& lignes_fins_ligne() {
  // The first two tags differ although both look blank: the first is an empty string, the second a
  // string of one U+0000 character. A test for emptiness tells forbidden line ends from those to
  // be removed.
  static const std::vector<ligne_option> t = {
      {QStringLiteral("interdits"), QString()},
      {QStringLiteral("à supprimer"), QString(QChar(0))},
      {QStringLiteral("Windows (ascii 13 ascii 10)"), QStringLiteral("\r\n")},
      {QStringLiteral("MacOS X / Unix (ascii 10)"), QStringLiteral("\n")},
      {QStringLiteral("MacOS 9 (ascii 13)"), QStringLiteral("\r")}};
  return t;
}

const std::vector<ligne_option>& lignes_pzn() {
  // The tag is also shown to the user: the summary appends it directly to the name of the
  // symbology.
  static const std::vector<ligne_option> t = {
      {QStringLiteral("PZN7 (jusqu'au 31/12/2012)"), QStringLiteral("7")},
      {QStringLiteral("PZN8 (à partir du 1/1/2013)"), QStringLiteral("8")}};
  return t;
}

// Several options can show together: code 14 has the check box, the start/stop popup and the popup
// of the letter pairs, while code 3 has only the first two. Code 13 hides the quiet zone box, as
// its summary states them as required.
visibilite_options visibilite_selon_codage(std::int64_t codage) {
  visibilite_options v;
  v.reserves = codage != 13;
  v.controle = parmi(codage, codes_controle_facultatif);
  v.start_stop = codage == 3 || codage == 14;
  v.start_stop_codabar = codage == 14;
  v.isbn = codage == 20;
  v.fins_ligne = codage == 8 || codage == 9;
  v.pzn = codage == 19;
  v.sans_detail = codage == 13;
  return v;
}

mentions_objectif mentions_selon_options(const etat_options& etat) {
  const std::int64_t c = etat.codage;
  // The summary grows line by line: name, quiet zones, check character, then one more line for
  // codes with an option of their own.
  QString premiere = QStringLiteral("Codage ") + etat.nom_codage;
  if (c == 19) premiere += ligne(lignes_pzn(), etat.pzn).tag;
  QStringList lignes{premiere};
  if (c == 13) {
    lignes << QStringLiteral("avec réserves d'initialisation exigées par le codage");
  } else {
    lignes << (etat.reserves ? QStringLiteral("avec réserves d'initialisation")
                             : QStringLiteral("sans réserves d'initialisation"));
  }
  if (c == 21) {
    lignes << QStringLiteral("sans caractère de contrôle");
  } else if (parmi(c, codes_controle_facultatif)) {
    lignes << (etat.controle ? QStringLiteral("avec ajout d'un caractère de contrôle extériorisé")
                             : QStringLiteral("sans ajout d'un caractère de contrôle extériorisé"));
  } else if (parmi(c, {8, 9, 10, 11, 12})) {
    lignes << QStringLiteral("avec ajout d'un caractère de contrôle intériorisé");
  } else {
    lignes << QStringLiteral("avec ajout ou vérification d'un caractère de contrôle extériorisé");
  }

  const QString fin = bibliotheque::fins_de_ligne(1);
  mentions_objectif m;
  if (c == 8 || c == 9) {
    const QString debut = QStringLiteral("Fins de ligne").toLower() + QStringLiteral("\u00A0: ");
    // Joined before the chosen line-end row is added to the list, because these two variants
    // replace that last line with a fixed wording of their own.
    const QString corps = lignes.join(fin) + fin + debut;
    m.ascii = corps + QStringLiteral("caractère ascii ou syntaxe spéciale §13 et §10");
    m.syntaxe = corps + QStringLiteral("syntaxe spéciale §13 et §10");
    lignes << debut + ligne(lignes_fins_ligne(), etat.fins_ligne).texte;
  } else if (c == 3) {
    lignes << QStringLiteral("avec start et stop ") +
                  ligne(lignes_start_stop(), etat.start_stop).texte;
  } else if (c == 14) {
    const QString lettres = ligne(lignes_start_stop_codabar(), etat.start_stop_codabar).texte;
    lignes << QStringLiteral("avec start ") + lettres.front() + QStringLiteral(" et stop ") +
                  lettres.back() + u' ' + ligne(lignes_start_stop(), etat.start_stop).texte;
  } else if (c == 20) {
    // The same start serves two phrasings: index 2 gives "en saisie obligatoire", index 0 gives
    // "ou ajout de l'entête 978 par défaut".
    lignes << QStringLiteral("avec contrôle de l'entête ") +
                  (etat.isbn == 2 ? QStringLiteral("en ")
                                  : QStringLiteral("ou ajout de l'entête ")) +
                  ligne(lignes_isbn(), etat.isbn).texte;
  }
  m.saisi = lignes.join(fin);
  // Only codes 8 and 9 fill these variants above; for the others all three texts are the same.
  if (m.ascii.isEmpty()) m.ascii = m.syntaxe = m.saisi;
  return m;
}

// The flags are given in the field order of details_possibles. The check option matters only for
// codes with an optional check character: code 3 gives true, true, true with it and false, false,
// true without, while code 7 changes only its first flag and codes 6, 15 and 16 change all three.
details_possibles details_selon_options(std::int64_t codage, bool controle) {
  if (codage == 21) return {false, true, true};
  if (codage == 3) return {controle, controle, true};
  if (codage == 7 || codage == 14) return {controle, true, true};
  if (parmi(codage, {6, 15, 16})) return {controle, controle, controle};
  if (parmi(codage, {8, 9, 10, 11, 12})) return {false, true, true};
  return {true, true, true};
}

std::u32string source_etat_options::texte_start_stop_codabar() const {
  return ligne(lignes_start_stop_codabar(), etat_.start_stop_codabar).texte.toStdU32String();
}

std::u32string source_etat_options::tag_isbn() const {
  return ligne(lignes_isbn(), etat_.isbn).tag.toStdU32String();
}

std::u32string source_etat_options::tag_pzn() const {
  return ligne(lignes_pzn(), etat_.pzn).tag.toStdU32String();
}

// Wraps the state as an option source, so the transcriber's own rule builds the string and no
// second copy of that rule is needed here.
QString chaine_speciale_selon_etat(const etat_options& etat) {
  return QString::fromStdU32String(
      transcription::chaine_speciale_selon_options(etat.codage, source_etat_options(etat)));
}

QString mot_parametre_selon_etat(const etat_options& etat) {
  // The code is padded to two digits, so the two flags keep fixed positions and the special string
  // starts at the sixth character: code 3 with quiet zones and no check character gives "P0310"
  // and then the string. Being appended and not passed to arg(), the string may contain a percent
  // sign.
  return QStringLiteral("P%1").arg(etat.codage, 2, 10, QLatin1Char('0')) +
         (etat.reserves ? u'1' : u'0') + (etat.controle ? u'1' : u'0') +
         chaine_speciale_selon_etat(etat);
}

// Returns a reference to modify in place: a change made through it is seen by every later reader.
details_possibles& details_courants() {
  static details_possibles details;
  return details;
}

}  // namespace pages
