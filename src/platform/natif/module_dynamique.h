// Shared modules loaded at run time (dlopen), and the folder of the running executable.
#pragma once

#include <string>

namespace platform {

// The folder of the running executable (/proc/self/exe); empty when it cannot be read.
std::string dossier_executable();

// Loads the module at `chemin`, all its symbols bound at once (`immediat`) or at their first use;
// nullptr, with the loader's reason in `erreur`, when it cannot be loaded.
void* ouvre_module(const std::string& chemin, std::string& erreur, bool immediat = true);

// The address of the entry point `nom` of a loaded module; nullptr when it has none.
void* symbole_module(void* module, const char* nom);

}  // namespace platform
