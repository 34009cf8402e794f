// The one application object of this test program (see commun/environnement_application.h).
#include <QGuiApplication>

#include "commun/environnement_application.h"

namespace {

::testing::Environment* const environnement = ::testing::AddGlobalTestEnvironment(
    new essais::environnement_application<QGuiApplication>("test_datafiles"));

}  // namespace
