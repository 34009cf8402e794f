// The creation job, run in the worker thread of the page's progress gauge: builds each record of
// the series, transcribes its value, writes it, asks the user about faulty records when asked
// to, and ends with the report and, on request, the offer to keep the next counter.
//
// Everything the job reads is copied into its plan on the interface thread before it starts;
// it touches no widget. It talks to the user only through the gauge's questions.
//
// The result file is written under a temporary name in the chosen folder and takes the chosen
// name when it is closed: a job that fails to write leaves nothing under that name (an earlier
// file of that name stays as it was). A job stopped by the user, by an answer or by a quit keeps
// what it has written: every record generated up to the stop, the one being processed included,
// under the chosen name.
#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>

#include "datafiles/array_partage_stream.h"
#include "pages/create_file/creer_fichier_logique.h"

namespace datafiles {
class jauge_thread;
}
namespace transcription {
class classe_objet_transcripteur;
}

namespace pages::creer_fichier {

struct plan_creation {
  serie valeurs;  // valeur_variable_a_coder is reset to the first counter by the job
  pages_fichiers::colonnes_ajoutees colonnes;
  QList<datafiles::ArrayPartageStream::type_mot> types;
  QString fichier;
  QString codage;
  std::int64_t delimiteur = 9;
  QString fin_ligne = QStringLiteral("\r\n");
  std::int64_t guillemets = 0;
  bool arret_sur_erreur = false;
  bool memoriser_derniere_valeur = false;
};

struct issue_creation {
  std::int64_t nb_generees = 0;
  std::int64_t nb_correctes = 0;
  std::int64_t nb_erreurs_transcription = 0;
  std::int64_t nb_erreurs_guillemets = 0;
  bool arrete = false;
  bool erreur_ecriture = false;
  // The counter to put into the first-value field; empty when none is kept.
  QString valeur_variable_finale;
  // The counter that follows the last record generated.
  std::uint64_t compteur_suivant = 0;
};

// The records, the closing of the file and the end-of-job messages (Run of the gauge). `plan`
// and `transcripteur` belong to the caller and stay unchanged while the job runs.
void creer_thread(const plan_creation& plan,
                  transcription::classe_objet_transcripteur& transcripteur,
                  datafiles::jauge_thread& jauge, issue_creation& issue);

}  // namespace pages::creer_fichier
