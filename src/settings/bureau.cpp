#include "settings/bureau.h"

#include <QProcess>

#include <atomic>
#include <cstdio>

namespace bibliotheque {

namespace {

bureau par_defaut;
std::atomic<bureau*> enregistre{&par_defaut};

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

void definit_bureau(bureau* b) { enregistre.store(b != nullptr ? b : &par_defaut); }

bureau& bureau_courant() { return *enregistre.load(); }

}  // namespace bibliotheque
