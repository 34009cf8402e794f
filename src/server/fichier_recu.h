// Files received by the server engine, recognised from their first eight bytes:
//   - instruction files: "§Quorvine" in one of eight encodings (optionally after a byte-order
//     mark), a line end that the whole file uses (LF, CR, CR LF, U+2028 or U+2029), the process
//     number, the transcription parameter word, then one value per line;
//   - messages from a later instance: "Quorvine" + a four-letter code + an optional UTF-8 text;
//   - saved program states: an XML file whose root element "quorvine" starts at byte 39;
//   - eight zero bytes: a file whose content is not written yet.
// Instruction files in a byte encoding or UTF-16 are decoded to Unicode; invalid sequences become
// U+FFFD and are left to the encoders to refuse.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "encodings/encodages.h"
#include "server/lignes_recues.h"
#include "server/mot_parametre.h"

namespace serveur {

enum class nature_fichier_recu {
  vide,               // no byte at all
  zeros,              // begins with eight zero bytes: still being written
  non_reconnu,        // none of the kinds this program reads, or cut short in its first bytes
  etat,               // a saved program state
  message,            // a message from a later instance
  instructions,       // a complete instruction file
  sans_fin_de_ligne,  // an instruction header not followed by a line end
  numero_incorrect,   // a process number that is missing or below 1
  tronque,            // fewer than three lines after the header
  trop_grand,         // longer than natif::taille_maximale_fichier: not read
  ligne_trop_longue,  // a line longer than natif::longueur_maximale_ligne
};

// The code of a message from a later instance.
enum class code_message { mont, erre, etat, quit };

struct fichier_recu {
  nature_fichier_recu nature = nature_fichier_recu::non_reconnu;

  // Messages: the code, and for "Erre" and "Etat" the text from byte 12 on.
  code_message code = code_message::mont;
  QString charge;

  // Instruction files (also set, as far as they were read, for the three refusals of a header).
  encodages::encodage_fichier encodage = encodages::encodage_fichier::wl1;
  QString fin_de_ligne;       // "\n", "\r", "\r\n", U+2028 or U+2029
  qint64 numero_process = 0;  // at least 1
  // The parameter word of line 2, read; empty when the word is not valid (every non-empty value
  // then gets the invalid-word result).
  std::optional<parametres_transcription> parametres;
  // Lines 3 and following, the values to transcribe, read one by one from the file's bytes
  // (which the reader shares); only for an instruction file.
  lignes_recues lecture_valeurs;

  // The lines after the header as text, line 1 (the process number) as element 0, as far as
  // the header's line end was found; and the values alone. For reports and checks: they make
  // one string per line.
  QStringList lignes() const;
  QStringList valeurs() const;

  // Where the text after the header's line end begins (the process number's line).
  lignes_recues lecture_lignes;
};

// Reads the content of a received file; the result shares `octets`, which it does not copy.
fichier_recu analyse_fichier_recu(const QByteArray& octets);
fichier_recu analyse_fichier_recu(QByteArrayView octets);

// The reason that completes the sentence naming a refused file, for the natures non_reconnu,
// sans_fin_de_ligne, numero_incorrect, tronque, trop_grand and ligne_trop_longue; empty for the
// others.
QString raison_refus(nature_fichier_recu nature);

// The process number of line 1: the decimal number it begins with (after blanks, an optional
// sign), truncated towards zero; 0 when there is none or when it is too large for a number.
qint64 numero_process_de(const QString& ligne);

// Reading a received file from disk.
struct lecture_fichier_recu {
  bool ouvert = false;    // false: the file could not be opened for reading, or a writer holds it
  bool interdit = false;  // it could not be opened for want of the right to read it
  bool complet = true;    // false: the file changed length while it was read
  bool trop_grand = false;  // longer than natif::taille_maximale_fichier: not read
  bool a_soi = true;      // the file belongs to the user running the program
  std::int64_t modifie_ns = 0;  // last change, in nanoseconds since 1970
  fichier_recu contenu;
};

// Reads the whole file in one go, unless it is longer than natif::taille_maximale_fichier (before
// or while it is read). Anything but a regular file (a folder, a pipe, a device) is
// not recognised, without being read. With `sans_ecrivain`, a file that another program still
// has open for writing counts as not opened (it is met again later): a read lease, which the
// kernel grants only while no one writes the file, is held during the read. Where leases are not
// available (another owner, a network file system) the file is read as it is. The first such
// read makes the process ignore SIGIO, which the kernel sends when a writer breaks the lease.
lecture_fichier_recu lit_fichier_recu(const QString& chemin, bool sans_ecrivain = false);

}  // namespace serveur
