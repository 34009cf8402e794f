/*
 * Runs one value through the encoder chosen by the symbology number and turns a non-zero error
 * code into French text. The settings are read at each call and the results overwritten, so a
 * caller must use them before the next value. On failure the result string carries the error text
 * instead of the transcription, in a short or a long form. Both forms look up the symbology again
 * to word the error that depends on it, so the number must still be the one used for encoding when
 * a text is requested.
 */
#include "transcription/classe_objet_transcripteur.h"

#include <optional>
#include <string_view>

#include "transcription/options_transcription.h"
#include "transcription/symbologies.h"
#include "transcription/transcrit_codage.h"

namespace transcription {

namespace {

// "Information Ean 128 - GS1 128 invalide : ", which begins the texts of the GS1-128 errors.
std::u32string information_gs1_invalide() {
  // The symbology name is stored as UTF-8 while the messages are UTF-32, so it is decoded here by
  // hand.
  std::u32string texte = U"Information ";
  const std::string_view nom_gs1 = nom(symbologie::ean_128);
  // UTF-8 to code points.
  for (std::size_t i = 0; i < nom_gs1.size();) {
    const auto octet = static_cast<unsigned char>(nom_gs1[i]);
    // The lead byte gives the sequence length: below 0x80 one byte, below 0xE0 two, below 0xF0
    // three, otherwise four. This relies on the name being well-formed UTF-8.
    const std::size_t n = octet < 0x80 ? 1 : octet < 0xE0 ? 2 : octet < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte, and each following byte adds six. For "é",
    // bytes C3 A9: n is 2, C3 & 1F gives 3, then (3 << 6) | 29 gives E9, its code point.
    char32_t c = n == 1 ? octet : octet & (0x3F >> (n - 1));
    // The second condition stops a sequence cut short at the end of the name from being read past
    // its last byte.
    for (std::size_t k = 1; k < n && i + k < nom_gs1.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(nom_gs1[i + k]) & 0x3F);
    }
    texte += c;
    i += n;
  }
  return texte + U" invalide : ";
}

void ajoute_nombre(std::u32string& texte, std::int64_t n) {
  // to_string yields only ASCII digits and a possible minus sign, so each char widens directly to
  // its code point.
  const std::string chiffres = std::to_string(n);
  texte.append(chiffres.begin(), chiffres.end());
}

// The name of the transcription parameter at that position, in the error texts that point at it.
std::u32string_view nom_parametre_transcription(std::int64_t position) {
  // Only positions 1 and 5 have a name; for the others the view is empty and the message ends
  // after the number.
  if (position == 1) return U"codage";
  if (position == 5) return U"chaine_speciale";
  return {};
}

}  // namespace

// A number that matches no symbology gives "aucun", which leaves the text of error 5 empty instead
// of failing.
cas_particulier classe_objet_transcripteur::cas_particulier_courant() const {
  const std::optional<symbologie> s = symbologie_depuis_numero(init_numero_codage);
  return s ? fiche(*s).erreur_5 : cas_particulier::aucun;
}

std::u32string fins_de_ligne(std::int64_t n) {
  // The test comes before the cast because a negative count would become a huge unsigned length.
  return n > 0 ? std::u32string(static_cast<std::size_t>(n), U'\n') : std::u32string();
}

// The symbology number must be set before this call, since the special string is chosen from it;
// changing the number afterwards leaves a string meant for the former symbology.
void classe_objet_transcripteur::initie_selon_options(const source_options_transcription& options) {
  init_demande_reserves = options.reserves_coche();
  init_nb_car_controle = options.controle_coche() ? 1 : 0;
  chaine_speciale = chaine_speciale_selon_options(init_numero_codage, options);
}

bool classe_objet_transcripteur::transcrit(const std::u32string& information) {
  std::int64_t code;
  // A blank value is refused here without calling the encoder, so the strings and the position
  // left by the previous value are cleared by hand. The result string needs no clearing: the error
  // text replaces it below. Without this setting, a blank value goes to the encoder like any
  // other.
  if (information.empty() && init_erreur_si_vierge) {
    code = numero(erreur_transcription::nombre_caracteres);
    retour_chaine_reelle.clear();
    retour_chaine_checksum.clear();
    retour_chaine_legende.clear();
    retour_emplacement_erreur = 0;
  } else {
    const entree_transcription entree{information, init_demande_reserves, init_nb_car_controle,
                                      chaine_speciale, init_resultat_seul};
    // The encoder writes into the results' strings and the working space in place: a
    // transcriber used for value after value allocates nothing more once they have grown.
    resultat_transcription sortie{retour_chaine_resultat,    retour_chaine_reelle,
                                  retour_chaine_legende,     retour_chaine_checksum,
                                  travail_,                  0,
                                  retour_emplacement_erreur};
    transcrit_codage(init_numero_codage, entree, sortie);
    // The strings were filled in place, but the position and the code are read back from the
    // structure. This must come before the error texts, which are built from both.
    retour_emplacement_erreur = sortie.emplacement_erreur;
    code = sortie.code_erreur;
  }
  retour_code_erreur = code;
  if (code == numero(erreur_transcription::aucune)) return true;
  if (init_erreurs_simplifiees) {
    // A fixed text is copied into the result's own buffer: a run of refused values allocates
    // nothing for their texts.
    if (code == numero(erreur_transcription::parametre)) {
      // Error 3 has no fixed text because it quotes the parameter's number and name, so a new
      // string is built for it, for example one ending in "n°5 chaine_speciale".
      retour_chaine_resultat = message_erreur_simplifie(code, retour_emplacement_erreur);
    } else {
      retour_chaine_resultat.assign(texte_simplifie_fixe(code));
    }
  } else {
    // The position is passed by value, so the text still quotes it even though the callee resets
    // the member for error 3.
    retour_chaine_resultat =
        message_erreur_complet(code, retour_emplacement_erreur, chaine_speciale);
  }
  return false;
}

