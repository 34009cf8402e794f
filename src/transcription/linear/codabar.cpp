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

// The check character of a sum of modulo 16 values.
char32_t caractere_modulo16(std::int64_t somme) {
  return caracteres_modulo16[(16 - somme % 16) % 16];
}

}  // namespace

char32_t cle_modulo16_codabar(std::u32string_view symbole) {
  std::int64_t somme = 0;
  for (const char32_t c : symbole) {
    const int valeur = valeur_codabar(c);
    if (valeur >= 0) somme += valeur;
  }
  return caractere_modulo16(somme);
}

void transcrit_codabar(const entree_transcription& entree, resultat_transcription& sortie) {
  const std::u32string_view information = entree.information;
  const std::u32string& speciale = entree.chaine_speciale;
  // A bad start/stop pair is the error reported, whatever the value holds.
  if (speciale.size() != 2 || !est_lettre_start_stop(speciale[0]) ||
      !est_lettre_start_stop(speciale[1])) {
    return refuse(sortie, erreur_transcription::parametre, 5);
  }
  const char32_t start = speciale[0];
  const char32_t stop = speciale[1];
  // resultat: start letter, data (dashes as "-"), check character, stop letter.
  std::u32string& r = sortie.resultat;
  ouvre_symbole(r, entree.demande_reserves, U'<', start, information.size() + 3);
  std::int64_t somme = valeur_codabar(start) + valeur_codabar(stop);
  for (std::size_t i = 0; i < information.size(); ++i) {
    const char32_t donnee = est_tiret(information[i]) ? U'-' : information[i];
    const int valeur = valeur_donnee(donnee);
    if (valeur < 0)
      return refuse(sortie, erreur_transcription::caractere_invalide,
                    static_cast<std::int64_t>(i) + 1);
    r += donnee;
    somme += valeur;
  }
  const bool avec_cle = entree.nb_car_controle > 0;
  if (avec_cle) r += caractere_modulo16(somme);
  ferme_symbole(r, entree.demande_reserves, stop, U'>');
  accepte(sortie);

  if (!textes_voulus(entree)) return;
  sortie.checksum.clear();
  if (avec_cle) sortie.checksum += caractere_modulo16(somme);
  // The symbol between the quiet zones.
  const std::size_t zone = entree.demande_reserves ? 1 : 0;
  const std::u32string_view symbole = std::u32string_view(r).substr(zone, r.size() - 2 * zone);
  if (start >= U'a') {
    sortie.legende.assign(symbole.substr(1, symbole.size() - 2));
    sortie.reelle.assign(1, majuscule(start));
    sortie.reelle += sortie.legende;
    sortie.reelle += majuscule(stop);
  } else {
    sortie.legende.assign(symbole);
    sortie.reelle.assign(symbole);
  }
}

}  // namespace transcription
