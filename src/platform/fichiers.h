// File operations the OS offers and Qt does not.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

// Renames `source` to `cible` only when no file of that name exists (never replaces).
// Returns false, with errno set (EEXIST when the name is taken), on failure.
bool renomme_sans_remplacer(const QString& source, const QString& cible);
// The same with the paths as the system spells them (bytes, not necessarily valid UTF-8).
bool renomme_sans_remplacer(const QByteArray& source, const QByteArray& cible);
// Renames `source` to `cible`, replacing what bears that name (a link itself, never its target),
// in one step: `cible` names the old entry or the new one, never nothing. Returns false, with
// errno set, on failure.
bool renomme(const QString& source, const QString& cible);

// Whether something bears the name `chemin`, a link itself counting (the link is not followed).
bool existe_sans_suivre(const QString& chemin);
// True only when nothing bears the name (an error other than "no such file" gives false).
bool absent_sans_suivre(const QString& chemin);
// True when `chemin`, links followed, names something other than a regular file (a folder, a
// pipe, a device).
bool existe_sans_etre_un_fichier(const QString& chemin);
// Now, by the clock that stamps file times, in nanoseconds since 1970: a file written from now
// on never bears an earlier time.
std::int64_t maintenant_horloge_fichiers_ns();
// Whether the two paths name one file (same device and inode, links followed). A path that names
// nothing is never the same file as another.
bool meme_fichier(const QString& a, const QString& b);
// Deletes the file (a link itself); true when it is gone or was never there.
bool detruit_fichier(const QString& chemin);

// What an entry of a folder is, the link itself when it is one.
enum class genre_entree { inconnu, fichier, dossier, lien, autre };
struct nature_entree {
  genre_entree genre = genre_entree::inconnu;
  // Immutable or append-only: the file can be neither deleted nor moved.
  bool verrouille = false;
};
// False when the entry cannot be examined (it vanished meanwhile, for instance). The second form
// takes the path as the system spells it (bytes).
bool examine_entree(const QString& chemin, nature_entree& nature);
bool examine_entree(const QByteArray& chemin, nature_entree& nature);
// The names of a folder's entries as the system gives them (bytes, not necessarily valid
// UTF-8), "." and ".." included; empty when it cannot be read.
std::vector<QByteArray> noms_du_dossier(const QString& dossier);

// Creates a folder for its owner alone (mode 0700, whatever the umask).
bool cree_dossier_prive(const QString& chemin);
// The rights of the calling process on a folder: list it and go in, or create and go in.
bool dossier_lisible(const QString& chemin);
bool dossier_inscriptible(const QString& chemin);

// A whole read of a file that a writer may still hold, under a read lease when asked: the
// lease is refused while another process has the file open for writing.
struct lecture_sous_bail {
  bool interdit = false;        // the file could not be opened for lack of rights
  bool ouvert = false;          // it was opened (and read, when it is a regular file)
  bool regulier = false;        // a regular file: `octets` holds its content
  bool a_soi = true;            // it belongs to the user running the program (true until known)
  bool complet = true;          // false: its size when the read ended was not the size read
  std::int64_t modifie_ns = 0;  // its modification time, nanoseconds since 1970 (0: unknown)
  bool trop_grand = false;      // longer than the maximum asked: left unread (`octets` empty)
  QByteArray octets;
};
// Opens without waiting for a writer (a pipe does not block) and, with `sans_ecrivain`, takes a
// read lease first: a file still open for writing is left unread (`ouvert` false). A read error
// leaves `ouvert` false too. A file longer than `maximum` bytes, before or while it is read, is
// not read (further).
lecture_sous_bail lit_sous_bail(const QString& chemin, bool sans_ecrivain,
                                qint64 maximum = std::numeric_limits<qint64>::max() - 1);

// How ecrit_par_renommage makes the new file.
struct options_ecriture {
  // Mode of the new file: -1 gives 0666 less the umask; otherwise exactly this mode.
  int mode = -1;
  // Flushes the bytes to the disk (fsync) before the rename.
  bool sur_disque = true;
};

// Where ecrit_par_renommage failed.
enum class etape_ecriture { reussie, creation, ecriture, finalisation, renommage };

