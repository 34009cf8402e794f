// Arrow buttons drawn as a filled arrow pointing right (`fleche_droite`) or left
// (`fleche_gauche`). The arrow turns lighter while pressed; the release raises Action wherever it
// happens after an accepted press. A disabled arrow shows only its background.
// And the pair of small up and down arrows of the pages (`fleches_haut_bas`).
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <vector>

namespace ui {

inline const QColor couleur_fleche_repos{0x8C, 0x07, 0x36};
inline const QColor couleur_fleche_pressee{0xAA, 0x1F, 0x4E};

// The seven vertices of the arrow in a control `largeur` × `hauteur`, in drawing order: a left
// arrow for the direction "left", a right arrow for any other.
std::vector<QPoint> sommets_fleche(const QString& direction, int largeur, int hauteur);

class fleche_droite : public QWidget {
  Q_OBJECT
 public:
  explicit fleche_droite(QWidget* parent = nullptr);

  QString direction = QStringLiteral("right");
  QColor FrontColor = couleur_fleche_repos;
  QColor BackColor = Qt::black;

 signals:
  void Action();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool appui_accepte_ = false;
};

class fleche_gauche : public fleche_droite {
  Q_OBJECT
 public:
  explicit fleche_gauche(QWidget* parent = nullptr);
};

// Two small arrow buttons stacked, the up one over the down one, each half of the control's
// height (the down one takes the odd pixel); neither takes the keyboard focus.
class fleches_haut_bas : public QWidget {
  Q_OBJECT
 public:
  explicit fleches_haut_bas(QWidget* parent = nullptr);
  QToolButton* haut() const { return haut_; }
  QToolButton* bas() const { return bas_; }

 signals:
  void Up();
  void Down();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* haut_;
  QToolButton* bas_;
};

}  // namespace ui
