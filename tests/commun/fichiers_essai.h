// The file helpers the tests share: reading and writing whole files, the immutable flag (a file
// or folder that not even the superuser may change).
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace essais {

// The file's bytes, or "<absent>" when it cannot be read.
inline QByteArray lit(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Writes the file whole, its folder made first.
inline void ecrit(const QString& chemin, const QByteArray& octets) {
  QDir().mkpath(QFileInfo(chemin).path());
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(octets);
}

// Sets or clears the immutable flag (a file that can be neither deleted nor renamed); false
// where the user or the file system may not.
inline bool immuable(const QString& chemin, bool oui) {
  const int fd = ::open(chemin.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int drapeaux = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0;
  drapeaux = oui ? (drapeaux | FS_IMMUTABLE_FL) : (drapeaux & ~FS_IMMUTABLE_FL);
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
  ::close(fd);
  return ok;
}

// Permission checks do not hold for the superuser.
inline bool superutilisateur() { return geteuid() == 0; }

}  // namespace essais
