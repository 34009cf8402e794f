// A run that asks the running instance to quit ("-q"), once it has found one: the message left in
// its turn, the wait for the instance to end, and what the run reports when it has not ended in
// time. The executable and the Qt-based program run it alike (UTF-8).
#pragma once

#include <chrono>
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

// Its process is stopped (by a signal, its terminal or a debugger), which follows.
inline constexpr char arret_instance_suspendue[] =
    "Quorvine : l'instance en cours ne s'est pas arrêtée (son processus est suspendu)\u00A0!";

// How a stopped instance, process `pid`, is continued.
inline std::string reprise_instance_suspendue(long pid) {
  std::string texte = "Elle reprend par le signal SIGCONT\u00A0: kill -CONT ";
  texte += std::to_string(pid);
  texte += '.';
  return texte;
}

// How long "-q" waits for the running instance to end (and, first, for one that is starting):
// its message's turn, when the one before it still waits, comes within that time too.
inline constexpr auto attente_fin_instance = std::chrono::seconds(15);

// Why the running instance did not stop: its process is stopped (`suspendu`, its number, else
// -1), it waits for its user to answer (`note()`, empty when there is none: a message or a
// question on its screen holds it), or it is busy serving.
template <class Note>
std::string rapport_instance_non_arretee(long suspendu, Note&& note) {
  if (suspendu > 0) {
    std::string rapport = arret_instance_suspendue;
    rapport += '\n';
    rapport += reprise_instance_suspendue(suspendu);
    return rapport;
  }
  const std::string texte = note();
  if (!texte.empty()) return std::string(arret_attente_utilisateur).append(texte);
  return std::string(arret_serveur_occupe);
}

// What a quit request came to.
struct issue_arret {
  bool arretee = false;              // the instance ended (or no instance runs any more)
  bool ecriture_impossible = false;  // the message could not be left: the caller says why
  std::string rapport;               // else, why the instance did not stop
};

// Asks the running instance to quit and waits, at most attente_fin_instance in all, for its end:
// the message "QuorvineQuit" is left with depose_message (`etapes`, whose `en_cours()` is also
// what is waited on), then the instance is waited for. When it has not ended in time, a message
// that it did not take is taken back (`retire()`: left there, it would stop the next server as
// soon as it starts) and the report tells why (`etapes.suspendu()`: the number of the stopped
// process that holds the single-instance lock, else -1; `note()`: rapport_instance_non_arretee).
template <class Etapes, class Retire, class Note>
issue_arret demande_arret(Etapes& etapes, Retire&& retire, Note&& note) {
  const auto fin = std::chrono::steady_clock::now() + attente_fin_instance;
  issue_arret issue;
  switch (depose_message(etapes, fin)) {
    case issue_message::sans_instance: issue.arretee = true; return issue;
    case issue_message::ecriture_impossible: issue.ecriture_impossible = true; return issue;
    case issue_message::tour_non_venu: break;
    case issue_message::remis:
      while (std::chrono::steady_clock::now() < fin) {
        if (!etapes.en_cours()) {
          issue.arretee = true;
          return issue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      retire();
      break;
  }
  issue.rapport = rapport_instance_non_arretee(etapes.suspendu(), note);
  return issue;
}

}  // namespace serveur::natif
