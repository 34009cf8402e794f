// MSI with its optional modulo 10 key, and APB (six digits and that key, shown "123-456").
#include <array>

#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

char32_t cle_modulo10_msi(std::u32string_view chiffres, std::int64_t dernier) {
  if (dernier == -1 || dernier >= static_cast<std::int64_t>(chiffres.size())) {
    dernier = static_cast<std::int64_t>(chiffres.size()) - 1;
  }
  // Every second digit from `dernier` leftwards is doubled and its decimal digits added; the
  // total is kept modulo 10, so any number of digits is fine.
  int total = 0;
  bool double_ = true;
  for (std::int64_t i = dernier; i >= 0; --i) {
    const int chiffre = static_cast<int>(chiffres[static_cast<std::size_t>(i)] - U'0');
    if (double_) {
      const int produit = 2 * chiffre;
      total += produit / 10 + produit % 10;
    } else {
      total += chiffre;
    }
    total %= 10;
    double_ = !double_;
  }
  return chiffre_de((10 - total) % 10);
}

void transcrit_msi(const entree_transcription& entree, resultat_transcription& sortie) {
  transcrit_chiffres(entree, sortie,
                     [](std::u32string_view chiffres) { return cle_modulo10_msi(chiffres, -1); });
}

void transcrit_apb(const entree_transcription& entree, resultat_transcription& sortie) {
  const std::u32string_view information = entree.information;
  // One dash is allowed, as the 4th or the 5th character; it is dropped.
  std::array<char32_t, 7> chiffres{};
  std::size_t nombre = 0;
  bool tiret_vu = false;
  for (std::size_t i = 0; i < information.size(); ++i) {
    const char32_t c = information[i];
    const auto position = static_cast<std::int64_t>(i) + 1;
    if (est_chiffre(c)) {
      // Past 7 digits the count is wrong whatever follows; stop storing them.
      if (nombre < chiffres.size()) chiffres[nombre] = c;
      if (nombre <= chiffres.size()) ++nombre;
    } else if (est_tiret(c) && !tiret_vu && (position == 4 || position == 5)) {
      tiret_vu = true;
    } else {
      return refuse(sortie, erreur_transcription::caractere_invalide, position);
    }
  }
  if (nombre != 6 && nombre != 7) return refuse(sortie, erreur_transcription::nombre_caracteres, 0);
  const std::u32string_view lus(chiffres.data(), nombre);
  const char32_t cle = cle_modulo10_msi(lus, 5);
  if (nombre == 7 && chiffres[6] != cle) {
    return refuse(sortie, erreur_transcription::caractere_controle,
                  static_cast<std::int64_t>(information.size()));
  }
  chiffres[6] = cle;
  const std::u32string_view numero(chiffres.data(), chiffres.size());

  std::u32string& r = sortie.resultat;
  ouvre_2de5(r, entree.demande_reserves, numero.size());
  r += numero;
  ferme_2de5(r, entree.demande_reserves);
  accepte(sortie);
  if (!textes_voulus(entree)) return;
  sortie.checksum.assign(1, cle);
  sortie.reelle.assign(numero);
  sortie.legende.assign(numero.substr(0, 3));
  sortie.legende += U'-';
  sortie.legende.append(numero.substr(3, 3));
}

}  // namespace transcription
