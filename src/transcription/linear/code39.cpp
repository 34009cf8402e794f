// Code 39 with its optional modulo 43 check character, and the frame of every symbol printed in
// the Code 39 fonts (Code 39, CIP 39, PZN, Italian Pharmacode).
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

void encadre_code39(std::u32string& resultat, char32_t start_stop, const std::u32string& contenu,
                    bool demande_reserves) {
  resultat.clear();
  resultat.reserve(contenu.size() + 4);
  if (demande_reserves) resultat += U'<';
  resultat += start_stop;
  resultat += contenu;
  resultat += start_stop;
  if (demande_reserves) resultat += U'>';
}

namespace sorties_distinctes {

std::int64_t transcrit_code39(const std::u32string& information, bool demande_reserves,
                              std::int64_t nb_car_controle, const std::u32string& chaine_speciale,
                              std::u32string& resultat, std::u32string& reelle,
                              std::u32string& legende, std::u32string& checksum,
                              std::int64_t& emplacement_erreur) {
  if (chaine_speciale != U"*" && chaine_speciale != U"#") {
    return refuse(3, 5, emplacement_erreur);
  }
  const char32_t start_stop = chaine_speciale[0];

  std::u32string travail;
  travail.reserve(information.size() + 1);
  std::int64_t somme = 0;
  for (std::size_t i = 0; i < information.size(); ++i) {
    const char32_t c = information[i];
    const int valeur = valeur_modulo43(c);
    if (valeur < 0) {
      return refuse(2, static_cast<std::int64_t>(i) + 1, emplacement_erreur);
    }
    travail += caractere_police(c, valeur);
    somme += valeur;
  }

  checksum.clear();
  if (nb_car_controle != 0) {
    const int cle = static_cast<int>(somme % 43);
    checksum += caracteres_modulo43[cle];
    travail += caractere_police(checksum[0], cle);
  }

  reelle = information;
  reelle += checksum;
  if (start_stop == U'*') {
    legende.assign(1, U'*');
    legende += reelle;
    legende += U'*';
  } else {
    legende = reelle;
  }
  encadre_code39(resultat, start_stop, travail, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace sorties_distinctes

void transcrit_code39(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_code39(
      entree.information, entree.demande_reserves, entree.nb_car_controle, entree.chaine_speciale,
      sortie.resultat, sortie.reelle, sortie.legende, sortie.checksum, sortie.emplacement_erreur);
}

}  // namespace transcription
