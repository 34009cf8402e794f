// The program's icon and the icon files the build draws for the desktop: the same picture.
#include "ui/windows/icone_programme.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include "ui/windows/w_alerte.h"

namespace icone_programme_test {

// The build tree's icon file of that size, laid out as installed (share/icons beside
// share/quorvine).
QString fichier_icone_bureau(int cote) {
  return QStringLiteral(QUORVINE_RESOURCES "/../icons/hicolor/%1x%1/apps/quorvine.png").arg(cote);
}

}  // namespace icone_programme_test

namespace {

TEST(IconeProgramme, LesFichiersDuBureauSontLIconeDeLaFenetre) {
  const QImage fenetre = ui::icone_64().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(fenetre.size(), QSize(64, 64));
  for (const int cote : ui::tailles_icone_bureau) {
    const QString fichier = icone_programme_test::fichier_icone_bureau(cote);
    const QImage lue(fichier);
    ASSERT_FALSE(lue.isNull()) << fichier.toStdString();
    EXPECT_EQ(lue.size(), QSize(cote, cote)) << cote;
    EXPECT_EQ(lue.convertToFormat(QImage::Format_ARGB32),
              ui::dessine_icone_programme(cote).convertToFormat(QImage::Format_ARGB32))
        << cote;
    if (cote == 64) {
      EXPECT_EQ(lue.convertToFormat(QImage::Format_ARGB32), fenetre);
    }
  }
}

}  // namespace