std::u32string classe_objet_transcripteur::message_erreur_simplifie(std::int64_t code,
                                                                    std::int64_t position) const {
  // Other codes ignore the position and return a copy of their fixed text.
  if (code != numero(erreur_transcription::parametre)) {
    return std::u32string(texte_simplifie_fixe(code));
  }
  std::u32string texte = U"Erreur : paramètre de bibliothèque de transcription n\u00B0";
  ajoute_nombre(texte, position);
  texte += U' ';
  texte += nom_parametre_transcription(position);
  return texte;
}

// The views point at string literals, which last for the whole run, so they stay valid after the
// call. Error 3 and unknown codes fall to the default and give an empty view.
std::u32string_view classe_objet_transcripteur::texte_simplifie_fixe(std::int64_t code) const {
  switch (static_cast<erreur_transcription>(code)) {
    case erreur_transcription::nombre_caracteres: return U"Erreur : nombre de caractères invalide";
    case erreur_transcription::caractere_invalide:
      return U"Erreur : présence d'un caractère invalide";
    case erreur_transcription::caractere_controle:
      return U"Erreur : caractère de contrôle invalide";
    case erreur_transcription::cas_particulier_invalide:
      // Error 5 has one code for several rules; the symbology's record tells which one was broken.
      // With no default here, a compiler that checks enum switches can point out a newly added
      // case.
      switch (cas_particulier_courant()) {
        case cas_particulier::cip_7: return U"Erreur : nombre CIP 7 invalide";
        case cas_particulier::pzn: return U"Erreur : numéro PZN invalide";
        case cas_particulier::entete_isbn: return U"Erreur : entête ISBN invalide";
        case cas_particulier::italian_pharmacode:
          return U"Erreur : information Italian Pharma invalide";
        case cas_particulier::aucun: return U"";
      }
      return U"";
    case erreur_transcription::gs1_identifiant_errone:
      return U"Erreur\u00A0: identifiant erroné, inconnu ou non numérique";
    case erreur_transcription::gs1_identifiant_incomplet:
      return U"Erreur : identifiant incomplet ou inconnu";
    case erreur_transcription::gs1_donnee_non_numerique:
      return U"Erreur\u00A0: identifiant erroné ou donnée non numérique";
    case erreur_transcription::gs1_date_aamm:
      return U"Erreur :  identifiant erroné ou donnée hors format date AAMM";
    case erreur_transcription::gs1_date_aammjj:
      return U"Erreur :  identifiant erroné ou donnée hors format date AAMMJJ";
    case erreur_transcription::gs1_longueur:
      return U"Erreur : identifiant erroné ou donnée de longueur incorrecte";
    case erreur_transcription::gs1_longueur_non_limitee:
      return U"Erreur : identifiant erroné ou donnée de longueur incorrecte ou non limitée";
    case erreur_transcription::gs1_format:
      return U"Erreur : identifiant erroné ou donnée de format incorrect";
    default: return U"";
  }
}

