// One QGuiApplication for the whole test program, with HOME and the XDG folders pointed at a
// temporary folder so that no test touches a real user's files.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "commun/maison_temporaire.h"

namespace {

class environnement_qt : public ::testing::Environment {
 public:
  void SetUp() override {
    dossier_ = new QTemporaryDir;
    essais::installe_maison(dossier_->path());
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    application_ = new QGuiApplication(argc_, argv_);
  }
  void TearDown() override {
    delete application_;
    delete dossier_;
  }

 private:
  int argc_ = 1;
  char nom_[16] = "test_datafiles";
  char* argv_[2] = {nom_, nullptr};
  QTemporaryDir* dossier_ = nullptr;
  QGuiApplication* application_ = nullptr;
};

::testing::Environment* const environnement =
    ::testing::AddGlobalTestEnvironment(new environnement_qt);

}  // namespace
