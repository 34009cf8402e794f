/*
 * Shared helpers that run the transcriber on a value and check its font string independently of
 * the encoders. verifie_exemples calls transcrit for each row, compares the fields that are given,
 * then passes an accepted non-empty result to lit_symbole. That reader turns glyphs into symbol
 * values, verifies the check character and decodes the values into characters and function codes.
 * items_de_reelle turns the readable value into the same kind of list, so that a test can compare
 * what was drawn with what was reported.
 */
#include "outils_code128.h"

#include <gtest/gtest.h>

#include <map>

#include "transcription/classe_objet_transcripteur.h"

namespace essais {

// Makes code points printable in failure messages and comparable as bytes. For example § (0xA7)
// takes the two-byte branch: 0xC0 | 2 and 0x80 | 0x27 give C2 A7. Surrogates are not rejected but
// written as three bytes.
std::string utf8(const std::u32string& texte) {
  std::string s;
  for (char32_t c : texte) {
    if (c < 0x80) {
      s += static_cast<char>(c);
    } else if (c < 0x800) {
      s += static_cast<char>(0xC0 | (c >> 6));
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      s += static_cast<char>(0xE0 | (c >> 12));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (c >> 18));
      s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return s;
}

sortie transcrit(std::int64_t codage, const std::u32string& valeur, bool reserves) {
  transcription::classe_objet_transcripteur t;
  t.init_numero_codage = codage;
  t.init_demande_reserves = reserves;
  t.init_erreurs_simplifiees = true;
  // A non-empty start value makes it visible whether an encoder leaves chaine_speciale alone or
  // clears it.
  t.chaine_speciale = U"inchangée?";
  sortie s;
  const bool ok = t.transcrit(valeur);
  s.position = t.retour_emplacement_erreur;
  s.reelle = t.retour_chaine_reelle;
  s.legende = t.retour_chaine_legende;
  s.checksum = t.retour_chaine_checksum;
  s.speciale = t.chaine_speciale;
  if (ok) {
    s.code = 0;
    s.resultat = t.retour_chaine_resultat;
    return s;
  }
  // On an error s.resultat is left unfilled, because the transcriber's result string then holds
  // the error text. That text must equal the one rebuilt from code and position, and the other
  // result strings must be empty.
  s.code = t.retour_code_erreur;
  EXPECT_EQ(t.message_erreur_simplifie(s.code, s.position), t.retour_chaine_resultat)
      << "unknown error text " << utf8(t.retour_chaine_resultat);
  EXPECT_TRUE(s.reelle.empty() && s.legende.empty() && s.checksum.empty())
      << "results left after an error for " << utf8(valeur);
  return s;
}

void verifie_exemples(const std::vector<exemple>& exemples) {
  for (const exemple& e : exemples) {
    const std::u32string valeur = e.valeur;
    SCOPED_TRACE("code " + std::to_string(e.codage) + ", value \"" + utf8(valeur) + "\"" +
                 (e.reserves ? " with quiet zones" : ""));
    const sortie s = transcrit(e.codage, valeur, e.reserves);
    EXPECT_EQ(s.code, e.code);
    EXPECT_EQ(s.position, e.position);
    // Null means "not compared", whereas U"" demands an empty string.
    if (e.resultat) {
      EXPECT_EQ(utf8(s.resultat), utf8(e.resultat));
    }
    if (e.reelle) {
      EXPECT_EQ(utf8(s.reelle), utf8(e.reelle));
    }
    if (e.legende) {
      EXPECT_EQ(utf8(s.legende), utf8(e.legende));
    }
    if (e.checksum) {
      EXPECT_EQ(utf8(s.checksum), utf8(e.checksum));
    }
    if (e.speciale) {
      EXPECT_EQ(utf8(s.speciale), utf8(e.speciale));
    }
    // The read-back also covers rows without an expected font string, so their check character and
    // structure are still verified.
    if (s.code == 0 && !s.resultat.empty()) {
      const lecture l = lit_symbole(s.resultat);
      EXPECT_TRUE(l.valide) << l.defaut << " in " << utf8(s.resultat);
      EXPECT_EQ(l.reserves, e.reserves);
    }
  }
}

// The index is the symbol value, so the order must not change. Each entry alternates bar and space
// widths: six adding up to 11 modules, except the stop at 106 with seven adding up to 13.
const char* const largeurs_iso[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

namespace {

// The font's glyph for each symbol character value, as the glyph layout gives it.
std::map<char32_t, int> glyphes_simples() {
  std::map<char32_t, int> m;
  for (int v = 1; v <= 94; ++v) {
    // Values 2 and 7 would fall on the double and single quote; the font draws them as é and è
    // instead. Value 0 would fall on the space and is ã.
    if (v != 2 && v != 7) m[static_cast<char32_t>(v + 32)] = v;
  }
  m[U'ã'] = 0;
  m[U'é'] = 2;
  m[U'è'] = 7;
  m[U'å'] = 95;
  const std::u32string au_dela = U"ÄÅÇÉÑÖÜáàâ";  // 96 to 105
  for (std::size_t k = 0; k < au_dela.size(); ++k) m[au_dela[k]] = 96 + static_cast<int>(k);
  return m;
}

const std::u32string glyphes_paires = U"êëíìîïñóòôöõúùûü";  // bar b, space s: 4(b-1) + (s-1)
// The same values also have plain glyphs: 23 is "7" when it stands for the pair 23 in set C, but Ì
// when it is the digit 7 in set B. The reader accepts either form.
const std::u32string chiffres_jeu_b = U"ÊÁËÈÍÎÏÌÓÔ";        // set-B digits, value 16 + digit

int valeur_de_largeurs(const std::string& largeurs) {
  // Stopping at 102 means that start and stop patterns spelled in pair glyphs are reported as
  // having no value.
  for (int v = 0; v < 103; ++v) {
    if (largeurs == largeurs_iso[v]) return v;
  }
  return -1;
}

enum class jeu { a, b, c };

}  // namespace

// Works in two passes: glyphs to symbol values first, then values to data once start and check
// character are verified. Every early return sets defaut; valide is set only at the end.
lecture lit_symbole(const std::u32string& symbole) {
  static const std::map<char32_t, int> simples = glyphes_simples();
  lecture l;
  std::u32string s = symbole;
  if (!s.empty() && s.front() == U'ç') {
    // The size test matters for a lone ç, which would otherwise count as both its own opening and
    // closing quiet zone.
    if (s.size() < 2 || s.back() != U'ç') {
      l.defaut = "unbalanced quiet zones";
      return l;
    }
    l.reserves = true;
    s = s.substr(1, s.size() - 2);
  }
  if (s.empty() || s.back() != U'ä') {
    l.defaut = "no stop";
    return l;
  }
  s.pop_back();
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t p = glyphes_paires.find(s[i]);
    if (p != std::u32string::npos) {
      std::string largeurs;
      for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t q =
            i + k < s.size() ? glyphes_paires.find(s[i + k]) : std::u32string::npos;
        if (q == std::u32string::npos) {
          l.defaut = "broken pair glyphs";
          return l;
        }
        // For ó, at index 7, 7 / 4 and 7 % 4 give bar 2 and space 4. The triple óëê thus spells
        // 241211, which is value 75.
        largeurs += static_cast<char>('1' + q / 4);
        largeurs += static_cast<char>('1' + q % 4);
      }
      const int v = valeur_de_largeurs(largeurs);
      if (v < 0) {
        l.defaut = "pair glyphs of no value: " + largeurs;
        return l;
      }
      l.valeurs.push_back(v);
      i += 3;
      continue;
    }
    const std::size_t d = chiffres_jeu_b.find(s[i]);
    if (d != std::u32string::npos) {
      l.valeurs.push_back(16 + static_cast<int>(d));
    } else {
      const auto it = simples.find(s[i]);
      if (it == simples.end()) {
        l.defaut = "unknown glyph " + utf8(std::u32string(1, s[i]));
        return l;
      }
      l.valeurs.push_back(it->second);
    }
    ++i;
  }
  if (l.valeurs.size() < 2) {
    l.defaut = "too short";
    return l;
  }
  const int depart = l.valeurs.front();
  if (depart == 103) l.jeu_a = true;
  if (depart < 103 || depart > 105) {
    l.defaut = "no start";
    return l;
  }
  std::int64_t somme = depart;
  // The start counts once and each following value is multiplied by its place; the last value is
  // the check character and stays out. For 105, 12, 34 the sum is 105 + 12 + 68 = 185, so the
  // check is 82.
  for (std::size_t k = 1; k + 1 < l.valeurs.size(); ++k) {
    if (l.valeurs[k] > 102) {
      l.defaut = "start inside the data";
      return l;
    }
    somme += static_cast<std::int64_t>(k) * l.valeurs[k];
  }
  if (somme % 103 != l.valeurs.back()) {
    l.defaut = "wrong check character";
    return l;
  }

  jeu courant = depart == 103 ? jeu::a : depart == 104 ? jeu::b : jeu::c;
  bool decale = false;
  for (std::size_t k = 1; k + 1 < l.valeurs.size(); ++k) {
    const int v = l.valeurs[k];
    // A shift swaps sets A and B for one value only, leaving courant unchanged. It cannot arise in
    // set C, where 98 is a digit pair.
    const jeu j = !decale ? courant : courant == jeu::a ? jeu::b : jeu::a;
    if (j == jeu::a) l.jeu_a = true;
    decale = false;
    // FNC1 has the same value in all three sets. It must be handled before the set C branch, which
    // would otherwise take 102 for a change to set A.
    if (v == 102) {
      l.donnees.push_back(fnc(1));
      continue;
    }
    if (j == jeu::c) {
      if (v < 100) {
        l.donnees.push_back('0' + v / 10);
        l.donnees.push_back('0' + v % 10);
      } else {
        courant = v == 100 ? jeu::b : jeu::a;
        ++l.changements;
      }
      continue;
    }
    if (v < 96) {
      if (j == jeu::a) {
        // Set A holds codes 32 to 95 first and then the control characters: value 33 is A, value
        // 73 is tab (9).
        l.donnees.push_back(v < 64 ? v + 32 : v - 64);
      } else {
        l.donnees.push_back(v + 32);  // 95 is DEL
      }
      continue;
    }
    switch (v) {
      case 96: l.donnees.push_back(fnc(3)); break;
      case 97: l.donnees.push_back(fnc(2)); break;
      case 98:
        decale = true;
        ++l.changements;
        break;
      case 99:
        courant = jeu::c;
        ++l.changements;
        break;
      case 100:
        // 100 and 101 mirror each other: the value that names the other set switches to it, and
        // the one that names the set in use means FNC4.
        if (j == jeu::a) {
          courant = jeu::b;
          ++l.changements;
        } else
          l.donnees.push_back(fnc(4));
        break;
      default:  // 101
        if (j == jeu::b) {
          courant = jeu::a;
          ++l.changements;
        } else
          l.donnees.push_back(fnc(4));
        break;
    }
  }
  l.valide = true;
  return l;
}

// Gives the same items as lecture::donnees: markers become function codes or ASCII codes, other
// characters their own code. Each branch advances by the full length of its marker, for example 10
// for "[ASCII_09]", which yields 9.
std::vector<int> items_de_reelle(const std::u32string& reelle) {
  std::vector<int> items;
  for (std::size_t i = 0; i < reelle.size();) {
    const auto marque = [&](std::u32string_view m) { return reelle.compare(i, m.size(), m) == 0; };
    // The length is tested before the closing bracket is read, so a cut-off marker is taken as
    // ordinary characters.
    if (marque(U"[FNC") && i + 5 < reelle.size() && reelle[i + 5] == U']' &&
        reelle[i + 4] >= U'1' && reelle[i + 4] <= U'4') {
      items.push_back(fnc(static_cast<int>(reelle[i + 4] - U'0')));
      i += 6;
    } else if (marque(U"[ASCII_127]")) {
      items.push_back(127);
      i += 11;
    } else if (marque(U"[ASC_127]")) {
      items.push_back(127);
      i += 9;
    } else if (marque(U"[ASCII_") && i + 9 < reelle.size() && reelle[i + 9] == U']') {
      items.push_back(static_cast<int>(10 * (reelle[i + 7] - U'0') + (reelle[i + 8] - U'0')));
      i += 10;
    } else {
      // A no-break space is encoded with the same symbol value as a plain space, so it has to
      // compare as 32.
      items.push_back(reelle[i] == U'\u00A0' ? 32 : static_cast<int>(reelle[i]));
      ++i;
    }
  }
  return items;
}

}  // namespace essais
