// The self-training window ("Autoformation"): a small floating window beside the main window
// that shows the current step of the page shown there (its message, a link to more reading, two
// arrows to the previous and next step) and a menu that leads to every main page. The mode is on
// while the window is shown (or hidden only because the main window is minimised); its close box
// leaves the mode and hides the window, which lives as long as the program.
//
// One instance, reached through acces::w_formation() and created hidden on first use.
// lie_formation() hands it to the main window, the pages and the secondary windows.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>

#include <cstdint>
#include <optional>

#include "settings/declaration_pages.h"
#include "ui/controls/fleches.h"
#include "ui/controls/label_centre.h"
#include "ui/controls/label_lien.h"

namespace ui::formation {

class w_formation : public QWidget {
  Q_OBJECT
 public:
  explicit w_formation(QWidget* parent = nullptr);

  // What the page shown wrote for its current step.
  QString message;
  QString url_savoir_plus;
  int fleches = 0;
  // The guard that makes the menu's change handler ignore a selection made by maj_popup.
  bool popup_changed_interne = false;
  // Placed once beside the main window in this run.
  bool positionnee = false;
  // Hidden because the main window was minimised while it was shown (the Qt property
  // "minimisee", which the main window writes).
  bool minimisee() const;

  // The window's height, from its design's down to the lowest that still shows its question,
  // menu, arrows and box and four lines of its guide, whose text then scrolls: its controls
  // under the guide rise with the window's bottom edge.
  void definit_hauteur(int hauteur);

  // Enters the mode (or brings the window forward and refreshes it).
  void montrer();
  // Leaves the mode: every page back to its first step, the window hidden.
  void cacher();
  // After a page switch: 0 nothing, 1 selects the page's menu row too, other values the step
  // only. Nothing while the window is hidden.
  void maj(int stade);
  // Passes a step move to the main window ("+", "-", "=", "" every page to its first step).
  void maj_w_main(const QString& sens);
  // Shows message, url_savoir_plus and fleches.
  void maj_autres();

  // The menu's row builders; `compteur` is the index of the row just appended.
  void ajout_separateur_menu(QComboBox& menu, int& compteur);
  void ajout_ligne_menu(QComboBox& menu, int& compteur, const QString& texte,
                        std::optional<numero_page> page);
  // A row chosen in the menu (or selected by the program, which the guard ignores).
  void popup_formation_Change();
  // The start-up box changed: the welcome page's copy follows.
  void cb_ne_pas_afficher_au_demarrage_Action();
  void label_lien_savoir_plus_Action();

  label_lien* label_lien_savoir_plus() const { return label_lien_savoir_plus_; }
  fleche_droite* bt_plus() const { return bt_plus_; }
  label_centre* label_message() const { return label_message_; }
  // The message's area: the message label alone when its text fits, scrolled otherwise.
  QScrollArea* zone_message() const { return zone_message_; }
  fleche_gauche* bt_moins() const { return bt_moins_; }
  QComboBox* popup_formation() const { return popup_formation_; }
  QCheckBox* cb_ne_pas_afficher_au_demarrage() const { return cb_ne_pas_afficher_au_demarrage_; }

 signals:
  // Raised first thing when the mode is left (the welcome page turns to its expert stage).
  void avant_cacher();
  // The start-up box's tick changed here.
  void ne_pas_afficher_change(bool coche);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void maj_popup();
  void place();
  // Fits the message's area and label to the text: the design's area when the text fits in it;
  // otherwise the label as tall as the text, from the area's top, the area reaching down to the
  // arrows while the link is hidden, and scrolling (back to the top) if the text is taller still.
  void ajuste_zone_message();
  // The message's area of the design, made lower with the window.
  QRect cadre_message() const;

  label_lien* label_lien_savoir_plus_ = nullptr;
  fleche_droite* bt_plus_ = nullptr;
  label_centre* label_message_ = nullptr;
  QScrollArea* zone_message_ = nullptr;
  fleche_gauche* bt_moins_ = nullptr;
  QLabel* label_question_ = nullptr;
  QComboBox* popup_formation_ = nullptr;
  QCheckBox* cb_ne_pas_afficher_au_demarrage_ = nullptr;

  // Re-entry guards: a handler that runs again from inside itself (an event pump or a timer
  // while it works) does not start over; a page-switch update asked meanwhile runs once the
  // running one has ended.
  bool dans_montrer_ = false;
  bool dans_cacher_ = false;
  bool dans_maj_ = false;
  int maj_en_attente_ = 0;
};

// Hands the window to the main window's hooks, the pages' self-training, the secondary windows
// and the start-up (which reads the start-up box). Safe to call more than once.
void lie_formation();

}  // namespace ui::formation

namespace ui::acces {
// The self-training window, created hidden on first use; it lives until the application ends.
ui::formation::w_formation& w_formation();
ui::formation::w_formation* w_formation_existante();
}  // namespace ui::acces
