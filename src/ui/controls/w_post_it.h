// The floating note: a small pale-yellow window without a title bar that shows an explanatory
// text at the mouse cursor while the user holds a note link down. It closes at a release over the
// link (done by the link), at a click on it or anywhere else in the program, at a key, when it
// loses activation, and when the main window leaves its page. Closing ends
// the instance; the next access creates a fresh one. The default width is remembered for the run.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

#include "ui/controls/label_centre.h"

namespace ui {

// The horizontal distance from the note's left edge to the cursor for a note `largeur` wide.
int delta_x_note(int largeur);
// The note's top-left corner for the cursor at `curseur`.
QPoint position_note(QPoint curseur, int delta_x);

class w_post_it : public QWidget {
  Q_OBJECT
 public:
  // The single instance, created hidden when there is none.
  static w_post_it* instance();
  // The instance when one exists, else nullptr (nothing is created).
  static w_post_it* instance_existante();

  // Shows `texte` `largeur` pixels wide (0: the default width) at the cursor.
  void montre(const QString& texte, int largeur);
  // Moves a visible note to the cursor; nothing when hidden.
  void suit_le_curseur();

  int delta_x = 0;
  label_haut* label_texte() const { return label_texte_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* objet, QEvent* event) override;

 private:
  w_post_it();
  label_haut* label_texte_ = nullptr;
};

}  // namespace ui
