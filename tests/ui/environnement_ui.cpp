// One QApplication for the whole interface test program, with HOME and the XDG folders pointed at
// a temporary folder so that no test touches a real user's files. The platform is offscreen unless
// the caller chose one (a run under Xvfb sets QT_QPA_PLATFORM=xcb to take real screenshots).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "commun/maison_temporaire.h"

namespace {

class environnement_ui : public ::testing::Environment {
 public:
  void SetUp() override {
    dossier_ = new QTemporaryDir;
    essais::installe_maison(dossier_->path());
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    application_ = new QApplication(argc_, argv_);
  }
  void TearDown() override {
    delete application_;
    delete dossier_;
  }

 private:
  int argc_ = 1;
  char nom_[8] = "test_ui";
  char* argv_[2] = {nom_, nullptr};
  QTemporaryDir* dossier_ = nullptr;
  QApplication* application_ = nullptr;
};

::testing::Environment* const environnement =
    ::testing::AddGlobalTestEnvironment(new environnement_ui);

}  // namespace
