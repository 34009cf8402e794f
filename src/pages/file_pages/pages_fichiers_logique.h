// What the two file pages (data-file creation and file transcription) share of their logic,
// without widgets, the column page and the server pages too for some: the transcriber set from the
// current symbology and options, the extra columns of a record, the output option menus and the
// rule that keeps the line end compatible with the encoding, the write-failure message, the quit
// question and the note of the "Caractères acceptables" link.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "datafiles/array_partage_stream.h"

namespace transcription {
class classe_objet_transcripteur;
}

namespace pages::pages_fichiers {

// ---------------------------------------------------------------------------------------------
// The current symbology and options

// Fills a new transcriber from the current symbology and options, with the short error texts and
// no error for an empty value. Without a registered options source (no options page yet) the
// options are those of a fresh options page: nothing ticked, the first row of each menu.
void prepare_transcripteur(transcription::classe_objet_transcripteur& transcripteur);
// Registers that fresh-page source when no options source is registered (main thread).
void garantit_source_options();

// ---------------------------------------------------------------------------------------------
// Extra columns

// Whether the current symbology and options give each part as a column of its own: check
// character, information really encoded, legend; by symbology code and the options page's
// check-character box.
struct details_disponibles {
  bool checksum = true;
  bool reel = true;
  bool legende = true;
};
details_disponibles details_selon_codage(std::int64_t numero_codage, bool controle_coche);
// The same for the current symbology and options source (all offered when no source).
details_disponibles details_courants();

struct demandes_colonnes {
  bool colonne_checksum = false;
  bool colonne_reel = false;
  bool colonne_legende = false;
};

// The columns written: each requested and offered one takes the next column after the
// transcription, in the order check character, information, legend.
struct colonnes_ajoutees {
  std::int64_t colonnes_a_ajouter = 0;  // 0, 1, 2, 3, 12, 13, 23 or 123
  std::int64_t index_colonne_checksum = -1;
  std::int64_t index_colonne_reel = -1;
  std::int64_t index_colonne_legende = -1;
  std::int64_t nb_colonnes() const;  // 2 + the extra columns
};
colonnes_ajoutees calcule_colonnes(const demandes_colonnes& d, const details_disponibles& offert);

// The names of the columns that will be added, joined by "  |  "; empty when none.
QString libelle_affichage_colonnes(const demandes_colonnes& d, const details_disponibles& offert);

// The names of the three items of the extra-columns menu, in order.
QStringList noms_colonnes();

// The word kinds of a record's fields: the value (5 with ";", "," or "|", else 1), the
// transcription (`type_transcription`, the current symbology's kind for the delimiter), the check
// character (1), the information and the legend (the transcription's kind).
QList<datafiles::ArrayPartageStream::type_mot> types_colonnes(const colonnes_ajoutees& c,
                                                              std::int64_t delimiteur,
                                                              std::int64_t type_transcription);

// ---------------------------------------------------------------------------------------------
// Output option menus

struct ligne_menu {
  QString texte;
  QString tag;  // delimiter and quoting mode as decimal text, line end as itself
};
const QList<ligne_menu>& lignes_delimiteur();  // "tabulation (*.txt)" 9 …
const QStringList& lignes_codage();            // "Windows Latin 1" …
const QList<ligne_menu>& lignes_fin_ligne();   // "Windows (ascii 13 ascii 10)" CR LF …
const QList<ligne_menu>& lignes_guillemets();  // "jamais" 0, "si nécessaire" 2, "toujours" 3

// Whether line-end row `ligne` (0 to 4) is offered with the encoding named `codage`.
bool fin_ligne_offerte(const QString& codage, int ligne);
// The line-end row to select after the user chose `codage`, the row `ligne_actuelle` being
// selected: Windows Latin 1 takes CR LF, Mac Roman LF unless CR is selected, the others keep it.
int fin_ligne_apres_codage(const QString& codage, int ligne_actuelle);

// ---------------------------------------------------------------------------------------------
// Texts

// "ère" for 1, "ème" otherwise.
QString suffixe_ordinal(std::int64_t n);
// The write-failure message (on its own: nothing of an earlier question stands in front).
QString message_erreur_ecriture();

// The quit question: "Quorvine", the situation, "Souhaitez-vous le fermer en l'état et quitter
// Quorvine ?".
QString question_fermer_et_quitter(const QString& situation);

// The note of the "Caractères acceptables" link: the symbology's description (its line ends made
// the platform's), then for Code 128 (8, 9, 10) the symbolic expressions it takes, for GS1-128
// (12) the paragraph on identifier-value pairs. `largeur` receives the note's width: 560 for 12,
// 660 for ISBN (20), 0 (the note's default) otherwise.
QString aide_expressions_symboliques(const QString& description, std::int64_t codage, int& largeur);

}  // namespace pages::pages_fichiers
