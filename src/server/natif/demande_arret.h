// A run that asks the running instance to quit ("-q"), once its message is left: the wait for the
// instance to end, and what the run reports when it has not ended in time. The executable and the
// Qt-based program run it alike (UTF-8).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "server/natif/protocole.h"

namespace serveur::natif {

// The instance waits for its user to answer a message, whose text follows.
inline constexpr char arret_attente_utilisateur[] =
    "Quorvine : l'instance en cours ne s'est pas arrêtée, elle attend que l'utilisateur réponde "
    "à ce message\u00A0:\n";

// Anything else: the instance is busy serving.
inline constexpr char arret_serveur_occupe[] =
    "Quorvine : l'instance en cours ne s'est pas arrêtée (serveur occupé)\u00A0!";

// How long "-q" waits for the running instance to end (and, first, for one that is starting).
inline constexpr auto attente_fin_instance = std::chrono::seconds(15);

// Waits, at most attente_fin_instance, until `en_cours()` (another process holds the
// single-instance lock) is false: nothing then. When the instance has not ended in time, its
// message is taken back (`retire()`: left there, it would stop the next server as soon as it
// starts) and the report is returned: the text of what the instance waits for its user to answer
// (`note()`, empty when there is none: a message or a question on its screen holds it), or that
// the server is busy.
template <class EnCours, class Retire, class Note>
std::optional<std::string> attend_fin_instance(EnCours&& en_cours, Retire&& retire, Note&& note) {
  const auto fin = std::chrono::steady_clock::now() + attente_fin_instance;
  while (std::chrono::steady_clock::now() < fin) {
    if (!en_cours()) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  retire();
  const std::string texte = note();
  if (!texte.empty()) return arret_attente_utilisateur + texte;
  return std::string(arret_serveur_occupe);
}

}  // namespace serveur::natif
