// Shared modules loaded at run time (dlopen), and the folder of the running executable.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The folder of the running executable (/proc/self/exe); empty when it cannot be read.
std::string dossier_executable();

// The identity of this build, which the program's modules carry in their note "Quorvine"
// (app/module/note_construction.cpp): a module is loaded only by the build it belongs to.
std::string_view identite_construction();

// Why a module cannot be loaded: the reason, in French, after the path (or the loader's own
// words), and whether nothing is there at all (the module is missing, not unusable).
struct refus_module {
  std::string raison;
  bool absent = false;
};

// Whether the file at `chemin` can be loaded as one of this build's modules, read without
// mapping it and without waiting on it: a regular file, a whole shared object (every part
// the loader maps lies within the file) and the note of this build. When it cannot, `refus`
// says why.
bool module_verifie(const std::string& chemin, refus_module& refus);

// Loads the module at `chemin` once it is verified (module_verifie), all its symbols bound at
// once (`immediat`) or at their first use; nullptr, with the reason in `refus`, when it cannot
// be loaded.
void* ouvre_module(const std::string& chemin, refus_module& refus, bool immediat = true);

// The address of the entry point `nom` of a loaded module; nullptr when it has none.
void* symbole_module(void* module, const char* nom);

}  // namespace platform
