// The preview reading, run in the worker thread of the page's progress gauge: reads the data
// file's records as display rows and queues them for the interface thread, which moves them into
// the preview table at each tick of the gauge. It ends on the end of the file, a read error or a
// stop request, and says how (fin_de_lecture).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>

#include "pages/file/trans_fichier_logique.h"

namespace datafiles {
class ArrayInputStream;
class jauge_thread;
}  // namespace datafiles

namespace pages::trans_fichier {

// Records between the worker (which adds) and the interface thread (which takes them all, in
// file order, at each tick).
class file_previsu {
 public:
  void ajoute(QStringList enregistrement);
  QList<QStringList> prend_tout();
  bool vide() const;

 private:
  mutable std::mutex mutex_;
  std::deque<QStringList> enregistrements_;
};

// How a reading ended. `fin_demandee` is what the stop request recorded (0 cancelled,
// 1 shortened); it counts only when a stop was requested.
struct fin_lecture {
  enum_fin_previsu fin = fin_previsu_complete;
  bool quantite_restreinte = false;
  bool colonnes_connues = true;  // nb_colonnes_previsu is set
  enum_stade_fichier stade_suivant = stade_previsu_affichee;
};
// A read error wins over a stop request, which wins over the end of the file.
fin_lecture fin_de_lecture(bool erreur, bool arret_demande, enum_fin_previsu fin_demandee);

struct issue_previsu {
  fin_lecture fin;
  std::int64_t nb_colonnes_previsu = 1;
  // What the window says of the rows in which bytes not valid in the file's encoding were read;
  // empty when there were none.
  QString avertissement_codage;
};

// The reading (Run of the gauge). `fin_previsu` is written by the interface thread's stop
// requests; the worker reads it once, at the end. After a stop the worker waits `attente_ms`
// before it hands over, so that the records queued meanwhile reach the table.
void previsu_thread(datafiles::ArrayInputStream& lecture, datafiles::jauge_thread& jauge,
                    file_previsu& file, const std::atomic<int>& fin_previsu, issue_previsu& issue,
                    int attente_ms = 1000);

}  // namespace pages::trans_fichier
