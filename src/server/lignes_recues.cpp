#include "server/lignes_recues.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace serveur {

namespace {

// The bytes that end a run of plain ASCII text: LF, CR and every byte above 0x7F.
constexpr std::array<bool, 256> arrets = [] {
  std::array<bool, 256> a{};
  for (int o = 0; o < 256; ++o) a[std::size_t(o)] = o >= 0x80 || o == '\n' || o == '\r';
  return a;
}();

}  // namespace

lignes_recues::lignes_recues(QByteArray octets, qsizetype debut, encodages::codage encodage,
                             QStringView fin_de_ligne)
    : octets_(std::move(octets)),
      position_(std::min(debut, octets_.size())),
      encodage_(encodage),
      fin_(fin_de_ligne.isEmpty() ? U'\n' : fin_de_ligne[0].unicode()),
      cr_lf_(fin_de_ligne == u"\r\n"),
      termine_(false) {}

void lignes_recues::decode() {
  const auto* o = reinterpret_cast<const unsigned char*>(octets_.constData());
  const qsizetype n = octets_.size();
  while (nb_attente_ == 0) {
    switch (encodage_) {
      case encodages::codage::mac_roman:
      case encodages::codage::windows_latin_1:
        if (position_ >= n) return;
        met_en_attente(encodages::table_octets(encodage_)[o[position_++]]);
        break;
      case encodages::codage::utf8: {
        if (position_ >= n) {
          if (!fin_donnees_ && utf8_.termine()) met_en_attente(0xFFFD);
          fin_donnees_ = true;
          return;
        }
        const unsigned char octet = o[position_++];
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
        if (position_ + 1 >= n) {
          if (!fin_donnees_) {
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
          if (QChar::isLowSurrogate(u)) {
            met_en_attente(QChar::surrogateToUcs4(haut_en_attente_, u));
            haut_en_attente_ = 0;
            break;
          }
          met_en_attente(0xFFFD);
          haut_en_attente_ = 0;
        }
        if (QChar::isHighSurrogate(u)) {
          haut_en_attente_ = u;
        } else {
          met_en_attente(QChar::isLowSurrogate(u) ? char32_t(0xFFFD) : char32_t(u));
        }
        break;
      }
    }
  }
}

bool lignes_recues::point_suivant(char32_t& c) {
  if (nb_attente_ == 0) decode();
  if (nb_attente_ == 0) return false;
  c = attente_[0];
  attente_[0] = attente_[1];
  --nb_attente_;
  return true;
}

void lignes_recues::agrandit(std::u32string& ligne, std::size_t encore) const {
  std::size_t voulu = ligne.size() + encore;
  if (voulu <= ligne.capacity()) return;
  // A line that outgrows the buffer gets room at once for as many code points as bytes remain
  // before the next byte of the line end (a byte-wise encoding holds a code point in a byte or
  // more): a long line is then copied once, not again at every doubling of its buffer.
  const bool par_octet =
      encodage_ != encodages::codage::utf16le && encodage_ != encodages::codage::utf16be;
  if (par_octet && (fin_ == U'\n' || fin_ == U'\r')) {
    const char* debut = octets_.constData() + position_;
    const void* fin =
        std::memchr(debut, static_cast<int>(fin_), std::size_t(octets_.size() - position_));
    const std::size_t jusqu_a_la_fin = fin != nullptr
                                           ? std::size_t(static_cast<const char*>(fin) - debut)
                                           : std::size_t(octets_.size() - position_);
    voulu = std::max(voulu, ligne.size() + jusqu_a_la_fin + 2);
  }
  ligne.reserve(std::max(voulu, 2 * ligne.capacity()));
}

bool lignes_recues::suivante(std::u32string& ligne) {
  ligne.clear();
  if (termine_) return false;
  const auto* o = reinterpret_cast<const unsigned char*>(octets_.constData());
  const qsizetype n = octets_.size();
  const bool par_octet =
      encodage_ != encodages::codage::utf16le && encodage_ != encodages::codage::utf16be;
  for (;;) {
    // A run of ASCII text other than CR and LF is the same in the three byte-wise encodings and
    // holds no line end: it is copied in one go.
    if (par_octet && nb_attente_ == 0 && !utf8_.en_cours()) {
      qsizetype i = position_;
      while (i < n && !arrets[o[i]]) ++i;
      if (i > position_) {
        // Through resize and copy: append from a range of bytes would build a temporary string.
        const std::size_t deja = ligne.size();
        agrandit(ligne, static_cast<std::size_t>(i - position_));
        ligne.resize(deja + static_cast<std::size_t>(i - position_));
        std::copy(o + position_, o + i, ligne.begin() + static_cast<std::ptrdiff_t>(deja));
        position_ = i;
      }
      // The usual line end, taken here rather than through the decoder.
      if (i < n && (o[i] == '\n' || o[i] == '\r')) {
        const char32_t c = o[i];
        if (cr_lf_) {
          position_ = i + (c == U'\r' && i + 1 < n && o[i + 1] == '\n' ? 2 : 1);
          return true;
        }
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
      if (c == U'\r' && point_suivant(suivant) && suivant != U'\n') {
        attente_[1] = attente_[0];
        attente_[0] = suivant;
        ++nb_attente_;
      }
      return true;
    }
    if (c == fin_) return true;
    if (ligne.size() == ligne.capacity()) agrandit(ligne, 1);
    ligne.push_back(c);
  }
}

QStringList lignes_recues::toutes() {
  QStringList lignes;
  std::u32string ligne;
  while (suivante(ligne)) lignes.append(QString::fromStdU32String(ligne));
  return lignes;
}

}  // namespace serveur
