// Reader of delimited text data files, one record at a time, in constant memory.
//
// Encodings (names compared without regard to case): "Windows Latin 1", "Mac Roman",
// "Unicode UTF-8", "Unicode UTF-16" (little-endian) and "Unicode UTF-16 inverse (Big Endian)".
// In a file longer than 2 bytes a byte-order mark (EF BB BF, FF FE, FE FF) overrides the name.
// Fields are split on a one-character delimiter (0 none, 9 TAB, 59 ";", 44 ",", 124 "|"); a
// field that begins with a quote is quoted and may hold delimiters, doubled quotes and line
// ends. Records end at LF, CR, CR LF and, in UTF-16 data only, U+2028 and U+2029.
//
// Two record readers share that syntax; a reader is read with only one of them:
// - ReadArray_Transcription gives the exact field texts and leaves the kind of every field in
//   Types_mots (how it stood in the file, and whether it holds the output delimiter);
// - ReadArray_ListBox gives display rows: TAB becomes two no-break spaces, a line end kept in a
//   quoted field becomes CR LF, and Nb_colonnes_maxi keeps the largest field count.
//
// Calling order: construct, test `erreur`, then repeat until `eof` or `erreur`: read a record,
// use it unless `sans_enregistrement` says the read gave none (a record read with `eof` set is
// still a record: the last line of a file without a final line end; the read after a final
// line end gives none), report Percent(). A record that runs 10000 units without ending asks
// the user, through the gauge when there is one, whether to go on; any answer but "Poursuivre"
// cancels the reading: the record is dropped, `eof` and `lecture_annulee` are set.
//
// Malformed UTF-8, unpaired UTF-16 surrogates and a final odd byte of UTF-16 data are read as
// U+FFFD and counted (nb_sequences_invalides), so that the caller can say so. A file that ends
// before the length it had at the opening (it was cut while read) is a read error. A reader is
// used by one thread at a time.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "datafiles/array_partage_stream.h"
#include "datafiles/codage_texte.h"
#include "datafiles/enregistrement.h"

namespace datafiles {

class jauge_thread;

// One unit of a data file: its code when it can be a structure character (-1 otherwise) and its
// text (one code point, or none).
struct unite_lue {
  int code = -1;
  char32_t texte = 0;
  bool a_texte = false;
};

// The bytes that are plain text in an unquoted field: ASCII from 0x20 on, but for the structure
// characters among them (the quote and the delimiters), which `exclus` names too ('"' standing
// for a delimiter outside that range), each byte sixteen times over for a scan of sixteen bytes
// at a time.
struct octets_simples {
  std::array<bool, 256> table{};
  alignas(16) std::array<std::array<unsigned char, 16>, 3> exclus{};
};

class ArrayInputStream {
 public:
  // The most bytes that the reader takes from the file at a time, unless told otherwise; a file
  // smaller than that is taken in blocks of its size, or of 4 KiB at least.
  static constexpr qsizetype capacite_tampon_defaut = 64 * 1024;

  // `capacite_tampon` bounds the reader's buffer (at least one byte: a smaller one is taken as
  // one); the records read are the same at any capacity, which only the tests and fuzz targets
  // change, so that long records cross the buffer in small files.
  ArrayInputStream(const QString& fichier, const QString& nom_codage,
                   std::int64_t delimiteur_entree, std::int64_t delimiteur_sortie,
                   jauge_thread* jauge = nullptr,
                   qsizetype capacite_tampon = capacite_tampon_defaut);
  ~ArrayInputStream();
  ArrayInputStream(const ArrayInputStream&) = delete;
  ArrayInputStream& operator=(const ArrayInputStream&) = delete;

  void Close();
  // Bytes consumed (a byte-order mark included) in percent of the file's size; 100 at the end.
  std::int64_t Percent() const;
  // What Percent() compares: the bytes consumed and the file's size at the opening.
  std::uint64_t octets_consommes() const { return octets_consommes_; }
  std::uint64_t nb_octets_total() const { return nb_octets_total_; }
  QStringList ReadArray_ListBox();
  QStringList ReadArray_Transcription();
  // The same into a record of code points that the caller reuses from row to row (no string
  // per field); an empty record where the forms above give an empty list.
  void ReadArray_ListBox(enregistrement& ligne);
  void ReadArray_Transcription(enregistrement& champs);
  // The same, but a record taken whole from the buffer (the usual plain line, see ligne_octets)
  // is left as its bytes: they are returned, `champs` is left empty and Types_mots is set as
  // above; champs_de gives its code points when the caller needs them. Null when `champs` holds
  // the record.
  const ligne_octets* ReadArray_Transcription_octets(enregistrement& champs);
  static void champs_de(const ligne_octets& ligne, enregistrement& champs);
  // The output delimiter given at the opening, which the plain fields of ligne_octets never hold.
  std::int64_t delimiteur_sortie() const { return delimiteur_sortie_; }
  // The encoding in effect, as one of the five names; empty when there is none.
  QString Encoding() const;

