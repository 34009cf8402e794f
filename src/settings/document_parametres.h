// The XML form of the settings dictionary, shared by the preferences file and the state files.
//
//   <?xml version="1.0"
//   encoding="UTF-8"?><quorvine><main_numero_codage>3</main_numero_codage>...</quorvine>
//
// UTF-8 without byte-order mark. Bytes 0 to 37 are the declaration and bytes 38 to 47 the root
// start tag, with no blank between them: other parts of the program recognise a state file by
// bytes 0-7 and 39-46, so that head never changes. One element per entry follows, named by its
// key and holding its value as character data ("True"/"False" for a Boolean; no content for an
// empty value). A carriage return is written "&#13;" so that it survives the end-of-line
// handling of XML readers. A value that XML cannot carry as text (control characters other than
// TAB, LF and CR, U+FFFE, U+FFFF, or exactly U+007F, which older versions wrote for an empty
// value) is written in base64 of its UTF-8 with the attribute codage="base64"; one holding a
// surrogate without its other half, which UTF-8 cannot carry, in base64 of its UTF-16 units
// (little-endian) with codage="base64-utf16".
#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>

#include "settings/dictionnaire.h"

namespace parametres {

// Documents above this size are refused as damaged (a real one holds a few kilobytes).
inline constexpr qsizetype taille_maximale_document = 32 * 1024 * 1024;

// True when `cle` can name an element (an XML name without ":") that this program's reader also
// accepts as one.
bool est_nom_element(const QString& cle);

// The document of a dictionary. Entries with an empty key are left out; so are keys that cannot
// name an element, which are listed in `cles_refusees`. Empty when the document would be larger
// than the reader accepts (taille_maximale_document): it could not be read back.
QByteArray document_depuis_dictionnaire(const dictionnaire& source,
                                        QStringList* cles_refusees = nullptr);

// Reads a document into `cible` (which is changed only when the whole document is well formed):
// the number of distinct keys read; 0 when the document is not well-formed XML, is
// too large, has no root or has no entry; -1 when it is well formed but its root element is not
// `quorvine`.
// Whitespace between elements is ignored; a key met twice keeps the later value.
std::int64_t dictionnaire_depuis_document(const QByteArray& document, dictionnaire& cible);

}  // namespace parametres
