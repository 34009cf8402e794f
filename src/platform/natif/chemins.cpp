/*
 * Decodes bytes one UTF-8 sequence at a time, and cleans paths as text alone. Validation and
 * replacement go through the same decoder, so they agree on which bytes are malformed. Cleaning
 * never asks the file system: a ".." after a symbolic link undoes the link's name, wherever the
 * link leads. Of these functions only chemin_absolu depends on the state of the process, its
 * current folder.
 */
#include "platform/natif/chemins.h"

#include <unistd.h>

#include <climits>
#include <vector>

#include "encodings/utf8.h"

namespace platform::natif {

namespace {

// Bytes given as UTF-8 are read as the Qt-based layers read them.
encodages::sequence_utf8 lit_sequence(const unsigned char* o, std::size_t n) {
  return encodages::lit_sequence_utf8<encodages::remplacement_utf8::par_octet>(o, n);
}

}  // namespace

bool utf8_valide(std::string_view octets) {
  const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
  const std::size_t n = octets.size();
  for (std::size_t i = 0; i < n;) {
    const auto s = lit_sequence(o + i, n - i);
    if (!s.valide) return false;
    i += s.longueur;
  }
  return true;
}

std::string utf8_remplace(std::string_view octets) {
  if (octets.substr(0, 3) == "\xEF\xBB\xBF") octets.remove_prefix(3);
  if (utf8_valide(octets)) return std::string(octets);
  const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
  const std::size_t n = octets.size();
  std::string texte;
  // The worst case: each malformed byte becomes the three bytes of U+FFFD, so the appends below
  // never reallocate.
  texte.reserve(n * 3);
  for (std::size_t i = 0; i < n;) {
    const auto s = lit_sequence(o + i, n - i);
    if (s.valide) {
      texte.append(octets.substr(i, s.longueur));
    } else {
      texte += "\xEF\xBF\xBD";
    }
    i += s.longueur;
  }
  return texte;
}

std::string nettoie_chemin(std::string_view chemin) {
  if (chemin.empty()) return {};
  const bool absolu = chemin.front() == '/';
  std::vector<std::string_view> gardes;
  std::size_t debut = 0;
  // "<=" lets an empty last segment through, as in "a/", where substr at the very end is still
  // valid; debut then passes the size and ends the loop.
  while (debut <= chemin.size()) {
    std::size_t fin = chemin.find('/', debut);
    if (fin == std::string_view::npos) fin = chemin.size();
    const std::string_view segment = chemin.substr(debut, fin - debut);
    debut = fin + 1;
    if (segment.empty() || segment == ".") continue;
    // A ".." that has nothing left to undo stays, at the root too.
    if (segment == ".." && !gardes.empty() && gardes.back() != "..") {
      // In "a/../../b" the first ".." removes "a"; the second finds nothing and is kept, giving
      // "../b".
      gardes.pop_back();
    } else {
      gardes.push_back(segment);
    }
  }
  std::string propre = absolu ? "/" : "";
  for (std::size_t k = 0; k < gardes.size(); ++k) {
    if (k > 0) propre += '/';
    propre += gardes[k];
  }
  // Only a relative path can end up empty here, since an absolute one already holds "/".
  return propre.empty() ? "." : propre;
}

std::optional<std::string> chemin_absolu(std::string_view chemin) {
  if (!chemin.empty() && chemin.front() == '/') return nettoie_chemin(chemin);
  char courant[PATH_MAX];
  if (::getcwd(courant, sizeof courant) == nullptr) return std::nullopt;
  std::string complet(courant);
  // A current folder of "/" gives "//x" here, and an empty `chemin` leaves a final "/"; the
  // cleaning removes both.
  complet += '/';
  complet += chemin;
  return nettoie_chemin(complet);
}

}  // namespace platform::natif
