#include "app/rapide/arguments.h"

#include <cstring>

#include "platform/natif/chemins.h"

namespace app::rapide {

std::optional<arguments_lus> arguments_lus::lit(int argc, char** argv) {
  arguments_lus a;
  std::size_t longueur = 0;
  for (int i = 1; i < argc; ++i) longueur += std::strlen(argv[i]) + 1;
  std::string& t = a.texte_;
  t.reserve(longueur);
  for (int i = 1; i < argc; ++i) {
    if (i > 1) t += ' ';
    t += argv[i];
  }
  if (t.find("\xEF\xBB\xBF") != std::string::npos) return std::nullopt;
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
