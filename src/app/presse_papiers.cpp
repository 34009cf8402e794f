#include "app/presse_papiers.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/descripteur.h"
#include "platform/processus.h"
#include "server/fichiers_clients.h"

namespace app {

namespace {

// How long a run waits for the keeper to take the clipboard.
constexpr int attente_garde_ms = 10000;

bool affichage_disponible() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

bool livre_presse_papiers(const QString& texte) {
  if (!affichage_disponible()) return false;
  platform::tube vers_garde, depuis_garde;
  if (!platform::ouvre_tube(vers_garde) || !platform::ouvre_tube(depuis_garde)) return false;
  // The keeper: standard input and output on the pipes, standard error on /dev/null, in a
  // session of its own.
  const int pid = platform::lance_detache(serveur::chemin_executable().toLocal8Bit(),
                                          option_garde_presse_papiers, vers_garde.lecture.get(),
                                          depuis_garde.ecriture.get());
  vers_garde.lecture.ferme();
  depuis_garde.ecriture.ferme();
  bool tenu = false;
  if (pid > 0 && platform::ecrit_tout(vers_garde.ecriture.get(), texte.toUtf8())) {
    vers_garde.ecriture.ferme();
    char reponse = 0;
    tenu = platform::attend_octet(depuis_garde.lecture.get(), attente_garde_ms, reponse) &&
           reponse == '1';
  }
  if (pid > 0 && !tenu) platform::termine(pid);
  return tenu;
}

int garde_presse_papiers(int argc, char** argv) {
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
  platform::quitte_sur_signaux();
  return application.exec();
}

}  // namespace app
