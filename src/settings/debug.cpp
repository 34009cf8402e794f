#include "settings/debug.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "settings/bibliotheque.h"
#include "settings/bureau.h"

namespace bibliotheque {

namespace {

#ifdef QUORVINE_DEVELOPPEMENT
std::atomic<bool> developpement{true};
#else
std::atomic<bool> developpement{false};
#endif

void affiche(const QString& texte) {
  port_bureau().get().affiche_debug(QStringLiteral("debug : ") + texte);
}

}  // namespace

void debug(const QString& texte, bool forcer) {
  if (!developpement.load() && !forcer) return;
  QCoreApplication* const application = QCoreApplication::instance();
  if (application == nullptr || QThread::currentThread() == application->thread()) {
    affiche(texte);
    return;
  }
  // Worker thread: the main thread shows the text; each report waits until its text is shown,
  // so two workers reporting at once never mix their texts, and the worker's text is not let go
  // while the main thread still reads it.
  auto pris = std::make_shared<std::atomic<bool>>(false);
  QMetaObject::invokeMethod(
      application,
      [texte, pris] {
        affiche(texte);
        pris->store(true);
      },
      Qt::QueuedConnection);
  // An empty text leaves nothing to take: the worker does not wait for the display.
  if (texte.isEmpty()) return;
  while (!pris->load()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

QString texte_erreur_operation_fichier(const QString& lieu) {
  return QStringLiteral(
             "Une erreur est survenue pendant une opération sur un fichier\u00A0!\n\n"
             "L'opération est annulée.") +
         fins_de_ligne(2) + QStringLiteral("debug dans le module «\u00A0") + lieu +
         QStringLiteral("\u00A0»");
}

void erreur_operation_fichier(const QString& lieu) {
  debug(texte_erreur_operation_fichier(lieu), false);
}

void definit_mode_developpement(bool actif) { developpement.store(actif); }

}  // namespace bibliotheque
