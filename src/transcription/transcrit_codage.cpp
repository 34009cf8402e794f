#include "transcription/transcrit_codage.h"

#include "transcription/code128/code128.h"
#include "transcription/encodeurs.h"

namespace transcription {

std::int64_t transcrit_codage(std::int64_t codage, const std::u32string& information,
                              bool demande_reserves, std::int64_t nb_car_controle,
                              std::u32string& chaine_speciale, std::u32string& resultat,
                              std::u32string& reelle, std::u32string& legende,
                              std::u32string& checksum, std::int64_t& emplacement_erreur,
                              bool resultat_seul) {
  const std::u32string& info = information;
  const bool r = demande_reserves;
  const std::int64_t nb = nb_car_controle;
  std::int64_t& e = emplacement_erreur;
  std::int64_t code = 0;
  bool sans_checksum = false;
  // Where the readable texts are not wanted, the Code 128 encoders do not build them.
  std::u32string* const ree = resultat_seul ? nullptr : &reelle;
  std::u32string* const leg = resultat_seul ? nullptr : &legende;

  switch (codage) {
    case 1: code = transcrit_ean13(info, r, resultat, reelle, legende, checksum, e); break;
    case 2: code = transcrit_ean8(info, r, resultat, reelle, legende, checksum, e); break;
    case 3:
      code = transcrit_code39(info, r, nb, chaine_speciale, resultat, reelle, legende, checksum, e);
      break;
    case 4: code = transcrit_upca(info, r, resultat, reelle, legende, checksum, e); break;
    case 5: code = transcrit_upce(info, r, resultat, reelle, legende, checksum, e); break;
    case 6:
      code = transcrit_2de5_non_entrelace(info, r, nb, resultat, reelle, legende, checksum, e);
      break;
    case 7:
      code = transcrit_2de5_entrelace(info, r, nb, resultat, reelle, legende, checksum, e);
      break;
    case 8:
      code = code128_optimise(info, r, resultat, ree, leg, e);
      sans_checksum = true;
      break;
    case 9:
      code = code128_jeu_a(info, r, resultat, ree, leg, e);
      sans_checksum = true;
      break;
    case 10:
      code = code128_jeu_b(info, r, resultat, ree, leg, e);
      sans_checksum = true;
      break;
    case 11:
      code = code128_jeu_c(info, r, resultat, ree, leg, e);
      sans_checksum = true;
      break;
    case 12:
      chaine_speciale.clear();
      code = gs1_128(info, r, chaine_speciale, resultat, ree, leg, e);
      sans_checksum = true;
      break;
    case 13: code = transcrit_itf14(info, resultat, reelle, legende, checksum, e); break;
    case 14:
      code =
          transcrit_codabar(info, r, nb, chaine_speciale, resultat, reelle, legende, checksum, e);
      break;
    case 15: code = transcrit_msi(info, r, nb, resultat, reelle, legende, checksum, e); break;
    case 16: code = transcrit_code_s(info, r, nb, resultat, reelle, legende, checksum, e); break;
    case 17: code = transcrit_cip39(info, r, resultat, reelle, legende, checksum, e); break;
    case 18: code = transcrit_cip_hr(info, r, resultat, reelle, legende, checksum, e); break;
    case 19:
      code = transcrit_pzn(info, r, chaine_speciale, resultat, reelle, legende, checksum, e);
      break;
    case 20:
      code = transcrit_isbn(info, r, chaine_speciale, resultat, reelle, legende, checksum, e);
      break;
    case 21:
      code = transcrit_italian_pharmacode(info, r, resultat, reelle, legende, e);
      sans_checksum = true;
      break;
    case 22: code = transcrit_apb(info, r, resultat, reelle, legende, checksum, e); break;
    case 23: code = transcrit_cip128(info, r, resultat, reelle, legende, checksum, e); break;
    default:
      emplacement_erreur = 1;
      code = 3;
      break;
  }

  if (sans_checksum) checksum.clear();
  if (code != 0) resultat.clear();
  if (code != 0 || resultat_seul) {
    reelle.clear();
    legende.clear();
    checksum.clear();
  }
  return code;
}

}  // namespace transcription
