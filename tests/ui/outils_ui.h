// Helpers of the interface tests: a fixture that gives each test a clean message window (empty
// do-not-show-again list, no answer but the one the test gives through its presentation,
// self-training hidden) and counts the beeps.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QTest>
#include <functional>

#include "commun/bureau_factice.h"
#include "commun/formation_factice.h"
#include "commun/presentation_factice.h"
#include "settings/bibliotheque.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/w_alerte.h"

namespace essais {

class avec_alerte : public ::testing::Test {
 protected:
  essais::bureau_factice bureau_;
  // Answers the message window's dialogs (repond) and whatever else a test sets.
  essais::presentation_factice presentation_;
  // The self-training window, hidden unless the test shows it (formation_visible).
  essais::formation_factice formation_;
  void SetUp() override {
    ui::acces::w_alerte().clefs_consigne.clear();
    ui::acces::etat_application().w_affichee = nullptr;
    bips_ = 0;
    bureau_.sur_bip = [this] { ++bips_; };
  }
  ui::w_alerte& alerte() { return ui::acces::w_alerte(); }
  // Answers every dialog with `reponse`, after noting what was shown.
  void repond(std::function<void(ui::w_alerte&)> reponse) {
    presentation_.alerte = [this, reponse](ui::w_alerte& w) {
      ++dialogues_;
      reponse(w);
    };
  }
  void formation_visible(bool visible) {
    formation_.sur_visible = [visible] { return visible; };
  }
  int bips_ = 0;
  int dialogues_ = 0;
};

inline void touche(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }

// The folder of the screenshots, under the build folder.
inline QString dossier_captures() {
  const QString d = QStringLiteral(QUORVINE_CAPTURES);
  QDir().mkpath(d);
  return d;
}

}  // namespace essais
