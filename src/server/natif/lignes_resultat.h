// The result lines of a run of values, written with the standard library alone: the server's
// result files and command-line runs (server/resultats.h) and the command-line forms that run
// without Qt (app/rapide) write them through this one loop, each into a buffer of its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "encodings/ascii.h"
#include "encodings/encodages.h"
#include "server/natif/fichier_instructions.h"
#include "transcription/classe_objet_transcripteur.h"

namespace serveur::natif {

// The UTF-16 text that Qt makes of code points (QString::fromStdU32String): above U+FFFF a
// surrogate pair, cut to 16 bits each (a value above U+10FFFF thus gives surrogates that do not
// pair, or, far above, characters of their own), every other value one code unit as it is.
inline void texte_de_points(std::u32string_view points, std::u16string& texte) {
  texte.clear();
  texte.reserve(points.size());
  for (const char32_t c : points) {
    if (c > 0xFFFF) {
      texte.push_back(static_cast<char16_t>((c >> 10) + 0xD7C0));
      texte.push_back(static_cast<char16_t>((c & 0x3FF) | 0xDC00));
    } else {
      texte.push_back(static_cast<char16_t>(c));
    }
  }
}

// Writes `texte` into `tampon`, any character that `codage` lacks as its substitute.
template <class Tampon>
void ecrit_texte(Tampon& tampon, encodages::codage codage, std::u16string_view texte) {
  bool complet = true;
  tampon.avance_jusqu_a(encodages::encode_texte(
      codage, texte, tampon.place(encodages::octets_au_plus_texte(codage, texte.size())), complet));
}

// Writes `octets` (already encoded) into `tampon`.
template <class Tampon>
void ecrit_octets(Tampon& tampon, std::string_view octets) {
  if (octets.empty()) return;
  char* o = tampon.place(octets.size());
  std::memcpy(o, octets.data(), octets.size());
  tampon.avance_jusqu_a(o + octets.size());
}

// The result lines of a command line whose parameter word is not valid, into `tampon`: the
// invalid-word line for each of its `nombre` values, empty ones too (one line when it has none),
// encoded in `codage` and joined by `separateur` (already encoded).
template <class Tampon>
void ecrit_lignes_mot_invalide(Tampon& tampon, encodages::codage codage,
                               std::string_view separateur, std::size_t nombre) {
  for (std::size_t k = 0; k < std::max<std::size_t>(nombre, 1); ++k) {
    if (k > 0) ecrit_octets(tampon, separateur);
    ecrit_texte(tampon, codage, erreur_mot_parametre);
  }
}

// The slices that a long line is written in, so that the room asked of a buffer stays near what
// a slice takes (a buffer may write out what it holds between two).
inline constexpr std::size_t tranche_points = std::size_t(1) << 14;

// ecrit_points for a line longer than a slice: written a slice at a time once all of it is known
// to be writable.
template <class Tampon>
bool ecrit_points_par_tranches(Tampon& tampon, encodages::codage codage,
                               std::u32string_view texte) {
  unsigned char octet;
  for (const char32_t c : texte) {
    if (encodages::est_surrogat(c) || c > 0x10FFFF ||
        (encodages::huit_bits(codage) && !encodages::octet_de(codage, c, octet)))
      return false;
  }
  for (std::size_t k = 0; k < texte.size(); k += tranche_points) {
    const std::u32string_view morceau = texte.substr(k, tranche_points);
    tampon.avance_jusqu_a(encodages::encode_points(
        codage, morceau, tampon.place(encodages::octets_au_plus(codage, morceau.size()))));
  }
  return true;
}

// Writes the code points of `texte` into `tampon`; false, with nothing written, when one of
// them cannot be written exactly (no Unicode scalar value, or a character that the encoding
// lacks).
template <class Tampon>
inline bool ecrit_points(Tampon& tampon, encodages::codage codage, std::u32string_view texte) {
  if (texte.size() > tranche_points) return ecrit_points_par_tranches(tampon, codage, texte);
  char* o = tampon.place(encodages::octets_au_plus(codage, texte.size()));
  // ASCII, what results are usually made of, is the same bytes in UTF-8 and in the code pages.
  if (encodages::ascii_tel_quel(codage) &&
      encodages::points_en_ascii(texte.data(), texte.size(), o)) {
    tampon.avance_jusqu_a(o + texte.size());
    return true;
  }
  const char* fin = encodages::encode_points(codage, texte, o);
  if (fin == nullptr) return false;
  tampon.avance_jusqu_a(fin);
  return true;
}

// A buffer of a few bytes for ecrit_points and ecrit_texte.
struct tampon_chaine {
  std::string octets;
  std::size_t rempli = 0;
  char* place(std::size_t n) {
    octets.resize(rempli + n);
    return octets.data() + rempli;
  }
  void avance_jusqu_a(const char* fin) {
    rempli = static_cast<std::size_t>(fin - octets.data());
    octets.resize(rempli);
  }
  void vide() {
    octets.clear();
    rempli = 0;
  }
};

// The transcriber's result that ecrit_points could not write: code points that are no Unicode
// characters are written as Qt turns them into text; a character that the encoding lacks makes
// the line an invalid-character error (true).
template <class Tampon>
bool ecrit_resultat_special(Tampon& tampon, encodages::codage codage,
                            const transcription::classe_objet_transcripteur& transcripteur,
                            std::u16string& texte) {
  texte_de_points(transcripteur.retour_chaine_resultat, texte);
  const bool invalide = !encodages::representable(codage, texte);
  if (invalide) {
    const auto code = numero(transcription::erreur_transcription::caractere_invalide);
    texte_de_points(transcripteur.message_erreur_simplifie(code, 0), texte);
  }
  ecrit_texte(tampon, codage, texte);
  return invalide;
}

// Sets the four transcription settings of `transcripteur` that the parameter word gives.
inline void applique_mot_parametre(const mot_parametre& mot,
                                   transcription::classe_objet_transcripteur& transcripteur) {
  transcripteur.init_numero_codage = mot.codage;
  transcripteur.init_demande_reserves = mot.demande_reserves;
  transcripteur.init_nb_car_controle = mot.nb_car_controle;
  transcripteur.chaine_speciale.assign(mot.chaine_speciale);
}

// One result line for each value that `suivante` writes as code points into the buffer it is
// given (false: no more), in order, encoded in `codage` and joined by `separateur` (already
// encoded; no line end after the last), written into `tampon`: an empty value gives an empty
// line; without a parameter word (null) every other value gives the invalid-word line;
// otherwise the string to print in the barcode font, or the transcriber's short error text. A
// string that the encoding cannot carry is an invalid character on its line, never written with
// substitutes. One transcriber serves all the values.
// `tampon` gives room ahead of its writing position with `char* place(std::size_t octets)` (what
// it holds before that position may be written out meanwhile) and takes the end of what was
// written there with `avance_jusqu_a(const char*)`.
// With a word, `arret()` is asked every 256 values: once it is true the work is dropped (nothing
// returned). Otherwise true when some line carries an error text instead of a transcription.
template <class Tampon, class Source, class Arret>
std::optional<bool> transcrit_valeurs(const mot_parametre* mot, Source&& suivante,
                                      encodages::codage codage, std::string_view separateur,
                                      Tampon& tampon, Arret&& arret) {
  bool premiere = true;
  const auto nouvelle_ligne = [&] {
    if (!premiere) ecrit_octets(tampon, separateur);
    premiere = false;
  };
  bool en_erreur = false;
  std::u32string valeur;
  if (mot == nullptr) {
    while (suivante(valeur)) {
      nouvelle_ligne();
      if (valeur.empty()) continue;
      ecrit_texte(tampon, codage, erreur_mot_parametre);
      en_erreur = true;
    }
    return en_erreur;
  }
  transcription::classe_objet_transcripteur transcripteur;
  applique_mot_parametre(*mot, transcripteur);
  transcripteur.init_erreur_si_vierge = false;
  transcripteur.init_erreurs_simplifiees = true;
  // Only the font strings are written: a long value is not held three more times as its
  // readable texts.
  transcripteur.init_resultat_seul = true;
  std::size_t compte = 0;
  std::u16string texte;
  // The error texts are few and come again and again: the line of the last one is kept.
  std::u32string derniere_erreur;
  tampon_chaine ligne_erreur;
  while (suivante(valeur)) {
    if ((++compte & 0xFF) == 0 && arret()) return std::nullopt;
    nouvelle_ligne();
    if (valeur.empty()) continue;
    if (!transcripteur.transcrit(valeur)) {
      en_erreur = true;
      if (ligne_erreur.octets.empty() || transcripteur.retour_chaine_resultat != derniere_erreur) {
        derniere_erreur = transcripteur.retour_chaine_resultat;
        ligne_erreur.vide();
        if (!ecrit_points(ligne_erreur, codage, derniere_erreur))
          ecrit_resultat_special(ligne_erreur, codage, transcripteur, texte);
      }
      ecrit_octets(tampon, ligne_erreur.octets);
      continue;
    }
    if (ecrit_points(tampon, codage, transcripteur.retour_chaine_resultat)) continue;
    if (ecrit_resultat_special(tampon, codage, transcripteur, texte)) en_erreur = true;
  }
  return en_erreur;
}

}  // namespace serveur::natif
