// The single barcode page's decisions as pure functions: when "Coder" may be pressed, what the
// line-end choice of Code 128 (optimised and set A) makes of the typed value, where a reported
// error lies in the input control, the font-family prefix and legend letters of each symbology
// and the font name they compose, the rows of the legend menu, which controls each symbology
// shows, the target-software mapping of the exports, the clipboard formats of one copy, and the
// repair of body sizes and legend row read from a settings or state file.
//
// The page holds the state in its controls and calls these; the tests call them directly.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace pages::creer_un {

using entier = std::int64_t;

// The three rows of the target-software menu.
inline const QString logiciel_texte = QStringLiteral("traitement de texte");
inline const QString logiciel_tableur = QStringLiteral("tableur");
inline const QString logiciel_pao = QStringLiteral("graphique ou PAO");

// --- the Code button -------------------------------------------------------------------------

// Whether "Coder" is enabled for the single-line field's text. Characters are counted as code
// points. `tag_pzn` is the tag of the PZN row ("7" or "8"), `ligne_isbn` the ISBN row (0, 1 or 2).
// For ITF 14 the ordinary and no-break spaces are not counted (the value the button counted is
// the value that is transcribed, see valeur_a_transcrire).
bool bouton_coder_actif(entier codage, const QString& texte, const QString& tag_pzn,
                        int ligne_isbn);

// The value handed to the transcriber for a text of the single-line field: for ITF 14 the text
// without its spaces and no-break spaces, so that a pasted legend ("0 12345 67890 12 8") that
// enabled the button is also accepted by the encoder; otherwise the text itself.
QString valeur_a_transcrire(entier codage, const QString& texte);

// --- line ends of codes 8 and 9 --------------------------------------------------------------

// Every CR LF, lone LF and lone CR made one CR: the value as the line-end choice expects it.
QString fins_de_ligne_en_cr(const QString& texte);

// What the line-end choice makes of a value whose line ends are single CRs.
struct plan_fins_ligne {
  // The values to transcribe in turn; each one after the first only when the previous one
  // succeeded; the results are those of the last one transcribed.
  QStringList transcriptions;
  // The input control is given this value first ("à supprimer" with line ends present).
  std::optional<QString> nouvelle_saisie;
  // The notice "Une ou plusieurs fins de ligne ont été supprimées !" is due.
  bool avis_suppression = false;
  // The transcriptions after the first count each line end as CR LF (two characters).
  bool second_en_crlf = false;
};
// `tag` is the tag of the line-end row: "" (interdits), "\0" (à supprimer), CR LF, LF or CR.
// Codes other than 8 and 9 transcribe the value unchanged.
plan_fins_ligne plan_selon_fins_ligne(entier codage, const QString& tag, const QString& valeur);

// Where the character at the transcriber's 1-based code-point `position` lies in the input
// control's text `saisie` (UTF-16 units; a line end is one unit there), as a selection start and
// length. `crlf`: the position counts line ends as two characters. Nothing for position 0 or a
// position past the end.
struct selection {
  int debut = 0;
  int longueur = 0;
  bool operator==(const selection&) const = default;
};
std::optional<selection> selection_erreur(const QString& saisie, entier position, bool crlf);

// --- profile and font name -------------------------------------------------------------------

struct profil_codage {
  QString entete;                  // font-family prefix
  std::array<QString, 4> lettres;  // legend letter of rows 0 to 3 of the legend menu
};
// `tag_ean128`: the tag of the GS1-128 use row ("Ean128" or "C128"), the prefix of code 12.
// Nothing for a code outside 1 to 23.
std::optional<profil_codage> profil_selon_codage(entier codage, const QString& tag_ean128);
// Prefix, "T", the nominal size in decimal, the letter of the legend row (none for a row out of
// range or an empty letter).
QString nom_police(const profil_codage& profil, entier corps_nominal, int ligne_legende);

// The explanation of the current font shown by "À propos de cette police": why it must be
// installed and how its name `police` is built from the prefix, "T", the nominal size and the
// legend letter of the legend row `ligne_legende`.
QString texte_explication_police(const QString& police, const QString& entete,
                                 const QString& nom_codage, entier codage, entier corps_nominal,
                                 const QString& lettre, const QString& ligne_legende);

