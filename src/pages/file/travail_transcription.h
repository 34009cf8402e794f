// The file transcription job, run in the worker thread of the page's progress gauge: reads the
// data file record by record, transcribes the chosen column of each, writes each record,
// enriched, to the result file, asks the user about faulty records when asked to, and ends with
// the report.
//
// The page opens the reader on the interface thread (it corrects its encoding choice from the
// reader) and hands it over; the job creates the writer only once the reader has opened, so a
// data file that cannot be read never creates or replaces a result file. A result path that is
// the data file (by device and inode) is refused before anything is written.
//
// The result file is written under a temporary name and takes its name when it is closed: a
// job that fails to write leaves an earlier file of that name as it was. A job stopped by the
// user, by an answer or by a quit keeps what it has written and reports it.
#pragma once

#include <QString>

#include <cstdint>

#include "pages/file/trans_fichier_logique.h"

namespace datafiles {
class ArrayInputStream;
class jauge_thread;
}  // namespace datafiles
namespace transcription {
class classe_objet_transcripteur;
}

namespace pages::trans_fichier {

struct plan_transcription {
  plan_colonnes colonnes;
  QString fichier_donnees;  // to refuse a result that is the data file
  QString fichier;          // the result file
  QString codage;
  std::int64_t delimiteur = 9;
  QString fin_ligne = QStringLiteral("\r\n");
  std::int64_t guillemets = 0;
  bool arret_sur_erreur = false;
  bool init_erreur_si_vierge = false;
};

struct issue_transcription {
  compteurs nombres;
  bool abandon_operateur = false;
  bool quantite_restreinte = false;
  QString erreur;   // the read or write error text; empty when none
  QString rapport;  // the report shown at the end
};

// The job (Run of the gauge). The gauge's `maximum` is the number of records to read
// (sans_decompte: all). `quantite_restreinte` says the job covers part of the file from the
// start (a partial transcription after a preview). `plan`, `lecture` and `transcripteur`
// belong to the caller.
void transcription_thread(const plan_transcription& plan, datafiles::ArrayInputStream& lecture,
                          transcription::classe_objet_transcripteur& transcripteur,
                          datafiles::jauge_thread& jauge, bool quantite_restreinte,
                          issue_transcription& issue);

}  // namespace pages::trans_fichier
