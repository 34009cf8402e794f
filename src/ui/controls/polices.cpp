#include "ui/controls/polices.h"

#include <QApplication>
#include <QFontMetricsF>

#include <cmath>

namespace ui {

QFont police(const QString& nom, int taille, bool gras, bool italique, bool souligne) {
  QFont p;
  if (nom == QStringLiteral("System") || nom.isEmpty()) {
    p = QApplication::font();
  } else if (nom == QStringLiteral("Arial")) {
    p = QFont(QStringLiteral("Liberation Sans"));
  } else {
    p = QFont(nom);
  }
  if (taille > 0) p.setPixelSize(taille);
  p.setBold(gras);
  p.setItalic(italique);
  p.setUnderline(souligne);
  // The same text must measure the same on every machine: no hinting that depends on the screen.
  p.setHintingPreference(QFont::PreferNoHinting);
  return p;
}

QFont police_standard(bool gras) { return police(QStringLiteral("Arial"), 13, gras); }

int largeur_texte_police(const QString& texte, const QFont& p) {
  if (texte.isEmpty()) return 0;
  return static_cast<int>(std::trunc(QFontMetricsF(p).horizontalAdvance(texte)));
}

}  // namespace ui
