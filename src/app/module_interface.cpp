#include "app/module_interface.h"

#include <dlfcn.h>
#include <unistd.h>
#include <QString>
#include <climits>
#include <cstdlib>
#include <string>

#include "app/sorties_processus.h"

namespace app {

namespace {

std::string chemin_module() {
  if (const char* choisi = std::getenv("QUORVINE_MODULE_INTERFACE"); choisi && *choisi)
    return choisi;
  char tampon[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", tampon, sizeof tampon - 1);
  if (n <= 0) return {};
  std::string executable(tampon, static_cast<std::size_t>(n));
  const std::size_t barre = executable.rfind('/');
  if (barre == std::string::npos) return {};
  return executable.substr(0, barre) + "/../lib/quorvine/libquorvine_interface.so";
}

}  // namespace

void* symbole_interface(const char* nom) {
  static void* module = nullptr;
  if (module == nullptr) {
    const std::string chemin = chemin_module();
    module = chemin.empty() ? nullptr : ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* raison = ::dlerror();
      ecrit_erreur_standard(QStringLiteral("Quorvine : le module d'interface est introuvable (") +
                            QString::fromLocal8Bit(raison ? raison : chemin.c_str()) +
                            QStringLiteral(")\u00A0!"));
      return nullptr;
    }
  }
  void* symbole = ::dlsym(module, nom);
  if (symbole == nullptr) {
    ecrit_erreur_standard(QStringLiteral("Quorvine : le module d'interface n'a pas l'entrée ") +
                          QString::fromLatin1(nom) + QStringLiteral("\u00A0!"));
  }
  return symbole;
}

}  // namespace app
