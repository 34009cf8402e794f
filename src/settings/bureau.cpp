#include "settings/bureau.h"

#include <QProcess>

#include <cstdio>

#include "platform/fichiers.h"

namespace bibliotheque {

namespace {

platform::port<bureau> bureau_enregistre;

}  // namespace

void bureau::ouvre_adresse(const QUrl& adresse) {
  QProcess::startDetached(QStringLiteral("xdg-open"), {adresse.toString(QUrl::FullyEncoded)});
}

void bureau::ouvre_chemin(const QString& chemin) {
  // A path whose bytes are not all UTF-8 goes as its file URL: arguments are spelled as UTF-8.
  QProcess::startDetached(QStringLiteral("xdg-open"), {platform::chemin_ou_adresse(chemin)});
}

void bureau::affiche_debug(const QString& texte) {
  std::fprintf(stderr, "%s\n", texte.toUtf8().constData());
}

platform::port<bureau>& port_bureau() { return bureau_enregistre; }

}  // namespace bibliotheque
