// The file lock of platform/verrou_nomme.h, written against the system alone (no Qt).
#pragma once

#include <chrono>
#include <string>

namespace platform::natif {

// The lock file's name for a lock named `nom` when that name is short and made of harmless
// characters (letters, digits, "_", "-", "."), as platform::verrou_nomme spells it: "." + nom +
// ".lock"; empty for any other name.
std::string nom_fichier_verrou_simple(const std::string& nom);

// What an attempt to take a lock met.
enum class issue_verrou {
  pris,           // this descriptor holds it now
  tenu_ailleurs,  // another holder has it
  inutilisable,   // the file cannot be opened, or is not a regular file of the user
};

// Takes the lock of the file `chemin` without waiting: the file is created owner-only and never
// through a link, a file that is not a regular file of the user is refused. The descriptor that
// holds the lock, or -1; `issue` tells why not.
int prend_verrou(const std::string& chemin, issue_verrou& issue);
int prend_verrou(const std::string& chemin);
// Why the lock file `chemin` is of no use (issue_verrou::inutilisable), in French: "c'est un
// dossier", "il appartient à un autre utilisateur"…
std::string raison_verrou_inutilisable(const std::string& chemin);
// Why a lock file absent from its folder could not be created there, from the folder itself.
enum class defaut_dossier_verrou {
  aucun,             // the file is there (raison_verrou_inutilisable says what it is)
  chemin_trop_long,  // the path is longer than the system allows
  pas_un_dossier,    // the folder, or a folder above it, is something else (a file)
  absent,            // the folder does not exist
  interdit,          // the user may not write in it
  autre,             // none of these
};
defaut_dossier_verrou defaut_dossier_de_verrou(const std::string& chemin);
// The process that holds the lock of the file `chemin` (as the system lists its locks), or -1
// when none or unknown.
long detenteur_verrou(const std::string& chemin);
// True when the process `pid` is stopped (by SIGSTOP, its terminal or a debugger): it holds what
// it holds and answers nothing until it is continued.
bool processus_suspendu(long pid);
// Takes the lock of the folder `chemin` itself (flock on the folder: nothing is made in it)
// without waiting: the descriptor that holds it, or -1; `issue` tells why not (inutilisable:
// no folder there, or one whose file system has no such locks).
int prend_verrou_dossier(const std::string& chemin, issue_verrou& issue);
// Releases and closes what prend_verrou or prend_verrou_dossier gave.
void libere_verrou(int descripteur);

// The mark of a start under way, on the same lock file: every instance that starts and may hold
// the lock keeps a shared mark from its first instructions until it has tried to take the lock,
// so that a quit request that comes meanwhile waits for it instead of finding no one. The mark is
// a record lock of the file's open description, which never meets the lock itself (flock). The
// descriptor that holds it (closed on exec), or -1 when the file cannot be used.
int marque_demarrage(const std::string& chemin);
// True while another process holds a start mark on the lock file `chemin`; looks without taking
// anything, so that it never makes a start fail to take the lock.
bool demarrage_en_cours(const std::string& chemin);
// Waits until no start is under way on `chemin`, or until `limite`; true when none is.
bool attend_fin_demarrages(const std::string& chemin, std::chrono::steady_clock::time_point limite);

}  // namespace platform::natif
