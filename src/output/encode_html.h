// HTML escaping of a value for the clipboard writers.
#pragma once

#include <QString>

namespace output {

// The double quote, "&", "<" and ">" become "&quot;", "&amp;", "&lt;" and "&gt;"; every
// character above 127 becomes "&#" + its Unicode code point in decimal + ";" (an unpaired
// surrogate gives the code of U+FFFD); then every line end (CR LF, a lone CR, a lone LF)
// becomes "<br>". The result is ASCII.
QString encode_html(const QString& texte);

}  // namespace output
