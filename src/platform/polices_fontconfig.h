// The system font environment on Linux: fontconfig lists the active families and their files,
// FreeType reads the family names of a file. Each listing and each refresh loads a private
// fontconfig configuration (from FONTCONFIG_FILE when set, else the system's) and drops it after,
// so the configuration that Qt itself holds is never replaced under its feet.
//
// Built into its own library (qv_polices_systeme), linked by the interface only.
#pragma once

#include "platform/environnement_polices.h"

namespace platform {

// The managed folders by default: /usr/local/share/fonts/Quorvine for the computer and
// $XDG_DATA_HOME/fonts/Quorvine for the user.
QString dossier_polices_programme_ordinateur();
QString dossier_polices_programme_utilisateur();

class environnement_fontconfig : public environnement_polices {
 public:
  // Empty folders take the defaults above.
  explicit environnement_fontconfig(QString dossier_ordinateur = {},
                                    QString dossier_utilisateur = {});

  QString dossier_ordinateur() const override { return ordinateur_; }
  QString dossier_utilisateur() const override { return utilisateur_; }
  bool disponible() override;
  std::vector<police_active> polices_actives() override;
  QStringList familles_du_fichier(const QString& fichier) override;
  void rafraichit(const QStringList& dossiers) override;

 private:
  QString ordinateur_;
  QString utilisateur_;
};

}  // namespace platform
