// The logic of the clipboard column page that needs no widget: the operation names and their
// steps, the reading of a pasted column, the treatment of line ends inside values for Code 128,
// the protected text form, the end-of-job report, the bookkeeping of one row transcribed again,
// the walk through the rows in error, the enabling of the action and Edit menus by stage, the
// zones of a press on the list and the texts of the cell menu.
//
// Line ends: inside the page a line end within a value is one CR. The texts the page composes
// (reports, messages) use the platform's line end, LF, and so does the plain-text export between
// its lines, so that a Linux spreadsheet pastes one value per row.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace transcription {
class classe_objet_transcripteur;
}

namespace pages::colonne {

using entier = std::int64_t;

// --- operations ------------------------------------------------------------------------------

inline const QString action_importer = QStringLiteral("Importer le presse-papier");
inline const QString action_importer_transcrire =
    QStringLiteral("Importer le presse-papier, puis transcrire");
inline const QString action_importer_transcrire_exporter = QStringLiteral(
    "Importer le presse-papier, puis transcrire, puis exporter dans le presse-papier");
inline const QString action_transcrire = QStringLiteral("Transcrire la colonne à coder");
inline const QString action_transcrire_exporter =
    QStringLiteral("Transcrire, puis exporter dans le presse-papier");
inline const QString action_exporter = QStringLiteral("Exporter dans le presse-papier");
inline const QString action_vider = QStringLiteral("Vider le tableau");
inline const QString article_previsualiser = QStringLiteral("Prévisualiser le presse-papier");
inline const QString article_actions_multiples = QStringLiteral("Actions multiples");
inline const QString article_rapport_final = QStringLiteral("Rapport final");

// The steps an operation runs, in the order import, transcription, export; `vide` when it
// empties the table first (every import, and "Vider le tableau").
struct etapes {
  bool import = false;
  bool transcription = false;
  bool export_ = false;
  bool vide = false;
  bool connue = false;  // one of the seven names
};
etapes etapes_de(const QString& action);

// enum_stade_colonne
enum stade : entier {
  vide = 0,
  import_en_cours = 1,
  import_termine = 2,
  import_affiche = 3,
  transcription_en_cours = 4,
  transcription_terminee = 5,
  transcription_affichee = 6,
  export_en_cours = 7,
  export_termine = 8,
  export_affiche = 9
};

// enum_formats, in the order of the format pop-up's rows.
enum format : entier {
  format_texte = 0,
  rtf_paragraphes = 1,
  rtf_tableau = 2,
  html_paragraphes = 3,
  html_tableau = 4
};
const QStringList& lignes_formats();
// The format of a row text; -1 for a text that names none.
entier format_de(const QString& texte);
inline const QString protection_protege = QStringLiteral("protégé");
inline const QString protection_pur = QStringLiteral("pur");

// enum_contenu_presse_papier
enum contenu_presse_papier : entier { sans_texte = 0, texte = 1, resultat_transcription = 2 };

// csp_partage_un.enum_fins_de_ligne
enum fins_de_ligne : entier { sans_objet = 0, interdites = 1, supprimees = 2, autorisees = 3 };
// From the current symbology and the tag of the options page's line-end row.
fins_de_ligne fins_de_ligne_selon(entier codage, const QString& tag);

// The phase texts shown while a job runs (1 to 4); empty for any other number.
QString texte_phase(entier numero);

// --- import ----------------------------------------------------------------------------------

// What the import step asks of its job: a stop request polled at every character and value, the
// gauge's percentage, the end of the examination (the gauge's final tick of that phase), the wish
// for the second phase text, and each value read (blank values as the empty text).
struct rappels_import {
  std::function<bool()> arret;
  std::function<void(entier pourcentage)> progression;
  std::function<void()> fin_examen;
  std::function<void()> phase_lecture;
  std::function<void(const QString& valeur)> stocke;
};
enum class issue_import { lue, sans_ligne, plusieurs_colonnes };
struct bilan_import {
  issue_import issue = issue_import::lue;
  entier nb_valeurs = 0;
  entier nb_vierges = 0;
};
// Reads a pasted column: one value per line, line ends in any form; a value between double quotes
// may hold line ends, tabs and doubled quotes; trailing line ends are dropped; a tab outside
// quotes refuses the import (the values read before it stay stored).
bilan_import importe_colonne(const QString& texte, const rappels_import& r);

// --- transcription ---------------------------------------------------------------------------

struct resultat_valeur {
  bool accepte = false;
  QString texte;  // the string to print, or the transcriber's error text
};
// Transcribes one value that is not blank, after the line-end treatment.
resultat_valeur transcrit_valeur(const QString& valeur, fins_de_ligne fins,
                                 transcription::classe_objet_transcripteur& t);
// The error text as the transcription step lists it: each platform line end becomes a space.
QString texte_erreur_sur_une_ligne(const QString& texte);

// The three states of a transcribed row.
enum class etat_ligne { vierge, acceptee, en_erreur };
etat_ligne etat_de(const QString& a_imprimer, const QString& mention);
// Brings the sorted list of rows in error and the blank count in step with one row going from
// `ancien` to `nouveau`. True when the error display is to be refreshed.
bool applique_transition(etat_ligne ancien, etat_ligne nouveau, entier ligne,
                         std::vector<entier>& indices_erreurs, entier& nb_vierges);

// --- error navigation ------------------------------------------------------------------------

struct pas_navigation {
  bool agit = false;     // false with no row in error: nothing changes
  entier indice = -1;    // the new position in the list of rows in error
  bool bip = false;      // at an end: one beep and no move
  bool legende = false;  // the caption becomes "Erreur" (first press after a rest)
  QString compteur;      // "k/N"
};
pas_navigation montre_erreur(entier indice, entier nb_erreurs, entier sens);

// --- reports ---------------------------------------------------------------------------------

QString rapport_initie(const QString& action);
struct compteurs_rapport {
  QString action;
  entier importees = 0;
  entier transcrites = 0;
  entier exportees = 0;
  entier importees_vierges = 0;
  entier transcrites_vierges = 0;
  entier exportees_vierges = 0;
  entier transcrites_erreur = 0;
  entier exportees_erreur = 0;
  bool import_restreint = false;
};
// `duree`: the stopwatch's text.
QString rapport_colonne(const compteurs_rapport& c, const QString& duree);

// --- text export and clipboard texts ---------------------------------------------------------

QString protege_texte(const QString& texte, bool normaliser);
// The plain-text export of the rows: each protected or bare, joined by the line end.
QString joint_texte(const QStringList& lignes);
// A text pasted into one cell: line ends as CR, trailing ones dropped, one pair of surrounding
// quotes removed with the doubled quotes inside.
QString texte_colle_cellule(const QString& texte);
// The preview's text: the clipboard's text without its trailing CR and LF.
QString texte_apercu(const QString& texte);
QString message_apercu_graphique(const QString& nom_format);

// --- menus -----------------------------------------------------------------------------------

struct article {
  QString texte;  // "-" for a separator
  bool actif = true;
  bool cochable = false;
  bool coche = false;
  bool separateur() const { return texte == QLatin1String("-"); }
};
QList<article> articles_menu_action(entier stade, entier nb_transcrites, entier nb_a_coder,
                                    bool actions_multiples, bool rapport_final);
// The Edit menu's three items ("EditCopy", "EditPaste", "EditClear") by stage.
bool article_edition_actif(const QString& nom, entier stade);
// The operation an Edit item starts; empty for another item.
QString action_edition(const QString& nom);

// Where a press on the list lands, from the four columns' widths.
enum class zone_pression { laissee, consommee, colonne_1, colonne_2 };
zone_pression zone_de(const std::vector<int>& largeurs, int x);
// The list's own short menu for a press on column 1 or 2 at `ligne` (-1: no row there). An empty
// list with `laisse_a_la_liste` false and no item means: consumed without a menu.
struct menu_pression {
  bool laisse_a_la_liste = false;
  QStringList articles;
};
menu_pression menu_de_pression(zone_pression zone, entier ligne, entier nb_lignes,
                               entier nb_transcrites);
// The operation a list-menu or cell-menu item names; empty for an item done on the spot.
QString action_de_l_article(const QString& article);

inline const QString article_inspecter = QStringLiteral("Inspecter la cellule");
inline const QString article_copier_cellule =
    QStringLiteral("Copier la cellule dans le presse-papier");
inline const QString article_transferer =
    QStringLiteral("Transférer le contenu vers «\u00A0Créer un code-barres\u00A0»");
inline const QString article_editer = QStringLiteral("Éditer la cellule");
inline const QString article_coller_cellule =
    QStringLiteral("Coller le presse-papier dans la cellule");
inline const QString article_copier_colonne =
    QStringLiteral("Copier la colonne dans le presse-papier");
inline const QString article_coller_colonne =
    QStringLiteral("Coller le presse-papier dans la colonne");
QStringList articles_menu_cellule(entier colonne, bool a_du_texte);
// "Ligne n° 5, information à coder :" and the cell's text (or "  vierge").
QString texte_inspection(entier ligne, entier colonne, const QString& texte);
QString invite_edition(const QString& action, entier ligne);

// Widening of the number column: true when the row count just reached 100, 1000, ... 10^9.
bool elargit_numeros(entier nb_lignes);

}  // namespace pages::colonne
