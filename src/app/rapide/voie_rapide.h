// The command-line forms that run without Qt: "-s", "-f", "-p" and "-q" in their ordinary cases
// (results delivered, lines that carry error texts included), with exactly the outputs, files and
// exit statuses of the Qt-based program (app/execution_programme.h). Anything else is handed over
// to that program, before this run has had any visible effect: a server settings record that is
// missing or not valid, a display with the setting that shows received command lines, arguments
// that cannot be interpreted, a report to make, a folder that would have to be created, a
// delivery to a result file that failed, an instruction file that is not valid, any other form.
// A write to standard output that failed, when lines may already have gone out, is handed over
// with standard output counted as closed: the Qt-based program then makes its report of a failed
// delivery (message, status, error log) without writing any line a second time.
#pragma once

#include <optional>
#include <string_view>

namespace app::rapide {

// The exit status of a run made here; nothing when the run is to be handed over.
// `descripteurs_fermes`: the standard descriptors the caller had closed (bit `fd` set for each),
// to which a failed delivery to standard output adds it before the run is handed over.
std::optional<int> execute(int argc, char** argv, int& descripteurs_fermes);

}  // namespace app::rapide
