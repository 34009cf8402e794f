// Stands in for the desktop: hands each beep, each address or path to open and each debugging
// report to the test's function for it. Without one, a beep does nothing, no browser or file
// manager opens and the report goes to standard error. Registers itself for its lifetime.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "settings/bureau.h"

namespace essais {

class bureau_factice : public bibliotheque::bureau {
 public:
  bureau_factice() { bibliotheque::port_bureau().definit(this); }
  ~bureau_factice() override { bibliotheque::port_bureau().definit(nullptr); }
  bureau_factice(const bureau_factice&) = delete;
  bureau_factice& operator=(const bureau_factice&) = delete;

  std::function<void()> sur_bip;
  std::function<void(const QUrl&)> sur_adresse;
  std::function<void(const QString&)> sur_chemin;
  std::function<void(const QString&)> sur_debug;

  void bip() override {
    if (sur_bip) sur_bip();
  }
  void ouvre_adresse(const QUrl& adresse) override {
    if (sur_adresse) sur_adresse(adresse);
  }
  void ouvre_chemin(const QString& chemin) override {
    if (sur_chemin) sur_chemin(chemin);
  }
  void affiche_debug(const QString& texte) override {
    if (sur_debug) {
      sur_debug(texte);
    } else {
      bibliotheque::bureau::affiche_debug(texte);
    }
  }
};

}  // namespace essais
