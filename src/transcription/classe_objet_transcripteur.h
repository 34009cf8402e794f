// The transcriber: the one object through which every front end turns a value into the text
// that a barcode font prints. Fill the settings (init_*, chaine_speciale), call transcrit()
// once per value and read the results (retour_*). One thread uses a transcriber at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "transcription/symbologies.h"

namespace transcription {

class source_options_transcription;

class classe_objet_transcripteur {
 public:
  virtual ~classe_objet_transcripteur() = default;

  // Results and settings, in their declaration order.
  std::int64_t retour_emplacement_erreur = 0;
  std::int64_t init_numero_codage = 0;
  bool init_demande_reserves = false;
  std::int64_t init_nb_car_controle = 0;
  std::u32string chaine_speciale;
  std::u32string retour_chaine_reelle;
  std::u32string retour_chaine_checksum;
  std::u32string retour_chaine_legende;
  bool init_erreur_si_vierge = false;
  bool init_erreurs_simplifiees = false;
  std::u32string retour_chaine_resultat;
  // For a front end that reads retour_chaine_resultat alone (the server engine and the
  // command-line runs): true leaves retour_chaine_reelle, retour_chaine_legende and
  // retour_chaine_checksum empty, and the Code 128 and GS1-128 encoders then do not build them.
  bool init_resultat_seul = false;
  // The error code of the last transcrit() (numero(erreur_transcription): 0 after a success), the
  // one its error text was made from.
  std::int64_t retour_code_erreur = 0;

  // Sets the symbology. init_numero_codage takes a number from outside as it is read (a number
  // that is no symbology gives error 3).
  void init_codage(symbologie s) { init_numero_codage = numero(s); }

  // Copies the options page's choices for the symbology set (init_codage) into the settings
  // (see options_transcription.h); settings/codage_courant.h sets the current symbology first.
  void initie_selon_options(const source_options_transcription& options);

  // Transcribes one value; true on success. On failure retour_chaine_resultat holds the error
  // text (short or long form according to init_erreurs_simplifiees).
  virtual bool transcrit(const std::u32string& information);

  // Long error text. For code 3 it also resets retour_emplacement_erreur to 0.
  virtual std::u32string message_erreur_complet(std::int64_t code, std::int64_t position,
                                                const std::u32string& chaine_speciale);

  // Short, one-line error text.
  std::u32string message_erreur_simplifie(std::int64_t code, std::int64_t position) const;

 private:
  // Which particular case error 5 names for the set symbology.
  cas_particulier cas_particulier_courant() const;
  // The short error text of every code but 3, whose text names the parameter.
  std::u32string_view texte_simplifie_fixe(std::int64_t code) const;

  // The encoders' working space, kept from value to value.
  std::u32string travail_;
};

// n platform line ends in a row (LF on this platform); empty for n <= 0.
std::u32string fins_de_ligne(std::int64_t n);

}  // namespace transcription
