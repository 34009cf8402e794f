// The rules of the command line, written once without Qt: the executable's fast path
// (app/rapide/voie_rapide.h) and the Qt-based program (app/ligne_de_commande.h,
// app/execution_instantanee.h) both follow them, each on its own text type.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "encodings/encodages.h"

namespace app::rapide {

inline constexpr char32_t paragraphe = U'\u00A7';

// "§32" becomes a blank and "§34" a double quote, except inside a transcriber escape ("§§32"
// stays as it is), in the `n` characters (UTF-16 code units or code points) from `texte`, in
// place. Returns the new length.
template <class Caractere>
std::size_t remplace_echappements(Caractere* texte, std::size_t n) {
  std::size_t e = 0;
  for (std::size_t l = 0; l < n; ++l) {
    const Caractere c = texte[l];
    if (c != paragraphe) {
      texte[e++] = c;
    } else if (l + 1 < n && texte[l + 1] == paragraphe) {
      texte[e++] = c;
      texte[e++] = texte[++l];
    } else if (l + 2 < n && texte[l + 1] == U'3' && (texte[l + 2] == U'2' || texte[l + 2] == U'4')) {
      texte[e++] = static_cast<Caractere>(texte[l + 2] == U'2' ? U' ' : U'"');
      l += 2;
    } else {
      texte[e++] = c;
    }
  }
  return e;
}

// A command-line value as the transcriber gets it, in place: exactly "§" is the empty value;
// otherwise its escapes are replaced (remplace_echappements).
inline void valeur_de_ligne_de_commande(std::u32string& valeur) {
  if (valeur.size() == 1 && valeur[0] == paragraphe) {
    valeur.clear();
    return;
  }
  if (valeur.find(paragraphe) == std::u32string::npos) return;
  valeur.resize(remplace_echappements(valeur.data(), valeur.size()));
}

// ---- The instant runs "-s", "-f" and "-c" ---------------------------------------------------------

// The texts that take the place of the results of arguments that are wrong in number, encoding
// or line end.
inline constexpr std::u16string_view erreur_nombre_parametres =
    u"Erreur : nombre de paramètres de la ligne de commande invalide";
inline constexpr std::u16string_view erreur_encodage =
    u"Erreur : paramètre d'encodage de la ligne de commande invalide";
inline constexpr std::u16string_view erreur_fin_de_ligne =
    u"Erreur : paramètre fin de ligne de la ligne de commande invalide";

// The process number of "-f" for the number its text reads as: the fractional part dropped,
// from 1 to 999999999; nothing otherwise.
inline std::optional<std::int64_t> numero_processus(double valeur) {
  if (!(valeur >= 1.0) || valeur >= 1000000000.0) return std::nullopt;
  return static_cast<std::int64_t>(valeur);
}

// The usual spelling of a process number, digits with maybe a fractional part ("12", "12.99"),
// read; nothing for any other spelling.
template <class Caractere>
std::optional<double> nombre_usuel(std::basic_string_view<Caractere> texte) {
  std::size_t i = 0;
  while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') ++i;
  if (i == 0 || i > 24) return std::nullopt;
  if (i < texte.size()) {
    if (texte[i] != '.' || i + 1 == texte.size() || texte.size() > 48) return std::nullopt;
    for (std::size_t k = i + 1; k < texte.size(); ++k) {
      if (texte[k] < '0' || texte[k] > '9') return std::nullopt;
    }
  }
  const std::string ascii(texte.begin(), texte.end());
  return std::strtod(ascii.c_str(), nullptr);
}

enum class forme_instantanee { sortie, fichier, presse_papiers };

// What the parameters of an instant run ask for: where the results go, and their output: the
// encoding and line end, where the parameter word is, and the error text that replaces every
// result (empty: none). Without an encoding (the clipboard, or an error met before the encoding
// was read) the text goes out as UTF-8 with no mark, lines joined by LF.
struct demande_instantanee {
  forme_instantanee forme = forme_instantanee::sortie;
  std::int64_t numero_processus = 0;  // "-f"
  std::size_t indice_encodage = 0;    // the encoding's parameter (not for the clipboard)
  std::size_t nombre_montre = 0;      // parameters shown in the report of an undelivered run
  bool erreur_nombre = false;         // too few parameters
  const encodages::description_encodage* encodage =
      &encodages::decrit(encodages::encodage_fichier::u8);
  std::u16string_view fin_de_ligne = u"\n";
  std::size_t indice_mot = 1;
  std::u16string_view erreur_seule;
  std::size_t premiere_valeur() const { return indice_mot + 1; }
};

// The request of the parameters `p` (p.size(), and p[i] the text of parameter i as a view that
// encodages::encodage_selon_code reads), the process number of "-f" read from its text by
// `numero` (nothing: not a process number). Nothing when the arguments cannot be interpreted: an
// unknown switch, no process number, or a line end that the encoding cannot write (U+2028 or
// U+2029 in Mac Roman or Windows Latin 1 would come out as substitutes, and the client could not
// split the lines).
template <class Parametres, class Numero>
std::optional<demande_instantanee> lit_demande(const Parametres& p, Numero&& numero) {
  demande_instantanee d;
  if (p.size() == 0) return std::nullopt;
  const auto interrupteur = p[0];
  const auto est = [&](std::string_view nom) {
    return interrupteur.size() == nom.size() && std::equal(nom.begin(), nom.end(), interrupteur.begin());
  };
  if (est("-f")) {
    const std::optional<std::int64_t> n = p.size() > 1 ? numero(p[1]) : std::nullopt;
    if (!n) return std::nullopt;
    d.forme = forme_instantanee::fichier;
    d.numero_processus = *n;
    d.erreur_nombre = p.size() < 5;
    d.indice_encodage = 2;
    d.nombre_montre = 6;
  } else if (est("-s")) {
    d.erreur_nombre = p.size() < 4;
    d.indice_encodage = 1;
    d.nombre_montre = 5;
  } else if (est("-c")) {
    d.forme = forme_instantanee::presse_papiers;
    d.nombre_montre = 3;
    return d;
  } else {
    return std::nullopt;
  }
  if (d.erreur_nombre) {
    d.erreur_seule = erreur_nombre_parametres;
  } else if (const auto e = encodages::encodage_selon_code(p[d.indice_encodage]); !e) {
    d.erreur_seule = erreur_encodage;
  } else {
    d.encodage = &encodages::decrit(*e);
    const auto fl = encodages::fin_de_ligne_selon_code(p[d.indice_encodage + 1]);
    if (!fl) {
      d.erreur_seule = erreur_fin_de_ligne;
    } else if (!encodages::representable(d.encodage->texte, *fl)) {
      return std::nullopt;
    } else {
      d.fin_de_ligne = *fl;
    }
  }
  d.indice_mot = d.indice_encodage + 2;
  return d;
}

}  // namespace app::rapide
