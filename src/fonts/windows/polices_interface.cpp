#include "fonts/windows/polices_interface.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <memory>

#include <QDesktopServices>
#include <QUrl>

#include "platform/polices_fontconfig.h"
#include "ui/main/w_main.h"
#include "ui/windows/dialogues_fichiers.h"
#include "ui/windows/etat_application.h"

namespace fonts {
namespace {

// The application fonts added from the managed folders, by file.
QHash<QString, int>& ajoutees() {
  static QHash<QString, int> polices;
  return polices;
}

}  // namespace

void maj_base_polices_qt(const QStringList& ajoutes, const QStringList& retires) {
  for (const QString& fichier : retires) {
    const auto i = ajoutees().find(fichier);
    if (i == ajoutees().end()) continue;
    QFontDatabase::removeApplicationFont(i.value());
    ajoutees().erase(i);
  }
  const QStringList connues = QFontDatabase::families();
  for (const QString& fichier : ajoutes) {
    if (ajoutees().contains(fichier)) continue;
    const QString famille = QFileInfo(fichier).completeBaseName();
    if (connues.contains(famille)) continue;
    const int id = QFontDatabase::addApplicationFont(fichier);
    if (id >= 0) ajoutees().insert(fichier, id);
  }
}

void prepare_polices_interface(polices_fonctions& module) {
  if (!module.environnement())
    module.definit_environnement(std::make_shared<platform::environnement_fontconfig>());
  liaisons_polices& l = module.liaisons;
  // What a caller has given already stays (the pages give their own progress bars).
  if (!l.base_programme) l.base_programme = maj_base_polices_qt;
  if (!l.choisit_dossier_export) l.choisit_dossier_export = choisit_dossier_export;
  if (!l.ouvre_dossier) {
    l.ouvre_dossier = [](const QString& dossier) {
      QDesktopServices::openUrl(QUrl::fromLocalFile(dossier));
    };
  }
  if (!l.maj_depuis) {
    // The pages that show fonts refresh their statuses; a main window that does not exist yet
    // has no page to tell.
    l.maj_depuis = [](const QString& motif) {
      if (ui::w_main* w = ui::acces::w_main_existante()) w->maj_depuis(motif);
    };
  }
}

QString choisit_dossier_export() {
  QWidget* parent = ui::App().w_main ? ui::App().w_main() : nullptr;
  return bibliotheque::get_save_folder(
      parent, QStringLiteral("courant"), QStringLiteral("Choisir ce répertoire"),
      QStringLiteral("Choisissez un répertoire pour le ou les fichiers de police à "
                     "enregistrer !"),
      QString());
}

}  // namespace fonts
