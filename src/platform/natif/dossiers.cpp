#include "platform/natif/dossiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/natif/chemins.h"
#include "platform/natif/fichiers.h"

namespace platform::natif {

namespace {

// Thrown inside this file when the environment leaves the case to the Qt-based rules.
struct hors_regles {};

// A variable's value, empty when unset.
std::string variable(const char* nom) {
  const char* valeur = std::getenv(nom);
  if (valeur == nullptr) return {};
  const std::string_view texte(valeur);
  if (!utf8_valide(texte) || texte.substr(0, 3) == "\xEF\xBB\xBF") throw hors_regles{};
  return std::string(texte);
}

// Absolute for Qt: "/..." and the resource paths ":...", which these rules do not follow.
bool absolu(std::string_view chemin) {
  if (!chemin.empty() && chemin.front() == ':') throw hors_regles{};
  return !chemin.empty() && chemin.front() == '/';
}

// HOME, else the root (Qt's home folder when HOME is empty).
std::string maison() {
  const std::string home = variable("HOME");
  return home.empty() ? std::string("/") : home;
}

std::string variable_ou(const char* nom, const std::string& defaut) {
  const std::string valeur = variable(nom);
  // XDG asks to ignore relative paths.
  if (valeur.empty() || !absolu(valeur)) return defaut;
  return nettoie_chemin(valeur);
}

std::string donnees_xdg() { return variable_ou("XDG_DATA_HOME", maison() + "/.local/share"); }

// The characters that Qt's trimming takes off a line's ends (QChar::isSpace).
bool est_blanc(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The code point of well-formed UTF-8 at `i`, and its length.
char32_t point_a(std::string_view t, std::size_t i, std::size_t& longueur) {
  const auto b = static_cast<unsigned char>(t[i]);
  longueur = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  char32_t c = longueur == 1   ? b
               : longueur == 2 ? (b & 0x1F)
               : longueur == 3 ? (b & 0x0F)
                               : (b & 0x07);
  for (std::size_t k = 1; k < longueur && i + k < t.size(); ++k)
    c = (c << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
  return c;
}

// The code point that ends at `fin` (exclusive) of well-formed UTF-8, and its length.
char32_t point_avant(std::string_view t, std::size_t fin, std::size_t& longueur) {
  std::size_t debut = fin - 1;
  while (debut > 0 && (static_cast<unsigned char>(t[debut]) & 0xC0) == 0x80) --debut;
  longueur = fin - debut;
  return point_a(t, debut, longueur);
}

std::string_view rogne(std::string_view ligne) {
  std::size_t longueur = 0;
  while (!ligne.empty() && est_blanc(point_a(ligne, 0, longueur))) ligne.remove_prefix(longueur);
  while (!ligne.empty() && est_blanc(point_avant(ligne, ligne.size(), longueur)))
    ligne.remove_suffix(longueur);
  return ligne;
}

// XDG_DOCUMENTS_DIR from ~/.config/user-dirs.dirs, "$HOME/..." expanded.
std::string documents_depuis_user_dirs() {
  const std::string config = variable_ou("XDG_CONFIG_HOME", maison() + "/.config");
  std::string contenu;
  switch (lit_fichier_regulier(config + "/user-dirs.dirs", contenu)) {
    case lecture::absente: return {};
    case lecture::autre: throw hors_regles{};
    case lecture::lue: break;
  }
  if (!utf8_valide(contenu)) throw hors_regles{};
  std::string_view texte(contenu);
  if (texte.substr(0, 3) == "\xEF\xBB\xBF") texte.remove_prefix(3);
  // Read as text: every CR goes, LF ends the lines.
  std::string sans_cr;
  sans_cr.reserve(texte.size());
  for (const char c : texte) {
    if (c != '\r') sans_cr += c;
  }
  constexpr std::string_view clef = "XDG_DOCUMENTS_DIR=";
  std::string_view reste(sans_cr);
  while (!reste.empty()) {
    const std::size_t fin = reste.find('\n');
    const std::string_view ligne = rogne(reste.substr(0, fin));
    reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
    if (ligne.substr(0, clef.size()) != clef) continue;
    std::string valeur(ligne.substr(clef.size()));
    if (valeur.size() >= 2 && valeur.front() == '"' && valeur.back() == '"')
      valeur = valeur.substr(1, valeur.size() - 2);
    if (valeur.starts_with("$HOME")) valeur = maison() + valeur.substr(5);
    if (absolu(valeur)) return nettoie_chemin(valeur);
  }
  return {};
}

}  // namespace

std::optional<std::string> dossier_donnees_application() {
  try {
    return donnees_xdg() + "/Quorvine";
  } catch (const hors_regles&) {
    return std::nullopt;
  }
}

std::optional<std::string> dossier_documents() {
  try {
    const std::string direct = variable_ou("XDG_DOCUMENTS_DIR", std::string());
    if (!direct.empty()) return direct;
    const std::string lu = documents_depuis_user_dirs();
    if (!lu.empty()) return lu;
    return maison() + "/Documents";
  } catch (const hors_regles&) {
    return std::nullopt;
  }
}

bool affichage_present() {
  const auto vide = [](const char* nom) {
    const char* valeur = std::getenv(nom);
    return valeur == nullptr || *valeur == 0;
  };
  const char* plateforme = std::getenv("QT_QPA_PLATFORM");
  const std::string_view p = plateforme != nullptr ? plateforme : "";
  const bool sans_affichage = p.starts_with("offscreen") || p.starts_with("minimal");
  return !sans_affichage && (!vide("DISPLAY") || !vide("WAYLAND_DISPLAY") || !p.empty());
}

}  // namespace platform::natif
