// MSI with its optional modulo 10 key, and APB (six digits and that key, shown "123-456").
#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

char32_t cle_modulo10_msi(const std::u32string& chiffres, std::int64_t dernier) {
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

namespace sorties_distinctes {

std::int64_t transcrit_msi(const std::u32string& information, bool demande_reserves,
                           std::int64_t nb_car_controle, std::u32string& resultat,
                           std::u32string& reelle, std::u32string& legende,
                           std::u32string& checksum, std::int64_t& emplacement_erreur) {
  const auto cle_du_tout = [](const std::u32string& chiffres) {
    return cle_modulo10_msi(chiffres, -1);
  };
  const std::int64_t code = lit_chiffres_et_cle(information, nb_car_controle != 0, cle_du_tout,
                                                reelle, legende, checksum, emplacement_erreur);
  if (code == 0) encadre_chiffres(resultat, reelle, demande_reserves);
  return code;
}

}  // namespace sorties_distinctes

void transcrit_msi(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_msi(
      entree.information, entree.demande_reserves, entree.nb_car_controle, sortie.resultat,
      sortie.reelle, sortie.legende, sortie.checksum, sortie.emplacement_erreur);
}

namespace sorties_distinctes {

std::int64_t transcrit_apb(const std::u32string& information, bool demande_reserves,
                           std::u32string& resultat, std::u32string& reelle,
                           std::u32string& legende, std::u32string& checksum,
                           std::int64_t& emplacement_erreur) {
  auto echec = [&](std::int64_t code, std::int64_t position) {
    return refuse(code, position, emplacement_erreur);
  };
  // One dash is allowed, as the 4th or the 5th character; it is dropped.
  std::u32string chiffres;
  chiffres.reserve(8);
  bool tiret_vu = false;
  for (std::size_t i = 0; i < information.size(); ++i) {
    const char32_t c = information[i];
    const auto position = static_cast<std::int64_t>(i) + 1;
    if (est_chiffre(c)) {
      // Past 8 digits the count is wrong whatever follows; stop storing them.
      if (chiffres.size() < 8) chiffres += c;
    } else if (est_tiret(c) && !tiret_vu && (position == 4 || position == 5)) {
      tiret_vu = true;
    } else {
      return echec(2, position);
    }
  }
  if (chiffres.size() != 6 && chiffres.size() != 7) return echec(1, 0);
  const char32_t cle = cle_modulo10_msi(chiffres, 5);
  if (chiffres.size() == 7 && chiffres[6] != cle) {
    return echec(4, static_cast<std::int64_t>(information.size()));
  }
  chiffres.resize(6);
  chiffres += cle;

  checksum.assign(1, cle);
  reelle = chiffres;
  legende.assign(chiffres, 0, 3);
  legende += U'-';
  legende.append(chiffres, 3, 3);
  encadre_chiffres(resultat, reelle, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace sorties_distinctes

void transcrit_apb(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_apb(
      entree.information, entree.demande_reserves, sortie.resultat, sortie.reelle, sortie.legende,
      sortie.checksum, sortie.emplacement_erreur);
}

}  // namespace transcription
