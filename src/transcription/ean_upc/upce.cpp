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

namespace sorties_distinctes {

std::int64_t transcrit_upce(const std::u32string& information, bool demande_reserves,
                            std::u32string& resultat, std::u32string& reelle,
                            std::u32string& legende, std::u32string& checksum,
                            std::int64_t& emplacement_erreur) {
  using namespace ean_upc;
  const std::size_t longueur = information.size();
  if (longueur < 6 || longueur == 10 || longueur > 12) {
    emplacement_erreur = 0;
    return echec(1, resultat, reelle, legende, checksum);
  }
  for (std::size_t i = 0; i < longueur; ++i) {
    if (!est_chiffre(information[i])) {
      emplacement_erreur = static_cast<std::int64_t>(i) + 1;
      return echec(2, resultat, reelle, legende, checksum);
    }
  }
  const std::u32string_view valeur_lue(information);
  const std::u32string_view d = valeur_lue.substr(0, 6);
  const char32_t k = cle_upce(d);
  // 7, 9 and 12 characters carry the check digit in place 7; 6, 8 and 11 do not.
  const bool avec_cle = longueur == 7 || longueur == 9 || longueur == 12;
  if (avec_cle && information[6] != k) {
    emplacement_erreur = 7;
    return echec(4, resultat, reelle, legende, checksum);
  }
  const std::u32string_view extension = valeur_lue.substr(avec_cle ? 7 : 6);

  checksum.assign(1, k);
  std::array<char32_t, 7> chiffres{};
  d.copy(chiffres.data(), 6);
  chiffres[6] = k;
  ecrit_textes({chiffres.data(), chiffres.size()}, extension, reelle, legende);

  resultat.clear();
  resultat.reserve(capacite_resultat);
  resultat.push_back(U'0');
  resultat.push_back(garde_normale);
  const std::string_view parite = parite_upce[static_cast<std::size_t>(valeur(k))];
  for (std::size_t i = 0; i < 6; ++i) {
    resultat.push_back(parite[i] == 'A' ? jeu_a(d[i]) : jeu_b(d[i]));
  }
  resultat.push_back(garde_fin_upce);
  resultat.push_back(k);
  if (!extension.empty()) ajoute_extension(resultat, extension, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace sorties_distinctes

void transcrit_upce(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_upce(
      entree.information, entree.demande_reserves, sortie.resultat, sortie.reelle, sortie.legende,
      sortie.checksum, sortie.emplacement_erreur);
}

}  // namespace transcription
