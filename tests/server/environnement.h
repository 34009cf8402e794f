// A private home for each test: HOME, the XDG folders and the machine-wide folder all point
// into a temporary folder, so no test touches a real user's files.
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
#include <QTemporaryDir>
#include <cstdlib>

#include "commun/maison_temporaire.h"
#include "server/etat_serveur.h"

class EnvironnementServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(racine_.isValid());
    essais::installe_maison(racine_.path());
    serveur::etat().reinitialise();
  }

  QString chemin(const QString& relatif) const { return racine_.path() + "/" + relatif; }

  static QByteArray lit(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
  }
  static void ecrit(const QString& chemin, const QByteArray& octets) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
  }
  // The server folders, as the running instance makes them.
  QString serveur(const QString& relatif = QString()) const {
    return chemin("Documents/Quorvine_Server") + (relatif.isEmpty() ? QString() : "/" + relatif);
  }
  QStringList noms(const QString& relatif) const {
    return QDir(serveur(relatif))
        .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                   QDir::Name);
  }

  // Sets or clears the immutable flag (a file that can be neither deleted nor renamed); false
  // where the user or the file system may not.
  static bool immuable(const QString& chemin, bool oui) {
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
  static bool superutilisateur() { return geteuid() == 0; }

  QTemporaryDir racine_;
};
