// Italian Pharmacode: a nine-digit number ("A" and the digits in the legend) carried as six
// base-32 characters in the Code 39 fonts. Either form is accepted.
#include <array>

#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

namespace {

// Base-32 digits: the ten digits and the capitals without A, E, I and O.
constexpr char32_t alphabet[] = U"0123456789BCDFGHJKLMNPQRSTUVWXYZ";
constexpr std::int64_t plus_grand_numero = 999999999;

int valeur_base32(char32_t c) {
  for (int v = 0; v < 32; ++v) {
    if (alphabet[v] == c) return v;
  }
  return -1;
}

// "A" and the number written with nine digits.
void legende_a_neuf_chiffres(std::int64_t numero, std::u32string& legende) {
  legende.assign(10, U'0');
  legende[0] = U'A';
  for (std::size_t i = 9; i >= 1 && numero > 0; --i) {
    legende[i] = chiffre_de(static_cast<int>(numero % 10));
    numero /= 10;
  }
}

}  // namespace

void transcrit_italian_pharmacode(const entree_transcription& entree,
                                  resultat_transcription& sortie) {
  const std::u32string_view information = entree.information;
  // The six base-32 characters: the value itself, or made from its nine digits.
  std::array<char32_t, 6> comprime{};
  std::int64_t numero = 0;
  if (information.size() == 6) {
    // Read from the right, so the rightmost invalid character is the one reported.
    std::int64_t puissance = 1;
    for (std::size_t i = information.size(); i-- > 0;) {
      const int valeur = valeur_base32(information[i]);
      if (valeur < 0)
        return refuse(sortie, erreur_transcription::caractere_invalide,
                      static_cast<std::int64_t>(i) + 1);
      numero += valeur * puissance;
      puissance *= 32;
    }
    if (numero > plus_grand_numero)
      return refuse(sortie, erreur_transcription::cas_particulier_invalide, 0);
    information.copy(comprime.data(), comprime.size());
  } else {
    std::size_t debut = 0;
    if (information.size() == 10) {
      if (est_chiffre(information[0]))
        return refuse(sortie, erreur_transcription::nombre_caracteres, 0);
      if (information[0] != U'A')
        return refuse(sortie, erreur_transcription::caractere_invalide, 1);
      debut = 1;
    } else if (information.size() != 9 || information[0] == U'A') {
      return refuse(sortie, erreur_transcription::nombre_caracteres, 0);
    }
    for (std::size_t i = debut; i < information.size(); ++i) {
      if (!est_chiffre(information[i]))
        return refuse(sortie, erreur_transcription::caractere_invalide,
                      static_cast<std::int64_t>(i) + 1);
      numero = 10 * numero + (information[i] - U'0');
    }
    std::int64_t n = numero;
    for (std::size_t i = comprime.size(); i-- > 0; n /= 32) comprime[i] = alphabet[n % 32];
  }
  const std::u32string_view symbole(comprime.data(), comprime.size());
  std::u32string& r = sortie.resultat;
  ouvre_code39(r, entree.demande_reserves, U'*', symbole.size());
  r += symbole;
  ferme_code39(r, entree.demande_reserves, U'*');
  accepte(sortie);

  if (!textes_voulus(entree)) return;
  sortie.reelle.assign(symbole);
  legende_a_neuf_chiffres(numero, sortie.legende);
}

}  // namespace transcription
