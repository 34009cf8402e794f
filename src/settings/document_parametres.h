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

// The limits of a settings document, the same for the reader and the writer: what the reader
// accepts the writer writes back, and what the writer would leave out the reader does not keep.
// A real document holds a few kilobytes, some hundred entries and no nested element.
//   Documents above this size (in bytes) are refused as damaged.
inline constexpr qsizetype taille_maximale_document = 8 * 1024 * 1024;
//   A value of more characters (UTF-16 units, once decoded) is refused.
inline constexpr qsizetype longueur_maximale_valeur = 1024 * 1024;
//   A document of more entries (elements of the root, repeated keys included) is refused.
inline constexpr std::int64_t nb_maximal_entrees = 10000;
//   An entry whose element holds elements nested deeper than this is refused.
inline constexpr int profondeur_maximale_valeur = 16;

// True when `cle` can name an element (an XML name without ":") that this program's reader also
// accepts as one.
bool est_nom_element(const QString& cle);

// The document of a dictionary. Entries with an empty key are left out; so are keys that cannot
// name an element, values longer than longueur_maximale_valeur and the entries past the
// nb_maximal_entrees-th, whose keys are listed in `cles_refusees`. Empty when the document would
// be larger than the reader accepts (taille_maximale_document): it could not be read back.
QByteArray document_depuis_dictionnaire(const dictionnaire& source,
                                        QStringList* cles_refusees = nullptr);

// Reads a document into `cible` (which is changed only when the whole document is well formed
// and within the limits above): the number of distinct keys read; 0 when the document is not
// well-formed XML, is outside the limits, has no root or has no entry; -1 when it is well formed
// but its root element is not `quorvine`.
// Whitespace between elements is ignored; a key met twice keeps the later value. An entry whose
// key the writer could not write back (a name with ":") is left out. A document that the writer
// could not write back within taille_maximale_document (as one of many "&" in CDATA sections
// would be) is refused.
std::int64_t dictionnaire_depuis_document(const QByteArray& document, dictionnaire& cible);

// The same for a document that may be damaged: what can be read of it is read into `cible`.
// A whole document is read as dictionnaire_depuis_document reads it, and `endommage` becomes
// false. Otherwise `endommage` becomes true and, when the root is `quorvine`, every entry whose
// element is whole, well formed and within the limits is read (of a document larger than
// taille_maximale_document, its first taille_maximale_document bytes), up to nb_maximal_entrees
// entries and as many as the writer can write back; the others are lost. The result counts the
// distinct keys read, as above (-1 for a well-formed document of another root, 0 when nothing
// could be read).
std::int64_t dictionnaire_depuis_document_tolerant(const QByteArray& document, dictionnaire& cible,
                                                   bool& endommage);

}  // namespace parametres
