// The one application object of a test program that needs Qt Core only (see
// commun/environnement_application.h).
#include <QCoreApplication>

#include "commun/environnement_application.h"

namespace application_coeur {

::testing::Environment* const environnement = ::testing::AddGlobalTestEnvironment(
    new essais::environnement_application<QCoreApplication>("test_logique_ui"));

}  // namespace application_coeur
