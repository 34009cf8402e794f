/*
 * Recognizes the encoding of an instruction file, splits its text into lines and interprets the
 * process number and the parameter word. The signature gives the encoding and the header length,
 * from which the first line end is read; that line end and the position after it are what a line
 * reader is built with. The reader copies runs of ASCII straight from the bytes and sends the rest
 * through a decoder that holds at most two code points in waiting. Both paths advance the same
 * position, so the direct one is taken only when the decoder holds nothing back.
 */
#include "server/natif/fichier_instructions.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/natif/descripteurs.h"
#include "transcription/caracteres.h"
#include "transcription/symbologies.h"

namespace serveur::natif {

// The lengths count the mark and nine characters: 3 + 2 + 8 = 13 bytes for UTF-8 with its mark, 2
// + 9 * 2 = 20 for UTF-16 with its mark. The eight patterns differ from one another, so at most
// one can match.
const std::array<signature, 8> signatures{{
    {{0xA7, 0x51, 0x75, 0x6F, 0x72, 0x76, 0x69, 0x6E}, encodages::encodage_fichier::wl1, 9},
    {{0xC2, 0xA7, 0x51, 0x75, 0x6F, 0x72, 0x76, 0x69}, encodages::encodage_fichier::u8, 10},
    {{0xEF, 0xBB, 0xBF, 0xC2, 0xA7, 0x51, 0x75, 0x6F}, encodages::encodage_fichier::u8b, 13},
    {{0xFF, 0xFE, 0xA7, 0x00, 0x51, 0x00, 0x75, 0x00}, encodages::encodage_fichier::u16b, 20},
    {{0xA7, 0x00, 0x51, 0x00, 0x75, 0x00, 0x6F, 0x00}, encodages::encodage_fichier::u16, 18},
    {{0xFE, 0xFF, 0x00, 0xA7, 0x00, 0x51, 0x00, 0x75}, encodages::encodage_fichier::u61b, 20},
    {{0x00, 0xA7, 0x00, 0x51, 0x00, 0x75, 0x00, 0x6F}, encodages::encodage_fichier::u61, 18},
    {{0xA4, 0x51, 0x75, 0x6F, 0x72, 0x76, 0x69, 0x6E}, encodages::encodage_fichier::mr, 9},
}};

namespace {

unsigned char octet(std::string_view o, std::size_t i) { return static_cast<unsigned char>(o[i]); }

// The code unit at `position`, in the file's encoding; false past the end.
bool unite_a(std::string_view o, std::size_t position, const encodages::description_encodage& d,
             char16_t& code) {
  // A unit cut short by the end of the bytes counts as past the end, so a lone last byte of UTF-16
  // is not read as a unit.
  if (position + static_cast<std::size_t>(d.unite) > o.size()) return false;
  if (d.unite == 1) {
    code = octet(o, position);
  } else if (d.texte == encodages::codage::utf16le) {
    code = char16_t(octet(o, position) | (octet(o, position + 1) << 8));
  } else {
    code = char16_t((octet(o, position) << 8) | octet(o, position + 1));
  }
  return true;
}

// The bytes that end a run of plain ASCII text: LF, CR and every byte above 0x7F.
constexpr std::array<bool, 256> arrets = [] {
  std::array<bool, 256> a{};
  for (int o = 0; o < 256; ++o) a[std::size_t(o)] = o >= 0x80 || o == '\n' || o == '\r';
  return a;
}();

}  // namespace

const signature* signature_de(std::string_view o) {
  if (o.size() < 8) return nullptr;
  for (const signature& s : signatures) {
    if (std::memcmp(o.data(), s.octets.data(), 8) == 0) return &s;
  }
  return nullptr;
}

// The position is written even when nothing is returned, so it has a meaning only with a result.
std::optional<std::u16string_view> fin_de_ligne_entete(std::string_view o, const signature& s,
                                                       std::size_t& position) {
  const encodages::description_encodage& d = encodages::decrit(s.encodage);
  position = s.longueur_entete;
  // In UTF-8 these two separators take three bytes (E2 80 A8 and E2 80 A9), which the one-byte
  // units read further down cannot recognize.
  if (d.texte == encodages::codage::utf8 && position + 3 <= o.size() &&
      octet(o, position) == 0xE2 && octet(o, position + 1) == 0x80 &&
      (octet(o, position + 2) == 0xA8 || octet(o, position + 2) == 0xA9)) {
    const bool ligne = octet(o, position + 2) == 0xA8;
    position += 3;
    return ligne ? u"\u2028" : u"\u2029";
  }
  char16_t code = 0;
  if (!unite_a(o, position, d, code)) return std::nullopt;
  position += static_cast<std::size_t>(d.unite);
  char16_t suivant = 0;
  switch (code) {
    case 13:
      if (unite_a(o, position, d, suivant) && suivant == 10) {
        position += static_cast<std::size_t>(d.unite);
        return u"\r\n";
      }
      return u"\r";
    case 10: return u"\n";
    case 0x2028: return u"\u2028";
    case 0x2029: return u"\u2029";
    default: return std::nullopt;
  }
}

// The start is clamped to the size because the remaining length is computed as size minus
// position, which would wrap around if the position lay beyond the end.
lecteur_lignes::lecteur_lignes(std::string_view octets, std::size_t debut,
                               encodages::codage encodage, std::u16string_view fin_de_ligne)
    : octets_(octets),
      position_(std::min(debut, octets.size())),
      encodage_(encodage),
      fin_(fin_de_ligne.empty() ? U'\n' : fin_de_ligne[0]),
      cr_lf_(fin_de_ligne == u"\r\n"),
      termine_(false) {}

// The view must be set after the bytes are copied into the buffer, since it points into it.
// Reserving the full capacity first lets later refills reuse the same storage.
lecteur_lignes::lecteur_lignes(std::string_view octets, std::size_t debut,
                               encodages::codage encodage, std::u16string_view fin_de_ligne,
                               int source)
    : lecteur_lignes(std::string_view(), 0, encodage, fin_de_ligne) {
  source_ = source;
  tampon_.reserve(std::max<std::size_t>(octets.size(), capacite_tampon));
  tampon_.assign(octets);
  octets_ = tampon_;
  position_ = std::min(debut, octets_.size());
  lus_ = octets.size();
}

lecteur_lignes& lecteur_lignes::operator=(const lecteur_lignes& autre) {
  if (this == &autre) return *this;
  // A view into the other reader's own buffer would dangle once that reader changes or goes away,
  // so it is noted here and aimed at this reader's copy at the end. The comparison of addresses
  // covers a source that is already exhausted, whose descriptor is -1 while its bytes are still in
  // the buffer.
  const bool dans_tampon = autre.source_ >= 0 || autre.octets_.data() == autre.tampon_.data();
  octets_ = autre.octets_;
  position_ = autre.position_;
  source_ = autre.source_;
  tampon_ = autre.tampon_;
  lus_ = autre.lus_;
  lecture_reussie_ = autre.lecture_reussie_;
  encodage_ = autre.encodage_;
  fin_ = autre.fin_;
  cr_lf_ = autre.cr_lf_;
  termine_ = autre.termine_;
  trop_longue_ = autre.trop_longue_;
  attente_[0] = autre.attente_[0];
  attente_[1] = autre.attente_[1];
  nb_attente_ = autre.nb_attente_;
  fin_donnees_ = autre.fin_donnees_;
  utf8_ = autre.utf8_;
  haut_en_attente_ = autre.haut_en_attente_;
  if (dans_tampon) octets_ = tampon_;
  return *this;
}

// The bytes not taken yet move to the front and the position returns to 0, so pointers and sizes
// taken from the view before this call are stale afterwards. End of data and a failed read both
// drop the descriptor, so no further read is tried; only lecture_reussie_ tells them apart.
bool lecteur_lignes::recharge() {
  if (source_ < 0) return false;
  const std::size_t reste = octets_.size() - position_;
  std::memmove(tampon_.data(), tampon_.data() + position_, reste);
  tampon_.resize(std::max(tampon_.capacity(), reste + capacite_tampon / 2));
  long n = platform::natif::lit_octets(source_, tampon_.data() + reste, tampon_.size() - reste);
  if (n < 0) lecture_reussie_ = false;
  if (n <= 0) {
    source_ = -1;
    n = 0;
  }
  lus_ += static_cast<std::uint64_t>(n);
  tampon_.resize(reste + static_cast<std::size_t>(n));
  octets_ = tampon_;
  position_ = 0;
  return n > 0;
}

// Runs until at least one code point waits or the data ends, since a byte or unit may complete
// nothing by itself, like the first half of a surrogate pair.
void lecteur_lignes::decode() {
  const auto* o = reinterpret_cast<const unsigned char*>(octets_.data());
  std::size_t n = octets_.size();
  const auto encore = [&](std::size_t voulu) {
    // A loop, because a single read may bring one byte when two are wanted.
    while (position_ + voulu > n) {
      const bool plus = recharge();
      o = reinterpret_cast<const unsigned char*>(octets_.data());
      n = octets_.size();
      if (!plus) break;
    }
    return position_ + voulu <= n;
  };
  while (nb_attente_ == 0) {
    switch (encodage_) {
      case encodages::codage::mac_roman:
      case encodages::codage::windows_latin_1:
        if (!encore(1)) return;
        met_en_attente(encodages::table_octets(encodage_)[o[position_++]]);
        break;
      case encodages::codage::utf8: {
        if (!encore(1)) {
          // A sequence left unfinished by the end of the data gives one U+FFFD, and fin_donnees_
          // keeps later calls from giving it again.
          if (!fin_donnees_ && utf8_.termine()) met_en_attente(0xFFFD);
          fin_donnees_ = true;
          return;
        }
        const unsigned char octet = o[position_++];
        // Inside a sequence even an ASCII byte must go to the decoder, which has to learn that the
        // sequence was broken off.
        if (octet < 0x80 && !utf8_.en_cours()) {
          met_en_attente(octet);
        } else {
          char32_t points[2];
          const int k = utf8_.pousse(octet, points);
          for (int j = 0; j < k; ++j) met_en_attente(points[j]);
        }
        break;
      }
      case encodages::codage::utf16le:
      case encodages::codage::utf16be: {
        if (!encore(2)) {
          if (!fin_donnees_) {
            // Both replacements can occur together: the little-endian bytes 3D D8 41 are a high
            // surrogate and an odd byte, and give U+FFFD twice.
            if (haut_en_attente_ != 0) met_en_attente(0xFFFD);
            if (position_ < n) met_en_attente(0xFFFD);  // a final odd byte
            haut_en_attente_ = 0;
            position_ = n;
          }
          fin_donnees_ = true;
          return;
        }
        const char16_t u = encodage_ == encodages::codage::utf16le
                               ? static_cast<char16_t>(o[position_] | (o[position_ + 1] << 8))
                               : static_cast<char16_t>((o[position_] << 8) | o[position_ + 1]);
        position_ += 2;
        if (haut_en_attente_ != 0) {
          if (encodages::est_surrogat_bas(u)) {
            met_en_attente(encodages::point_de_paire(haut_en_attente_, u));
            haut_en_attente_ = 0;
            break;
          }
          // The unpaired high surrogate is replaced, then the current unit is still handled below:
          // D83D followed by 0041 gives U+FFFD and "A", which fills the two waiting places.
          met_en_attente(0xFFFD);
          haut_en_attente_ = 0;
        }
        if (encodages::est_surrogat_haut(u)) {
          haut_en_attente_ = u;
        } else {
          met_en_attente(encodages::est_surrogat_bas(u) ? char32_t(0xFFFD) : char32_t(u));
        }
        break;
      }
    }
  }
}

bool lecteur_lignes::point_suivant(char32_t& c) {
  if (nb_attente_ == 0) decode();
  if (nb_attente_ == 0) return false;
  c = attente_[0];
  attente_[0] = attente_[1];
  --nb_attente_;
  return true;
}

void lecteur_lignes::agrandit(std::u32string& ligne, std::size_t encore) const {
  const std::size_t voulu = ligne.size() + encore;
  if (voulu <= ligne.capacity()) return;
  // A line that outgrows its buffer gets room at once for as many code points as bytes remain
  // in hand before the next byte of the line end (a byte-wise encoding holds a code point in a
  // byte or more), and never less than twice its room: a long line is copied a few times, not
  // once for each part of the source read. No line is kept beyond the longest accepted.
  std::size_t place = std::max(voulu, 2 * ligne.capacity());
  // The search is for a single byte, so it serves only when the line end starts with LF or CR.
  // With 100 code points in a buffer of 100 and the line end 5000 bytes ahead, the room asked for
  // is 5102.
  if (encodages::ascii_tel_quel(encodage_) && (fin_ == U'\n' || fin_ == U'\r')) {
    const char* debut = octets_.data() + position_;
    const void* fin = std::memchr(debut, static_cast<int>(fin_), octets_.size() - position_);
    const std::size_t jusqu_a_la_fin = fin != nullptr
                                           ? std::size_t(static_cast<const char*>(fin) - debut)
                                           : octets_.size() - position_;
    place = std::max(place, ligne.size() + jusqu_a_la_fin + 2);
  }
  ligne.reserve(std::max(voulu, std::min(place, longueur_maximale_ligne + 1)));
}

bool lecteur_lignes::refuse_la_ligne(std::u32string& ligne) {
  ligne.clear();
  trop_longue_ = true;
  termine_ = true;
  return false;
}

// When the data runs out, what was gathered is returned as a last line even if it is empty: "a"
// followed by LF gives "a", then an empty line, then false.
bool lecteur_lignes::suivante(std::u32string& ligne) {
  ligne.clear();
  if (termine_) return false;
  const bool par_octet = encodages::ascii_tel_quel(encodage_);
  for (;;) {
    // A run of ASCII text other than CR and LF is the same in the three byte-wise encodings and
    // holds no line end: it is copied in one go.
    if (par_octet && nb_attente_ == 0 && !utf8_.en_cours()) {
      // The byte after a CR is looked at: at least two bytes in hand when the source has them.
      if (octets_.size() - position_ < 2) recharge();
      const auto* o = reinterpret_cast<const unsigned char*>(octets_.data());
      const std::size_t n = octets_.size();
      std::size_t i = position_;
      while (i < n && !arrets[o[i]]) ++i;
      if (i > position_) {
        const std::size_t deja = ligne.size();
        // Tested before the copy, so the buffer never grows for a run that would pass the limit.
        if (deja + (i - position_) > longueur_maximale_ligne) return refuse_la_ligne(ligne);
        if (deja + (i - position_) > ligne.capacity()) agrandit(ligne, i - position_);
        ligne.resize(deja + (i - position_));
        std::copy(o + position_, o + i, ligne.begin() + static_cast<std::ptrdiff_t>(deja));
        position_ = i;
        // The run went on to the end of the bytes in hand: more may follow.
        if (i == n && source_ >= 0) continue;
        // A CR that is the last byte in hand stays there for the next turn, which reads more, so
        // that an LF after it joins the same line end.
        if (i + 1 == n && source_ >= 0 && o[i] == '\r') continue;
      }
      // The usual line end, taken here rather than through the decoder.
      if (i < n && (o[i] == '\n' || o[i] == '\r')) {
        const char32_t c = o[i];
        if (cr_lf_) {
          position_ = i + (c == U'\r' && i + 1 < n && o[i + 1] == '\n' ? 2 : 1);
          return true;
        }
        // With LF as the line end, a CR fails this test and goes through the decoder as ordinary
        // text, so it stays at the end of the line.
        if (c == fin_) {
          position_ = i + 1;
          return true;
        }
      }
    }
    char32_t c;
    if (!point_suivant(c)) {
      termine_ = true;
      return true;
    }
    if (cr_lf_ && (c == U'\r' || c == U'\n')) {
      char32_t suivant;
      // The code point after a CR is taken to see whether it is an LF. If not, it belongs to the
      // next line and goes back to the front; taking it left at most one waiting, so there is
      // room.
      if (c == U'\r' && point_suivant(suivant) && suivant != U'\n') {
        attente_[1] = attente_[0];
        attente_[0] = suivant;
        ++nb_attente_;
      }
      return true;
    }
    if (c == fin_) return true;
    // Tested after the line ends, so a line of exactly the maximum length is accepted and one more
    // code point refuses it.
    if (ligne.size() == longueur_maximale_ligne) return refuse_la_ligne(ligne);
    if (ligne.size() == ligne.capacity()) agrandit(ligne, 1);
    ligne.push_back(c);
  }
}

std::int64_t numero_process_de(std::u32string_view ligne) {
  std::size_t i = 0;
  while (i < ligne.size() && (ligne[i] == U' ' || ligne[i] == U'\t')) ++i;
  bool negatif = false;
  if (i < ligne.size() && (ligne[i] == U'+' || ligne[i] == U'-')) {
    negatif = ligne[i] == U'-';
    ++i;
  }
  std::int64_t valeur = 0;
  for (; i < ligne.size() && ligne[i] >= U'0' && ligne[i] <= U'9'; ++i) {
    const int chiffre = static_cast<int>(ligne[i] - U'0');
    // Checked before multiplying, so the product cannot overflow: 9223372036854775807 is accepted
    // and 9223372036854775808 gives 0, even after a minus sign.
    if (valeur > (std::numeric_limits<std::int64_t>::max() - chiffre) / 10) return 0;
    valeur = valeur * 10 + chiffre;
  }
  // A fractional part, or anything else after the digits, is dropped.
  return negatif ? -valeur : valeur;
}

// "P0110" gives code 1, quiet zones, no check character and empty options. The options are a view
// into the word, which must outlive the result. The length test comes first because the five
// positions are then read without further checks.
std::optional<mot_parametre> lit_mot_parametre(std::u32string_view mot, bool ligne_de_commande) {
  using transcription::est_chiffre;
  if (mot.size() < 5 || mot[0] != U'P') return std::nullopt;
  if (!est_chiffre(mot[1]) || !est_chiffre(mot[2])) return std::nullopt;
  const std::int64_t code = (mot[1] - U'0') * 10 + (mot[2] - U'0');
  if (!transcription::symbologie_depuis_numero(code)) return std::nullopt;
  if (mot[3] != U'0' && mot[3] != U'1') return std::nullopt;
  const char32_t controle = mot[4];
  // "P0113" is therefore read from a file, with 3 check characters, but refused on the command
  // line.
  if (ligne_de_commande ? controle != U'0' && controle != U'1' : !est_chiffre(controle))
    return std::nullopt;
  return mot_parametre{code, mot[3] == U'1', static_cast<std::int64_t>(controle - U'0'),
                       mot.substr(5)};
}

}  // namespace serveur::natif
