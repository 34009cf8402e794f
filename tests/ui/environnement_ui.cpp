// The one application object of this test program (see commun/environnement_application.h), and
// the program's pages, registered as the interface module registers them before its windows.
#include <QApplication>

#include "commun/environnement_application.h"
#include "interface/fabriques_pages.h"

namespace {

class environnement_ui : public essais::environnement_application<QApplication> {
 public:
  environnement_ui() : environnement_application("test_ui") {}
  void SetUp() override {
    environnement_application::SetUp();
    interface::enregistre_pages_programme();
  }
};

::testing::Environment* const environnement =
    ::testing::AddGlobalTestEnvironment(new environnement_ui);

}  // namespace
