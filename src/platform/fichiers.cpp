/*
 * Wraps POSIX file calls for paths held as QString, each turned into the system's bytes by
 * octets_du_chemin just before the call. That function and chemin_depuis_octets are inverses, and
 * the rest relies on this to reach names that are not valid UTF-8. Atomic writes go through
 * ecrit_par_renommage: ecrit_atomiquement and ecrit_fichier_choisi first decide which name is
 * replaced and, with prepare_remplacement, which mode it keeps. Failures are mostly told through
 * errno, so code that cleans up or builds a message saves errno first and puts it back afterwards.
 */
#include "platform/fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QUtf8StringView>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#include "encodings/utf8.h"
#include "platform/descripteur.h"
#include "platform/natif/chemins.h"
#include "platform/natif/fichiers.h"

namespace platform {

namespace {

// The error number comes as an argument, not from errno, because building the message may allocate
// and change errno. Callers set errno again after this call.
void dit(QString* erreur, const QString& quoi, int numero) {
  if (erreur) *erreur = quoi + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(numero));
}

}  // namespace

bool renomme_sans_remplacer(const QString& source, const QString& cible) {
  return renomme_sans_remplacer(octets_du_chemin(source), octets_du_chemin(cible));
}

bool renomme_sans_remplacer(const QByteArray& de, const QByteArray& vers) {
  return natif::renomme_sans_remplacer(de.constData(), vers.constData());
}

bool renomme(const QString& source, const QString& cible) {
  return ::rename(octets_du_chemin(source).constData(), octets_du_chemin(cible).constData()) == 0;
}

bool existe_sans_suivre(const QString& chemin) {
  struct stat st;
  return ::lstat(octets_du_chemin(chemin).constData(), &st) == 0;
}

bool absent_sans_suivre(const QString& chemin) {
  struct stat st;
  // errno means something only once lstat has failed, hence the order of the two tests. A folder
  // on the way that may not be entered gives EACCES, so the answer is false.
  return ::lstat(octets_du_chemin(chemin).constData(), &st) != 0 && errno == ENOENT;
}

