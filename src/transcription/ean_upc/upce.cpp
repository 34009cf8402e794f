// UPC-E (zero-suppressed, number system 0), with or without a 2- or 5-digit add-on, for the UPC
// fonts. The check digit is the one of the UPC-A number that the six digits stand for.
#include "transcription/ean_upc/ean_upc.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// GS1 modulo-10 check digit of the UPC-A number e0..e10 that d1..d6 expand to (e0 = 0).
char32_t cle_upce(std::u32string_view d) {
  const int d1 = ean_upc::valeur(d[0]), d2 = ean_upc::valeur(d[1]), d3 = ean_upc::valeur(d[2]),
            d4 = ean_upc::valeur(d[3]), d5 = ean_upc::valeur(d[4]), d6 = ean_upc::valeur(d[5]);
  std::array<int, 11> e;
  switch (d6) {
    case 0:
    case 1:
    case 2: e = {0, d1, d2, d6, 0, 0, 0, 0, d3, d4, d5}; break;
    case 3: e = {0, d1, d2, d3, 0, 0, 0, 0, 0, d4, d5}; break;
    case 4: e = {0, d1, d2, d3, d4, 0, 0, 0, 0, 0, d5}; break;
    default: e = {0, d1, d2, d3, d4, d5, 0, 0, 0, 0, d6}; break;
  }
  int somme = 0;
  for (std::size_t i = 0; i < e.size(); ++i) somme += e[i] * (i % 2 == 0 ? 3 : 1);
  return static_cast<char32_t>(U'0' + (10 - somme % 10) % 10);
}

}  // namespace

void transcrit_upce(const entree_transcription& entree, resultat_transcription& sortie) {
  using namespace ean_upc;
  const std::u32string_view information = entree.information;
  const std::size_t longueur = information.size();
  if (longueur < 6 || longueur == 10 || longueur > 12)
    return refuse(sortie, erreur_transcription::nombre_caracteres, 0);
  for (std::size_t i = 0; i < longueur; ++i) {
    if (!est_chiffre(information[i])) {
      return refuse(sortie, erreur_transcription::caractere_invalide,
                    static_cast<std::int64_t>(i) + 1);
    }
  }
  const std::u32string_view d = information.substr(0, 6);
  const char32_t k = cle_upce(d);
  // 7, 9 and 12 characters carry the check digit in place 7; 6, 8 and 11 do not.
  const bool avec_cle = longueur == 7 || longueur == 9 || longueur == 12;
  if (avec_cle && information[6] != k)
    return refuse(sortie, erreur_transcription::caractere_controle, 7);
  const std::u32string_view extension = information.substr(avec_cle ? 7 : 6);

  std::u32string& r = sortie.resultat;
  r.clear();
  r.reserve(capacite_resultat);
  r.push_back(U'0');
  r.push_back(garde_normale);
  const std::string_view parite = parite_upce[static_cast<std::size_t>(valeur(k))];
  for (std::size_t i = 0; i < 6; ++i) r.push_back(jeu_selon_parite(parite[i], d[i]));
  r.push_back(garde_fin_upce);
  r.push_back(k);
  if (!extension.empty()) ajoute_extension(r, extension, entree.demande_reserves);

  std::array<char32_t, 7> chiffres{};
  d.copy(chiffres.data(), 6);
  chiffres[6] = k;
  termine(entree, sortie, {chiffres.data(), chiffres.size()}, extension);
}

}  // namespace transcription
