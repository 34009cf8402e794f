// The entry point of the program module (lib/quorvine/libquorvine_programme.so): the whole
// Qt-based program. The executable answers the command-line forms it can by itself
// (app/rapide/voie_rapide.h) and loads this module (dlopen) for every other run; the module
// lies beside the interface module, which it loads in turn for the launches that show windows.
// Declared with C linkage so that the executable finds it by name.
#pragma once

extern "C" {

inline constexpr char nom_execute_programme[] = "quorvine_execute_programme";
// The run of the program for its arguments. `descripteurs_fermes`: the standard descriptors that
// the caller had closed (bit `fd` set for each), which the executable has already given to
// /dev/null. `marque_demarrage`: the start mark that the executable took on the single-instance
// lock for a launch that may serve (platform/natif/verrou.h), which the run now holds; -1 when
// none.
using fonction_execute_programme = int (*)(int argc, char** argv, int descripteurs_fermes,
                                           int marque_demarrage);
}
