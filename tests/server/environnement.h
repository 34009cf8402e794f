// A private home for each test: HOME, the XDG folders and the machine-wide folder all point
// into a temporary folder, so no test touches a real user's files.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <unistd.h>

#include "server/etat_serveur.h"

class EnvironnementServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(racine_.isValid());
    setenv("HOME", qPrintable(racine_.path()), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(racine_.path()), 1);
    setenv("XDG_DATA_HOME", qPrintable(racine_.path() + "/data"), 1);
    setenv("XDG_DOCUMENTS_DIR", qPrintable(racine_.path() + "/Documents"), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(racine_.path() + "/config"), 1);
    setenv("XDG_CONFIG_DIRS", qPrintable(racine_.path() + "/etc"), 1);
    serveur::serveur_erreur_dossier_principal.vide();
    serveur::serveur_erreur_sous_dossier.vide();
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
  // Permission checks do not hold for the superuser.
  static bool superutilisateur() { return geteuid() == 0; }

  QTemporaryDir racine_;
};
