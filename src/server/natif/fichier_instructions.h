// Instruction files read with the standard library alone (see server/fichier_recu.h for the
// format): the eight headers, the line end that the header's first line end sets, the lines read
// one at a time into a reused code-point buffer, the process number and the parameter word. The
// Qt-based reader of received files and the command-line forms that run without Qt share them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "encodings/encodages.h"

namespace serveur::natif {

// What one request may hold. No printable linear barcode needs more than a few thousand
// characters, and a file of more than a million values stays within these; a request beyond
// either is refused before it is read whole (a line as soon as it passes its limit), so that
// no request holds the server more than a second or two nor exhausts its memory.
inline constexpr std::size_t longueur_maximale_ligne = 100'000;  // code points of one line
inline constexpr std::uint64_t taille_maximale_fichier = std::uint64_t(16) << 20;  // bytes
// The reasons given for such a refusal, after the file's name, and for a command line.
inline constexpr std::u16string_view raison_fichier_trop_grand =
    u"dépasse la taille maximale d'un fichier d'instructions (16\u00A0Mio).";
inline constexpr std::u16string_view raison_ligne_trop_longue =
    u"contient une ligne de plus de 100\u00A0000 caractères.";
inline constexpr std::u16string_view raison_valeur_trop_longue =
    u"Une valeur compte plus de 100\u00A0000 caractères.";

// The first eight bytes of an instruction file, with the length of its mark and header
// "§Quorvine" (the first line end follows at once). Only these eight bytes are compared; the rest
// of the header is skipped by position.
struct signature {
  std::array<unsigned char, 8> octets;
  encodages::encodage_fichier encodage;
  std::size_t longueur_entete;
};
// The order in which they are compared.
extern const std::array<signature, 8> signatures;

// The signature that `octets` (eight bytes at least) begins with; nullptr when none.
const signature* signature_de(std::string_view octets);

// The line end right after the header of `s` in `octets`: LF, CR, CR LF, U+2028 or U+2029, as
// UTF-16 text; `position` becomes the first byte after it. Nothing when no line end is there.
std::optional<std::u16string_view> fin_de_ligne_entete(std::string_view octets, const signature& s,
                                                       std::size_t& position);

// The lines of `octets` from byte `debut` on (the bytes outlive the reader). The decoding is that
// of the whole text at once (malformed UTF-8, unpaired surrogates and a final odd byte of UTF-16
// become U+FFFD, the 8-bit code pages by their tables) and the split is that of the text on the
// line end `fin_de_ligne` (LF, CR, CR LF, U+2028 or U+2029): with CR LF, a lone CR and a lone LF
// end a line too. Like a split, the text gives one line more than it has line ends. A line longer
// than longueur_maximale_ligne ends the reading there (ligne_trop_longue).
class lecteur_lignes {
 public:
  lecteur_lignes() = default;
  lecteur_lignes(std::string_view octets, std::size_t debut, encodages::codage encodage,
                 std::u16string_view fin_de_ligne);
  // The same, the bytes that follow `octets` being read from the descriptor `source` as the
  // lines need them, into a buffer of a few pages that the reader reuses: a large file is read
  // without being held whole. `octets` (the first bytes read) is copied.
  lecteur_lignes(std::string_view octets, std::size_t debut, encodages::codage encodage,
                 std::u16string_view fin_de_ligne, int source);
  lecteur_lignes(const lecteur_lignes& autre) { *this = autre; }
  lecteur_lignes& operator=(const lecteur_lignes& autre);

  // The bytes read from the source so far (`octets` included); false once a read failed.
  std::uint64_t octets_lus() const { return lus_; }
  bool lecture_reussie() const { return lecture_reussie_; }

  // The next line into `ligne` (its capacity kept); false when every line has been read, or
  // when the next one is longer than longueur_maximale_ligne.
  bool suivante(std::u32string& ligne);
  bool termine() const { return termine_; }
  // True once a line longer than longueur_maximale_ligne was met: nothing after it is read.
  bool ligne_trop_longue() const { return trop_longue_; }
  // The bytes not read yet: an upper bound of what the remaining lines hold.
  std::size_t octets_restants() const { return octets_.size() - position_; }

 private:
  bool point_suivant(char32_t& c);
  void decode();
  // Reads more bytes from the source after those not taken yet; false when none came.
  bool recharge();
  void met_en_attente(char32_t c) { attente_[nb_attente_++] = c; }
  void agrandit(std::u32string& ligne, std::size_t encore) const;
  bool refuse_la_ligne(std::u32string& ligne);

  static constexpr std::size_t capacite_tampon = std::size_t(1) << 16;

  std::string_view octets_;  // the bytes in hand: those given, or tampon_
  std::size_t position_ = 0;
  int source_ = -1;
  std::string tampon_;  // the bytes of the source in hand
  std::uint64_t lus_ = 0;
  bool lecture_reussie_ = true;
  encodages::codage encodage_ = encodages::codage::utf8;
  char32_t fin_ = U'\n';   // the line end, one code point (CR for CR LF)
  bool cr_lf_ = false;     // CR LF: a lone CR and a lone LF end a line too
  bool termine_ = true;    // the last line has been given
  bool trop_longue_ = false;
  char32_t attente_[2]{};  // decoded code points not taken yet, in order
  int nb_attente_ = 0;
  bool fin_donnees_ = false;  // the closing replacements of the data have been made
  encodages::decodeur_utf8 utf8_;
  char16_t haut_en_attente_ = 0;  // UTF-16 high surrogate waiting for its low half
};

// The process number of line 1: the decimal number it begins with (after blanks and tabs, an
// optional sign), truncated towards zero; 0 when there is none or when it is too large.
std::int64_t numero_process_de(std::u32string_view ligne);

// The transcription parameter word (server/mot_parametre.h): "P", the symbology code on two
// digits, the quiet-zone flag, the check-character digit (only "0" or "1" on the command line),
// then the special options.
struct mot_parametre {
  std::int64_t codage = 0;
  bool demande_reserves = false;
  std::int64_t nb_car_controle = 0;
  std::u32string_view chaine_speciale;  // a part of the word read
};
std::optional<mot_parametre> lit_mot_parametre(std::u32string_view mot, bool ligne_de_commande);

// The result of every non-empty value when the parameter word is not valid.
inline constexpr std::u16string_view erreur_mot_parametre =
    u"Erreur\u00A0: paramètre de transcription invalide";

}  // namespace serveur::natif