// The two rows of the GS1-128 use menu and their tags.
struct ligne_tag {
  QString texte;
  QString tag;
};
const QList<ligne_tag>& lignes_ean128();

// --- legend menu -----------------------------------------------------------------------------

struct menu_legende {
  QStringList lignes;
  int choisie = 0;
  bool active = true;
  bool operator==(const menu_legende&) const = default;
};
// The rows, the selected row and the enabling for a symbology and the remembered row. A
// remembered row that names no row selects row 1 ("automatique…").
menu_legende legende_selon_codage(entier codage, entier indice_legende);

// --- visibility ------------------------------------------------------------------------------

struct visibilite_creer_un {
  bool multiligne = false;  // the multi-line area instead of the single-line field
  bool ean128 = false;      // label_ean128 and popup_ean128
  bool resolution = false;  // popup_resolution, label_resolution, label_ppp
  bool logiciel = false;    // popup_logiciel, label_logiciel, lien_apropos_logiciel
  bool hauteur = false;     // bt_hauteur, label_hauteur
  bool facteur = false;     // tf_facteur, label_facteur, label_pourcent
  bool sc = false;          // label_sc
  bool operator==(const visibilite_creer_un&) const = default;
};
// `c128`: code 12 with the row tagged "C128"; `tag_fins_ligne`: the line-end row's tag.
visibilite_creer_un visibilite_selon_codage(entier codage, bool c128,
                                            const QString& tag_fins_ligne);

// The font link: " ? " at width 15 beside the size factor, its full caption at 165 otherwise.
struct lien_police {
  QString texte;
  int largeur = 0;
};
lien_police lien_police_selon(bool facteur_visible);

// --- exports ---------------------------------------------------------------------------------

// The software type an export follows: spreadsheets only for GS1-128 and ITF 14, desktop
// publishing only for the other symbologies (each mapped to the word processor elsewhere).
QString type_logiciel_effectif(entier codage, const QString& choisi);

// Every CR LF, lone CR and lone LF made CR LF.
QString fins_de_ligne_crlf(const QString& texte);

// One clipboard format: its MIME type and its bytes.
struct format_presse_papiers {
  QString mime;
  QByteArray donnees;
  bool operator==(const format_presse_papiers&) const = default;
};
inline const QString mime_texte = QStringLiteral("text/plain;charset=utf-8");
inline const QString mime_rtf = QStringLiteral("text/rtf");
inline const QString mime_rtf_application = QStringLiteral("application/rtf");
inline const QString mime_html = QStringLiteral("text/html");
inline const QString mime_csv = QStringLiteral("text/csv");

// The formats of one copy of `resultat`, text first. `type` is the effective software type;
// `etat_affichage` 1 means the output window draws the result in the barcode font, which alone
// brings the RTF and HTML forms (the font `police` at the whole part of `corps`, the size as the
// page shows it: dimensionnement::dimensionneur::corps_affiche). An empty result or an unknown
// type gives no format at all: the clipboard is then left as it is.
QList<format_presse_papiers> formats_presse_papiers(const QString& type, const QString& resultat,
                                                    const QString& police, double corps_affiche,
                                                    int etat_affichage);
// The HTML clipboard document of the writer as other systems take it: without the offsets
// header and without the closing NUL.
QString html_sans_entete(const QString& document);

// --- settings --------------------------------------------------------------------------------

// The stored body sizes and legend row of the page.
struct tailles_page {
  entier corps_nominal_ean_upc = 36;
  double corps_reel_ean_upc = 36.0;
  entier corps_nominal_1D = 36;
  double corps_reel_1D = 36.0;
  entier corps_nominal_GS1_128 = 90;
  entier corps_reel_GS1_128 = 90;
  entier corps_nominal_ITF = 120;
  entier indice_legende = 1;
  bool operator==(const tailles_page&) const = default;
};
// Brings imported values back into range: the legend row into 0 to 3 (else 1); for every family
// a nominal size its symbologies never offer becomes the family's default, a real size that is
// not a number, 0 or less, or above 999 becomes the nominal size; then the current symbology's
// family (`codage`, `c128` for code 12 on the Code 128 fonts) takes the smallest size offered
// with the legend row when its nominal size is not offered.
void repare_tailles_importees(tailles_page& t, entier codage, bool c128);

}  // namespace pages::creer_un
