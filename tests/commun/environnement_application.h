// One QApplication for a whole test program, with HOME and the XDG folders pointed at a temporary
// folder so that no test touches a real user's files. The platform is offscreen unless the caller
// chose one (a run under Xvfb sets QT_QPA_PLATFORM=xcb to take real screenshots).
// A test program registers it once: AddGlobalTestEnvironment(new
// essais::environnement_application<QApplication>("name")).
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <cstdlib>

#include "commun/maison_temporaire.h"

namespace essais {

template <class Application>
class environnement_application : public ::testing::Environment {
 public:
  explicit environnement_application(const char* nom_programme) : nom_(nom_programme) {}
  void SetUp() override {
    dossier_ = new QTemporaryDir;
    installe_maison(dossier_->path());
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    argv_[0] = nom_.data();
    application_ = new Application(argc_, argv_);
  }
  void TearDown() override {
    delete application_;
    delete dossier_;
  }

 private:
  QByteArray nom_;
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  QTemporaryDir* dossier_ = nullptr;
  Application* application_ = nullptr;
};

}  // namespace essais
