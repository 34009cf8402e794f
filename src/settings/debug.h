// The one sink for failures that a method has caught and can do nothing better with. In a
// development build (compiled with QUORVINE_DEVELOPPEMENT) it shows "debug : " and the text; in
// the delivered build it shows nothing unless the caller forces it. The desktop shows the report
// (settings/bureau.h: standard error unless the interface registers its own).
#pragma once

#include <QString>

#include <functional>

namespace bibliotheque {

// Reports a caught failure. Callable from any thread: a worker hands its text to the main thread
// and waits until the main thread has taken it (the display itself may still be open); an empty
// text is handed over without waiting. Without an application object the text is shown on the
// calling thread.
void debug(const QString& texte, bool forcer = false);

// debug() of the standard text for a failed file operation in `lieu`
// (for example "bibliotheque : get_dossier").
void erreur_operation_fichier(const QString& lieu);
// That text, as erreur_operation_fichier() passes it.
QString texte_erreur_operation_fichier(const QString& lieu);

// The development-build switch: fixed at build time, changeable at run time (tests).
void definit_mode_developpement(bool actif);

}  // namespace bibliotheque
