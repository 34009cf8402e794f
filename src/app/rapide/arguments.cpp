#include "app/rapide/arguments.h"

#include <cstring>

#include "encodings/utf8.h"
#include "server/natif/lignes_resultat.h"

namespace app::rapide {

namespace {

// True when `octets` holds a byte-order mark (EF BB BF).
bool tient_marque(const char* octets, std::size_t taille) {
  const char* fin = octets + taille;
  for (const char* p = octets;
       (p = static_cast<const char*>(std::memchr(p, '\xEF', static_cast<std::size_t>(fin - p))));
       ++p) {
    if (fin - p >= 3 && p[1] == '\xBB' && p[2] == '\xBF') return true;
  }
  return false;
}

// Whether the arguments' text would split back into the arguments themselves, each lying right
// after the zero byte of the one before (as the system lays them out); nothing when one holds a
// byte-order mark. `longueur_derniere`: the length of the last one.
std::optional<bool> arguments_en_place(int argc, char** argv, std::size_t& longueur_derniere) {
  const std::string_view premier = argv[1];
  bool en_place = premier == "-s" || premier == "-f" || premier == "-q";
  // Each argument's length, and whether each one ends right before the next begins: then they
  // make one block, searched as a whole for blanks and marks.
  bool suivis = true;
  for (int i = 1; i < argc; ++i) {
    const std::size_t n = std::strlen(argv[i]);
    if (i + 1 < argc) {
      if (argv[i + 1] != argv[i] + n + 1) {
        suivis = false;
        break;
      }
      if (n > 0 && argv[i][n - 1] == '`') en_place = false;
    } else {
      longueur_derniere = n;
    }
  }
  if (!suivis) {
    // Scattered arguments (not laid out by the system) are searched one by one.
    for (int i = 1; i < argc; ++i) {
      const std::size_t n = std::strlen(argv[i]);
      if (tient_marque(argv[i], n)) return std::nullopt;
    }
    return false;
  }
  const std::size_t taille = static_cast<std::size_t>(argv[argc - 1] - argv[1]) + longueur_derniere;
  if (tient_marque(argv[1], taille)) return std::nullopt;
  if (std::memchr(argv[1], ' ', taille) != nullptr) en_place = false;
  const std::string_view derniere(argv[argc - 1], longueur_derniere);
  if (derniere.empty() || derniere.ends_with('"') || derniere.ends_with("\xC2\xA0"))
    en_place = false;
  return en_place;
}

constexpr char32_t marque = 0xFEFF;
constexpr char32_t premier_garde = 0xDC00;

bool est_garde(char32_t c) { return c >= premier_garde + 0x80 && c <= premier_garde + 0xFF; }

bool a_ote(char32_t c) { return c == U' ' || c == U'"' || c == 0x00A0; }

// `octets` as code points, each byte of what is not well-formed kept (as premier_garde + the byte)
// or, `remplace`, read as U+FFFD; a byte-order mark dropped at the start and, when bytes are
// kept, right after each kept byte. Returns whether all of it was well-formed.
bool decode(std::string_view octets, bool remplace, std::u32string& points) {
  const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
  const std::size_t n = octets.size();
  points.clear();
  points.reserve(n);
  bool valide = true;
  bool debut_de_morceau = true;
  for (std::size_t i = 0; i < n;) {
    const auto s =
        encodages::lit_sequence_utf8<encodages::remplacement_utf8::par_octet>(o + i, n - i);
    i += s.longueur;
    if (!s.valide) {
      valide = false;
      points.push_back(remplace ? char32_t(0xFFFD) : premier_garde + o[i - 1]);
      debut_de_morceau = !remplace;
      continue;
    }
    if (!(debut_de_morceau && s.point == marque)) points.push_back(s.point);
    debut_de_morceau = false;
  }
  return valide;
}

}  // namespace

std::string octets_du_texte(std::u32string_view texte) {
  std::string octets;
  octets.reserve(texte.size());
  for (const char32_t c : texte) {
    if (est_garde(c)) {
      octets += static_cast<char>(c - premier_garde);
    } else if (c < 0x80) {
      octets += static_cast<char>(c);
    } else {
      constexpr unsigned char tetes[] = {0, 0xC0, 0xE0, 0xF0};
      const int suites = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
      octets += static_cast<char>(tetes[suites] | (c >> (6 * suites)));
      for (int k = suites - 1; k >= 0; --k)
        octets += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
    }
  }
  return octets;
}

std::u16string utf16_du_texte(std::u32string_view texte) {
  std::u16string unites;
  serveur::natif::texte_de_points(texte, unites);
  return unites;
}

std::u32string texte_arguments(int argc, char** argv) {
  std::string joints;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) joints += ' ';
    joints += argv[i];
  }
  std::u32string t;
  const bool gardes = !decode(joints, false, t);
  std::size_t debut = 0, fin = t.size();
  while (debut < fin && a_ote(t[debut])) ++debut;
  while (fin > debut && a_ote(t[fin - 1])) --fin;
  t = t.substr(debut, fin - debut);
  // Options and values are text: read again, their kept bytes as U+FFFD.
  if (gardes && forme_du_texte(std::u32string_view(t)) == forme_texte::parametres) {
    const std::string octets = octets_du_texte(t);
    decode(octets, true, t);
  }
  // "` " becomes " ": a grave accent before a blank goes.
  std::size_t e = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == U'`' && i + 1 < t.size() && t[i + 1] == U' ') continue;
    t[e++] = t[i];
  }
  t.resize(e);
  return t;
}

std::optional<arguments_lus> arguments_lus::lit(int argc, char** argv) {
  arguments_lus a;
  if (argc < 2) return a;
  const std::optional<bool> en_place = arguments_en_place(argc, argv, a.longueur_derniere_);
  if (!en_place) return std::nullopt;
  if (*en_place) {
    a.argv_ = argv;
    a.argc_ = static_cast<std::size_t>(argc);
    return a;
  }
  a.texte_ = octets_du_texte(texte_arguments(argc, argv));
  const std::string& t = a.texte_;
  // A value takes a dozen bytes or more with its blank.
  a.debuts_.reserve(t.size() / 12 + 2);
  a.debuts_.push_back(0);
  if (a.est_chemin()) {
    a.debuts_.push_back(t.size() + 1);
  } else {
    coupe_aux_blancs(std::string_view(t), a.debuts_);
  }
  return a;
}

}  // namespace app::rapide
