// The logic of the file transcription page, without widgets: the stages of the page, the column
// plan of the result file, the name proposed for it, the refusal of a result file that is the
// data file, the building of one result record, the outcomes of the records and their counters,
// and every text the page and its job show.
//
// Column indexes count from 0; the user types column numbers from 1.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string_view>

#include "datafiles/array_partage_stream.h"
#include "datafiles/enregistrement.h"
#include "pages/file_pages/pages_fichiers_logique.h"
#include "settings/chronometre.h"

namespace pages::trans_fichier {

// ---------------------------------------------------------------------------------------------
// Stages

enum enum_stade_fichier : int {
  stade_repos = 0,
  stade_previsu_lecture = 1,
  stade_previsu_lue = 2,
  stade_previsu_affichee = 3,
  stade_transcription = 4,
  stade_transcription_finie = 5,
};

enum enum_fin_previsu : int {
  fin_previsu_annulee = 0,
  fin_previsu_ecourtee = 1,
  fin_previsu_erreur = 2,
  fin_previsu_complete = 3,
};

// Whether a quit request asks the user first in that stage (a job is reading or writing).
bool quitter_demande_confirmation(enum_stade_fichier stade);

// ---------------------------------------------------------------------------------------------
// Column plan

// What the checks read from the page.
struct saisies_plan {
  std::int64_t delimiteur_origine = 0;  // character code; 0: one column
  QString numero_colonne;               // the column field's text (digits only)
  bool ajout_colonne = true;            // "ajouter une colonne" (else "remplacer la colonne")
  pages::pages_fichiers::demandes_colonnes demandes;
  pages::pages_fichiers::details_disponibles offert;
  std::int64_t type_mots_symbologie = datafiles::ArrayPartageStream::simple;
};

struct plan_colonnes {
  std::int64_t index_colonne_a_coder = 0;
  bool ajout_colonne = true;
  std::int64_t index_colonne_codee = 1;
  std::int64_t index_colonne_checksum = -1;
  std::int64_t index_colonne_reel = -1;
  std::int64_t index_colonne_legende = -1;
  std::int64_t colonnes_a_ajouter = 0;  // 0, 1, 2, 3, 12, 13, 23 or 123
  std::int64_t type_mots_symbologie = datafiles::ArrayPartageStream::simple;
};

struct verdict_plan {
  bool accepte = false;
  QString message;  // shown with "OK" when refused
  plan_colonnes plan;
};

// The checks before a job and the plan they give: the coded column, the column that receives
// the transcription, then each extra column both requested and offered, next to one another.
verdict_plan verifie_prepare_saisies(const saisies_plan& s);

// ---------------------------------------------------------------------------------------------
// Files

// The name proposed for the result file, without extension: the data file's name without what
// follows its last ".", then "_result" (the save dialog adds the extension).
QString nom_resultat_propose(const QString& nom_fichier_donnees);

// ---------------------------------------------------------------------------------------------
// One record

// What the transcriber gave for a record's value: views of texts that outlive the record's
// building.
struct resultat_valeur {
  bool ok = false;
  std::u32string_view resultat;  // the font string, or the short error text
  std::u32string_view checksum;
  std::u32string_view reelle;
  std::u32string_view legende;
};

// Makes the kinds array exactly as long as a record of `nb_mots` fields: a missing kind is one
// the writer examines, extra ones are dropped.
void ajuste_types(std::size_t nb_mots, QList<datafiles::ArrayPartageStream::type_mot>& types);

// Puts the transcription and the extra columns into the record (in place), as the plan says:
// added after the coded column or replacing it, each extra column at its own index. The record
// reaches the coded column. A refused value gets empty extra columns.
void construit_enregistrement(datafiles::enregistrement& mots,
                              QList<datafiles::ArrayPartageStream::type_mot>& types,
                              const plan_colonnes& plan, const resultat_valeur& r);

// ---------------------------------------------------------------------------------------------
// Outcomes and counters

enum issue_ligne : int {
  ligne_correcte = 0,
  ligne_erreur_transcription = 1,
  ligne_erreur_guillemets = 2,
  ligne_vierge = 3,
  ligne_colonnes_insuffisantes = 4,
};

struct compteurs {
  std::int64_t nb_lignes = 0;
  std::int64_t nb_correctes = 0;
  std::int64_t nb_erreurs_transcription = 0;
  std::int64_t nb_erreurs_guillemets = 0;
  std::int64_t nb_vierges = 0;
  std::int64_t nb_colonnes_insuffisantes = 0;
  // Lines, whatever their outcome, in which bytes that are not valid in the data file's
  // encoding were read (and replaced by U+FFFD).
  std::int64_t nb_lignes_octets_invalides = 0;
  void compte(issue_ligne issue) {
    switch (issue) {
      case ligne_correcte: ++nb_correctes; break;
      case ligne_erreur_transcription: ++nb_erreurs_transcription; break;
      case ligne_erreur_guillemets: ++nb_erreurs_guillemets; break;
      case ligne_vierge: ++nb_vierges; break;
      case ligne_colonnes_insuffisantes: ++nb_colonnes_insuffisantes; break;
    }
  }
};

// ---------------------------------------------------------------------------------------------
// Texts

QString titre_transcription();  // "Transcription d'un fichier de données variables"
QString rapport_initie();       // the title and two line ends
// "er" for 1, "ème" otherwise (a column), and "ère" / "ème" (a line).
QString suffixe_enregistrement(std::int64_t n);
// The question about a refused value: the heading, the error text, a line end, and where.
QString question_erreur_transcription(const QString& erreur_courte, std::int64_t numero_colonne,
                                      std::int64_t numero_ligne);
// The question about a field that needed quotes.
QString question_erreur_guillemets(std::int64_t position, std::int64_t numero_ligne);
QString message_erreur_lecture();
QString message_erreur_ecriture();
// The end-of-job report (or the heading and the error text); lines with invalid bytes add
// message_octets_invalides for `codage_donnees`, the data file's encoding.
QString rapport_fin(const QString& erreur, const bibliotheque::chronometre& chrono,
                    const compteurs& c, bool quantite_restreinte, const QString& codage_donnees);
// Bytes not valid in `codage` were read in `nb_lignes` lines of the data file (at least one).
QString message_octets_invalides(const QString& codage, std::int64_t nb_lignes);

QString message_colonne_absente();
QString message_colonne_zero();
QString message_codage_corrige();
QString message_resultat_est_donnees();
QString invite_fichier_donnees();   // "Choisissez un fichier de données à transcrire !"
QString situation_transcription();  // the quit question's situation

}  // namespace pages::trans_fichier
