// The clipboard keeper of "-c" (see app/presse_papiers.h), in the interface module.
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>

#include "interface/module_interface.h"
#include "platform/descripteur.h"

extern "C" __attribute__((visibility("default"))) int quorvine_garde_presse_papiers(
    int argc, char** argv, void (*quitte_sur_signaux)()) {
  QByteArray octets;
  platform::lit_tout(platform::entree_standard, octets);
  const QString texte = QString::fromUtf8(octets);
  QGuiApplication application(argc, argv);
  QClipboard* presse_papiers = QGuiApplication::clipboard();
  presse_papiers->setText(texte, QClipboard::Clipboard);
  // Only the X11 and Wayland platforms share a clipboard with other programs; on any other
  // (offscreen, minimal, a frame buffer) the text would stay inside this process and be lost.
  const QString plateforme = QGuiApplication::platformName();
  const bool partage =
      plateforme == QLatin1String("xcb") || plateforme.startsWith(QLatin1String("wayland"));
  if (!partage || !presse_papiers->ownsClipboard()) return 1;
  platform::ecrit_tout(platform::sortie_standard, QByteArrayLiteral("1"));
  platform::remplace_par_vide(platform::sortie_standard);
  QObject::connect(presse_papiers, &QClipboard::changed, &application,
                   [presse_papiers](QClipboard::Mode mode) {
                     if (mode == QClipboard::Clipboard && !presse_papiers->ownsClipboard())
                       QCoreApplication::quit();
                   });
  if (quitte_sur_signaux != nullptr) quitte_sur_signaux();
  return application.exec();
}
