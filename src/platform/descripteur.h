// An open file descriptor that closes itself, and the one loop that writes a whole buffer to a
// descriptor. Every other layer writes to descriptors through these.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <utility>

namespace platform {

class descripteur {
 public:
  descripteur() = default;
  explicit descripteur(int fd) : fd_(fd) {}
  ~descripteur() { ferme(); }
  descripteur(descripteur&& autre) noexcept : fd_(std::exchange(autre.fd_, -1)) {}
  descripteur& operator=(descripteur&& autre) noexcept {
    if (this != &autre) {
      ferme();
      fd_ = std::exchange(autre.fd_, -1);
    }
    return *this;
  }
  descripteur(const descripteur&) = delete;
  descripteur& operator=(const descripteur&) = delete;

  int get() const { return fd_; }
  bool valide() const { return fd_ >= 0; }
  explicit operator bool() const { return valide(); }
  // Gives the descriptor up without closing it.
  int libere() { return std::exchange(fd_, -1); }
  // Closes it now; false (errno set) when close() reports an error. Closing nothing succeeds.
  bool ferme();

 private:
  int fd_ = -1;
};

// Writes every byte, going on after short writes and interruptions. False, with errno set, on
// the first real failure.
bool ecrit_tout(int fd, const char* octets, std::size_t taille);
inline bool ecrit_tout(int fd, const QByteArray& octets) {
  return ecrit_tout(fd, octets.constData(), static_cast<std::size_t>(octets.size()));
}

// Reads until the end of the file, going on after interruptions; false (errno set) on a read
// error, with what was read so far in `octets`.
bool lit_tout(int fd, QByteArray& octets);
// The same, stopping once more than `maximum` bytes have been read (`octets` then holds more than
// `maximum`).
bool lit_au_plus(int fd, QByteArray& octets, qsizetype maximum);

// The standard descriptors.
inline constexpr int entree_standard = 0;
inline constexpr int sortie_standard = 1;
inline constexpr int erreur_standard = 2;
// True when `fd` is an open descriptor.
bool descripteur_ouvert(int fd);
// Puts /dev/null in the place of `fd` (opened for reading for standard input, for writing
// otherwise); nothing happens when /dev/null cannot be opened.
void remplace_par_vide(int fd);

// Opens `chemin` for writing at its end, creating it with `mode` when missing, never through a
// link and only when it is a regular file (a pipe or a device there is refused, EINVAL, without
// being opened); an invalid descriptor (errno set) on failure.
descripteur ouvre_en_ajout(const QString& chemin, int mode);

// Opens the regular file `chemin` for reading, links followed; anything else (a folder, a pipe, a
// device) is refused without being opened: an invalid descriptor (errno set, EINVAL for what is
// not a regular file) on failure.
descripteur ouvre_fichier_en_lecture(const QString& chemin);

}  // namespace platform
