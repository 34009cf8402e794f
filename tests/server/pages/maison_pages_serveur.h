// What the server set-up page tests start from: a private home, a fresh server state, Ean 13
// with quiet zones as the current symbology, and the clipboard hand-over collected.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "commun/alerte_factice.h"
#include "commun/fichiers_essai.h"
#include "commun/maison_temporaire.h"
#include "commun/options_factices.h"
#include "server/etat_serveur.h"
#include "server/pages/liens_serveur.h"
#include "settings/codage_courant.h"

namespace essais {

// Each test gets its own instance, so the folder, the options and the collected clipboard texts
// start afresh. The server state, the current options and the page link live outside it: SetUp
// ties the last two to this instance and TearDown detaches them while its members still exist. A
// derived fixture that overrides either method must call this one too.
class maison_pages_serveur : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failure here skips the test body, but GoogleTest still calls TearDown.
    ASSERT_TRUE(maison.isValid());
    installe_maison(maison.path());
    serveur::etat().reinitialise();
    parametres::definit_options_courantes(&options);
    parametres::numero_codage = transcription::symbologie::ean_13;  // Ean 13
    options.reserves = true;
    // In this lambda presse_papier is the fixture's list, not the method of the same name in
    // liaison_factice.
    liaison.sur_presse_papier = [this](const QString& t) { presse_papier << t; };
    serveur::pages::port_liaison_pages_serveur().definit(&liaison);
  }
  void TearDown() override {
    serveur::pages::port_liaison_pages_serveur().definit(nullptr);
    parametres::definit_options_courantes(nullptr);
    serveur::etat().reinitialise();
  }
  // A path below the server folders.
  QString serveur(const QString& relatif) const {
    // Only builds the path; nothing is created on disk. Inside the class serveur:: still means the
    // namespace, since lookup before :: passes over functions.
    return maison.path() + "/Documents/Quorvine_Server/" + relatif;
  }

  QTemporaryDir maison;
  options_factices options;
  alerte_factice alerte;
  QStringList presse_papier;
  // The desktop and dialogs of the pages: each function left empty is the program's own.
  struct liaison_factice : serveur::pages::liaison_pages_serveur {
    using base = serveur::pages::liaison_pages_serveur;
    // A test assigns the ones it needs. Calling an empty std::function would throw
    // std::bad_function_call, hence the check in each override; the base:: prefix makes a
    // non-virtual call, without which the override would call itself forever.
    std::function<void(const QString&)> sur_presse_papier, sur_ouvre;
    std::function<QString(const QString&)> sur_fichier_a_lire;
    std::function<QString()> sur_dossier_a_designer, sur_fichier_a_enregistrer;
    std::function<QString(const QString&, const QString&, const QString&)> sur_long_bouton_lien;
    std::function<QString(const QString&, const QString&, const QStringList&, const QString&)>
        sur_menu_lien;
    void presse_papier(const QString& t) override {
      sur_presse_papier ? sur_presse_papier(t) : base::presse_papier(t);
    }
    void ouvre(const QString& c) override { sur_ouvre ? sur_ouvre(c) : base::ouvre(c); }
    QString fichier_a_lire(const QString& i) override {
      return sur_fichier_a_lire ? sur_fichier_a_lire(i) : base::fichier_a_lire(i);
    }
    QString dossier_a_designer() override {
      return sur_dossier_a_designer ? sur_dossier_a_designer() : base::dossier_a_designer();
    }
    QString fichier_a_enregistrer() override {
      return sur_fichier_a_enregistrer ? sur_fichier_a_enregistrer()
                                       : base::fichier_a_enregistrer();
    }
    QString long_bouton_lien(const QString& t, const QString& b, const QString& l) override {
      return sur_long_bouton_lien ? sur_long_bouton_lien(t, b, l) : base::long_bouton_lien(t, b, l);
    }
    QString menu_lien(const QString& t, const QString& m, const QStringList& e,
                      const QString& b) override {
      return sur_menu_lien ? sur_menu_lien(t, m, e, b) : base::menu_lien(t, m, e, b);
    }
  } liaison;
};

}  // namespace essais
