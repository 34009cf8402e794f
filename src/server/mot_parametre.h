// The transcription parameter word of instruction files and command lines:
//   "P", the symbology code on two digits ("01".."23"), the quiet-zone flag ("0"/"1"),
//   the number of check characters (one digit), then the symbology's special options.
// Example: "P0110" is Ean 13 with quiet zones and no check character.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "transcription/symbologies.h"

namespace serveur {

struct parametres_transcription {
  transcription::symbologie numero_codage{};  // none until a word is read
  bool demande_reserves = false;
  std::int64_t nb_car_controle = 0;
  QString chaine_speciale;
};

// How strict the reader is about the fifth character.
enum class controle_mot {
  fichier_instructions,  // any digit "0".."9": the number of check characters
  ligne_de_commande,     // only "0" or "1"
};

// Reads a word; nothing when it is not valid. The special options are not judged here:
// the encoder of the symbology does that when it transcribes.
std::optional<parametres_transcription> lit_mot_parametre(const QString& mot,
                                                          controle_mot controle);

// The word for the current interactive settings: the current symbology and the options page.
// Throws, like the transcriber's own option reading, when no options page is registered.
QString serveur_compose_parametres();

}  // namespace serveur
