#include "ui/controls/w_post_it.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include <cmath>

#include "ui/presentation.h"

namespace ui {

namespace {

QPointer<w_post_it> instance_note;
int largeur_par_defaut = 0;
QPoint curseur() { return port_presentation().get().position_curseur(); }

}  // namespace

int delta_x_note(int largeur) { return static_cast<int>(std::trunc(largeur / 2.0 - 10)); }

QPoint position_note(QPoint c, int delta_x) { return {c.x() - delta_x, c.y() - 2}; }

w_post_it* w_post_it::instance() {
  if (!instance_note) instance_note = new w_post_it;
  return instance_note;
}

w_post_it* w_post_it::instance_existante() { return instance_note; }

w_post_it::w_post_it() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC8));
  setPalette(pal);
  setAutoFillBackground(true);
  resize(426, 266);
  label_texte_ = new label_haut(this);
  label_texte_->setGeometry(0, 0, 426, 266);
  label_texte_->TextColor = Qt::black;
  label_texte_->marge = 10;
  label_texte_->FontSize = 13;
  label_texte_->setFocusPolicy(Qt::StrongFocus);
  label_texte_->installEventFilter(this);
  // The note is as high as its wrapped text plus the margins, from its first paint on.
  connect(label_texte_, &label_centre::Paint, this,
          [this] { resize(width(), label_texte_->height()); });
}

void w_post_it::montre(const QString& texte, int largeur) {
  if (largeur_par_defaut == 0) largeur_par_defaut = width();
  resize(largeur != 0 ? largeur : largeur_par_defaut, height());
  label_texte_->resize(width(), label_texte_->height());
  label_texte_->Text = texte;
  delta_x = delta_x_note(width());
  move(position_note(curseur(), delta_x));
  show();
  // A note left by a release outside its link is not always the active window (the window
  // pressed keeps the mouse and the keyboard): it watches the whole program for a press elsewhere
  // or a key while it shows.
  qApp->installEventFilter(this);
  label_texte_->setFocus();
  label_texte_->update();
}

void w_post_it::suit_le_curseur() {
  if (!isVisible()) return;
  move(position_note(curseur(), delta_x));
}

void w_post_it::mousePressEvent(QMouseEvent* event) {
  event->ignore();
  close();
}

void w_post_it::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
    // Closing from inside the activation change is deferred to the event loop.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
  QWidget::changeEvent(event);
}

void w_post_it::closeEvent(QCloseEvent* event) {
  // Closed, the note is done with: the next note is a new instance, even before this one is
  // deleted.
  qApp->removeEventFilter(this);
  if (instance_note == this) instance_note = nullptr;
  QWidget::closeEvent(event);
}

bool w_post_it::eventFilter(QObject* objet, QEvent* event) {
  if (objet != label_texte_ && isVisible()) {
    const QEvent::Type t = event->type();
    // A press in any other window of the program, or a key wherever it goes, closes the note;
    // the event goes on to where it was sent.
    if ((t == QEvent::MouseButtonPress && objet->isWidgetType() &&
         static_cast<QWidget*>(objet)->window() != this) ||
        t == QEvent::KeyPress) {
      close();
      return false;
    }
  }
  if (objet == label_texte_ && event->type() == QEvent::KeyPress) {
    close();
    return false;
  }
  // Tab reaches the label like any other key.
  if (objet == label_texte_ && event->type() == QEvent::ShortcutOverride) return false;
  return QWidget::eventFilter(objet, event);
}

}  // namespace ui
