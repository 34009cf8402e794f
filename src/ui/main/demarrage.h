// The launch and the quit of the full interface: the main window shown with the about page as
// splash, the preferences read back, the start page chosen and shown once the splash has been up
// long enough, and the quit that asks the long-job pages, saves the preferences (or, with Alt and
// Ctrl held, deletes or keeps them) and ends the event loop. What this needs of the application
// object is reached through liaison_demarrage(), which the interface module fills in.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "settings/declaration_pages.h"
#include "settings/stade_lancement.h"

namespace ui {

class w_main;

struct liaison_application {
  std::function<bibliotheque::stade_de_lancement()> stade_lancement;
  std::function<void(bibliotheque::stade_de_lancement)> definit_stade_lancement;
  // The saved state given at launch, restored once the splash has ended.
  std::function<QString()> fi_lecture_lancement;
  std::function<void(const QString&)> definit_fi_lecture_lancement;
  // Hands a saved state to the server engine, which asks the user and restores it.
  std::function<void(const QString&)> traite_fichier_restauration;
  // The self-training window's box "do not show the welcome page at start" (unticked: the
  // welcome page is the start page).
  std::function<bool()> ne_pas_afficher_accueil;
};
liaison_application& liaison_demarrage();
// The launch stage; unset, none.
bibliotheque::stade_de_lancement stade_lancement();

// Asked by a page whose long job runs when the program is to quit: may the job's file be closed
// as it stands? Only "Fermer et quitter" consents; "Annuler", Escape or a question closed without
// a button keep the program working.
bool confirme_fermer_et_quitter(const QString& situation);

class demarrage : public QObject {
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
  void interrompt_tempo();

  // Activation of the program (the first activation of a run only counts it; the later ones
  // refresh the installed fonts and tell the pages "police") and its deactivation.
  void application_activee();
  void application_desactivee();
  // Rebuilds the list of installed fonts; the font management fills it in.
  std::function<void()> maj_polices_actives;

  // The operator's quit (close box, "Quitter", the server's quit request): the quit protocol.
  // While a font operation runs the quit waits for its end.
  void quitter_depuis_operateur();
  // The long-job pages, the symbology typed on page 0, the preferences. False: a page refused.
  bool accepte_quitter();

  // The page shown when the splash ends; none before a page was asked for.
  std::optional<numero_page> ecran_initial;
  QPointer<QTimer> timer_lancement;
  bool quitter_en_attente() const { return quitter_en_attente_; }
  // The quit protocol runs (a question or a message of it may be on screen).
  bool quitte_en_cours() const { return quitte_en_cours_; }

  // Replaceable by tests: the tick counter (1/60 s), the held modifier keys, the end of the run.
  std::function<std::int64_t()> ticks;
  std::function<Qt::KeyboardModifiers()> modificateurs;
  std::function<void()> termine_boucle;

  // The page shown at the end of the splash for a wanted page: the page itself when the program
  // has it, else the last tab page, else the first tab page it has, else the about page.
  static numero_page page_de_depart(std::optional<numero_page> voulue);

 private:
  demarrage();
  // The splash on screen: the steps begin. Its first exposure, or a short wait when the
  // platform never tells it.
  void attend_affichage_tempo(w_main& w);
  void planifie_etape();
  void etape_suivante();
  void lit_preferences(w_main& w);
  void verifie_version_et_attend(w_main& w);
  bool chargement_en_cours_ = false;
  bool etapes_lancees_ = false;
  bool preferences_lues_ = false;
  std::int64_t debut_tempo_ = 0;
  QPointer<w_main> w_chargement_;
  std::vector<std::function<void()>> apres_chargement_;
  bool quitter_en_attente_ = false;
  bool quitte_en_cours_ = false;
  bool premiere_activation_faite_ = false;
};

}  // namespace ui
