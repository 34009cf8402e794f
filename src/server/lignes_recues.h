// The lines of an instruction file, read one at a time straight from its bytes: each line is
// decoded into a code-point buffer that the caller reuses, so that a file of many values is split
// without one string per value nor a decoded copy of the whole file.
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

namespace serveur {

class lignes_recues {
 public:
  lignes_recues() = default;
  // The lines of `octets` from byte `debut` on. `fin_de_ligne` is LF, CR, CR LF, U+2028 or U+2029.
  lignes_recues(QByteArray octets, qsizetype debut, encodages::codage encodage,
                QStringView fin_de_ligne);

  // The next line into `ligne` (its capacity kept); false when every line has been read.
  bool suivante(std::u32string& ligne);
  // True once the last line has been given.
  bool termine() const { return termine_; }
  // The bytes not read yet: an upper bound of what the remaining lines hold.
  qsizetype octets_restants() const { return octets_.size() - position_; }
  // The remaining lines as text (for reports and checks; the hot paths use suivante).
  QStringList toutes();

 private:
  // The next code point into `c`; false at the end of the data.
  bool point_suivant(char32_t& c);
  // Decodes until a code point waits or the data has run out.
  void decode();
  void met_en_attente(char32_t c) { attente_[nb_attente_++] = c; }
  // Makes room in `ligne` for `encore` more code points.
  void agrandit(std::u32string& ligne, std::size_t encore) const;

  QByteArray octets_;
  qsizetype position_ = 0;
  encodages::codage encodage_ = encodages::codage::utf8;
  char32_t fin_ = U'\n';   // the line end, one code point (CR for CR LF)
  bool cr_lf_ = false;     // CR LF: a lone CR and a lone LF end a line too
  bool termine_ = true;    // the last line has been given
  char32_t attente_[2]{};  // decoded code points not taken yet, in order
  int nb_attente_ = 0;
  bool fin_donnees_ = false;  // the closing replacements of the data have been made
  encodages::decodeur_utf8 utf8_;
  char16_t haut_en_attente_ = 0;  // UTF-16 high surrogate waiting for its low half
};

}  // namespace serveur
