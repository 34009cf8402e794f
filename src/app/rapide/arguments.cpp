#include "app/rapide/arguments.h"

#include <cstring>

#include "platform/natif/chemins.h"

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

}  // namespace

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
  std::size_t longueur = 0;
  for (int i = 1; i < argc; ++i) longueur += std::strlen(argv[i]) + 1;
  std::string& t = a.texte_;
  t.reserve(longueur);
  for (int i = 1; i < argc; ++i) {
    if (i > 1) t += ' ';
    t += argv[i];
  }
  const bool valide = platform::natif::utf8_valide(t);
  // Blanks, double quotes and no-break spaces (C2 A0) off both ends.
  std::size_t debut = 0, fin = t.size();
  for (;;) {
    if (debut < fin && (t[debut] == ' ' || t[debut] == '"')) {
      ++debut;
    } else if (fin - debut >= 2 && t.compare(debut, 2, "\xC2\xA0") == 0) {
      debut += 2;
    } else {
      break;
    }
  }
  for (;;) {
    if (fin > debut && (t[fin - 1] == ' ' || t[fin - 1] == '"')) {
      --fin;
    } else if (fin - debut >= 2 && t.compare(fin - 2, 2, "\xC2\xA0") == 0) {
      fin -= 2;
    } else {
      break;
    }
  }
  t = t.substr(debut, fin - debut);
  if (!valide && t.starts_with('-') && !t.starts_with("-p ")) t = platform::natif::utf8_remplace(t);
  // "` " becomes " ": a grave accent before a blank goes.
  if (t.find("` ") != std::string::npos) {
    std::string sans;
    sans.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] == '`' && i + 1 < t.size() && t[i + 1] == ' ') continue;
      sans += t[i];
    }
    t = std::move(sans);
  }
  // A value takes a dozen bytes or more with its blank.
  a.debuts_.reserve(t.size() / 12 + 2);
  a.debuts_.push_back(0);
  if (!a.est_chemin()) {
    const char* o = t.data();
    for (const char* p = o; (p = static_cast<const char*>(std::memchr(p, ' ', t.size() - (p - o))));
         ++p)
      a.debuts_.push_back(static_cast<std::size_t>(p - o) + 1);
  }
  a.debuts_.push_back(t.size() + 1);
  return a;
}

}  // namespace app::rapide
