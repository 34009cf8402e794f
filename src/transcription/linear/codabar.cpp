// Codabar: data between a start and a stop letter taken from `chaine_speciale`, with an optional
// modulo 16 check character. Upper-case letters print with their human-readable letter,
// lower-case ones without it.
#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

namespace {

constexpr char32_t caracteres_modulo16[] = U"0123456789-$:/.+";

// Modulo 16 value of a Codabar data character, -1 for any other character.
int valeur_donnee(char32_t c) {
  for (int v = 0; v < 16; ++v) {
    if (caracteres_modulo16[v] == c) return v;
  }
  return -1;
}

// Modulo 16 value of a data character or of a start/stop letter of either case.
int valeur_codabar(char32_t c) {
  if (c >= U'A' && c <= U'D') return static_cast<int>(c - U'A') + 16;
  if (c >= U'a' && c <= U'd') return static_cast<int>(c - U'a') + 16;
  return valeur_donnee(c);
}

bool est_lettre_start_stop(char32_t c) {
  return (c >= U'A' && c <= U'D') || (c >= U'a' && c <= U'd');
}

char32_t majuscule(char32_t lettre) {
  return (lettre >= U'a' && lettre <= U'd') ? lettre - U'a' + U'A' : lettre;
}

}  // namespace

char32_t cle_modulo16_codabar(const std::u32string& symbole) {
  std::int64_t somme = 0;
  for (const char32_t c : symbole) {
    const int valeur = valeur_codabar(c);
    if (valeur >= 0) somme += valeur;
  }
  return caracteres_modulo16[(16 - somme % 16) % 16];
}

namespace sorties_distinctes {

std::int64_t transcrit_codabar(const std::u32string& information, bool demande_reserves,
                               std::int64_t nb_car_controle, const std::u32string& chaine_speciale,
                               std::u32string& resultat, std::u32string& reelle,
                               std::u32string& legende, std::u32string& checksum,
                               std::int64_t& emplacement_erreur) {
  // The value is tested first, but a bad start/stop pair is the error reported.
  std::int64_t code = 0;
  std::int64_t position = 0;
  for (std::size_t i = 0; i < information.size(); ++i) {
    const char32_t c = information[i];
    if (!est_tiret(c) && valeur_donnee(c) < 0) {
      code = 2;
      position = static_cast<std::int64_t>(i) + 1;
      break;
    }
  }
  if (chaine_speciale.size() != 2 || !est_lettre_start_stop(chaine_speciale[0]) ||
      !est_lettre_start_stop(chaine_speciale[1])) {
    code = 3;
    position = 5;
  }
  if (code != 0) {
    return refuse(code, position, emplacement_erreur);
  }

  const char32_t start = chaine_speciale[0];
  const char32_t stop = chaine_speciale[1];
  // resultat: start letter, data (dashes as "-"), check character, stop letter.
  resultat.clear();
  resultat.reserve(information.size() + 5);
  resultat += start;
  for (const char32_t c : information) resultat += est_tiret(c) ? U'-' : c;
  resultat += stop;
  checksum.clear();
  if (nb_car_controle > 0) {
    checksum += cle_modulo16_codabar(resultat);
    resultat.insert(resultat.size() - 1, checksum);
  }

  if (start >= U'a') {
    legende.assign(resultat, 1, resultat.size() - 2);
    reelle.assign(1, majuscule(start));
    reelle += legende;
    reelle += majuscule(stop);
  } else {
    legende = resultat;
    reelle = resultat;
  }
  if (demande_reserves) {
    resultat.insert(resultat.begin(), U'<');
    resultat += U'>';
  }
  emplacement_erreur = 0;
  return 0;
}

}  // namespace sorties_distinctes

void transcrit_codabar(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_codabar(
      entree.information, entree.demande_reserves, entree.nb_car_controle, entree.chaine_speciale,
      sortie.resultat, sortie.reelle, sortie.legende, sortie.checksum, sortie.emplacement_erreur);
}

}  // namespace transcription
