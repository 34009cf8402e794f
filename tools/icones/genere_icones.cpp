// Writes the program's icon files for the desktop's icon theme: FOLDER/<n>x<n>/apps/quorvine.png
// for each size of ui::tailles_icone_bureau, drawn by the program's own icon drawing.
// Usage: qv_icones FOLDER (the hicolor folder of a share/icons tree).
#include <QDir>
#include <QString>

#include <cstdio>

#include "ui/windows/icone_programme.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: qv_icones FOLDER\n");
    return 2;
  }
  const QString racine = QString::fromLocal8Bit(argv[1]);
  for (const int cote : ui::tailles_icone_bureau) {
    const QString dossier = QStringLiteral("%1/%2x%2/apps").arg(racine).arg(cote);
    const QString fichier = dossier + QStringLiteral("/quorvine.png");
    if (!QDir().mkpath(dossier) || !ui::dessine_icone_programme(cote).save(fichier, "PNG")) {
      std::fprintf(stderr, "qv_icones: cannot write %s\n", qPrintable(fichier));
      return 1;
    }
  }
  return 0;
}
