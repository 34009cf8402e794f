// The transcription details window: the check character, the information really encoded and
// the legend of the single barcode page's last transcription. It shows only the rows that the
// options page declares available (parametres::details_courants()), stacked from the top,
// and a notice when none is. The page writes the three fields and shows and hides the window
// through its "Détails" box; the close box unticks that box instead of closing the window.
//
// Main thread only.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include <array>
#include <functional>

#include "ui/windows/w_secondaire.h"

namespace sortie {

class cl_w_details : public ui::w_secondaire {
  Q_OBJECT
 public:
  cl_w_details();

  QMenuBar* barre;
  QWidget* client;  // the 410 × 177 area below the menu bar
  QLabel* label_checksum;
  QLineEdit* tf_checksum;
  QLabel* label_reel;
  QLineEdit* tf_reel;
  QLabel* label_legende;
  QLineEdit* tf_legende;
  QLabel* label_pas_detail;

  bool minimisee = false;
  bool positionnee = false;
  // The design tops of the three rows' labels (1 check character, 2 real information, 3 legend).
  std::array<int, 4> label_tops{};

  // Places the window on its first showing, arranges the rows and shows it.
  void montrer();
  // Its place on its first showing, with the other secondary windows on screen.
  void place_a_l_ecran();
  // Shows, hides and stacks the rows by the options page's detail flags.
  void maj_interface_f_options();
  void maj_interface_f_options(bool checksum, bool reel, bool legende);

  // What the close box does while the program runs (the page unticks its box, which hides the
  // window); without it the window just hides.
  std::function<void()> fermeture_demandee;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
};

// The single window, created hidden on first use.
namespace acces {
cl_w_details& w_details();
// The window if it exists.
cl_w_details* w_details_existante();
}  // namespace acces

}  // namespace sortie
