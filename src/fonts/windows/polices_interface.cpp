#include "fonts/windows/polices_interface.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <memory>

#include "fonts/pages/csp_polices_manu.h"
#include "fonts/windows/w_polices.h"
#include "platform/polices_fontconfig.h"
#include "settings/bureau.h"
#include "ui/main/w_main.h"
#include "ui/windows/dialogues_fichiers.h"
#include "ui/windows/etat_application.h"

namespace fonts::fenetres {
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
}

namespace {

// The manual font page of the main window, when both exist.
pages::csp_polices_manu* page_polices_manu() {
  return ui::acces::page_existante<pages::csp_polices_manu>(ui::numero_page::polices_manu);
}

class liaisons_fenetres : public liaisons_polices {
 public:
  // The pages that show fonts refresh their statuses; a main window that does not exist yet has
  // no page to tell.
  void maj_depuis(parametres::motif_maj motif) override {
    if (ui::w_main* w = ui::acces::w_main_existante()) w->maj_depuis(motif);
  }
  // Only the manual page's jobs ask for these, and only the progress window's uninstall for the
  // window's bar.
  void avance_page_manuelle() override {
    if (pages::csp_polices_manu* p = page_polices_manu()) p->avance();
  }
  void activer_interface(int nombre) override {
    if (pages::csp_polices_manu* p = page_polices_manu()) p->activer_interface(nombre);
  }
  void avance_fenetre_polices() override { acces::w_polices_fenetre().avance(); }
  QString choisit_dossier_export() override { return fonts::fenetres::choisit_dossier_export(); }
  void ouvre_dossier(const QString& dossier) override {
    bibliotheque::port_bureau().get().ouvre_chemin(dossier);
  }
  void base_programme(const QStringList& ajoutes, const QStringList& retires) override {
    maj_base_polices_qt(ajoutes, retires);
  }
};

}  // namespace

liaisons_polices& liaisons_polices_fenetres() {
  static liaisons_fenetres liaisons;
  return liaisons;
}

QString choisit_dossier_export() {
  // The window in front asks (the output window's question, a font page): the dialog goes over
  // it, without creating a main window that the server-alone run does not show.
  return ui::get_save_folder(
      ui::fenetre_servie(nullptr, ui::acces::etat_application().w_affichee),
      QStringLiteral("courant"), QStringLiteral("Choisir ce répertoire"),
      QStringLiteral("Choisissez un répertoire pour le ou les fichiers de police à "
                     "enregistrer\u00A0!"),
      QString());
}

}  // namespace fonts::fenetres
