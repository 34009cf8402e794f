#include "platform/natif/module_dynamique.h"

#include <dlfcn.h>
#include <unistd.h>
#include <climits>

namespace platform {

std::string dossier_executable() {
  char tampon[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", tampon, sizeof tampon - 1);
  if (n <= 0) return {};
  const std::string executable(tampon, static_cast<std::size_t>(n));
  const std::size_t barre = executable.rfind('/');
  return barre == std::string::npos ? std::string() : executable.substr(0, barre);
}

void* ouvre_module(const std::string& chemin, std::string& erreur, bool immediat) {
  void* module = ::dlopen(chemin.c_str(), (immediat ? RTLD_NOW : RTLD_LAZY) | RTLD_LOCAL);
  if (module == nullptr) {
    const char* raison = ::dlerror();
    erreur = raison != nullptr ? raison : chemin;
  }
  return module;
}

void* symbole_module(void* module, const char* nom) { return ::dlsym(module, nom); }

}  // namespace platform
