// The logic of the data-file creation page, without widgets: the series of numbered values, the
// preview of its first and last values, the checks that run before a creation (in their order,
// with their messages and where the focus goes), the extra columns of a record, the output option
// menus and the rule that keeps the line end compatible with the encoding, and every text the
// creation job shows (the questions about a faulty record, the write-failure message, the offer to
// keep the next counter).
//
// A value is a fixed left part, a decimal counter left-padded with "0" to a minimum number of
// digits (the number of characters typed, leading zeros included) and a fixed right part. Record
// n (from 1) holds the counter initiale + (n - 1) × increment. The fields accept at most 9 digits
// for the first counter, 3 for the increment and 7 for the number of lines, so the counters stay
// far inside the unsigned 64-bit range.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "datafiles/array_partage_stream.h"

namespace transcription {
class classe_objet_transcripteur;
}

namespace pages::creer_fichier {

// ---------------------------------------------------------------------------------------------
// Series

// `valeur` in decimal, left-padded with "0" to `nb_chiffres_mini` characters; never cut.
QString texte_compteur(std::uint64_t valeur, std::int64_t nb_chiffres_mini);

// The page's properties that the preview keeps and the job builds its records from.
struct serie {
  QString chaine_gauche_initiale;
  QString chaine_droite_initiale;
  std::uint64_t valeur_variable_initiale = 0;
  std::uint64_t increment = 0;
  std::int64_t nb_lignes_a_creer = 0;
  std::int64_t nb_chiffres_mini = 0;
  // The counter of the record being built; after a preview, the last record's.
  std::uint64_t valeur_variable_a_coder = 0;

  // The value of the record whose counter is valeur_variable_a_coder.
  QString calcul_chaine_a_coder() const;
  // The counter of record n (from 1).
  std::uint64_t compteur(std::int64_t n) const;
};

// What the three value fields and the two number fields show, and the two previews.
struct saisies {
  QString gauche;
  QString variable;
  QString droite;
};
struct apercu {
  QString tout_premier;
  QString tout_dernier;
};
// The "saisie" update: the first value is the three texts joined (empty while the variable is
// empty); the last one, and the series' values, only while the increment and the number of lines
// are both other than 0 (the series keeps its previous values otherwise).
apercu maj_saisie(const saisies& s, serie& serie_page);

// ---------------------------------------------------------------------------------------------
// Checks before a creation

enum class champ_focus {
  aucun,
  tf_variable,
  tf_increment,
  tf_nb_lignes,
  tf_tout_premier,
  tf_tout_dernier
};

struct verdict_saisies {
  bool accepte = true;
  QString message;                         // shown with one "OK" button when refused
  champ_focus champ = champ_focus::aucun;  // the field given the focus
  // The selection set in that field, in the field's own characters (UTF-16 units); -1 for no
  // change of the selection.
  int debut_selection = -1;
  int longueur_selection = 0;
};

struct saisies_verifiees {
  QString texte_variable;
  QString texte_increment;
  std::uint64_t increment = 0;
  QString texte_nb_lignes;
  std::int64_t nb_lignes_a_creer = 0;
  QString tout_premier;
  QString tout_dernier;
};

// The checks in their order; the first that fails gives the verdict. `transcripteur` must be
// set up (see prepare_transcripteur): it test-transcribes the first and then the last value.
verdict_saisies verifie_saisies(const saisies_verifiees& s,
                                transcription::classe_objet_transcripteur& transcripteur);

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
// Texts of the job

QString titre_creation();  // "Création d'un fichier de données variables"
// The title and two line ends: the head of the questions about faulty records.
QString rapport_initie();
// "ère" for 1, "ème" otherwise.
QString suffixe_ordinal(std::int64_t n);
// The question about a value the transcriber refused, and about a field that needed quotes.
QString question_erreur_transcription(std::int64_t numero_ligne, const QString& erreur_courte);
QString question_erreur_guillemets(std::int64_t numero_ligne);
// The write-failure message (on its own: nothing of an earlier question stands in front).
QString message_erreur_ecriture();

// What the end of a job asks about the counter that follows the last record.
enum class variante_memorisation {
  sans_question,  // no error: the counter is kept, the report shown
  annulation,     // the job was stopped
  une_erreur,     // exactly one record in error
  plusieurs_erreurs,
};
variante_memorisation variante_question_memorisation(bool arrete, std::int64_t nb_generees,
                                                     std::int64_t nb_correctes);
// The report followed by the question, for the three variants that ask.
QString question_memorisation(const QString& rapport, const QString& compteur,
                              variante_memorisation v);

// The quit question: "Quorvine", the situation, "Souhaitez-vous le fermer en l'état et quitter
// Quorvine ?".
QString question_fermer_et_quitter(const QString& situation);
QString situation_creation();  // "Un fichier de données variables est en cours de création. "

// The counter to keep, when it does not fit in the first-value field (more than 9 digits): the
// message that says it was not kept.
inline constexpr int nb_maxi_chiffres_variable = 9;
QString message_compteur_trop_long(const QString& compteur);

// The note of the "Caractères acceptables" link: the symbology's description (its line ends made
// the platform's), then for Code 128 (8, 9, 10) the symbolic expressions it takes, for GS1-128
// (12) the paragraph on identifier-value pairs. `largeur` receives the note's width: 560 for 12,
// 660 for ISBN (20), 0 (the note's default) otherwise.
QString aide_expressions_symboliques(const QString& description, std::int64_t codage, int& largeur);

}  // namespace pages::creer_fichier
