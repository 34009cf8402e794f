// A text label that draws its text wrapped to its width, every line from the left margin, with
// the block of lines placed at the vertical centre ("center"), at the bottom ("down") or at the top
// (any other value) of the control. In the top placement the label fits its own height to its
// text at each paint. `label_bas` and `label_haut` only fix the placement.
//
// The properties are plain stored values: assigning one neither checks it nor repaints the label;
// a change shows at the next repaint.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace ui {

// The wrap width: the width less a margin on each side, narrowed for Arial (to 96 % in bold, 98 %
// otherwise), truncated toward zero.
int largeur_habillage(int largeur, int marge, const QString& nom_police, bool gras);
// The first baseline for the placement, the control's height, the margin, the wrapped text's
// height h (already truncated) and the font's ascent.
int ligne_de_base(const QString& centrage, int hauteur, int marge, int h, double ascent);

// The height of `texte` wrapped at `largeur` in `p` (explicit line ends start new lines; a word
// longer than the width is broken), and the drawing by the same rule with the first line's top at
// `haut`.
double hauteur_texte_habille(const QString& texte, const QFont& p, int largeur);
void dessine_texte_habille(QPainter& g, const QString& texte, const QFont& p, int largeur,
                           double gauche, double haut);
// The lines of `texte` wrapped by the same rule, each as it is drawn.
QStringList lignes_texte_habille(const QString& texte, const QFont& p, int largeur);

class label_centre : public QWidget {
  Q_OBJECT
 public:
  explicit label_centre(QWidget* parent = nullptr);

  QString centrage_vertical = QStringLiteral("center");
  QString Text;
  QString FontName = QStringLiteral("Arial");
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  QColor TextColor = Qt::black;
  int marge = 0;
  int FontSize = 13;

  // The font that the properties describe.
  QFont police_courante() const;

 signals:
  // After each paint has drawn the text.
  void Paint();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class label_bas : public label_centre {
  Q_OBJECT
 public:
  explicit label_bas(QWidget* parent = nullptr);
};

class label_haut : public label_centre {
  Q_OBJECT
 public:
  explicit label_haut(QWidget* parent = nullptr);
};

}  // namespace ui
