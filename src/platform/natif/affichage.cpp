#include "platform/natif/affichage.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/natif/dossiers.h"

namespace platform::natif {

namespace {

std::string_view valeur_de(const char* nom) {
  const char* valeur = std::getenv(nom);
  return valeur == nullptr ? std::string_view() : std::string_view(valeur);
}

// A connection to the X server of DISPLAY, opened and closed at once.
bool x_joignable() {
  // Kept loaded: the windows that follow use it.
  void* xcb = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
  if (xcb == nullptr) return false;
  using connecte_t = void* (*)(const char*, int*);
  using erreur_t = int (*)(void*);
  using ferme_t = void (*)(void*);
  const auto connecte = reinterpret_cast<connecte_t>(::dlsym(xcb, "xcb_connect"));
  const auto erreur = reinterpret_cast<erreur_t>(::dlsym(xcb, "xcb_connection_has_error"));
  const auto ferme = reinterpret_cast<ferme_t>(::dlsym(xcb, "xcb_disconnect"));
  if (connecte == nullptr || erreur == nullptr || ferme == nullptr) return false;
  void* connexion = connecte(nullptr, nullptr);
  const bool ouverte = connexion != nullptr && erreur(connexion) == 0;
  // Closes an error connection too (libxcb knows its own).
  if (connexion != nullptr) ferme(connexion);
  return ouverte;
}

// A connection to the Wayland compositor's socket: WAYLAND_DISPLAY, a name in XDG_RUNTIME_DIR
// or a path.
bool wayland_joignable(std::string_view nom) {
  std::string chemin(nom);
  if (nom.front() != '/') {
    const std::string_view dossier = valeur_de("XDG_RUNTIME_DIR");
    if (dossier.empty()) return false;
    chemin = std::string(dossier) + "/" + chemin;
  }
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  if (chemin.size() >= sizeof adresse.sun_path) return false;
  std::memcpy(adresse.sun_path, chemin.data(), chemin.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool ouverte =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
  ::close(fd);
  return ouverte;
}

}  // namespace

sonde_affichage sonde() {
  sonde_affichage s;
  s.annonce = affichage_annonce();
  if (!s.annonce) return s;
  const std::string_view plateforme = valeur_de("QT_QPA_PLATFORM");
  const std::string_view x = valeur_de("DISPLAY");
  const std::string_view wayland = valeur_de("WAYLAND_DISPLAY");
  const bool pour_x = plateforme.empty() || plateforme.starts_with("xcb");
  const bool pour_wayland = plateforme.empty() || plateforme.starts_with("wayland");
  // Another platform (a framebuffer, a remote display …) has no display of these to try.
  if (!pour_x && !pour_wayland) {
    s.present = true;
    return s;
  }
  if (pour_wayland && !wayland.empty() && wayland_joignable(wayland)) {
    s.present = true;
    return s;
  }
  if (pour_x && !x.empty() && x_joignable()) {
    s.present = true;
    return s;
  }
  s.nom_injoignable = std::string(pour_x && !x.empty() ? x : wayland);
  return s;
}

bool affichage_present() { return sonde().present; }

}  // namespace platform::natif
