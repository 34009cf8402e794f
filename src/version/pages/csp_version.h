// The version page, tab 11 of the main window: the running version beside the latest one that
// the maker's web service announces, what an update means, and links to the version history and
// the download page. The check itself is version::verification_version; the page holds one, fed
// by the wait window's fetch, and shows its result each time the tab is shown.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cstdint>
#include "platform/port.h"
#include "settings/stade_lancement.h"
#include "ui/controls/label_lien.h"
#include "ui/main/classe_page.h"
#include "ui/main/interfaces_pages.h"
#include "version/verification_version.h"

namespace version::pages {

// What the page needs of the launch, through its port (platform/port.h), which the interface
// module registers (interface/lancement_interface.cpp). Unregistered, the launch counts as not
// ended (no stage, the page checks nothing) and as ending on no particular page.
class liaison_lancement_version {
 public:
  virtual ~liaison_lancement_version() = default;
  virtual bibliotheque::stade_de_lancement stade_lancement() const {
    return bibliotheque::stade_de_lancement::aucun;
  }
  virtual std::int64_t ecran_initial() const { return 0; }
};
platform::port<liaison_lancement_version>& port_liaison_lancement_version();

class csp_version : public ui::classe_page, public ui::interface_version {
  Q_OBJECT
 public:
  explicit csp_version(QWidget* parent = nullptr);

  // The tab is shown: once the launch has ended, shows what is known and, when the published
  // version is unknown, checks from the event loop (with the wait window) and shows the result
  // when the check ends.
  void montrer() override;
  // The "tell once" box and the version seen last, in the preferences only.
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens) override;
  // The launch's silent check (interface::demarrage asks it once the preferences have been read),
  // and whether the user is then to be told of a newer version.
  void acquiert_version_web() override;
  bool prevenir_version_web() const override { return verification.prevenir_version_web; }

  version::verification_version verification;

  QLabel* label_titre = nullptr;
  QLabel* label_version_executee = nullptr;
  QLineEdit* tf_version_executee = nullptr;
  ui::label_lien* lien_historique = nullptr;
  QLabel* label_version_dispo = nullptr;
  QLineEdit* tf_version_disponible = nullptr;
  ui::label_lien* lien_les_avantages = nullptr;
  QLabel* label_message_disponible = nullptr;
  ui::label_lien* lien_telecharger = nullptr;
  QCheckBox* cb_prevenir_une_fois = nullptr;

 protected:
  void init_formation_page(QString& message, QString& url) override;
  void init_formation_controles() override;

 private:
  void affiche();
};

}  // namespace version::pages
