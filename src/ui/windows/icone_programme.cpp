/*
 * Draws the icon in code on a fixed 64-unit grid, with the painter's scale fitting that grid to
 * the requested size.
 */
#include "ui/windows/icone_programme.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace ui {

QImage dessine_icone_programme(int cote) {
  QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter g(&image);
  g.setRenderHint(QPainter::Antialiasing);
  if (cote != 64) g.scale(cote / 64.0, cote / 64.0);
  g.setBrush(QColor(0x8C, 0x07, 0x36));
  g.setPen(Qt::NoPen);
  g.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  g.setBrush(Qt::white);
  // Bars of a barcode, of the widths 1, 2 and 3.
  const int largeurs[] = {3, 2, 6, 2, 4, 2, 2, 6, 3};
  double x = 12;
  // Even entries are bars, odd ones gaps: the first bar spans 12 to 15, the second starts at 19.
  for (int i = 0; i < 9; ++i) {
    if (i % 2 == 0) g.drawRect(QRectF(x, 14, largeurs[i], 36));
    x += largeurs[i] + 1;
  }
  return image;
}

}  // namespace ui
