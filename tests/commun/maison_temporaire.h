// A private home for a test: HOME, the XDG folders and the machine-wide settings folder all point
// into one temporary folder, so no test touches a real user's files.
#pragma once

#include <QString>
#include <cstdlib>

namespace essais {

inline void installe_maison(const QString& racine) {
  setenv("HOME", qPrintable(racine), 1);
  setenv("XDG_RUNTIME_DIR", qPrintable(racine), 1);
  setenv("XDG_DATA_HOME", qPrintable(racine + "/data"), 1);
  setenv("XDG_DOCUMENTS_DIR", qPrintable(racine + "/Documents"), 1);
  setenv("XDG_CONFIG_HOME", qPrintable(racine + "/config"), 1);
  setenv("XDG_CONFIG_DIRS", qPrintable(racine + "/etc"), 1);
}

}  // namespace essais
