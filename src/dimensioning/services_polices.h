// What the sizing and the output windows ask of the font management: whether a font is active,
// installing, uninstalling and saving one font, the install mode of this computer, and the three
// settings of the automatic font page. The program registers the font management's object
// (app/implementations.h) in port_services_polices(); until it does, the default answers "no font
// active", installs nothing and asks for nothing (the automatic page's "install nothing" and
// "uninstall nothing").
//
// Destinations: 3 the computer's fonts folder, 4 the user's, 5 and 6 the program's own folders;
// 8 means "install nothing". Origins: 3 and 4 silent installs (sizing before and after launch),
// 4 and 5 the output windows' install and uninstall, 6 an uninstall followed by an install.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "platform/port.h"

namespace dimensionnement {

inline constexpr std::int64_t statut_ne_pas_installer = 8;

class services_polices {
 public:
  virtual ~services_polices() = default;
  // The font of that name is among the fonts active on the system (letter case ignored).
  virtual bool police_active(const QString&) const { return false; }
  // Rebuilds the list of active fonts.
  virtual void maj_t_polices_actives() {}
  // These end with the "police" update when they run to their end; callers that wait for it
  // make sure it comes (see attente_police).
  virtual void installe_police(const QString&, std::int64_t, std::int64_t) {}
  virtual void desinstalle_police(const QString&, std::int64_t) {}
  // Asks for a folder and saves the font files there.
  virtual void enregistre_polices_en_fichiers(const QStringList&) {}
  // 0 not known yet, 1 no install possible, 2 user's folder only, 3 computer's only, 4 both.
  virtual std::int64_t mode_installation() const { return 0; }
  // The automatic font page's choices.
  virtual std::int64_t statut_lancement() const { return statut_ne_pas_installer; }
  virtual std::int64_t statut_fonctionnement_installer() const { return statut_ne_pas_installer; }
  virtual bool statut_fonctionnement_desinstaller() const { return false; }
};

// The registered object, or the do-nothing default (platform/port.h). Interface thread only.
platform::port<services_polices>& port_services_polices();

}  // namespace dimensionnement
