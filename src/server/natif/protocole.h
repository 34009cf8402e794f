// The names that the program's processes meet each other by, written once for the executable and
// the Qt-based program: the server folders and their files, the messages that a later instance
// leaves for the running one, the single-instance lock and the note of what that instance waits
// for its user to answer.
#pragma once

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

namespace serveur::natif {

// The main server folder, in the documents folder, and its sub-folders (server/dossiers_serveur.h).
inline constexpr char nom_dossier_principal[] = "Quorvine_Server";
inline constexpr char nom_dossier_instructions[] = "Instructions";
inline constexpr char nom_dossier_resultats[] = "Results";
inline constexpr char nom_dossier_erreurs[] = "Errors";

// "Result_" + N + ".txt", the result file that a client waits for, and "Pre_" + N + ".txt", the
// name it is written under until it is complete; N in decimal without leading zeros.
inline std::string nom_fichier_resultat(std::int64_t numero_process) {
  return "Result_" + std::to_string(numero_process) + ".txt";
}
inline std::string nom_fichier_pre(std::int64_t numero_process) {
  return "Pre_" + std::to_string(numero_process) + ".txt";
}

// The publishing of result file N in the results folder `dossier`: an older "Result_N.txt" is
// deleted, the new one written as "Pre_N.txt", then renamed "Result_N.txt", never replacing a
// file of that name. False at the first step that fails. `etapes` makes a path of the folder
// and a name (`chemin(dossier, nom)`, of the folder's type) and does the steps: `detruit(final)`
// (true when no file bears the name any more), `ecrit(pre)`, `renomme(pre, final)`.
template <class Chemin, class Etapes>
bool publie_resultat(const Chemin& dossier, std::int64_t numero, Etapes&& etapes) {
  const Chemin final_ = etapes.chemin(dossier, nom_fichier_resultat(numero));
  const Chemin pre = etapes.chemin(dossier, nom_fichier_pre(numero));
  return etapes.detruit(final_) && etapes.ecrit(pre) && etapes.renomme(pre, final_);
}

// The messages of a later instance (server/messages_instances.h): "Quorvine" and a four-letter
// code, then for "Erre" and "Etat" a UTF-8 text; written under the temporary name ("_" first,
// which the scan skips) and renamed to the waiting name in the "Instructions" folder, once the
// message before it has been taken (depose_message).
inline constexpr std::string_view message_mont = "QuorvineMont";
inline constexpr std::string_view message_erre = "QuorvineErre";
inline constexpr std::string_view message_etat = "QuorvineEtat";
inline constexpr std::string_view message_quit = "QuorvineQuit";
inline constexpr char nom_instruction_interne[] = "Quorvine_instruction_interne.txt";
inline constexpr char nom_instruction_interne_temporaire[] = "_Quorvine_instruction_interne.txt";

// How long a message other than the quit request waits for its turn while the one before it is
// still waiting under the waiting name (the quit request waits within its own time,
// demande_arret.h).
inline constexpr auto attente_tour_message = std::chrono::seconds(5);

// What became of a message left for the running instance.
enum class issue_message {
  remis,                // it bears the waiting name: the instance takes it in its turn
  sans_instance,        // no instance runs any more: nothing is left
  tour_non_venu,        // the message before it still waited when the time was up
  ecriture_impossible,  // it could not be written or named in the "Instructions" folder
};

// Leaves a message under the waiting name, never replacing one that still waits there: a message
// that finds the one before it there waits for its turn, until `echeance` and as long as an
// instance runs, and is taken back when it gives up. Senders of this program take their turns one
// at a time (the folder's lock): a sender of an earlier version, which does not wait, writes the
// same temporary name. `etapes` does the steps: `reserve()` (true once this sender has the folder
// to itself, or when the folder cannot be locked), `ecrit()` (the message under the temporary
// name), `renomme()` (to the waiting name, errno EEXIST while that is taken), `retire()` (the
// temporary file), `en_cours()` (true while another process holds the single-instance lock); it
// lets the folder go as it goes.
template <class Etapes>
issue_message depose_message(Etapes& etapes, std::chrono::steady_clock::time_point echeance) {
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
  while (!etapes.reserve()) {
    if (!etapes.en_cours()) return issue_message::sans_instance;
    if (std::chrono::steady_clock::now() >= echeance) return issue_message::tour_non_venu;
    pause();
  }
  if (!etapes.ecrit()) return issue_message::ecriture_impossible;
  for (;;) {
    if (etapes.renomme()) return issue_message::remis;
    issue_message issue = issue_message::ecriture_impossible;
    if (errno == EEXIST) {
      if (!etapes.en_cours())
        issue = issue_message::sans_instance;
      else if (std::chrono::steady_clock::now() >= echeance)
        issue = issue_message::tour_non_venu;
      else {
        pause();
        continue;
      }
    }
    etapes.retire();
    return issue;
  }
}

// The single-instance lock's name (server/instance_unique.h): its file is "." + name + ".lock" in
// the documents folder.
inline constexpr char nom_verrou_instance[] = "fr.quorvine.quorvine_6_0.tmp";

// The note of what the running instance waits for its user to answer, in the main server folder
// (server/attente_utilisateur.h), and the most of it that is read.
inline constexpr char nom_note_attente_utilisateur[] = ".Quorvine_attente_utilisateur.txt";
inline constexpr std::size_t taille_maximale_note = 64 * 1024;

}  // namespace serveur::natif
