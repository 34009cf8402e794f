// The program's barcode fonts as application fonts: a font of the library is loaded into the
// process (QFontDatabase::addApplicationFontFromData) the first time it is asked for, so that the
// windows draw it whether or not it is installed for other programs. Main thread only.
#pragma once

#include <QString>

#include <optional>

struct sqlite3;

namespace sortie {

// Loads the font of that name of the open font library `base` into the process; the family it is
// drawn under, empty when the library does not hold it or it cannot be read; none when no private
// temporary folder can be made to extract it into.
std::optional<QString> charge_police_bibliotheque(const QString& nom, sqlite3* base);

// The family under which the font of that name (such as C128T24A) is drawn; empty when the
// library does not hold it or cannot be read.
QString famille_police_application(const QString& nom);

}  // namespace sortie
