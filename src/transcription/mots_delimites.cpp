/*
 * Tells whether a symbology's font strings can contain a given delimiter, from the glyph class on
 * its catalogue row and the delimiter's character code.
 */
#include "transcription/mots_delimites.h"

namespace transcription {

delimiteur_possible delimiteur_dans_chaines(symbologie codage, std::int64_t delimiteur) {
  // Delimiters 0 and 9 (tab) match none of these, so only the tous class answers oui for them.
  const bool virgule_point_virgule_barre =
      delimiteur == 44 || delimiteur == 59 || delimiteur == 124;
  switch (fiche(codage).delimiteurs) {
    case glyphes_delimiteurs::tous: return delimiteur_possible::oui;
    case glyphes_delimiteurs::ponctuation:
      return virgule_point_virgule_barre ? delimiteur_possible::oui : delimiteur_possible::non;
    case glyphes_delimiteurs::ean:
      if (delimiteur == 44) return delimiteur_possible::oui;
      if (delimiteur == 59) return delimiteur_possible::selon_reserves;
      return delimiteur_possible::non;
    case glyphes_delimiteurs::aucun: break;
  }
  return delimiteur_possible::non;
}

}  // namespace transcription
