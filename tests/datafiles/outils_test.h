// Helpers shared by the data-file tests: a scripted message window and byte files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>

#include "commun/alerte_factice.h"

namespace essais {

inline void ecrit_octets(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  if (f.open(QIODevice::WriteOnly)) f.write(octets);
}

inline QByteArray lit_octets(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace essais
