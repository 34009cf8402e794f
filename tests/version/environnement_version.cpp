// The one application object of this test program (see commun/environnement_application.h).
#include <QCoreApplication>

#include "commun/environnement_application.h"

namespace {

::testing::Environment* const environnement = ::testing::AddGlobalTestEnvironment(
    new essais::environnement_application<QCoreApplication>("test_version"));

}  // namespace