  // Largest field count of the rows read by ReadArray_ListBox; at least 1.
  std::int64_t Nb_colonnes_maxi = 1;
  // Kinds of the fields of the last record of ReadArray_Transcription, index for index (one
  // entry, 0, for a record of no field). The caller may insert entries for the columns it adds;
  // each read sets the array back to one entry per field.
  QList<datafiles::ArrayPartageStream::type_mot> Types_mots{
      datafiles::ArrayPartageStream::non_commence};
  // The last read ended because the data ran out or the reading was cancelled.
  bool eof = false;
  // A failure occurred (file not opened, unknown encoding, read error, a file shorter than at
  // the opening); never cleared.
  bool erreur = false;
  // The user declined to go on with an over-long record; never cleared.
  bool lecture_annulee = false;
  // The last read gave no record, and no line of the file is to be counted for it: the data had
  // run out before a record began (an empty file, the read after the last line end), or the
  // reading was given up or failed.
  bool sans_enregistrement = false;

  // The byte sequences read so far that are not valid in the encoding in effect, each read as
  // one U+FFFD.
  std::int64_t nb_sequences_invalides() const { return utf8_.nb_fautes() + fautes_utf16_; }

 private:
  // With `en_octets`, a record read by lit_ligne_simple is left in ligne_ (ligne_gardee_ set).
  void lit_enregistrement(bool transcription, enregistrement& champs, bool en_octets = false);
  // Reads one unit (a byte, or two in UTF-16); false on a read failure. The code points of a
  // UTF-8 sequence and the replacements of faulty data go straight into `courant`.
  bool lit_unite(unite_lue& u, std::u32string& courant);
  // The pieces of lit_enregistrement, the hot loop of a data-file job: a run of plain text, a
  // unit of a byte-wise encoding, the end of the data.
  std::int64_t prend_texte_simple(const octets_simples& simples, std::int64_t place,
                                  std::u32string& courant);
  bool lit_unite_octet(unite_lue& u, std::u32string& courant);
  // The usual record of a byte-wise encoding, read whole: a line of the buffer ended by LF whose
  // fields are plain text (see octets_simples) between delimiters. False, with nothing read, for
  // any other.
  template <bool transcription, bool en_octets>
  bool lit_ligne_simple(enregistrement& champs);
  void fin_donnees(enregistrement& champs, bool au_debut_d_un_champ);
  bool remplit_tampon();
  bool demande_poursuite(std::int64_t nb_unites);
  void maj_Nb_colonnes_maxi(std::int64_t nb);

  std::uint64_t nb_octets_total_ = 0;
  std::unique_ptr<QFile> tis_;
  std::optional<encodages::codage> codage_;
  bool sens_utf16_correct_ = true;
  int valeur_precedente_ = 0;
  // The delimiters as structure characters (-2: none): the input delimiter, and the output
  // delimiter that the transcription reader marks when it differs from it.
  std::int64_t delimiteur_sortie_ = 0;
  int code_delimiteur_ = -2;
  int code_sortie_ = -2;
  bool sortie_egale_entree_ = false;
  bool par_octet_ = false;  // a byte-wise encoding is in effect
  jauge_thread* jauge_thread_pointeur_ = nullptr;

  // The bytes read from the file (taille_tampon_ of them, at most capacite_tampon_), with sixteen
  // bytes of room after the buffer: the scan of a plain line reads whole blocks of sixteen, the
  // last one past its end.
  std::unique_ptr<unsigned char[]> tampon_;
  qsizetype capacite_tampon_ = 0;
  qsizetype taille_tampon_ = 0;
  qsizetype position_tampon_ = 0;
  std::uint64_t octets_consommes_ = 0;
  bool fin_fichier_ = false;
  encodages::decodeur_utf8 utf8_;
  char16_t haut_en_attente_ = 0;        // UTF-16 high surrogate waiting for its low half
  std::int64_t fautes_utf16_ = 0;       // unpaired surrogates and a final odd byte
  enregistrement enregistrement_;       // the record of the QStringList forms
  ligne_octets ligne_;                  // the last line of lit_ligne_simple
  bool ligne_gardee_ = false;           // the last record is ligne_, not in the caller's record
  std::int64_t lignes_sans_essai_ = 0;  // records read before lit_ligne_simple is tried again
  // Bytes that are plain text in an unquoted field, copied in runs: for the display rows, and
  // for the transcription reader, which also stops at the output delimiter.
  octets_simples simples_apercu_;
  octets_simples simples_transcription_;
};

}  // namespace datafiles
