// The full operator interface and the server windows, as the application object sees them. The
// interface module implements it when it runs the program with its windows, and the program
// registers it (app/implementations.h); in the program's own (headless) runs there is none: the
// launches that would show a window run the polling server alone, and what a window would show
// goes to standard error.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/port.h"
#include "server/etat_serveur.h"

namespace app {

class interface_operateur {
 public:
  virtual ~interface_operateur() = default;

  // Shows the main window with the about page as splash, reads the preferences back and arms
  // the end of the splash (main thread).
  virtual void lancement_toutes_fonctions_en_tempo_apropos() = 0;
  // The operator's quit request: the quit protocol of the interface (main thread).
  virtual void quitter_depuis_operateur() = 0;
  // The quit protocol is under way (it may wait on a window it shows).
  virtual bool quitte_en_cours() const { return false; }
  // The main window is on show (not minimised).
  virtual bool fenetre_affichee() const = 0;
  // Brings the main window to the front.
  virtual void bascule_interface() = 0;
  // Reads a saved state file and applies it to the whole interface.
  virtual void restaure_etat(const QString& chemin) = 0;
  // The server-settings warning over the main window, for a launch whose command line carried
  // arguments while the server settings could not be imported.
  virtual void avertissement(const QString& titre, const QString& message) = 0;

  // The server windows of the launch forms (main thread, the widget application made).
  // The received command line (the whole line and the parameters drawn from it), modal; true
  // when the operator chose to quit (or a quit request came while it was shown).
  virtual bool montre_ligne_commande(const QString& ligne, const QStringList& parametres) = 0;
  // The launch choice, modal; the launch mode it left (5 or 2; 3 when closed otherwise; 0 when
  // a quit request came while it was shown: the run ends).
  virtual serveur::mode_lancement montre_choix_lancement() = 0;
  // The server-alone window, minimised at once unless a saved state waits to be restored.
  virtual void montre_serveur_seul(bool etat_a_restaurer) = 0;
  // The start-up report of the program's relaunch, in the error windows, which quit the program
  // when they close.
  virtual void montre_rapport_relance(const QString& rapport) = 0;
};

// A headless run's: no window. The application object asks the port whether an interface is
// registered before it calls one, so these are never reached in practice.
class sans_interface_operateur : public interface_operateur {
 public:
  void lancement_toutes_fonctions_en_tempo_apropos() override {}
  void quitter_depuis_operateur() override {}
  bool fenetre_affichee() const override { return false; }
  void bascule_interface() override {}
  void restaure_etat(const QString&) override {}
  void avertissement(const QString&, const QString&) override {}
  bool montre_ligne_commande(const QString&, const QStringList&) override { return false; }
  serveur::mode_lancement montre_choix_lancement() override {
    return serveur::mode_lancement::aucun;
  }
  void montre_serveur_seul(bool) override {}
  void montre_rapport_relance(const QString&) override {}
};

// The registered interface (platform/port.h); none in a headless run (enregistre() is false).
// It is registered before the polling thread starts and withdrawn once it has stopped.
platform::port<interface_operateur, sans_interface_operateur>& port_interface_operateur();

}  // namespace app
