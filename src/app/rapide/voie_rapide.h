// The command-line forms that run without Qt: "-s", "-f", "-p" and "-q" in their ordinary cases
// (results delivered, lines that carry error texts included), with exactly the outputs, files and
// exit statuses of the Qt-based program (app/execution_programme.h). Anything else is handed over
// to that program, before this run has had any visible effect: a server settings record that is
// missing or not valid, a display with the setting that shows received command lines, arguments
// that cannot be interpreted, a report to make, a folder that would have to be created, a
// delivery that failed, an instruction file that is not valid, any other form.
#pragma once

#include <optional>

namespace app::rapide {

// The exit status of a run made here; nothing when the run is to be handed over.
// `descripteurs_fermes`: the standard descriptors the caller had closed (bit `fd` set for each).
std::optional<int> execute(int argc, char** argv, int descripteurs_fermes);

}  // namespace app::rapide
