// Code 39 with its optional modulo 43 check character.
#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

namespace {

constexpr int valeur_blanc = 38;
constexpr int valeur_tiret = 36;

// Modulo 43 value of a character of the value, -1 when Code 39 cannot encode it. Letters are
// taken by code: lower case is refused, never folded.
int valeur_modulo43(char32_t c) {
  if (est_chiffre(c)) return static_cast<int>(c - U'0');
  if (c >= U'A' && c <= U'Z') return static_cast<int>(c - U'A') + 10;
  switch (c) {
    case U'.': return 37;
    case U' ':
    case 0x00A0: return valeur_blanc;
    case U'$': return 39;
    case U'/': return 40;
    case U'+': return 41;
    case U'%': return 42;
    default: return est_tiret(c) ? valeur_tiret : -1;
  }
}

// Check characters by modulo 43 value; 38 is the blank, printed "_".
constexpr char32_t caracteres_modulo43[] = U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// What the Code 39 fonts print for a character of the given value.
char32_t caractere_police(char32_t c, int valeur) {
  if (valeur == valeur_blanc) return U'_';
  if (valeur == valeur_tiret) return U'-';
  return c;
}

}  // namespace

void transcrit_code39(const entree_transcription& entree, resultat_transcription& sortie) {
  const std::u32string& speciale = entree.chaine_speciale;
  if (speciale != U"*" && speciale != U"#")
    return refuse(sortie, erreur_transcription::parametre, 5);
  const char32_t start_stop = speciale[0];
  const std::u32string_view information = entree.information;

  std::u32string& r = sortie.resultat;
  ouvre_code39(r, entree.demande_reserves, start_stop, information.size() + 1);
  std::int64_t somme = 0;
  for (std::size_t i = 0; i < information.size(); ++i) {
    const char32_t c = information[i];
    const int valeur = valeur_modulo43(c);
    if (valeur < 0)
      return refuse(sortie, erreur_transcription::caractere_invalide,
                    static_cast<std::int64_t>(i) + 1);
    r += caractere_police(c, valeur);
    somme += valeur;
  }
  const bool avec_cle = entree.nb_car_controle != 0;
  const int valeur_cle = static_cast<int>(somme % 43);
  const char32_t cle = caracteres_modulo43[valeur_cle];
  if (avec_cle) r += caractere_police(cle, valeur_cle);
  ferme_code39(r, entree.demande_reserves, start_stop);
  accepte(sortie);

  if (!textes_voulus(entree)) return;
  sortie.checksum.clear();
  if (avec_cle) sortie.checksum += cle;
  std::u32string& legende = sortie.legende;
  legende.clear();
  if (start_stop == U'*') legende += U'*';
  legende += information;
  legende += sortie.checksum;
  if (start_stop == U'*') legende += U'*';
  sortie.reelle.assign(information);
  sortie.reelle += sortie.checksum;
}

}  // namespace transcription
