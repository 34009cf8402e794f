/*
 * Finds the interface module, loads it on first use and looks up entry points in it by name.
 * Failures are reported on standard error and give null, on which the program module's entry point
 * goes on without windows.
 */
#include "app/module_interface.h"

#include <QString>
#include <cstdlib>
#include <string>

#include "app/sorties_processus.h"
#include "platform/natif/module_dynamique.h"

namespace app {

namespace {

std::string chemin_module() {
  // A variable set to an empty text counts as unset.
  if (const char* choisi = std::getenv("QUORVINE_MODULE_INTERFACE"); choisi && *choisi)
    return choisi;
  const std::string dossier = platform::dossier_executable();
  return dossier.empty() ? std::string() : dossier + "/../lib/quorvine/libquorvine_interface.so";
}

}  // namespace

void* symbole_interface(const char* nom) {
  // Only a successful load is kept: after a failure the next call tries, and reports, again.
  static void* module = nullptr;
  if (module == nullptr) {
    const std::string chemin = chemin_module();
    // Starts as absent, so an empty path is reported as not found without a load being tried.
    platform::refus_module refus{chemin, true};
    if (!chemin.empty()) module = platform::ouvre_module(chemin, refus);
    if (module == nullptr) {
      ecrit_erreur_standard(
          QStringLiteral("Quorvine : le module d'interface est ") +
          (refus.absent ? QStringLiteral("introuvable") : QStringLiteral("inutilisable")) +
          QStringLiteral(" (") + QString::fromLocal8Bit(refus.raison.c_str()) +
          QStringLiteral(")\u00A0!"));
      return nullptr;
    }
  }
  void* symbole = platform::symbole_module(module, nom);
  if (symbole == nullptr) {
    ecrit_erreur_standard(QStringLiteral("Quorvine : le module d'interface n'a pas l'entrée ") +
                          QString::fromLatin1(nom) + QStringLiteral("\u00A0!"));
  }
  return symbole;
}

}  // namespace app
