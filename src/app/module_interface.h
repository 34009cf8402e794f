// Loading the interface module, which holds everything that needs Qt Gui or Qt Widgets
// (interface/module_interface.h). It lies at ../lib/quorvine/libquorvine_interface.so from the
// executable's folder, in the build tree as once installed; QUORVINE_MODULE_INTERFACE, when
// set, names another file (for tests).
#pragma once

namespace app {

// The entry point `nom` of the module, loaded on first use; nullptr, after a report on standard
// error, when the module or the entry point cannot be found.
void* symbole_interface(const char* nom);

}  // namespace app
