/*
 * Escapes a text for HTML in a single pass over its UTF-16 units, so that the "&" of an entity
 * just written is never escaped again.
 */
#include "output/encode_html.h"

namespace output {

QString encode_html(const QString& texte) {
  QString resultat;
  resultat.reserve(texte.size() + texte.size() / 4);
  const qsizetype n = texte.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = texte[i].unicode();
    switch (u) {
      case u'"': resultat += QLatin1String("&quot;"); continue;
      case u'&': resultat += QLatin1String("&amp;"); continue;
      case u'<': resultat += QLatin1String("&lt;"); continue;
      case u'>': resultat += QLatin1String("&gt;"); continue;
      case u'\r':
        // Steps over the LF so that CR LF gives one break, not two.
        if (i + 1 < n && texte[i + 1] == u'\n') ++i;
        resultat += QLatin1String("<br>");
        continue;
      case u'\n': resultat += QLatin1String("<br>"); continue;
      default: break;
    }
    if (u < 128) {
      resultat += QChar(u);
      continue;
    }
    char32_t code = u;
    // Both halves make one code point, and the extra step skips the low one: D83D DE00 gives
    // "&#128512;".
    if (QChar::isHighSurrogate(u) && i + 1 < n && texte[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(u, texte[i + 1].unicode());
      ++i;
    } else if (QChar::isSurrogate(u)) {
      code = 0xFFFD;
    }
    resultat += QLatin1String("&#") + QString::number(code) + QLatin1Char(';');
  }
  return resultat;
}

}  // namespace output
