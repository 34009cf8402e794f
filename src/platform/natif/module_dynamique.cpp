/*
 * Lets a shared object reach dlopen only after its file has been read and found to belong to this
 * build. ouvre_module first calls module_verifie, which opens the path and hands the descriptor to
 * defaut_du_module; that one checks the ELF header, the extent of the segments and, through
 * porte_la_note, the build identity. A refusal comes back as a French phrase, which module_verifie
 * puts after the path in the caller's refus_module.
 */
#include "platform/natif/module_dynamique.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Reads exactly `taille` bytes at `position`; false on a short file or an error.
bool lit_a(int fd, std::uint64_t position, void* tampon, std::size_t taille) {
  auto* octets = static_cast<char*>(tampon);
  // pread may return fewer bytes than asked, so the rest is fetched from where it stopped. A
  // return of 0 means the end of the file and counts as a failure; a request for 0 bytes succeeds
  // without reading.
  while (taille > 0) {
    const ssize_t n = ::pread(fd, octets, taille, static_cast<off_t>(position));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    octets += n;
    position += static_cast<std::uint64_t>(n);
    taille -= static_cast<std::size_t>(n);
  }
  return true;
}

// Whether [debut, debut + longueur) lies within a file of `taille` bytes.
bool dans(std::uint64_t debut, std::uint64_t longueur, std::uint64_t taille) {
  // Subtracting, rather than adding debut and longueur, keeps huge values read from a file from
  // wrapping round. With taille 100, debut 90 and longueur 20, the second test is 20 <= 10, so the
  // range is refused.
  return debut <= taille && longueur <= taille - debut;
}

// Whether the notes of a note segment hold the note of this build.
bool porte_la_note(const std::vector<char>& notes) {
  constexpr std::string_view nom("Quorvine", 9);  // with its final NUL
  // Rounds up to a multiple of 4, the padding of a note's name and contents: 9 becomes 12, and 12
  // stays 12.
  const auto aligne = [](std::uint64_t n) { return (n + 3) & ~std::uint64_t{3}; };
  std::uint64_t i = 0;
  while (notes.size() - i >= sizeof(Elf64_Nhdr)) {
    Elf64_Nhdr entete;
    // Copied out because the position in the buffer is not bound to suit the alignment of an
    // Elf64_Nhdr.
    std::memcpy(&entete, notes.data() + i, sizeof entete);
    const std::uint64_t debut_nom = i + sizeof entete;
    const std::uint64_t debut_contenu = debut_nom + aligne(entete.n_namesz);
    if (!dans(debut_nom, aligne(entete.n_namesz), notes.size()) ||
        !dans(debut_contenu, entete.n_descsz, notes.size()))
      return false;
    if (entete.n_type == 1 && std::string_view(notes.data() + debut_nom, entete.n_namesz) == nom &&
        std::string_view(notes.data() + debut_contenu, entete.n_descsz) == identite_construction())
      return true;
    i = debut_contenu + aligne(entete.n_descsz);
  }
  return false;
}

// Why the open file is not one of this build's modules; nullptr when it is.
const char* defaut_du_module(int fd) {
  struct stat etat;
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) return "n'est pas un fichier ordinaire";
  const auto taille = static_cast<std::uint64_t>(etat.st_size);
  constexpr const char* incomplet = "n'est pas un module complet";
  Elf64_Ehdr entete;
  if (!lit_a(fd, 0, &entete, sizeof entete) || std::memcmp(entete.e_ident, ELFMAG, SELFMAG) != 0 ||
      entete.e_ident[EI_CLASS] != ELFCLASS64 || entete.e_type != ET_DYN ||
      entete.e_phentsize != sizeof(Elf64_Phdr))
    return incomplet;
  // Loading does not need the section table, but it commonly sits at the end of the file, so one
  // that runs past the end reveals a truncated copy.
  if (entete.e_shnum > 0 &&
      !dans(entete.e_shoff, std::uint64_t{entete.e_shnum} * entete.e_shentsize, taille))
    return incomplet;
  std::vector<Elf64_Phdr> segments(entete.e_phnum);
  if (!dans(entete.e_phoff, segments.size() * sizeof(Elf64_Phdr), taille) ||
      !lit_a(fd, entete.e_phoff, segments.data(), segments.size() * sizeof(Elf64_Phdr)))
    return incomplet;
  bool note = false;
  for (const Elf64_Phdr& s : segments) {
    // p_filesz is compared, not p_memsz: the zero-filled tail of a segment takes no room in the
    // file.
    if ((s.p_type == PT_LOAD || s.p_type == PT_NOTE || s.p_type == PT_DYNAMIC) &&
        !dans(s.p_offset, s.p_filesz, taille))
      return incomplet;
    // The program's own notes are a few dozen bytes; a huge one is not ours.
    if (note || s.p_type != PT_NOTE || s.p_filesz > 65536) continue;
    std::vector<char> notes(s.p_filesz);
    if (!lit_a(fd, s.p_offset, notes.data(), notes.size())) return incomplet;
    // Once a note matches, later note segments are no longer read, but the loop goes on so that
    // the bounds of the remaining segments are still checked.
    note = porte_la_note(notes);
  }
  return note ? nullptr : "n'est pas de la même construction que le programme";
}

}  // namespace

std::string dossier_executable() {
  char tampon[PATH_MAX];
  // readlink writes no final NUL, so the string below is built from the length it returns.
  const ssize_t n = ::readlink("/proc/self/exe", tampon, sizeof tampon - 1);
  if (n <= 0) return {};
  const std::string executable(tampon, static_cast<std::size_t>(n));
  const std::size_t barre = executable.rfind('/');
  return barre == std::string::npos ? std::string() : executable.substr(0, barre);
}

std::string_view identite_construction() { return QUORVINE_IDENTITE_CONSTRUCTION; }

bool module_verifie(const std::string& chemin, refus_module& refus) {
  // Without waiting: a pipe in the module's place is refused, not read.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // ENOENT also covers a missing folder on the way and a dangling symbolic link.
    refus.absent = errno == ENOENT;
    refus.raison = chemin + (refus.absent ? " n'existe pas" : " ne peut pas être lu");
    return false;
  }
  const char* defaut = defaut_du_module(fd);
  ::close(fd);
  // On success refus is left as the caller passed it, so only the return value tells that the
  // module was accepted.
  if (defaut != nullptr) refus = {chemin + " " + defaut, false};
  return defaut == nullptr;
}

void* ouvre_module(const std::string& chemin, refus_module& refus, bool immediat) {
  if (!module_verifie(chemin, refus)) return nullptr;
  // RTLD_LOCAL keeps the module's symbols out of the lookups of objects loaded later; callers
  // reach them through symbole_module.
  void* module = ::dlopen(chemin.c_str(), (immediat ? RTLD_NOW : RTLD_LAZY) | RTLD_LOCAL);
  if (module == nullptr) {
    // dlerror clears its message once read, so it is called a single time and the result kept.
    const char* raison = ::dlerror();
    refus = {raison != nullptr ? raison : chemin, false};
  }
  return module;
}

void* symbole_module(void* module, const char* nom) { return ::dlsym(module, nom); }

}  // namespace platform
