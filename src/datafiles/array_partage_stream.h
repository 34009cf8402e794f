// The two enumerations shared by the data-file reader, the result-file writer and the file
// pages: the kind of a field (how it stood in the data file, or whether the caller vouches for
// it) and the operator's quote request.
#pragma once

#include <cstdint>

#include "transcription/mots_delimites.h"

namespace datafiles::ArrayPartageStream {

// Kinds are plain 64-bit integers: any value outside 0..5 is accepted and treated as `simple`.
enum type_mot : std::int64_t {
  non_commence = 0,             // field not begun (empty field after a final delimiter)
  simple = 1,                   // needs no quotation marks
  guillemets_facultatifs = 2,   // was quoted, needs nothing
  delimiteur_inclus = 3,        // unquoted, holds the output delimiter: needs quotation marks
  guillemets_obligatoires = 4,  // quoted and needs it (doubled quote, line end, output delimiter)
  a_verifier = 5,               // content not vouched for: the writer examines it
};

enum protection_guillemets : std::int64_t {
  jamais = 0,                     // "jamais"
  idem_fichier_a_transcrire = 1,  // "idem fichier à transcrire"
  si_necessaire = 2,              // "si nécessaire"
  toujours = 3,                   // "toujours"
};

static_assert(simple == transcription::type_mot_sans_delimiteur);
static_assert(a_verifier == transcription::type_mot_a_examiner);

}  // namespace datafiles::ArrayPartageStream