// Builds the long text in three layers: a sentence for the code, then the GS1 identifier and data
// if there are any, then the character to check. It cannot be const because error 3 modifies the
// stored position. An unknown code leaves the first layer empty.
std::u32string classe_objet_transcripteur::message_erreur_complet(std::int64_t code,
                                                                  std::int64_t position,
                                                                  const std::u32string& speciale) {
  std::u32string texte;
  switch (static_cast<erreur_transcription>(code)) {
    case erreur_transcription::nombre_caracteres:
      texte =
          U"Le nombre de caractères de l'information à coder n'est pas acceptable par le codage courant !";
      break;
    case erreur_transcription::caractere_invalide:
      texte = U"Un caractère de l'information à coder n'est pas acceptable par le codage demandé !";
      break;
    case erreur_transcription::parametre:
      texte =
          U"Un des paramètres transmis à la bibliothèque de transcription n'est pas acceptable !";
      texte += U"\n\nVérifiez le paramètre n\u00B0";
      ajoute_nombre(texte, position);
      texte += U" : ";
      texte += nom_parametre_transcription(position);
      // For error 3 the position is a parameter number, not a place in the value; clearing the
      // member keeps a front end from pointing at a character. The local copy was already used
      // above.
      retour_emplacement_erreur = 0;
      break;
    case erreur_transcription::caractere_controle:
      texte = U"Le caractère de contrôle ne correspond pas à l'information qui le précède !";
      break;
    case erreur_transcription::cas_particulier_invalide:
      switch (cas_particulier_courant()) {
        case cas_particulier::cip_7:
          texte =
              U"Le nombre de chiffres est acceptable, mais, en raison d'un cas particulier, ces chiffres constituent une information CIP 7 invalide !";
          break;
        case cas_particulier::pzn:
          texte =
              U"Le nombre de chiffres est acceptable, mais ces chiffres constituent un cas particulier d'une information PZN invalide !";
          break;
        case cas_particulier::entete_isbn:
          texte = U"Les trois premiers chiffres d'un nombre ISBN doivent être 978 ou 979 !";
          break;
        case cas_particulier::italian_pharmacode:
          texte =
              U"Information Italian Pharmacode invalide : après décompression, le numéro comporte plus de neuf chiffres ! ";
          break;
        case cas_particulier::aucun: break;
      }
      break;
    case erreur_transcription::gs1_identifiant_errone:
      texte = information_gs1_invalide() + U"identifiant erroné, inconnu ou non numérique\u00A0!";
      break;
    case erreur_transcription::gs1_identifiant_incomplet:
      texte = information_gs1_invalide() + U"identifiant incomplet ou inconnu\u00A0!";
      break;
    case erreur_transcription::gs1_donnee_non_numerique:
      texte = information_gs1_invalide() + U"identifiant erroné ou donnée non numérique\u00A0!";
      break;
    case erreur_transcription::gs1_date_aamm:
      texte =
          information_gs1_invalide() + U"identifiant erroné ou donnée hors format date AAMM\u00A0!";
      break;
    case erreur_transcription::gs1_date_aammjj:
      texte = information_gs1_invalide() +
              U"identifiant erroné ou donnée hors format date AAMMJJ\u00A0!";
      break;
    case erreur_transcription::gs1_longueur:
      texte = information_gs1_invalide() +
              U"identifiant erroné ou donnée de longueur incorrecte\u00A0!";
      break;
    case erreur_transcription::gs1_longueur_non_limitee:
      texte =
          information_gs1_invalide() +
          U"identifiant erroné ou donnée de longueur incorrecte ou non limitée par un caractère FNC1 (Ü or §§1)!";
      break;
    case erreur_transcription::gs1_format:
      texte =
          information_gs1_invalide() + U"identifiant erroné ou donnée de format incorrect\u00A0!";
      break;
    default: break;
  }

  // The faulty application identifier and its data, for GS1-128 only.
  const std::optional<symbologie> s = symbologie_depuis_numero(init_numero_codage);
  // These lines depend on the symbology and on a non-empty special string, not on the error code.
  if (s && option(*s) == option_speciale::identifiants_gs1 && !speciale.empty()) {
    // The string is read as tab-separated fields: the identifier, then its data, with anything
    // after a second tab ignored. "01", tab, "123", tab, "x" has tabs at 2 and 6, so the data is 6
    // - 2 - 1 = 3 characters, "123".
    const std::size_t tab1 = speciale.find(U'\t');
    texte += fins_de_ligne(2);
    texte += U"Identifiant\u00A0: ";
    // Without a tab, tab1 is npos and the whole string is taken as the identifier.
    texte.append(speciale, 0, tab1);
    if (tab1 != std::u32string::npos) {
      const std::size_t tab2 = speciale.find(U'\t', tab1 + 1);
      texte += fins_de_ligne(1);
      texte += U"Donnée\u00A0: ";
      // npos is passed on as it is when there is no second tab, because subtracting from it would
      // only disguise the meaning "up to the end".
      texte.append(speciale, tab1 + 1,
                   tab2 == std::u32string::npos ? std::u32string::npos : tab2 - tab1 - 1);
    }
  }

  // Positions count from 1 and 0 means that no character is designated. Error 3 is excluded
  // because its position numbers a parameter.
  if (position > 0 && code != numero(erreur_transcription::parametre)) {
    texte += fins_de_ligne(2);
    // The GS1-128 errors: the position is the faulty element's first character.
    const bool gs1 = code >= numero(erreur_transcription::gs1_identifiant_errone) &&
                     code <= numero(erreur_transcription::gs1_format);
    // The range test above requires the GS1 error codes to stay contiguous, from
    // gs1_identifiant_errone to gs1_format; a GS1 code added outside it would get the
    // single-character wording.
    texte += gs1 ? U"Vérifiez à partir du " : U"Vérifiez le ";
    ajoute_nombre(texte, position);
    texte += position == 1 ? U" er caractère !" : U"ème caractère !";
  }
  return texte;
}

}  // namespace transcription
