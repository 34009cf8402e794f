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

#include "commun/maison_temporaire.h"
#include "server/etat_serveur.h"

class EnvironnementServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(racine_.isValid());
    test_commun::installe_maison(racine_.path());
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