bool existe_sans_etre_un_fichier(const QString& chemin) {
  struct stat st;
  return ::stat(octets_du_chemin(chemin).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::int64_t maintenant_horloge_fichiers_ns() {
  // The coarse clock is the one the kernel stamps file times with.
  timespec maintenant{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &maintenant);
  // Same unit as lecture_sous_bail::modifie_ns, so the two compare directly: 2 s and 5 ns give
  // 2000000005. The cast comes before the product so that it is computed in 64 bits.
  return std::int64_t(maintenant.tv_sec) * 1000000000 + maintenant.tv_nsec;
}

bool detruit_fichier(const QString& chemin) {
  return ::unlink(octets_du_chemin(chemin).constData()) == 0 || errno == ENOENT;
}

bool examine_entree(const QString& chemin, nature_entree& nature) {
  return examine_entree(octets_du_chemin(chemin), nature);
}

// Only the type is asked of statx, without following a link, which is what lets genre_entree::lien
// come out. On failure `nature` is left as the caller gave it.
bool examine_entree(const QByteArray& chemin, nature_entree& nature) {
  struct statx st;
  if (::statx(AT_FDCWD, chemin.constData(), AT_SYMLINK_NOFOLLOW, STATX_TYPE, &st) != 0)
    return false;
  nature.genre = S_ISDIR(st.stx_mode)   ? genre_entree::dossier
                 : S_ISLNK(st.stx_mode) ? genre_entree::lien
                 : S_ISREG(st.stx_mode) ? genre_entree::fichier
                                        : genre_entree::autre;
  nature.verrouille = (st.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0;
  return true;
}

// Each name is copied at once, since the next readdir may overwrite the entry it returned. An
// unreadable folder differs from an empty one, which still gives "." and "..".
std::vector<QByteArray> noms_du_dossier(const QString& dossier) {
  std::vector<QByteArray> noms;
  DIR* d = ::opendir(octets_du_chemin(dossier).constData());
  if (d == nullptr) return noms;
  while (const dirent* e = ::readdir(d)) noms.emplace_back(e->d_name);
  ::closedir(d);
  return noms;
}

bool cree_dossier_prive(const QString& chemin) {
  const QByteArray octets = octets_du_chemin(chemin);
  // An existing folder makes mkdir fail, so its mode is never touched. The chmod that follows
  // undoes the umask: with umask 0277, mkdir alone would give 0500 instead of 0700.
  if (::mkdir(octets.constData(), 0700) != 0) return false;
  ::chmod(octets.constData(), 0700);
  return true;
}

bool dossier_lisible(const QString& chemin) {
  return ::access(octets_du_chemin(chemin).constData(), R_OK | X_OK) == 0;
}

bool dossier_inscriptible(const QString& chemin) {
  return ::access(octets_du_chemin(chemin).constData(), W_OK | X_OK) == 0;
}

namespace {

// A writer that opens the file while the lease is held makes the kernel signal the holder with
// SIGIO, which would end the process; the lease is given up right after the read anyway.
void ignore_rupture_de_bail() {
  static std::once_flag fait;
  std::call_once(fait, [] {
    // Only the default action is replaced: a handler already installed for SIGIO stays in place.
    // Signal actions belong to the whole process, so once is enough, whichever thread comes first.
    struct sigaction actuelle {};
    if (::sigaction(SIGIO, nullptr, &actuelle) == 0 && actuelle.sa_handler == SIG_DFL)
      ::signal(SIGIO, SIG_IGN);
  });
}

}  // namespace

lecture_sous_bail lit_sous_bail(const QString& chemin, bool sans_ecrivain, qint64 maximum) {
  lecture_sous_bail l;
  const QByteArray nom = octets_du_chemin(chemin);
  descripteur fd(::open(nom.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd) {
    // Tells a refusal from other failures such as a missing file, which leave both `interdit` and
    // `ouvert` false.
    l.interdit = errno == EACCES || errno == EPERM;
    return l;
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return l;
  l.a_soi = st.st_uid == ::geteuid();
  l.modifie_ns = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  // Anything but a regular file is reported as opened, with `regulier` false and nothing read. Its
  // owner and time are already filled in.
  if (!S_ISREG(st.st_mode)) {
    l.ouvert = true;
    return l;
  }
  bool bail = false;
  if (sans_ecrivain) {
    ignore_rupture_de_bail();
    // Only EAGAIN means that a writer has the file open. Any other refusal, such as a file system
    // without leases, lets the read go on without one, and `bail` stays false so that nothing is
    // released later.
    if (::fcntl(fd.get(), F_SETLEASE, F_RDLCK) == 0) {
      bail = true;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      return l;  // still being written
    }
  }
  const auto trop_grand = [&] {
    if (bail) ::fcntl(fd.get(), F_SETLEASE, F_UNLCK);
    l.octets = QByteArray();
    l.ouvert = true;
    l.regulier = true;
    l.trop_grand = true;
    return l;
  };
  // The size is tested twice because the file may grow in between. With a maximum of 10, a file of
  // 12 bytes stops here unread; one of 8 that grows to 12 passes here and is caught after the
  // read.
  if (qint64(st.st_size) > maximum) return trop_grand();
  l.octets.reserve(qsizetype(st.st_size));
  if (!lit_au_plus(fd.get(), l.octets, maximum)) {
    l.octets.clear();
    return l;
  }
  if (l.octets.size() > maximum) return trop_grand();
  l.ouvert = true;
  l.regulier = true;
  // The size is taken again while the lease, if any, is still held. If 100 bytes were read and the
  // file now has 120, `complet` is false; it is false too when fstat fails.
  l.complet = ::fstat(fd.get(), &st) == 0 && qint64(st.st_size) == l.octets.size();
  if (bail) ::fcntl(fd.get(), F_SETLEASE, F_UNLCK);
  return l;
}

etape_ecriture ecrit_par_renommage(const QString& chemin, const QByteArray& octets,
                                   const options_ecriture& options, QString* erreur) {
  const QByteArray cible = octets_du_chemin(chemin);
  // An empty path or one ending in "/" has no final name to rename onto, so it is refused before
  // any file is created.
  if (cible.endsWith('/') || cible.isEmpty()) {
    dit(erreur, chemin_affichable(chemin), EISDIR);
    errno = EISDIR;
    return etape_ecriture::creation;
  }
  std::string nom_temporaire;
  descripteur fd(natif::ouvre_temporaire(cible.toStdString(), nom_temporaire));
  const QByteArray temporaire = QByteArray::fromStdString(nom_temporaire);
  if (!fd) {
    const int numero = errno;
    dit(erreur, QString::fromUtf8(temporaire), numero);
    errno = numero;
    return etape_ecriture::creation;
  }
  // Common way out once the fresh file exists. errno is saved first because closing and unlinking
  // may change it, and the caller must get the reason of the step that failed.
  const auto echoue = [&](etape_ecriture etape, const QString& quoi) {
    const int numero = errno;
    fd.ferme();
    ::unlink(temporaire.constData());
    dit(erreur, quoi, numero);
    errno = numero;
    return etape;
  };
  if (!ecrit_tout(fd.get(), octets)) {
    return echoue(etape_ecriture::ecriture, QString::fromUtf8(temporaire));
  }
  // The order matters: the mode is set and the bytes flushed while the descriptor is open, and all
  // of it before the rename, so `chemin` never names an unfinished file. fchmod is not subject to
  // the umask. A failed close counts as a failure, since some file systems report write errors
  // only then.
  if ((options.mode >= 0 && ::fchmod(fd.get(), static_cast<mode_t>(options.mode)) != 0) ||
      (options.sur_disque && ::fsync(fd.get()) != 0) || !fd.ferme()) {
    return echoue(etape_ecriture::finalisation, QString::fromUtf8(temporaire));
  }
  if (::rename(temporaire.constData(), cible.constData()) != 0) {
    return echoue(etape_ecriture::renommage, chemin_affichable(chemin));
  }
  return etape_ecriture::reussie;
}

namespace {

// The mode an existing regular file keeps through an atomic write at `local` (links followed),
// in `options`. False, with errno and `erreur` set, when something else bears the name (a
// folder, a pipe, a device, a socket: the new file would take its place) or the file may not be
// written; a missing file is fine.
bool prepare_remplacement(const QByteArray& local, const QString& chemin, options_ecriture& options,
                          QString* erreur) {
  struct stat etat {};
  // Any failure of stat is treated as a missing file: `options.mode` keeps its -1 and the new file
  // gets the umask's mode.
  if (::stat(local.constData(), &etat) != 0) return true;
  int numero = 0;
  if (!S_ISREG(etat.st_mode)) {
    // A rename needs rights on the folder, not on the file it replaces, so without this test a
    // read-only file would be replaced all the same.
    numero = S_ISDIR(etat.st_mode) ? EISDIR : EINVAL;
  } else if (::access(local.constData(), W_OK) != 0) {
    numero = EACCES;
  }
  if (numero != 0) {
    dit(erreur, chemin_affichable(chemin), numero);
    errno = numero;
    return false;
  }
  // The mask drops the file type and keeps the permissions with the setuid, setgid and sticky
  // bits: 0100644 becomes 0644.
  options.mode = static_cast<int>(etat.st_mode & 07777);
  return true;
}

}  // namespace

bool ecrit_atomiquement(const QString& chemin, const QByteArray& octets, QString* erreur) {
  // The defaults flush to the disk. The mode stays -1 when the name is free or is a link, so a new
  // file put in place of a link does not take over the mode of the link's target.
  options_ecriture options;
  const QByteArray local = octets_du_chemin(chemin);
  struct stat etat {};
  // A link is replaced itself, whatever it leads to: only what bears the name is looked at.
  if (::lstat(local.constData(), &etat) == 0 && !S_ISLNK(etat.st_mode) &&
      !prepare_remplacement(local, chemin, options, erreur)) {
    return false;
  }
  return ecrit_par_renommage(chemin, octets, options, erreur) == etape_ecriture::reussie;
}

bool ecrit_fichier_choisi(const QString& chemin, const QByteArray& octets, QString* erreur) {
  // The last link of a chain is the name that the new file takes.
  QByteArray cible = octets_du_chemin(chemin);
  // Links are followed by hand because rename acts on the name itself and would replace the link.
  // The loop ends at the first name that is not a link or does not exist, so a dangling link leads
  // to creating its target.
  for (int maillons = 0;; ++maillons) {
    struct stat etat {};
    if (::lstat(cible.constData(), &etat) != 0 || !S_ISLNK(etat.st_mode)) break;
    // Forty links are followed and one more is refused, which ends a cycle of links.
    if (maillons == 40) {
      dit(erreur, chemin_affichable(chemin), ELOOP);
      errno = ELOOP;
      return false;
    }
    QByteArray lien(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlink(cible.constData(), lien.data(), static_cast<size_t>(lien.size()));
    // readlink adds no final zero and does not say when it cuts the target, so a full buffer
    // counts as cut.
    if (n <= 0 || n >= lien.size()) break;
    lien.truncate(n);
    if (!lien.startsWith('/')) {
      // A relative target starts from the link's own folder: "/a/b/l" leading to "../c" gives
      // "/a/b/../c". The ".." is left for the system to resolve, since b may itself be a link.
      const qsizetype barre = cible.lastIndexOf('/');
      lien = (barre < 0 ? QByteArray() : cible.left(barre + 1)) + lien;
    }
    cible = lien;
  }
  const QString nom_cible = chemin_depuis_octets(cible);
  options_ecriture options;
  if (!prepare_remplacement(cible, nom_cible, options, erreur)) return false;
  return ecrit_par_renommage(nom_cible, octets, options, erreur) == etape_ecriture::reussie;
}

genre_entree genre_suivi(const QString& chemin) {
  struct stat etat {};
  if (::stat(octets_du_chemin(chemin).constData(), &etat) != 0) return genre_entree::inconnu;
  return S_ISDIR(etat.st_mode)   ? genre_entree::dossier
         : S_ISREG(etat.st_mode) ? genre_entree::fichier
                                 : genre_entree::autre;
}

bool existe(const QString& chemin) { return genre_suivi(chemin) != genre_entree::inconnu; }

bool est_dossier(const QString& chemin) { return genre_suivi(chemin) == genre_entree::dossier; }

bool est_fichier(const QString& chemin) { return genre_suivi(chemin) == genre_entree::fichier; }

bool lisible(const QString& chemin) {
  return ::access(octets_du_chemin(chemin).constData(), R_OK) == 0;
}

bool inscriptible(const QString& chemin) {
  return ::access(octets_du_chemin(chemin).constData(), W_OK) == 0;
}

QString chemin_canonique(const QString& chemin) {
  char* resolu = ::realpath(octets_du_chemin(chemin).constData(), nullptr);
  if (resolu == nullptr) return {};
  // The text is built before the buffer, which realpath allocated with malloc, is freed.
  const QString texte = chemin_depuis_octets(QByteArrayView(resolu, qsizetype(std::strlen(resolu))));
  std::free(resolu);
  return texte;
}

namespace {

// Tries the folder itself first and climbs only when a parent is missing. For "/a/b/c" with only
// "/a" there, mkdir of c gives ENOENT, the recursive call creates "/a/b", then c is tried again.
// `est_la` reads the errno of the mkdir just before it, and accepts a folder that another process
// created meanwhile.
bool cree_dossier_et_parents(const QByteArray& chemin) {
  struct stat etat {};
  const auto est_la = [&] {
    return errno == EEXIST && ::stat(chemin.constData(), &etat) == 0 && S_ISDIR(etat.st_mode);
  };
  if (::mkdir(chemin.constData(), 0777) == 0 || est_la()) return true;
  if (errno != ENOENT) return false;
  const qsizetype barre = chemin.lastIndexOf('/');
  if (barre <= 0 || !cree_dossier_et_parents(chemin.left(barre))) return false;
  return ::mkdir(chemin.constData(), 0777) == 0 || est_la();
}

}  // namespace

bool cree_dossiers(const QString& chemin) {
  if (chemin.isEmpty()) return false;
  // cleanPath removes doubled and trailing "/", so that cutting at the last "/" yields the parent.
  return cree_dossier_et_parents(octets_du_chemin(QDir::cleanPath(chemin)));
}

bool copie_fichier(const QString& source, const QString& cible) {
  descripteur de = ouvre_fichier_en_lecture(source);
  struct stat etat {};
  QByteArray octets;
  if (!de || ::fstat(de.get(), &etat) != 0 || !lit_tout(de.get(), octets)) return false;
  const QByteArray nom = octets_du_chemin(cible);
  // O_EXCL also guards the cleanup: the unlink below can only concern a file created by this call.
  // The copy is open to its owner alone until its content is written, then takes the source's
  // mode.
  descripteur vers(::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!vers) return false;
  if (ecrit_tout(vers.get(), octets) &&
      ::fchmod(vers.get(), static_cast<mode_t>(etat.st_mode & 07777)) == 0 && vers.ferme())
    return true;
  const int numero = errno;
  vers.ferme();
  ::unlink(nom.constData());
  errno = numero;
  return false;
}

bool ouvre_en_lecture(QFile& fichier, const QString& chemin) {
  descripteur fd(::open(octets_du_chemin(chemin).constData(), O_RDONLY | O_CLOEXEC));
  struct stat etat {};
  if (!fd || ::fstat(fd.get(), &etat) != 0) return false;
  if (S_ISDIR(etat.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (!fichier.open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return false;
  // Ownership passes to `fichier` only once its open has succeeded; before that, `fd` still holds
  // the descriptor.
  fd.libere();
  return true;
}

QString adresse_du_chemin(const QString& chemin) {
  return QStringLiteral("file://") +
         QString::fromLatin1(octets_du_chemin(chemin_absolu(chemin)).toPercentEncoding("/"));
}

QString chemin_ou_adresse(const QString& chemin) {
  return chemin_affichable(chemin) == chemin ? chemin : adresse_du_chemin(chemin);
}

bool vide_fichier(const QString& chemin) {
  const QByteArray local = octets_du_chemin(chemin);
  struct stat etat {};
  // Looked at before it is opened: opening a device or a pipe may already act on it.
  if (::lstat(local.constData(), &etat) != 0 || !S_ISREG(etat.st_mode)) return false;
  // The name may have changed since lstat. O_NOFOLLOW refuses a link, O_NONBLOCK avoids waiting on
  // a pipe, and fstat checks what was really opened before it is cut to zero.
  descripteur fd(
      ::open(local.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  return fd && ::fstat(fd.get(), &etat) == 0 && S_ISREG(etat.st_mode) &&
         ::ftruncate(fd.get(), 0) == 0;
}

namespace {

// Length of the valid UTF-8 sequence starting at `i`, or 0 when there is none. `n` bounds the
// read, so a sequence cut short by the end is not read past it.
qsizetype sequence_valide(const unsigned char* o, qsizetype i, qsizetype n) {
  const auto s = encodages::lit_sequence_utf8<encodages::remplacement_utf8::par_octet>(
      o + i, static_cast<std::size_t>(n - i));
  return s.valide ? static_cast<qsizetype>(s.longueur) : 0;
}

// True for U+DC80 to U+DCFF: 0xDCE9 & 0xFF80 is 0xDC80, while 0xDC7F gives 0xDC00.
bool est_octet_garde(char16_t c) { return (c & 0xFF80) == 0xDC80; }

// May also be true for the second half of an ordinary pair, such as U+1F480 (D83D DC80). It is a
// quick first test; octets_du_chemin tells the two apart.
bool contient_octet_garde(QStringView texte) {
  return std::any_of(texte.utf16(), texte.utf16() + texte.size(), est_octet_garde);
}

}  // namespace

QString chemin_depuis_octets(QByteArrayView octets) {
  if (QUtf8StringView(octets.data(), octets.size()).isValidUtf8()) return QString::fromUtf8(octets);
  const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
  const qsizetype n = octets.size();
  QString texte;
  texte.reserve(n);
  qsizetype debut = 0;  // the first byte of the valid run being read
  for (qsizetype i = 0; i < n;) {
    if (o[i] < 0x80) {
      ++i;
      continue;
    }
    if (const qsizetype longueur = sequence_valide(o, i, n)) {
      i += longueur;
      continue;
    }
    // Flushes the valid run before the bad byte, then keeps that byte alone and restarts after it.
    // The bytes 61 E9 62 give "a", U+DCE9, "b".
    texte += QString::fromUtf8(octets.sliced(debut, i - debut));
    texte += QChar(char16_t(0xDC00 + o[i]));
    debut = ++i;
  }
  texte += QString::fromUtf8(octets.sliced(debut));
  return texte;
}

QByteArray octets_du_chemin(QStringView chemin) {
  if (!contient_octet_garde(chemin)) return chemin.toUtf8();
  const char16_t* u = chemin.utf16();
  const qsizetype n = chemin.size();
  QByteArray octets;
  // Upper bound: one UTF-16 unit takes at most three bytes in UTF-8, and a pair takes four for two
  // units.
  octets.reserve(n * 3);
  qsizetype debut = 0;
  for (qsizetype i = 0; i < n; ++i) {
    // A low surrogate that completes a pair is a character, not a kept byte.
    if (QChar::isHighSurrogate(u[i]) && i + 1 < n && QChar::isLowSurrogate(u[i + 1])) {
      ++i;
      continue;
    }
    if (!est_octet_garde(u[i])) continue;
    // The reverse of chemin_depuis_octets: "a", U+DCE9, "b" gives the run "a", then the byte 0xE9
    // from the low eight bits, and "b" is added after the loop.
    octets += chemin.sliced(debut, i - debut).toUtf8();
    octets += static_cast<char>(u[i] & 0xFF);
    debut = i + 1;
  }
  octets += chemin.sliced(debut).toUtf8();
  return octets;
}

QString chemin_absolu(const QString& chemin) {
  if (chemin.startsWith(QLatin1Char('/'))) return QDir::cleanPath(chemin);
  QByteArray courant(PATH_MAX, Qt::Uninitialized);
  // getcwd fails when the current folder was removed or its path exceeds the buffer; Qt's idea of
  // the current folder then serves instead.
  if (::getcwd(courant.data(), static_cast<size_t>(courant.size())) == nullptr) {
    return QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') + chemin);
  }
  courant.truncate(static_cast<qsizetype>(std::strlen(courant.constData())));
  return QDir::cleanPath(chemin_depuis_octets(courant) + QLatin1Char('/') + chemin);
}

QString chemin_affichable(const QString& chemin) {
  if (!contient_octet_garde(chemin)) return chemin;
  // Decoding the raw bytes again is what turns them into U+FFFD. The result no longer leads back
  // to the file, so it is for display and messages.
  return QString::fromUtf8(octets_du_chemin(chemin));
}

bool meme_fichier(const QString& a, const QString& b) {
  struct stat sa {};
  struct stat sb {};
  if (::stat(octets_du_chemin(a).constData(), &sa) != 0) return false;
  if (::stat(octets_du_chemin(b).constData(), &sb) != 0) return false;
  // Both numbers are needed, since an inode number is unique only within its device. Two hard
  // links to one file count as the same file.
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace platform
