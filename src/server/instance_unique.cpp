#include "server/instance_unique.h"

#include <memory>
#include <mutex>

#include <QDir>
#include <QFileInfo>

#include "platform/dossiers.h"
#include "platform/fichiers.h"
#include "platform/verrou_nomme.h"
#include "server/etat_serveur.h"

namespace serveur {

namespace {
std::mutex garde;
std::unique_ptr<platform::verrou_nomme> tenu;  // the lock this process holds, if any
}  // namespace

QString nom_mutex_instance_unique() { return QStringLiteral("fr.quorvine.quorvine_6_0.tmp"); }

QString dossier_mutex_instance_unique() {
  const QString documents = platform::dossier_documents();
  // A documents folder that does not exist yet is made the usual way, as the server does.
  if (!documents.isEmpty() && !QFileInfo(documents).isDir()) QDir().mkpath(documents);
  return documents;
}

bool instance_unique_mutex(mode_mutex mode) {
  std::lock_guard<std::mutex> verrou(garde);
  switch (mode) {
    case mode_mutex::prend: {
      if (tenu) return true;
      auto essai = std::make_unique<platform::verrou_nomme>(nom_mutex_instance_unique(),
                                                            dossier_mutex_instance_unique());
      if (!essai->essaie()) return false;
      tenu = std::move(essai);
      // A message written from now on never bears an earlier time.
      etat().serveur_debut_instance_ns = platform::maintenant_horloge_fichiers_ns();
      return true;
    }
    case mode_mutex::teste: {
      if (tenu) return false;
      platform::verrou_nomme essai(nom_mutex_instance_unique(), dossier_mutex_instance_unique());
      if (!essai.essaie()) return true;
      essai.libere();
      return false;
    }
    case mode_mutex::libere: tenu.reset(); return true;
    default: return false;
  }
}

}  // namespace serveur
