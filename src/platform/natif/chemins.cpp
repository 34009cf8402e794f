#include "platform/natif/chemins.h"

#include <unistd.h>

#include <climits>
#include <vector>

namespace platform::natif {

std::size_t sequence_utf8(const unsigned char* o, std::size_t i, std::size_t n) {
  const unsigned char b = o[i];
  std::size_t longueur = 0;
  unsigned char bas = 0x80, haut = 0xBF;  // the range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    longueur = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    longueur = 3;
    if (b == 0xE0) bas = 0xA0;
    if (b == 0xED) haut = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    longueur = 4;
    if (b == 0xF0) bas = 0x90;
    if (b == 0xF4) haut = 0x8F;
  } else {
    return 0;
  }
  if (i + longueur > n || o[i + 1] < bas || o[i + 1] > haut) return 0;
  for (std::size_t k = 2; k < longueur; ++k) {
    if (o[i + k] < 0x80 || o[i + k] > 0xBF) return 0;
  }
  return longueur;
}

bool utf8_valide(std::string_view octets) {
  const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
  const std::size_t n = octets.size();
  for (std::size_t i = 0; i < n;) {
    if (o[i] < 0x80) {
      ++i;
    } else if (const std::size_t longueur = sequence_utf8(o, i, n)) {
      i += longueur;
    } else {
      return false;
    }
  }
  return true;
}

std::string utf8_remplace(std::string_view octets) {
  if (octets.substr(0, 3) == "\xEF\xBB\xBF") octets.remove_prefix(3);
  if (utf8_valide(octets)) return std::string(octets);
  const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
  const std::size_t n = octets.size();
  std::string texte;
  texte.reserve(n * 3);
  for (std::size_t i = 0; i < n;) {
    if (o[i] < 0x80) {
      texte += static_cast<char>(o[i++]);
    } else if (const std::size_t longueur = sequence_utf8(o, i, n)) {
      texte.append(octets.substr(i, longueur));
      i += longueur;
    } else {
      texte += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return texte;
}

std::string nettoie_chemin(std::string_view chemin) {
  if (chemin.empty()) return {};
  const bool absolu = chemin.front() == '/';
  std::vector<std::string_view> gardes;
  std::size_t debut = 0;
  while (debut <= chemin.size()) {
    std::size_t fin = chemin.find('/', debut);
    if (fin == std::string_view::npos) fin = chemin.size();
    const std::string_view segment = chemin.substr(debut, fin - debut);
    debut = fin + 1;
    if (segment.empty() || segment == ".") continue;
    // A ".." that has nothing left to undo stays, at the root too.
    if (segment == ".." && !gardes.empty() && gardes.back() != "..") {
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
  return propre.empty() ? "." : propre;
}

std::optional<std::string> chemin_absolu(std::string_view chemin) {
  if (!chemin.empty() && chemin.front() == '/') return nettoie_chemin(chemin);
  char courant[PATH_MAX];
  if (::getcwd(courant, sizeof courant) == nullptr) return std::nullopt;
  std::string complet(courant);
  complet += '/';
  complet += chemin;
  return nettoie_chemin(complet);
}

}  // namespace platform::natif
