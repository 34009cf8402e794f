/*
 * Measures, wraps and draws text inside a label, placing it at the top, centre or bottom. One
 * layout routine serves measuring, drawing and listing the lines, so the three agree on where
 * lines break for the same font and width. Painting chains the steps: usable width, text height,
 * baseline, then drawing from the top deduced from that baseline.
 */
#include "ui/controls/label_centre.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

#include "ui/controls/polices.h"

namespace ui {

namespace {

// Explicit line ends, whatever their form, start new lines.
QStringList paragraphes(const QString& texte) {
  QString t = texte;
  // The pair goes first: replacing lone CRs before it would turn one CR LF into two line ends and
  // add an empty line.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

// Lays out one paragraph at `largeur` and calls `ligne` for each line with its top.
template <typename F>
double parcourt_lignes(const QString& texte, const QFont& p, int largeur, double haut, F ligne) {
  double y = haut;
  for (const QString& paragraphe : paragraphes(texte)) {
    QTextLayout mise_en_page(paragraphe, p);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mise_en_page.setTextOption(option);
    mise_en_page.beginLayout();
    for (;;) {
      QTextLine l = mise_en_page.createLine();
      if (!l.isValid()) break;
      // A margin wider than the label makes the width zero or negative; one unit is the least
      // used.
      l.setLineWidth(std::max(largeur, 1));
      l.setPosition(QPointF(0, y - haut));
      y += l.height();
    }
    mise_en_page.endLayout();
    ligne(mise_en_page, haut);
    haut = y;
  }
  return y;
}

}  // namespace

int largeur_habillage(int largeur, int marge, const QString& nom_police, bool gras) {
  // Width 200 with a margin of 5 leaves 190; Arial narrows it to 186, or 182 in bold.
  int w = largeur - 2 * marge;
  if (nom_police == QStringLiteral("Arial")) {
    w = static_cast<int>(std::trunc(w * (gras ? 0.96 : 0.98)));
  }
  return w;
}

int ligne_de_base(const QString& centrage, int hauteur, int marge, int h, double ascent) {
  if (centrage == QStringLiteral("down")) {
    // For height 50, margin 5, text height 20 and ascent 12.5, "down" gives 37, "center" 27 and
    // the top case 17. Text too tall for the first two starts at the top edge, so its end is what
    // gets cut.
    if (h + marge < hauteur) return static_cast<int>(std::trunc(ascent + (hauteur - marge - h)));
    return static_cast<int>(std::trunc(ascent));
  }
  if (centrage == QStringLiteral("center")) {
    if (h < hauteur) return static_cast<int>(std::trunc(ascent + std::floor((hauteur - h) / 2.0)));
    return static_cast<int>(std::trunc(ascent));
  }
  return static_cast<int>(std::trunc(ascent + marge));
}

double hauteur_texte_habille(const QString& texte, const QFont& p, int largeur) {
  return parcourt_lignes(texte, p, largeur, 0, [](QTextLayout&, double) {});
}

void dessine_texte_habille(QPainter& g, const QString& texte, const QFont& p, int largeur,
                           double gauche, double haut) {
  parcourt_lignes(texte, p, largeur, haut, [&](QTextLayout& mise_en_page, double y) {
    mise_en_page.draw(&g, QPointF(gauche, y));
  });
}

QStringList lignes_texte_habille(const QString& texte, const QFont& p, int largeur) {
  QStringList lignes;
  parcourt_lignes(texte, p, largeur, 0, [&](QTextLayout& mise_en_page, double) {
    const QString paragraphe = mise_en_page.text();
    for (int i = 0; i < mise_en_page.lineCount(); ++i) {
      const QTextLine l = mise_en_page.lineAt(i);
      lignes << paragraphe.mid(l.textStart(), l.textLength());
    }
  });
  return lignes;
}

label_centre::label_centre(QWidget* parent) : QWidget(parent) {
  // Drawn text only: what lies behind the label shows through.
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
}

QFont label_centre::police_courante() const {
  return police(FontName, FontSize, Bold, Italic, Underline);
}

void label_centre::paintEvent(QPaintEvent*) {
  const QFont p = police_courante();
  const int w = largeur_habillage(width(), marge, FontName, Bold);
  const int h = static_cast<int>(std::trunc(hauteur_texte_habille(Text, p, w)));
  const double ascent = QFontMetricsF(p).ascent();
  const bool en_haut =
      centrage_vertical != QStringLiteral("center") && centrage_vertical != QStringLiteral("down");
  // Top placement fits the label's height to its text. The comparison stops the resizing once the
  // height matches, and the baseline below is computed from the new height.
  if (en_haut && height() != h + 2 * marge) resize(width(), h + 2 * marge);
  const int y = ligne_de_base(centrage_vertical, height(), marge, h, ascent);
  QPainter g(this);
  g.setClipRect(rect());
  g.setPen(TextColor);
  g.setFont(p);
  // The layout is drawn from its top, not its baseline, hence the ascent taken off again.
  dessine_texte_habille(g, Text, p, w, marge, y - ascent);
  emit Paint();
}

label_bas::label_bas(QWidget* parent) : label_centre(parent) {
  centrage_vertical = QStringLiteral("down");
}

label_haut::label_haut(QWidget* parent) : label_centre(parent) {
  // Any value other than "center" and "down" selects the top case, including its automatic height.
  centrage_vertical = QStringLiteral("top");
}

}  // namespace ui
