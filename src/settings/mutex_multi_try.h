// A named lock shared by every process of the user that a caller tries a bounded number of times,
// sleeping between tries, instead of blocking. The server error log is guarded this way under the
// name "Mutex_serveur_depot_erreur". The lock's file lives in the folder of the files it guards
// (platform/verrou_nomme.h): by default the program's folder of the user's application data,
// where the error log is kept.
#pragma once

#include <QString>

#include <memory>

#include "platform/verrou_nomme.h"

namespace bibliotheque {

class mutex_multi_try {
 public:
  // `dossier`: the folder of the guarded files, where the lock's file is kept; empty for the
  // program's folder of the user's application data (created when missing).
  explicit mutex_multi_try(const QString& nom, const QString& dossier = QString());
  virtual ~mutex_multi_try() = default;
  mutex_multi_try(const mutex_multi_try&) = delete;
  mutex_multi_try& operator=(const mutex_multi_try&) = delete;

  // Up to n tries; after the i-th failed try it sleeps i ms, so n failed tries take about
  // n(n+1)/2 ms. True when the lock was taken. n <= 0 returns false at once.
  virtual bool TryEnterProgressif(int n);
  // Up to n tries with a pause of `pause_ms` after each failed one.
  virtual bool TryEnterConstant(int n, int pause_ms);
  // Releases the lock taken by the last successful try; does nothing before any try.
  virtual void Leave();

 private:
  template <typename Pause>
  bool essaie_plusieurs_fois(int n, Pause pause);

  QString nom_interne_;
  QString dossier_;
  std::unique_ptr<platform::verrou_nomme> mutex_interne_;
};

}  // namespace bibliotheque
