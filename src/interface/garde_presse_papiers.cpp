// The clipboard keeper of "-c" (see app/presse_papiers.h), in the interface module.
#include <fcntl.h>
#include <unistd.h>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <cerrno>

#include "interface/module_interface.h"

namespace {

QByteArray lit_tout(int fd) {
  QByteArray octets;
  char tampon[65536];
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return octets;
    octets.append(tampon, n);
  }
}

void ecrit_un(int fd) {
  for (;;) {
    const ssize_t n = ::write(fd, "1", 1);
    if (n < 0 && errno == EINTR) continue;
    return;
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int quorvine_garde_presse_papiers(
    int argc, char** argv, void (*quitte_sur_signaux)()) {
  const QString texte = QString::fromUtf8(lit_tout(STDIN_FILENO));
  QGuiApplication application(argc, argv);
  QClipboard* presse_papiers = QGuiApplication::clipboard();
  presse_papiers->setText(texte, QClipboard::Clipboard);
  // Only the X11 and Wayland platforms share a clipboard with other programs; on any other
  // (offscreen, minimal, a frame buffer) the text would stay inside this process and be lost.
  const QString plateforme = QGuiApplication::platformName();
  const bool partage =
      plateforme == QLatin1String("xcb") || plateforme.startsWith(QLatin1String("wayland"));
  if (!partage || !presse_papiers->ownsClipboard()) return 1;
  ecrit_un(STDOUT_FILENO);
  const int vide = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (vide >= 0) {
    ::dup2(vide, STDOUT_FILENO);
    ::close(vide);
  }
  QObject::connect(presse_papiers, &QClipboard::changed, &application,
                   [presse_papiers](QClipboard::Mode mode) {
                     if (mode == QClipboard::Clipboard && !presse_papiers->ownsClipboard())
                       QCoreApplication::quit();
                   });
  if (quitte_sur_signaux != nullptr) quitte_sur_signaux();
  return application.exec();
}
