// The lines of an instruction file, read one at a time straight from its bytes: each line is
// decoded into a code-point buffer that the caller reuses, so that a file of many values is split
// without one string per value nor a decoded copy of the whole file (natif::lecteur_lignes over
// the bytes of a QByteArray, which it keeps).
//
// The decoding is that of the whole text at once (malformed UTF-8, unpaired surrogates and a
// final odd byte of UTF-16 become U+FFFD, the 8-bit code pages by their tables) and the split is
// that of the text on the file's line end: with CR LF, a lone CR and a lone LF end a line too.
// Like a split, the text gives one line more than it has line ends (an empty text one empty line).
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <string>

#include "encodings/encodages.h"
#include "server/natif/fichier_instructions.h"

namespace serveur {

class lignes_recues {
 public:
  lignes_recues() = default;
  // The lines of `octets` from byte `debut` on. `fin_de_ligne` is LF, CR, CR LF, U+2028 or U+2029.
  lignes_recues(QByteArray octets, qsizetype debut, encodages::codage encodage,
                QStringView fin_de_ligne);

  // The next line into `ligne` (its capacity kept); false when every line has been read.
  bool suivante(std::u32string& ligne) { return lecteur_.suivante(ligne); }
  // True once the last line has been given.
  bool termine() const { return lecteur_.termine(); }
  // True once a line longer than natif::longueur_maximale_ligne was met: no line is given from
  // it on.
  bool ligne_trop_longue() const { return lecteur_.ligne_trop_longue(); }
  // The bytes not read yet: an upper bound of what the remaining lines hold.
  qsizetype octets_restants() const { return static_cast<qsizetype>(lecteur_.octets_restants()); }
  // The remaining lines as text (for reports and checks; the hot paths use suivante).
  QStringList toutes();

 private:
  QByteArray octets_;
  natif::lecteur_lignes lecteur_;  // reads octets_, whose bytes it shares
};

}  // namespace serveur
