// One QApplication for the whole test program, with HOME and the XDG folders pointed at a
// temporary folder so that no test touches a real user's files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

class environnement_qt : public ::testing::Environment {
 public:
  void SetUp() override {
    dossier_ = new QTemporaryDir;
    const QByteArray racine = dossier_->path().toLocal8Bit();
    setenv("HOME", racine.constData(), 1);
    for (const char* nom : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",
                            "XDG_DOCUMENTS_DIR"}) {
      setenv(nom, (racine + '/' + nom).constData(), 1);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    application_ = new QApplication(argc_, argv_);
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
  QApplication* application_ = nullptr;
};

::testing::Environment* const environnement = ::testing::AddGlobalTestEnvironment(new environnement_qt);

}  // namespace
