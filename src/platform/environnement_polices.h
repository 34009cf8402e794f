// The system's fonts as the font management sees them: the two folders where the program puts
// its fonts, the fonts the system has active (each family with the file that backs it), the
// family names inside a font file, and the refresh after a folder changed.
//
// This interface is plain C++ and Qt Core, so that every layer may hold one. Its implementation
// over fontconfig and FreeType (polices_fontconfig.h) is a separate library that only the
// interface links: the command-line forms and the server never load fontconfig or FreeType.
// Tests may give an implementation of their own.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

// One family that the system lists, with the file that backs it. A file with several family
// names (or several faces) gives one entry per name.
struct police_active {
  QString famille;
  QString fichier;
};

class environnement_polices {
 public:
  virtual ~environnement_polices() = default;

  // The program's own font folders, for the computer and for the current user. Nothing here
  // creates them.
  virtual QString dossier_ordinateur() const = 0;
  virtual QString dossier_utilisateur() const = 0;

  // False when the system's font configuration cannot be loaded at all.
  virtual bool disponible() = 0;
  // Every family the system's font configuration lists now, in its order.
  virtual std::vector<police_active> polices_actives() = 0;
  // The family names of the faces of a font file; empty when it is not a font file.
  virtual QStringList familles_du_fichier(const QString& fichier) = 0;
  // Brings the system's records of the fonts up to date after files changed in `dossiers`,
  // so that this and other programs find the fonts that are there now.
  virtual void rafraichit(const QStringList& dossiers) = 0;
};

}  // namespace platform
