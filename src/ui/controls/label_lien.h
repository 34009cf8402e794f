// Hyperlink labels. `label_lien` is bold, underlined and navy; green with a pointing hand while
// the mouse is over an enabled link; crimson while it is pressed. A release within its bounds
// (edges included) raises Action, then MouseUp. A font its owner gives it keeps its family and
// size but stays bold and underlined; an owner that lays a link over a dark picture gives it
// colours of its own (definit_couleurs) that read on that picture. `label_post_it` is a link
// that, held down, shows a note of its owner's choosing: the owner shows it at MouseDown, the
// link makes it follow the mouse while dragged and closes it at a release within the bounds.
#pragma once

#include <QColor>
#include <QLabel>

namespace ui {

inline const QColor couleur_lien{0x00, 0x00, 0x80};
inline const QColor couleur_lien_survol{0x00, 0x77, 0x00};
inline const QColor couleur_lien_presse{0x8C, 0x07, 0x36};

// A release at (x, y), in the link's coordinates, counts as a click when it lies within the
// bounds, both edges included.
bool relachement_dans_le_lien(int x, int y, int largeur, int hauteur);

class label_lien : public QLabel {
  Q_OBJECT
 public:
  explicit label_lien(const QString& texte = {}, QWidget* parent = nullptr);

  // The colour the text is drawn in now.
  QColor couleur_texte() const;
  // The colours at rest, under the mouse and pressed (by default navy, green and crimson).
  void definit_couleurs(const QColor& repos, const QColor& survol, const QColor& presse);
  // Makes the link a control of the keyboard: Tab reaches it, a dotted frame shows it has the
  // keyboard, and Return, Enter or Space does what a click does (MouseDown, Action, MouseUp).
  void accepte_clavier();

 signals:
  void Action();
  void MouseDown();
  void MouseUp();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void definit_couleur(const QColor& couleur);

 private:
  void police_de_lien();

  QColor repos_ = couleur_lien;
  QColor survol_ = couleur_lien_survol;
  QColor presse_ = couleur_lien_presse;
};

class label_post_it : public label_lien {
  Q_OBJECT
 public:
  explicit label_post_it(const QString& texte = {}, QWidget* parent = nullptr);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace ui
