/*
 * Holds the rules and texts of the file pages, without any control. The current symbology and the
 * registered options decide which extra columns can be offered; the operator's requests are then
 * crossed with that offer to number the columns, type them and name them. When no options are
 * registered, those of a fresh options page serve instead. The output menus are fixed tables whose
 * texts and row numbers the line-end rules rely on, so a table and its rules must change together.
 */
#include "pages/file_pages/pages_fichiers_logique.h"

#include <optional>
#include <stdexcept>

#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "transcription/classe_objet_transcripteur.h"
#include "transcription/options_transcription.h"
#include "transcription/symbologies.h"

namespace pages::pages_fichiers {

// ---------------------------------------------------------------------------------------------
// The current symbology and options

namespace {

// The options of a fresh options page: nothing ticked, the first row of each menu.
class options_page_neuve : public transcription::source_options_transcription {
 public:
  bool reserves_coche() const override { return false; }
  bool controle_coche() const override { return false; }
  int index_start_stop() const override { return 0; }
  std::u32string texte_start_stop_codabar() const override { return U"AA"; }
  std::u32string tag_isbn() const override { return U"978"; }
  std::u32string tag_pzn() const override { return U"7"; }
};

// A single object that lives to the end of the program, so garantit_source_options can register
// its address.
const options_page_neuve& options_neuves() {
  static const options_page_neuve options;
  return options;
}

// Turns the std::logic_error of options_courantes, taken as "no source registered", into null;
// other exceptions pass through.
const transcription::source_options_transcription* source_enregistree() {
  try {
    return &parametres::options_courantes();
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

}  // namespace

// Sets the transcriber from the operator's entries or, without a source, for the current symbology
// with no reserves and no check characters. It registers nothing, unlike garantit_source_options.
void prepare_transcripteur(transcription::classe_objet_transcripteur& t) {
  if (source_enregistree() != nullptr) {
    parametres::initie_selon_saisies_operateur(t);
  } else {
    const std::int64_t codage = transcription::numero(parametres::numero_codage.load());
    t.init_numero_codage = codage;
    t.init_demande_reserves = false;
    t.init_nb_car_controle = 0;
    t.chaine_speciale = transcription::chaine_speciale_selon_options(codage, options_neuves());
  }
  // Set after both branches, so these two values hold whatever the operator's entries have put
  // there.
  t.init_erreur_si_vierge = false;
  t.init_erreurs_simplifiees = true;
}

// A source already registered is kept; the fresh options only fill the gap, so that later calls to
// options_courantes find one.
void garantit_source_options() {
  if (source_enregistree() == nullptr) parametres::definit_options_courantes(&options_neuves());
}

// ---------------------------------------------------------------------------------------------
// Extra columns

details_disponibles details_selon_codage(std::int64_t codage, bool controle) {
  const std::optional<transcription::symbologie> s =
      transcription::symbologie_depuis_numero(codage);
  // A number that matches no symbology has no details to consult: nothing is ruled out.
  if (!s) return {true, true, true};
  const transcription::details_symbologie& d = transcription::fiche(*s).details;
  return {transcription::detail_possible(d.checksum, controle),
          transcription::detail_possible(d.reel, controle),
          transcription::detail_possible(d.legende, controle)};
}

// Without a source the check character counts as not ticked, as on a fresh options page. The null
// test must come first, since it guards the call.
details_disponibles details_courants() {
  const transcription::source_options_transcription* source = source_enregistree();
  return details_selon_codage(transcription::numero(parametres::numero_codage.load()),
                              source != nullptr && source->controle_coche());
}

// Two columns are there in each case, the value and its transcription; each index that is not
// negative adds one. Check character and legend without the real information: 2 + 1 + 0 + 1 = 4.
std::int64_t colonnes_ajoutees::nb_colonnes() const {
  return 2 + (index_colonne_checksum >= 0) + (index_colonne_reel >= 0) +
         (index_colonne_legende >= 0);
}

// Gives each column both requested and offered the next free index, and adds its digit to a code.
// Check character and legend alone: the code "013" becomes 13, with indexes 2 and 3. All three:
// "0123" becomes 123, with indexes 2, 3 and 4. The indexes therefore follow on without gaps, which
// types_colonnes needs.
colonnes_ajoutees calcule_colonnes(const demandes_colonnes& d, const details_disponibles& offert) {
  colonnes_ajoutees c;
  QString code = QStringLiteral("0");
  // Indexes 0 and 1 belong to the value and its transcription, so the first increment gives 2.
  std::int64_t derniere = 1;
  if (d.colonne_checksum && offert.checksum) {
    code += u'1';
    c.index_colonne_checksum = ++derniere;
  }
  if (d.colonne_reel && offert.reel) {
    code += u'2';
    c.index_colonne_reel = ++derniere;
  }
  if (d.colonne_legende && offert.legende) {
    code += u'3';
    c.index_colonne_legende = ++derniere;
  }
  // The leading 0 keeps the text a valid number when no column is retained, and vanishes
  // otherwise.
  c.colonnes_a_ajouter = code.toLongLong();
  return c;
}

// The order is part of the contract: menu_colonnes matches these names by position with its flags
// and requests, and libelle_affichage_colonnes picks them by index.
QStringList noms_colonnes() {
  return {QStringLiteral("caractère de contrôle"), QStringLiteral("information réellement codée"),
          QStringLiteral("légende")};
}

// Names only the columns that calcule_colonnes would add, in the same order, as in "caractère de
// contrôle  |  légende"; empty when there are none.
QString libelle_affichage_colonnes(const demandes_colonnes& d, const details_disponibles& offert) {
  const QStringList noms = noms_colonnes();
  QStringList retenus;
  if (d.colonne_checksum && offert.checksum) retenus << noms[0];
  if (d.colonne_reel && offert.reel) retenus << noms[1];
  if (d.colonne_legende && offert.legende) retenus << noms[2];
  return retenus.join(QStringLiteral("  |  "));
}

QList<datafiles::ArrayPartageStream::type_mot> types_colonnes(const colonnes_ajoutees& c,
                                                              std::int64_t delimiteur,
                                                              std::int64_t type_transcription) {
  using namespace datafiles::ArrayPartageStream;
  // One entry per column, so each index set below must be less than nb_colonnes(); the gapless
  // numbering of calcule_colonnes ensures it.
  QList<type_mot> types(c.nb_colonnes(), simple);
  // With a comma (44), semicolon (59) or vertical bar (124) as delimiter, the value may itself
  // contain that character and is marked for checking; with a tabulation (9) it is taken as
  // simple.
  types[0] = delimiteur == 44 || delimiteur == 59 || delimiteur == 124 ? a_verifier : simple;
  const auto t1 = static_cast<type_mot>(type_transcription);
  types[1] = t1;
  if (c.index_colonne_checksum >= 0) types[c.index_colonne_checksum] = simple;
  // The real information and the legend take the type of the transcription; the check character
  // stays simple.
  if (c.index_colonne_reel >= 0) types[c.index_colonne_reel] = t1;
  if (c.index_colonne_legende >= 0) types[c.index_colonne_legende] = t1;
  return types;
}

// ---------------------------------------------------------------------------------------------
// Output option menus

const QList<ligne_menu>& lignes_delimiteur() {
  // The second text of each row is the delimiter's character code in decimal, the same numbers
  // that types_colonnes tests.
  static const QList<ligne_menu> lignes{
      {QStringLiteral("tabulation (*.txt)"), QStringLiteral("9")},
      {QStringLiteral("point-virgule (*.csv)"), QStringLiteral("59")},
      {QStringLiteral("virgule (*.csv)"), QStringLiteral("44")},
      {QStringLiteral("barre verticale (*.txt)"), QStringLiteral("124")}};
  return lignes;
}

const QStringList& lignes_codage() {
  // fin_ligne_offerte and fin_ligne_apres_codage compare these texts letter for letter: a reworded
  // "Windows Latin 1" or "Mac Roman" would be treated as an encoding that takes every line end.
  static const QStringList lignes{
      QStringLiteral("Windows Latin 1"), QStringLiteral("Mac Roman"),
      QStringLiteral("Unicode UTF-8"),   QStringLiteral("Unicode UTF-8 avec entête"),
      QStringLiteral("Unicode UTF-16"),  QStringLiteral("Unicode UTF-16 sans entête")};
  return lignes;
}

const QList<ligne_menu>& lignes_fin_ligne() {
  // The row numbers count: fin_ligne_offerte and fin_ligne_apres_codage name rows 0, 1 and 2 and
  // take five rows in all, so a row added or moved changes them too.
  static const QList<ligne_menu> lignes{
      {QStringLiteral("Windows (ascii 13 ascii 10)"), QStringLiteral("\r\n")},
      {QStringLiteral("MacOS X / Unix (ascii 10)"), QStringLiteral("\n")},
      {QStringLiteral("MacOS 9 (ascii 13)"), QStringLiteral("\r")},
      {QStringLiteral("Unicode (U+2028) fin de ligne"), QString(QChar(0x2028))},
      {QStringLiteral("Unicode (U+2029) fin de paragraphe"), QString(QChar(0x2029))}};
  return lignes;
}

const QList<ligne_menu>& lignes_guillemets() {
  // The values are not the row numbers (row 1 holds 2, row 2 holds 3), so they must be read from
  // the row.
  static const QList<ligne_menu> lignes{{QStringLiteral("jamais"), QStringLiteral("0")},
                                        {QStringLiteral("si nécessaire"), QStringLiteral("2")},
                                        {QStringLiteral("toujours"), QStringLiteral("3")}};
  return lignes;
}

// "Windows Latin 1" takes the CR LF pair alone, "Mac Roman" LF or CR alone, and other encodings
// all five rows. A negative row is refused for each.
bool fin_ligne_offerte(const QString& codage, int ligne) {
  if (codage == QLatin1String("Windows Latin 1")) return ligne == 0;
  if (codage == QLatin1String("Mac Roman")) return ligne == 1 || ligne == 2;
  return ligne >= 0 && ligne < 5;
}

// Keeps the row when the new encoding takes it, otherwise moves to that encoding's first offered
// row: row 3 becomes 0 with "Windows Latin 1" and 1 with "Mac Roman", while row 2 stays with the
// latter.
int fin_ligne_apres_codage(const QString& codage, int ligne) {
  if (codage == QLatin1String("Windows Latin 1") && ligne > 0) return 0;
  if (codage == QLatin1String("Mac Roman") && ligne != 1 && ligne != 2) return 1;
  return ligne;
}

// ---------------------------------------------------------------------------------------------
// Texts

QString suffixe_ordinal(std::int64_t n) {
  return n == 1 ? QStringLiteral("ère") : QStringLiteral("ème");
}

QString message_erreur_ecriture() {
  return QStringLiteral(
      "Une erreur est survenue pendant l'écriture du fichier\u00A0!\n\n"
      "Ce fichier est peut-être déjà ouvert par une autre application\u00A0?\n\n"
      "L'opération a été abandonnée\u00A0!");
}

QString question_fermer_et_quitter(const QString& situation) {
  const QString p2 = bibliotheque::fins_de_ligne(2);
  return QStringLiteral("Quorvine") + p2 + situation + p2 +
         QStringLiteral("Souhaitez-vous le fermer en l'état et quitter Quorvine\u00A0?");
}

// The text of the accepted-characters note and its width (0: the note's default).
QString aide_expressions_symboliques(const QString& description, std::int64_t codage,
                                     int& largeur) {
  QString texte = description;
  // The pairs must go first: "a\r\nb" becomes "a\nb", whereas replacing the single \r first would
  // leave two line ends.
  texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  const QString eol = bibliotheque::fins_de_ligne(1);
  using transcription::expressions_symboliques;
  // An unknown number leaves the description without additions and the width at 0.
  const std::optional<transcription::symbologie> s =
      transcription::symbologie_depuis_numero(codage);
  const expressions_symboliques expressions =
      s ? transcription::fiche(*s).expressions : expressions_symboliques::aucune;
  const transcription::option_speciale option =
      s ? transcription::option(*s) : transcription::option_speciale::aucune;
  // The Code 128 symbologies with control characters, DEL or both.
  const bool controles = expressions == expressions_symboliques::code_128_optimise ||
                         expressions == expressions_symboliques::code_128_jeu_a;
  const bool del = expressions == expressions_symboliques::code_128_optimise ||
                   expressions == expressions_symboliques::code_128_jeu_b;
  // Set A thus gets the lines on codes 0 to 31, set B the one on DEL, the optimised form both; all
  // three get the function characters.
  if (controles || del) {
    texte +=
        bibliotheque::fins_de_ligne(2) +
        QStringLiteral(
            "Obtention des caractères non affichables par saisie d'expressions symboliques\u00A0:");
    if (controles) {
      texte +=
          eol + QStringLiteral("- caractères d'ordre Ascii 0 à 31, saisis sous la forme §00 à §31");
    }
    if (del) {
      texte += eol + QStringLiteral("- caractère d'ordre Ascii 127, saisi sous la forme §§7");
    }
    const char* const fnc[] = {"1 ou Ü", "2 ou Å", "3 ou Ä", "4 ou Ñ"};
    for (int i = 0; i < 4; ++i) {
      // The first arg fills %1 with the number, the second %2 with the keys: the first pass gives
      // "FNC1, saisi sous la forme §§1 ou Ü".
      texte += eol + QStringLiteral("- caractère de fonction FNC%1, saisi sous la forme §§%2")
                         .arg(i + 1)
                         .arg(QString::fromUtf8(fnc[i]));
    }
  } else if (expressions == expressions_symboliques::ean_128) {
    // Begins with a space, not a line end, because it carries on the paragraph of the description.
    texte += QStringLiteral(
        " Cependant, dans le cas où un couple identifiant-valeur de longueur indéfinie est suivi "
        "d'un autre couple identifiant-valeur, une parenthèse ouvrante ou un caractère FNC1 (sous "
        "forme Ü) devra séparer ces deux couples en marquant la fin de la longueur indéfinie. "
        "Cette possibilité peut aussi être utilisée entre une donnée de longueur fixe et "
        "l'identifiant suivant, par exemple pour reproduire un modèle existant qui ne fait pas "
        "l'économie de ce FNC1 facultatif.\nLa présence des caractères FNC1 dans l'information "
        "réellement codée peut être observée par le bouton «\u00A0Montrer les détails\u00A0».\n\nLes "
        "parenthèses ouvrantes et fermantes ainsi que les espaces qui formatent la légende sont "
        "systématiquement retirés par la transcription, à moins qu'ils ne soient précédés du "
        "caractère §, ce dernier n'étant jamais introduit dans le symbole.");
  }
  // The width follows the symbology's special option, not the expressions added above, so a note
  // without additions can be widened too. It is set in each case, whatever the caller put in it.
  largeur = option == transcription::option_speciale::identifiants_gs1 ? 560
            : option == transcription::option_speciale::isbn           ? 660
                                                                       : 0;
  return texte;
}

}  // namespace pages::pages_fichiers
