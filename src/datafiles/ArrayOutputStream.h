// Writer of delimited result files, one record at a time, in constant memory.
//
// Encodings (names compared without regard to case) and byte-order marks:
//   "Mac Roman", "Windows Latin 1", "Unicode UTF-8"   no mark
//   "Unicode UTF-8 avec entête"                       EF BB BF
//   "Unicode UTF-16"                                  FF FE, then little-endian
//   "Unicode UTF-16 sans entête"                      little-endian, no mark
// Records are separated by the chosen line end (written before every record but the first);
// fields are joined by the delimiter (a character code; 0 joins them with nothing) and quoted
// according to their kind and the quote request (ArrayPartageStream). A field that holds a line
// end (LF, CR, U+2028, U+2029) is quoted whatever its kind, or refused under `jamais`, so that
// the file reads back record for record.
//
// The file is written under a temporary name in the same folder and takes its final name, an
// existing file being replaced, only when Close() succeeds: a writer destroyed without Close(),
// abandoned with abandonne(), or that met a failure, leaves any earlier file untouched.
//
// Failures (file not created, write failed, unknown encoding, a line end or delimiter that the
// encoding cannot hold, a target that exists and is not a regular file, a kinds array shorter
// than the fields) set `erreur` and nothing else.
// A field holding a character that the encoding cannot represent is not written with a
// substitute: it is replaced by "Erreur : caractère non représentable" and reported like a
// field that needed quotation marks, by WriteArray's result.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "datafiles/array_partage_stream.h"
#include "datafiles/codage_texte.h"
#include "datafiles/enregistrement.h"

namespace datafiles {

class ArrayOutputStream {
 public:
  ArrayOutputStream(const QString& fichier, const QString& nom_codage, std::int64_t delimiteur,
                    const QString& fin_ligne, std::int64_t protection);
  ~ArrayOutputStream();
  ArrayOutputStream(const ArrayOutputStream&) = delete;
  ArrayOutputStream& operator=(const ArrayOutputStream&) = delete;

  // Completes the file and gives it its final name. Without success, `erreur` is set and no
  // file of that name is created or replaced.
  void Close();
  // Drops what was written (a stopped job): the final name is left as it was.
  void abandonne();

  // Writes one record. `champs` is rewritten in place into the form written. Returns the
  // 1-based position of the first field in error (refused quotation marks under `jamais`, or a
  // character the encoding cannot represent), 0 when none.
  std::int64_t WriteArray(QStringList& champs,
                          const QList<datafiles::ArrayPartageStream::type_mot>& types);
  // The same on a record of code points, rewritten in place: the form of the hot paths, which
  // makes no string per field.
  std::int64_t WriteArray(enregistrement& champs,
                          const QList<datafiles::ArrayPartageStream::type_mot>& types);
  // The usual record of a data-file job, written straight from the reader's bytes: the fields of
  // `ligne` with the text `insere`, of kind `type`, put before field `position` (at most
  // ligne.nb). Only when that gives what the forms above write for it, which their rules decide
  // with no change to a field: a byte-wise encoding or UTF-8, a one-byte delimiter, no quotes
  // around every field, a kind that asks for no quotes by itself, plain ASCII in `insere` (no
  // control character, quote or delimiter). False, with nothing written, for any other.
  bool WriteArray_octets(const ligne_octets& ligne, std::size_t position,
                         std::u32string_view insere, datafiles::ArrayPartageStream::type_mot type);
  // Writes an empty record.
  void WriteFinLigne();

  bool erreur = false;

 private:
  // Field `i` of `champs` enclosed in quotation marks, its own quotes doubled (or only doubled).
  void entoure(enregistrement& champs, std::size_t i, bool guillemets_autour);
  // The usual record, written without a look at each field: every kind asks for nothing but
  // what plain ASCII content needs, and its content is plain ASCII (no control character, no
  // quote, no delimiter) in a byte-wise encoding or UTF-8. False, with nothing written, for any
  // other record.
  bool ecrit_enregistrement_simple(const enregistrement& champs,
                                   const QList<datafiles::ArrayPartageStream::type_mot>& types);
  // Room for `n` more bytes at the end of the buffer (grown when a record needs it); what is
  // written there counts once `ajuste_fin` has been given its end.
  char* place(std::size_t n) {
    if (rempli_ + n > capacite_) agrandit(n);
    return tampon_.get() + rempli_;
  }
  void agrandit(std::size_t n);
  void ajuste_fin(const char* fin) { rempli_ = static_cast<std::size_t>(fin - tampon_.get()); }
  void ajoute(const QByteArray& octets);
  void vide_tampon();
  void separation();

  std::unique_ptr<QSaveFile> tos_;
  encodages::codage codage_ = encodages::codage::utf8;
  QString delimiteur_chaine_;
  std::u32string delimiteur_points_;
  std::u32string travail_;       // a field being rewritten
  enregistrement champs_texte_;  // the QStringList form's record
  std::int64_t demande_operateur_protection_ = datafiles::ArrayPartageStream::jamais;
  QString fin_ligne_;
  // The line end, the delimiter (also between closing and opening quotes) and a quote, encoded.
  QByteArray fin_ligne_octets_;
  QByteArray delimiteur_octets_;
  QByteArray delimiteur_entoure_octets_;
  QByteArray guillemet_octets_;
  bool ecriture_commencee_ = false;
  // WriteArray_octets can write for this file: see its conditions (but the kind and the text).
  bool octets_directs_ = false;
  // The bytes not yet written to the file: written out each time they reach a mebibyte.
  std::unique_ptr<char[]> tampon_;
  std::size_t capacite_ = 0;
  std::size_t rempli_ = 0;
};

}  // namespace datafiles
