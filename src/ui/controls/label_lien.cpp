/*
 * Shows a link's state by rewriting the palette's text colour: the enter, leave and press handlers
 * go through definit_couleur, which repaints at once, while the release handler writes the palette
 * itself and repaints last. A press on an enabled link emits MouseDown and a release within the
 * bounds emits Action, then MouseUp; the keyboard path emits the same three in that order. The
 * derived note link hangs on this sequence: MouseUp closes the note and a drag moves it.
 */
#include "ui/controls/label_lien.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/polices.h"
#include "ui/controls/w_post_it.h"

namespace ui {

bool relachement_dans_le_lien(int x, int y, int largeur, int hauteur) {
  // With a width of 100, x = 100 still counts although the last pixel column is 99; x = -1 and x =
  // 101 do not.
  return x >= 0 && x <= largeur && y >= 0 && y <= hauteur;
}

label_lien::label_lien(const QString& texte, QWidget* parent) : QLabel(texte, parent) {
  QFont p = font();
  // pixelSize() is -1 for a font sized in points; such a link starts from the standard font
  // instead.
  if (p.pixelSize() <= 0) p = police_standard();
  setFont(p);
  police_de_lien();
  definit_couleur(repos_);
}

QColor label_lien::couleur_texte() const { return palette().color(QPalette::WindowText); }

void label_lien::definit_couleurs(const QColor& repos, const QColor& survol, const QColor& presse) {
  repos_ = repos;
  survol_ = survol;
  presse_ = presse;
  definit_couleur(repos_);
}

void label_lien::accepte_clavier() { setFocusPolicy(Qt::StrongFocus); }

void label_lien::keyPressEvent(QKeyEvent* event) {
  const int k = event->key();
  // With a modifier such as Ctrl or Shift held, the key is left to QLabel.
  if (hasFocus() && isEnabled() && event->modifiers() == Qt::NoModifier &&
      (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)) {
    emit MouseDown();
    emit Action();
    emit MouseUp();
    return;
  }
  QLabel::keyPressEvent(event);
}

void label_lien::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter p(this);
  QPen trait(couleur_texte());
  trait.setStyle(Qt::DotLine);
  p.setPen(trait);
  // A one-pixel outline reaches one pixel past the rectangle's size, so a 100 by 20 link draws 99
  // by 19 to keep its right and bottom sides visible.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Whatever font the layout sets afterwards, a link is bold and underlined.
void label_lien::police_de_lien() {
  QFont p = font();
  // setFont raises FontChange, which comes back here through changeEvent; this test ends that
  // loop.
  if (p.bold() && p.underline()) return;
  p.setBold(true);
  p.setUnderline(true);
  setFont(p);
}

void label_lien::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) police_de_lien();
}

void label_lien::definit_couleur(const QColor& couleur) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, couleur);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, couleur);
  setPalette(pal);
  repaint();
}

void label_lien::enterEvent(QEnterEvent*) {
  if (!isEnabled()) return;
  setCursor(Qt::PointingHandCursor);
  definit_couleur(survol_);
}

void label_lien::leaveEvent(QEvent*) {
  setCursor(Qt::ArrowCursor);
  definit_couleur(repos_);
}

void label_lien::mousePressEvent(QMouseEvent* event) {
  // The press is claimed in every case, so that the drags and the release come to the link.
  event->accept();
  if (!isEnabled()) return;
  definit_couleur(presse_);
  emit MouseDown();
}

void label_lien::mouseReleaseEvent(QMouseEvent* event) {
  setCursor(Qt::ArrowCursor);
  QPalette pal = palette();
  // The rest colour returns even with the mouse still over the link; the hover colour waits for
  // the next entry.
  pal.setColor(QPalette::WindowText, repos_);
  setPalette(pal);
  const QPoint p = event->position().toPoint();
  if (relachement_dans_le_lien(p.x(), p.y(), width(), height())) {
    emit Action();
    emit MouseUp();
  }
  repaint();
}

label_post_it::label_post_it(const QString& texte, QWidget* parent) : label_lien(texte, parent) {
  // The note closes at a release within the bounds; owners do not receive MouseUp.
  connect(this, &label_lien::MouseUp, this, [] {
    if (w_post_it* note = w_post_it::instance_existante()) note->close();
  });
}

void label_post_it::mouseMoveEvent(QMouseEvent* event) {
  // Without a button held, a mere passage of the mouse leaves the note where it is.
  if (event->buttons() != Qt::NoButton) {
    if (w_post_it* note = w_post_it::instance_existante()) note->suit_le_curseur();
  }
  label_lien::mouseMoveEvent(event);
}

}  // namespace ui
