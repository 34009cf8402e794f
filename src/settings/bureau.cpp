#include "settings/bureau.h"

#include <QProcess>

#include <cstdio>

namespace bibliotheque {

namespace {

platform::port<bureau> bureau_enregistre;

}  // namespace

void bureau::ouvre_adresse(const QUrl& adresse) {
  QProcess::startDetached(QStringLiteral("xdg-open"), {adresse.toString(QUrl::FullyEncoded)});
}

void bureau::ouvre_chemin(const QString& chemin) {
  QProcess::startDetached(QStringLiteral("xdg-open"), {chemin});
}

void bureau::affiche_debug(const QString& texte) {
  std::fprintf(stderr, "%s\n", texte.toUtf8().constData());
}

platform::port<bureau>& port_bureau() { return bureau_enregistre; }

}  // namespace bibliotheque
