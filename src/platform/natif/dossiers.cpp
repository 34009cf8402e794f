#include "platform/natif/dossiers.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "encodings/utf8.h"
#include "platform/natif/chemins.h"
#include "platform/natif/fichiers.h"

namespace platform::natif {

namespace {

// A path's bytes without a leading byte-order mark.
std::string sans_marque(std::string_view octets) {
  if (octets.substr(0, 3) == "\xEF\xBB\xBF") octets.remove_prefix(3);
  return std::string(octets);
}

// A variable's value, its bytes kept; empty when unset.
std::string variable(const char* nom) {
  const char* valeur = std::getenv(nom);
  return valeur == nullptr ? std::string() : sans_marque(valeur);
}

bool absolu(std::string_view chemin) {
  return !chemin.empty() && (chemin.front() == '/' || chemin.front() == ':');
}

// The home, empty when it is unknown: the folders made from it are unknown too, never ones
// at the root of the file system.
std::string maison() { return dossier_personnel().value_or(std::string()); }

// `suite` under the home; empty when the home is unknown.
std::string sous_maison(const char* suite) {
  const std::string m = maison();
  return m.empty() ? m : m + suite;
}

std::string variable_ou(const char* nom, const std::string& defaut) {
  const std::string valeur = variable(nom);
  if (valeur.empty() || !absolu(valeur)) return defaut;
  return nettoie_chemin(valeur);
}

std::string donnees_xdg() { return variable_ou("XDG_DATA_HOME", sous_maison("/.local/share")); }

// The characters that Qt's trimming takes off a line's ends (QChar::isSpace).
bool est_blanc(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The sequence at `i`: a byte of no well-formed sequence is one byte of U+FFFD, no blank.
encodages::sequence_utf8 sequence_a(std::string_view t, std::size_t i) {
  return encodages::lit_sequence_utf8<encodages::remplacement_utf8::par_octet>(
      reinterpret_cast<const unsigned char*>(t.data()) + i, t.size() - i);
}

// The code point at the start of `t`, and its length.
char32_t point_a(std::string_view t, std::size_t& longueur) {
  const auto s = sequence_a(t, 0);
  longueur = s.longueur;
  return s.point;
}

// The code point that `t` ends with, and its length: the well-formed sequence that ends there,
// else its last byte alone (U+FFFD).
char32_t point_avant(std::string_view t, std::size_t& longueur) {
  for (std::size_t recul = 2; recul <= 4 && recul <= t.size(); ++recul) {
    const auto s = sequence_a(t, t.size() - recul);
    if (s.valide && s.longueur == recul) {
      longueur = recul;
      return s.point;
    }
  }
  longueur = 1;
  return sequence_a(t, t.size() - 1).point;
}

std::string_view rogne(std::string_view ligne) {
  std::size_t longueur = 0;
  while (!ligne.empty() && est_blanc(point_a(ligne, longueur))) ligne.remove_prefix(longueur);
  while (!ligne.empty() && est_blanc(point_avant(ligne, longueur))) ligne.remove_suffix(longueur);
  return ligne;
}

// XDG_DOCUMENTS_DIR from ~/.config/user-dirs.dirs, "$HOME/..." expanded.
std::string documents_depuis_user_dirs() {
  const std::string config = variable_ou("XDG_CONFIG_HOME", sous_maison("/.config"));
  // A resource path: the program has no such file.
  if (config.empty() || config.starts_with(':')) return {};
  std::string contenu;
  if (lit_fichier_regulier(config + "/user-dirs.dirs", contenu) != lecture::lue) return {};
  // Read as text whose bytes are kept, valid UTF-8 or not: every CR goes, LF ends the lines.
  std::string texte = sans_marque(contenu);
  std::erase(texte, '\r');
  constexpr std::string_view clef = "XDG_DOCUMENTS_DIR=";
  std::string_view reste(texte);
  while (!reste.empty()) {
    const std::size_t fin = reste.find('\n');
    const std::string_view ligne = rogne(reste.substr(0, fin));
    reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
    if (ligne.substr(0, clef.size()) != clef) continue;
    std::string valeur(ligne.substr(clef.size()));
    if (valeur.size() >= 2 && valeur.front() == '"' && valeur.back() == '"')
      valeur = valeur.substr(1, valeur.size() - 2);
    if (valeur.starts_with("$HOME")) {
      if (maison().empty()) continue;
      valeur = maison() + valeur.substr(5);
    }
    if (absolu(valeur)) return nettoie_chemin(valeur);
  }
  return {};
}

// A folder the system can name as it stands.
std::optional<std::string> par_le_systeme(std::string chemin) {
  if (chemin.empty() || chemin.starts_with(':') || chemin.find('\0') != std::string::npos)
    return std::nullopt;
  return chemin;
}

}  // namespace

std::optional<std::string> dossier_personnel() {
  if (std::string home = variable("HOME"); !home.empty()) return home;
  std::vector<char> tampon(16384);
  passwd compte;
  passwd* trouve = nullptr;
  int erreur;
  while ((erreur = ::getpwuid_r(::getuid(), &compte, tampon.data(), tampon.size(), &trouve)) ==
             ERANGE &&
         tampon.size() < (std::size_t{1} << 20))
    tampon.resize(tampon.size() * 2);
  if (erreur != 0 || trouve == nullptr || trouve->pw_dir == nullptr) return std::nullopt;
  const std::string home = sans_marque(trouve->pw_dir);
  if (!home.starts_with('/')) return std::nullopt;
  return home;
}

std::string donnees_application() {
  const std::string xdg = donnees_xdg();
  return xdg.empty() ? xdg : xdg + "/Quorvine";
}

std::string documents() {
  const std::string direct = variable_ou("XDG_DOCUMENTS_DIR", std::string());
  if (!direct.empty()) return direct;
  const std::string lu = documents_depuis_user_dirs();
  if (!lu.empty()) return lu;
  return sous_maison("/Documents");
}

std::string configuration_machine() {
  const std::string dirs = variable("XDG_CONFIG_DIRS");
  std::string premier = dirs.substr(0, dirs.find(':'));
  if (!absolu(premier)) premier = "/etc/xdg";
  return nettoie_chemin(premier) + "/Quorvine";
}

std::string polices_utilisateur() {
  const std::string xdg = donnees_xdg();
  return xdg.empty() ? xdg : xdg + "/fonts";
}

std::optional<std::string> dossier_donnees_application() {
  return par_le_systeme(donnees_application());
}

std::optional<std::string> dossier_documents() { return par_le_systeme(documents()); }

bool affichage_annonce() {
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