// The one atomic write: `octets` go to a fresh file of the folder of `chemin` (created
// exclusively, never through a link, under a name that begins with "."), which is written whole,
// given its mode, flushed when asked, closed and renamed onto `chemin`. A link at `chemin` is
// replaced itself; its target is never opened. A reader of `chemin` sees the old file or the
// whole new one. On failure nothing is left behind, `chemin` is as it was, errno and `erreur`
// (when given) say why, and the result tells the step that failed.
etape_ecriture ecrit_par_renommage(const QString& chemin, const QByteArray& octets,
                                   const options_ecriture& options, QString* erreur = nullptr);

// The atomic write of a file of the program's own folders (ecrit_par_renommage, flushed to the
// disk): only a regular file is ever written there. An existing regular file keeps its mode and
// must be writable; a symbolic link at `chemin` is replaced itself by the new file (its target
// is neither opened nor replaced); a folder, a pipe, a device or a socket at `chemin` is refused
// (EISDIR for a folder, EINVAL for the others) and left as it is. On failure the old file stays
// as it was and `erreur` (when given) receives the reason.
bool ecrit_atomiquement(const QString& chemin, const QByteArray& octets, QString* erreur = nullptr);

// The same for a file that the user chose in a save dialog: a symbolic link the user picked is
// followed, so the file it leads to is the one replaced (the link stays). What `chemin` leads to
// must be missing or a regular file: anything else (a folder, a pipe, a device) is refused and
// left as it is, as by ecrit_atomiquement.
bool ecrit_fichier_choisi(const QString& chemin, const QByteArray& octets,
                          QString* erreur = nullptr);

// What `chemin` names, links followed: genre_entree::inconnu when nothing does (a dangling link
// included) or it cannot be examined; never genre_entree::lien.
genre_entree genre_suivi(const QString& chemin);

// What QFileInfo tells of `chemin` (links followed), with the path's bytes kept: something is
// there (a dangling link is nothing), a folder, a regular file; whether the calling process may
// read it, write it (access()).
bool existe(const QString& chemin);
bool est_dossier(const QString& chemin);
bool est_fichier(const QString& chemin);
bool lisible(const QString& chemin);
bool inscriptible(const QString& chemin);
// The path without links, "." and ".." (realpath, as QFileInfo::canonicalFilePath); empty when
// it names nothing.
QString chemin_canonique(const QString& chemin);

// Creates the folder `chemin` and the missing ones above it (mode 0777 less the umask), as
// QDir::mkpath: true when it is a folder at the end.
bool cree_dossiers(const QString& chemin);

// Copies the file `source` (links followed) to `cible`, which must not exist yet, with the
// source's permissions, as QFile::copy: on failure no `cible` is left behind.
bool copie_fichier(const QString& source, const QString& cible);

// Opens `chemin` for reading into `fichier`, which closes the descriptor with itself, as
// QFile::open(QIODevice::ReadOnly) does: links followed, a folder refused.
bool ouvre_en_lecture(QFile& fichier, const QString& chemin);

// The file URL of `chemin` ("file://" and its bytes percent-encoded, "/" kept): the way to hand a
// path whose bytes are not all UTF-8 to a program that takes URLs (xdg-open), since arguments
// given through QProcess are spelled as UTF-8.
QString adresse_du_chemin(const QString& chemin);
// What to give xdg-open (or a program that takes paths and file URLs alike) for `chemin`: the path
// itself when its bytes are all UTF-8, else its file URL.
QString chemin_ou_adresse(const QString& chemin);

// Empties the regular file `chemin`, never through a link: false when something else bears the
// name or it cannot be emptied.
bool vide_fichier(const QString& chemin);

// Paths as text and as the system spells them. A name's bytes need not be valid UTF-8: the text
// form keeps every byte of an invalid sequence as the lone surrogate U+DC00 + the byte (U+DC80 to
// U+DCFF), which octets_du_chemin turns back into that byte, so the text leads back to the file.
// Valid UTF-8 gives its plain text and back. The functions of this header and of descripteur.h
// spell the paths they are given as text with octets_du_chemin; Qt's own file classes do not
// know these surrogates.
QString chemin_depuis_octets(QByteArrayView octets);
QByteArray octets_du_chemin(QStringView chemin);
// The absolute form of `chemin`, against the current folder as the system spells it, without
// "." and ".." parts and doubled "/" (QDir::cleanPath); kept bytes stay kept.
QString chemin_absolu(const QString& chemin);
// The text to show for such a path: each kept byte shown as U+FFFD, the way a name that is not
// valid UTF-8 is shown everywhere else. A path without kept bytes is returned unchanged.
QString chemin_affichable(const QString& chemin);

}  // namespace platform
