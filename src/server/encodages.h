// Text encodings of the files exchanged with client software: instruction files, result files,
// the results of command-line runs and the client path files. Decoding and encoding never fail:
// a byte sequence that is not valid in the encoding becomes U+FFFD, and a character that the
// encoding cannot represent becomes "?" (ask `represente` first where a
// substitute would be a wrong answer).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "datafiles/codage_texte.h"

namespace serveur {

// The five text encodings, the same as the data files' (datafiles/codage_texte.h).
using encodage_texte = datafiles::codage_fichier;

QString decode_texte(QByteArrayView octets, encodage_texte encodage);
QByteArray encode_texte(const QString& texte, encodage_texte encodage);

// True when every character of `texte` has its own code in `encodage` (always for the Unicode
// encodings; for Mac Roman and Windows Latin 1, only their 256 characters).
bool represente(const QString& texte, encodage_texte encodage);

// Byte-order mark by its kind: 3 EF BB BF, 2 FF FE, -2 FE FF, any other value none.
QByteArray marque_selon_genre(int genre);

// The eight encodings of instruction and result files and of command-line runs, each with its code.
enum class encodage_fichier { mr, wl1, u8, u8b, u16, u16b, u61, u61b };

struct description_encodage {
  encodage_fichier encodage;
  const char* code;      // "MR", "WL1", "U8", "U8B", "U16", "U16B", "U61", "U61B"
  encodage_texte texte;  // the text encoding
  int genre_marque;      // the byte-order mark of a file in this encoding (0: none)
  int unite;             // bytes per code unit: 1 or 2
};

const description_encodage& decrit(encodage_fichier encodage);

// The encoding of a code ("MR" ... "U61B", exact spelling); nothing for any other text.
std::optional<encodage_fichier> encodage_selon_code(const QString& code);

// The line end of a line-end code: "10" LF, "13" CR, "1310" CR LF, "2028" U+2028, "2029" U+2029.
std::optional<QString> fin_de_ligne_selon_code(const QString& code);

}  // namespace serveur
