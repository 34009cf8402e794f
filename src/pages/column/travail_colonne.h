// The job of the clipboard column page without its widgets: the state that the worker and the
// interface thread share, and the worker's steps (import, transcription, export) with the chain
// that runs them.
//
// Sharing: the arrays and the operation name are behind one mutex; the worker appends one whole
// row (its text to print, its mention, its error index) under the lock, and the interface thread
// copies what it shows under the same lock, so a row is never seen half written. The stage and
// the counters are atomics. The counts that the display steps publish (rows imported and shown,
// rows transcribed and shown) are written by the interface thread while the worker waits at the
// end of a step, and read by the worker at the start of the next one.
//
// The clipboard is never touched here: the page reads it on the interface thread before the job
// starts (texte_importe) and puts the composed export on it from the interface thread at the
// export's last tick (document_export).
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "pages/column/trans_colonne_logique.h"
#include "platform/port.h"

namespace datafiles {
class jauge_thread;
}
namespace transcription {
class classe_objet_transcripteur;
}

namespace pages::colonne {

class etat_colonne {
 public:
  // The arrays, each access under the lock.
  entier nb_a_coder() const;
  QString a_coder(entier i) const;
  QStringList a_coder_depuis(entier debut) const;
  void definit_a_coder(entier i, const QString& valeur);
  void ajoute_a_coder(const QString& valeur);
  entier nb_transcrites() const;
  // The rows transcribed from `debut` on: their texts and mentions.
  void transcrites_depuis(entier debut, QStringList& a_imprimer, QStringList& mentions) const;
  // One transcribed row appended whole.
  void ajoute_transcrite(const QString& a_imprimer, const QString& mention, bool erreur);
  std::vector<entier> indices_erreurs() const;
  entier nb_erreurs() const;
  // One row transcribed again (interface thread, no job running): its entries and the sorted
  // list of rows in error; true when the error display is to be refreshed.
  bool remplace_transcrite(entier i, const QString& a_imprimer, const QString& mention);
  void vide_tout();
  void vide_transcription();

  QString action() const;
  void definit_action(const QString& action);
  QString document_export() const;
  void definit_document_export(const QString& document);

  std::atomic<entier> stade{vide};
  std::atomic<entier> num_mention_souhaitee{0};
  std::atomic<entier> nb_importees_vierges{0};
  std::atomic<bool> import_restreint{false};
  std::atomic<entier> nb_transcrites_vierges{0};
  std::atomic<bool> transcription_restreinte{false};
  std::atomic<entier> nb_exportees_erreur{0};
  std::atomic<entier> nb_exportees_vierges{0};
  // Published by the display steps.
  std::atomic<entier> nb_importees_affichees{0};
  std::atomic<entier> nb_transcrites_affichees{0};
  std::atomic<entier> nb_exportees{0};

 private:
  mutable std::mutex verrou_;
  QStringList a_coder_;
  QStringList a_imprimer_;
  QStringList mentions_;
  std::vector<entier> indices_erreurs_;
  QString action_;
  QString document_export_;
};

// What the interface thread prepares before the job starts.
struct preparation {
  QString texte_importe;  // the clipboard's text, for the import chains
  fins_de_ligne fins = sans_objet;
  transcription::classe_objet_transcripteur* transcripteur = nullptr;
  entier format = format_texte;
  bool protection = false;
  QString police;
  entier corps = 0;
  bool rapport_final = false;
};

// The worker's steps; each ends with the gauge's final tick.
void importer_thread(etat_colonne& e, datafiles::jauge_thread& j, const preparation& p);
void transcrire_thread(etat_colonne& e, datafiles::jauge_thread& j, const preparation& p);
void exporter_thread(etat_colonne& e, datafiles::jauge_thread& j, const preparation& p);
// The whole chain that the operation names (the gauge's Run).
void execute_action(etat_colonne& e, datafiles::jauge_thread& j, const preparation& p);

// The export document of rows 0 to n - 1 (n: the rows transcribed and shown); `arret` ends it
// early, and `ligne_faite` follows each row. Counts the blank rows and the rows in error.
QString compose_export(etat_colonne& e, const preparation& p, entier n,
                       const std::function<bool()>& arret,
                       const std::function<void(entier faites)>& ligne_faite);

// Told by the worker, on its thread, after each row it has read, transcribed or exported, with
// the stage and the number of rows done, through its port (platform/port.h): nothing is
// registered in the program; tests stop or hold a job at a chosen row.
class suivi_lignes {
 public:
  virtual ~suivi_lignes() = default;
  virtual void apres_chaque_ligne(entier /*stade*/, entier /*faites*/) {}
};
platform::port<suivi_lignes>& port_suivi_lignes();

// The counters of the report as the chain left them.
compteurs_rapport compteurs_de(const etat_colonne& e);

}  // namespace pages::colonne
