// What the server set-up page tests start from: a private home, a fresh server state, Ean 13
// with quiet zones as the current symbology, and the clipboard hand-over collected.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "commun/alerte_factice.h"
#include "commun/fichiers_essai.h"
#include "commun/maison_temporaire.h"
#include "commun/options_factices.h"
#include "server/etat_serveur.h"
#include "server/pages/liens_serveur.h"
#include "transcription/codage_courant.h"

namespace essais {

class maison_pages_serveur : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(maison.isValid());
    installe_maison(maison.path());
    serveur::etat().reinitialise();
    transcription::definit_options_courantes(&options);
    transcription::numero_codage = transcription::symbologie::ean_13;  // Ean 13
    options.reserves = true;
    serveur::pages::liaison().presse_papier = [this](const QString& t) { presse_papier << t; };
  }
  void TearDown() override {
    serveur::pages::liaison() = {};
    transcription::definit_options_courantes(nullptr);
    serveur::etat().reinitialise();
  }
  // A path below the server folders.
  QString serveur(const QString& relatif) const {
    return maison.path() + "/Documents/Quorvine_Server/" + relatif;
  }

  QTemporaryDir maison;
  options_factices options;
  alerte_factice alerte;
  QStringList presse_papier;
};

}  // namespace essais
