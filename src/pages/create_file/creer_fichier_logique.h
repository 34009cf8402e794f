// The logic of the data-file creation page, without widgets: the series of numbered values, the
// preview of its first and last values, the checks that run before a creation (in their order,
// with their messages and where the focus goes), and the texts the creation job shows (the
// questions about a faulty record, the offer to keep the next counter). What it shares with the
// file transcription page (the extra columns, the output option menus, the write-failure message)
// is in pages/file_pages/pages_fichiers_logique.h.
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

#include "pages/file_pages/pages_fichiers_logique.h"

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
// set up (see pages_fichiers::prepare_transcripteur): it test-transcribes the first and then the
// last value.
verdict_saisies verifie_saisies(const saisies_verifiees& s,
                                transcription::classe_objet_transcripteur& transcripteur);

// ---------------------------------------------------------------------------------------------
// Texts of the job

QString titre_creation();  // "Création d'un fichier de données variables"
// The title and two line ends: the head of the questions about faulty records.
QString rapport_initie();
// The question about a value the transcriber refused, and about a field that needed quotes.
QString question_erreur_transcription(std::int64_t numero_ligne, const QString& erreur_courte);
QString question_erreur_guillemets(std::int64_t numero_ligne);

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

QString situation_creation();  // "Un fichier de données variables est en cours de création. "

// The counter to keep, when it does not fit in the first-value field (more than 9 digits): the
// message that says it was not kept.
inline constexpr int nb_maxi_chiffres_variable = 9;
QString message_compteur_trop_long(const QString& compteur);

}  // namespace pages::creer_fichier
