// A private home for each test: HOME, the XDG folders and the machine-wide folder all point
// into a temporary folder, so no test touches a real user's files.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "commun/fichiers_essai.h"
#include "commun/maison_temporaire.h"
#include "server/etat_serveur.h"

using essais::ecrit;
using essais::immuable;
using essais::lit;
using essais::superutilisateur;

class EnvironnementServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(racine_.isValid());
    essais::installe_maison(racine_.path());
    serveur::etat().reinitialise();
  }

  QString chemin(const QString& relatif) const { return racine_.path() + "/" + relatif; }

  // The server folders, as the running instance makes them.
  QString serveur(const QString& relatif = QString()) const {
    return chemin("Documents/Quorvine_Server") + (relatif.isEmpty() ? QString() : "/" + relatif);
  }
  QStringList noms(const QString& relatif) const {
    return QDir(serveur(relatif))
        .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                   QDir::Name);
  }

  QTemporaryDir racine_;
};
