// The launch and the quit of the full interface: the main window shown with the about page as
// splash, the preferences read back, the start page chosen and shown once the splash has been up
// long enough, and the quit that asks the long-job pages, saves the preferences (or, with Alt and
// Ctrl held, deletes or keeps them) and ends the event loop. What this needs of the application
// object is reached through its port (ui::port_liaison_application, ui/main/lancement.h), which
// the interface module registers; the kit's windows and pages reach the launch through its own
// port there (ui::port_liaison_lancement), which the one instance registers as it is made.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/port.h"
#include "settings/declaration_pages.h"
#include "settings/stade_lancement.h"
#include "ui/main/lancement.h"

namespace ui {
class w_main;
}  // namespace ui

namespace interface {

// The clock and the keyboard that the launch and the quit read, through their port; the default
// is the real ones, which tests replace.
class environnement_demarrage {
 public:
  virtual ~environnement_demarrage() = default;
  // Ticks of 1/60 s since the first call.
  virtual std::int64_t ticks() const;
  // The modifier keys held now.
  virtual Qt::KeyboardModifiers modificateurs() const;
};
platform::port<environnement_demarrage>& port_environnement_demarrage();

class demarrage : public QObject, public ui::liaison_lancement {
  Q_OBJECT
 public:
  static demarrage& instance();

  // Shows the main window on its splash, reads the preferences and chooses the start page;
  // the splash ends when it has been up 90 ticks (1.5 s), or at once when that time is over.
  // Only the splash is built and shown here: once it is on screen the event loop runs the rest
  // in steps (the other pages one by one, the preferences, the version check, the splash's
  // timer), so that the splash is painted first and stays painted.
  void lancement_toutes_fonctions_en_tempo_apropos();
  // True from the splash's show until the last of those steps has run.
  bool chargement_en_cours() const { return chargement_en_cours_; }
  // Runs `f` once the steps have run (at once when none is left to run).
  void apres_chargement(std::function<void()> f);
  // Ends the splash: the full interface has started, the start page, then the saved state given at
  // launch.
  void lancement_termine_toutes_fonctions();
  // The about page pressed during the splash ends it at once.
  void interrompt_tempo() override;

  // Activation of the program (the first activation of a run only counts it; the later ones
  // refresh the installed fonts and tell the pages "police") and its deactivation.
  void application_activee();
  void application_desactivee();
  // The operator's quit (close box, "Quitter", the server's quit request): the quit protocol.
  // While a font operation runs the quit waits for its end.
  void quitter_depuis_operateur() override;
  // The long-job pages, the symbology typed on page 0, the preferences. False: a page refused.
  bool accepte_quitter();

  // The page shown when the splash ends; none before a page was asked for.
  std::optional<ui::numero_page> ecran_initial;
  QPointer<QTimer> timer_lancement;
  bool quitter_en_attente() const override { return quitter_en_attente_; }
  // The quit protocol runs (a question or a message of it may be on screen).
  bool quitte_en_cours() const { return quitte_en_cours_; }

  // The page shown at the end of the splash for a wanted page: the page itself when the program
  // has it, else the last tab page, else the first tab page it has, else the about page.
  static ui::numero_page page_de_depart(std::optional<ui::numero_page> voulue);

 private:
  demarrage();
  // The splash on screen: the steps begin. Its first exposure, or a short wait when the
  // platform never tells it.
  void attend_affichage_tempo(ui::w_main& w);
  void planifie_etape();
  void etape_suivante();
  void lit_preferences(ui::w_main& w);
  void verifie_version_et_attend(ui::w_main& w);
  bool chargement_en_cours_ = false;
  bool etapes_lancees_ = false;
  bool preferences_lues_ = false;
  std::int64_t debut_tempo_ = 0;
  QPointer<ui::w_main> w_chargement_;
  std::vector<std::function<void()>> apres_chargement_;
  bool quitter_en_attente_ = false;
  bool quitte_en_cours_ = false;
  bool premiere_activation_faite_ = false;
};

}  // namespace interface
