// ISBN: an ISBN-10 (with or without its check character, given the header 978 or 979 chosen by
// the operator) or a 12- or 13-digit number beginning 978 or 979, optionally preceded by "ISBN"
// and broken up by hyphens, printed as EAN 13 with an "ISBN" legend.
#include "transcription/ean_upc/ean_upc.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

constexpr char32_t blanc = U' ';
constexpr char32_t espace_insecable = U'\u00A0';
constexpr char32_t tiret = U'-';
// The en dash of Windows Latin 1 (byte 150) as values decoded from that encoding carry it.
constexpr char32_t tiret_latin1 = U'\u0096';

// The characters kept from the value, each with its 1-based position in the value as typed
// (0 for the digits of a header given by the operator).
struct chiffres_retenus {
  std::array<char32_t, 13> chiffres{};
  std::array<std::int64_t, 13> positions{};
  std::size_t nombre = 0;  // may exceed 13: only the first 13 are kept

  void ajoute(char32_t c, std::int64_t position) {
    if (nombre < chiffres.size()) {
      chiffres[nombre] = c;
      positions[nombre] = position;
    }
    ++nombre;
  }
};

// The ISBN-10 check character of nine digits: weights 10 down to 2, modulo 11.
char32_t cle_isbn10(const std::array<char32_t, 13>& chiffres) {
  int somme = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    somme += ean_upc::valeur(chiffres[i]) * static_cast<int>(10 - i);
  }
  const int reste = somme % 11;
  if (reste == 0) return U'0';
  if (reste == 1) return U'X';
  return static_cast<char32_t>(U'0' + 11 - reste);
}

// Reads the characters of the value into `lus`: an "ISBN" prefix (upper case only) with the
// blank or no-break space that may follow it, then digits and hyphens, and an "X" as tenth
// character at the very end. Returns aucune, or the error with its position.
erreur_transcription lit_chiffres(std::u32string_view information, chiffres_retenus& lus,
                                  std::int64_t& emplacement_erreur) {
  const std::size_t longueur = information.size();
  std::size_t i = 0;
  if (information[0] == U'I') {
    static constexpr char32_t suite[] = {U'S', U'B', U'N'};
    for (std::size_t j = 1; j <= 3; ++j) {
      if (information[j] != suite[j - 1]) {
        emplacement_erreur = static_cast<std::int64_t>(j) + 1;
        return erreur_transcription::caractere_invalide;
      }
    }
    i = 4;
    if (information[4] == blanc || information[4] == espace_insecable) i = 5;
  }
  for (; i < longueur; ++i) {
    const char32_t c = information[i];
    const auto position = static_cast<std::int64_t>(i) + 1;
    if (ean_upc::est_chiffre(c)) {
      lus.ajoute(c, position);
    } else if (c == tiret || c == tiret_latin1) {
      continue;
    } else if (c == U'X' && lus.nombre == 9 && i + 1 == longueur) {
      lus.ajoute(c, position);
    } else {
      emplacement_erreur = position;
      return erreur_transcription::caractere_invalide;
    }
  }
  return erreur_transcription::aucune;
}

// The digits handed to EAN 13, with their positions in the value: an ISBN-10 (its check
// character verified) after the operator's header, or the 12 or 13 digits as they are, which
// must begin 978 or 979. Returns aucune, or the error with its position.
erreur_transcription chiffres_ean13(const chiffres_retenus& lus,
                                    const std::u32string& chaine_speciale, chiffres_retenus& ean,
                                    std::int64_t& emplacement_erreur) {
  switch (lus.nombre) {
    case 10:
      if (lus.chiffres[9] != cle_isbn10(lus.chiffres)) {
        emplacement_erreur = lus.positions[9];
        return erreur_transcription::caractere_controle;
      }
      [[fallthrough]];
    case 9:
      if (chaine_speciale != U"978" && chaine_speciale != U"979") {
        emplacement_erreur = 0;
        return erreur_transcription::cas_particulier_invalide;
      }
      for (const char32_t c : chaine_speciale) ean.ajoute(c, 0);
      for (std::size_t j = 0; j < 9; ++j) ean.ajoute(lus.chiffres[j], lus.positions[j]);
      return erreur_transcription::aucune;
    case 12:
    case 13: {
      const char32_t attendu[] = {U'9', U'7'};
      for (std::size_t j = 0; j < 3; ++j) {
        const char32_t c = lus.chiffres[j];
        const bool bon = j < 2 ? c == attendu[j] : (c == U'8' || c == U'9');
        if (!bon) {
          emplacement_erreur = lus.positions[j];
          return erreur_transcription::cas_particulier_invalide;
        }
      }
      ean = lus;
      return erreur_transcription::aucune;
    }
    default: emplacement_erreur = 0; return erreur_transcription::nombre_caracteres;
  }
}

// The legend: "ISBN " and the 13 digits of `reelle` in fixed groups 3-1-3-5-1, whatever the
// registration group or the publisher.
void ecrit_legende(resultat_transcription& sortie) {
  static constexpr std::size_t fins_de_groupe[] = {3, 4, 7, 12};
  const std::u32string& reelle = sortie.reelle;
  std::u32string& legende = sortie.legende;
  legende.clear();
  legende.append(U"ISBN ");
  std::size_t groupe = 0;
  for (std::size_t j = 0; j < reelle.size(); ++j) {
    if (groupe < std::size(fins_de_groupe) && j == fins_de_groupe[groupe]) {
      legende.push_back(tiret);
      ++groupe;
    }
    legende.push_back(reelle[j]);
  }
}

}  // namespace

void transcrit_isbn(const entree_transcription& entree, resultat_transcription& sortie) {
  if (entree.information.size() < 9)
    return refuse(sortie, erreur_transcription::nombre_caracteres, 0);
  chiffres_retenus lus;
  chiffres_retenus ean;
  erreur_transcription code = lit_chiffres(entree.information, lus, sortie.emplacement_erreur);
  if (code == erreur_transcription::aucune) {
    code = chiffres_ean13(lus, entree.chaine_speciale, ean, sortie.emplacement_erreur);
  }
  if (code != erreur_transcription::aucune) {
    sortie.code_erreur = numero(code);
    return;
  }

  entree_transcription chiffres = entree;
  chiffres.information = std::u32string_view(ean.chiffres.data(), ean.nombre);
  transcrit_ean13(chiffres, sortie);
  if (sortie.code_erreur != 0) {
    // The position in the EAN 13 digits becomes the position in the value as typed.
    const std::int64_t place = sortie.emplacement_erreur;
    if (place >= 1 && static_cast<std::size_t>(place) <= ean.nombre) {
      sortie.emplacement_erreur = ean.positions[static_cast<std::size_t>(place - 1)];
    }
    return;
  }
  if (textes_voulus(entree)) ecrit_legende(sortie);
}

}  // namespace transcription
