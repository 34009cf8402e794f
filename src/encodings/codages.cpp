#include <algorithm>
#include <utility>

#include "encodings/encodages.h"
#include "encodings/utf8.h"

namespace encodages {

namespace {

// Source of the two tables: the Unicode Consortium's vendor mapping files, Apple's ROMAN.TXT
// (MAPPINGS/VENDORS/APPLE: 0xDB is the euro sign, 0xF0 the Apple logo U+F8FF of the private use
// area) and Microsoft's CP1252.TXT (MAPPINGS/VENDORS/MICSFT/WINDOWS).

// Mac Roman, bytes 0x80 to 0xFF; 0x00 to 0x7F are ASCII in both code pages.
constexpr char16_t mac_roman_haut[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,  // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,  // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,  // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,  // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,  // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,  // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,  // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,  // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,  // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,  // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,  // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,  // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,  // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,  // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,  // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,  // F8
};

// Windows-1252, bytes 0x80 to 0x9F; 0xA0 to 0xFF are ISO 8859-1. The five bytes that CP1252.TXT
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same value,
// as Windows itself converts them.
constexpr char16_t windows_1252_80_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

struct tables_8_bits {
  std::array<char16_t, 256> decodage{};
  // The 128 upper characters sorted by code, with their byte, for encoding.
  std::array<std::pair<char16_t, unsigned char>, 128> encodage{};
};

tables_8_bits construit(const char16_t (&haut)[128]) {
  tables_8_bits t;
  for (int i = 0; i < 128; ++i) t.decodage[static_cast<std::size_t>(i)] = static_cast<char16_t>(i);
  for (int i = 0; i < 128; ++i) {
    t.decodage[static_cast<std::size_t>(128 + i)] = haut[i];
    t.encodage[static_cast<std::size_t>(i)] = {haut[i], static_cast<unsigned char>(128 + i)};
  }
  std::sort(t.encodage.begin(), t.encodage.end());
  return t;
}

const tables_8_bits& tables(codage c) {
  static const tables_8_bits mac = construit(mac_roman_haut);
  static const tables_8_bits windows = [] {
    char16_t haut[128];
    for (int i = 0; i < 32; ++i) haut[i] = windows_1252_80_9f[i];
    for (int i = 32; i < 128; ++i) haut[i] = static_cast<char16_t>(128 + i);
    return construit(haut);
  }();
  return c == codage::mac_roman ? mac : windows;
}

// Writes a UTF-16 code unit in the byte order of `petit` (little-endian) or big-endian.
inline void ecrit_unite16(unsigned char*& d, bool petit, char16_t u) {
  const auto bas = static_cast<unsigned char>(u & 0xFF);
  const auto haut = static_cast<unsigned char>(u >> 8);
  *d++ = petit ? bas : haut;
  *d++ = petit ? haut : bas;
}

// Writes a scalar value in UTF-16 of the byte order of `petit`.
inline void ecrit_point16(unsigned char*& d, bool petit, char32_t c) {
  if (c < 0x10000) {
    ecrit_unite16(d, petit, static_cast<char16_t>(c));
  } else {
    ecrit_unite16(d, petit, static_cast<char16_t>(0xD7C0 + (c >> 10)));
    ecrit_unite16(d, petit, static_cast<char16_t>(0xDC00 | (c & 0x3FF)));
  }
}

// Writes a scalar value of U+0080 or above in UTF-8.
inline void ecrit_point8(unsigned char*& d, char32_t c) {
  if (c < 0x800) {
    *d++ = static_cast<unsigned char>(0xC0 | (c >> 6));
    *d++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *d++ = static_cast<unsigned char>(0xE0 | (c >> 12));
    *d++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    *d++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
  } else {
    *d++ = static_cast<unsigned char>(0xF0 | (c >> 18));
    *d++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
    *d++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    *d++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
  }
}

// Decodes `n` bytes in `c`, giving each code point to `point` in order: the one decoding of
// whole buffers, into UTF-16 text or into code points.
template <class Point>
void decode(codage c, const unsigned char* o, std::size_t n, Point&& point) {
  if (huit_bits(c)) {
    const auto& table = table_octets(c);
    for (std::size_t i = 0; i < n; ++i) point(char32_t(table[o[i]]));
    return;
  }
  if (c == codage::utf8) {
    for (std::size_t i = 0; i < n;) {
      const sequence_utf8 s = lit_sequence_utf8<remplacement_utf8::par_sous_partie>(o + i, n - i);
      point(s.point);
      i += s.longueur;
    }
    return;
  }
  const bool petit = c == codage::utf16le;
  char16_t haut_en_attente = 0;
  for (std::size_t i = 0; i + 1 < n; i += 2) {
    const char16_t u = petit ? static_cast<char16_t>(o[i] | (o[i + 1] << 8))
                             : static_cast<char16_t>((o[i] << 8) | o[i + 1]);
    if (haut_en_attente != 0) {
      if (est_surrogat_bas(u)) {
        point(point_de_paire(haut_en_attente, u));
        haut_en_attente = 0;
        continue;
      }
      point(char32_t(0xFFFD));
      haut_en_attente = 0;
    }
    if (est_surrogat_haut(u)) {
      haut_en_attente = u;
    } else {
      point(est_surrogat_bas(u) ? char32_t(0xFFFD) : char32_t(u));
    }
  }
  if (haut_en_attente != 0) point(char32_t(0xFFFD));
  if (n % 2 != 0) point(char32_t(0xFFFD));
}

}  // namespace

const std::array<char16_t, 256>& table_octets(codage c) { return tables(c).decodage; }

bool octet_de(codage c, char32_t point, unsigned char& octet) {
  if (point < 0x80 || (c == codage::windows_latin_1 && point >= 0xA0 && point <= 0xFF)) {
    octet = static_cast<unsigned char>(point);
    return true;
  }
  if (point > 0xFFFF) return false;
  const auto& encodage = tables(c).encodage;
  const auto it =
      std::lower_bound(encodage.begin(), encodage.end(),
                       std::pair<char16_t, unsigned char>{static_cast<char16_t>(point), 0});
  if (it == encodage.end() || it->first != point) return false;
  octet = it->second;
  return true;
}

bool representable(codage c, std::u16string_view texte) {
  const bool huit = huit_bits(c);
  const std::size_t n = texte.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t u = texte[i];
    if (u < 0x80) continue;
    if (huit) {
      unsigned char octet;
      if (!octet_de(c, u, octet)) return false;
    } else if (est_surrogat_haut(u)) {
      if (i + 1 >= n || !est_surrogat_bas(texte[i + 1])) return false;
      ++i;
    } else if (est_surrogat_bas(u)) {
      return false;
    }
  }
  return true;
}

char* encode_texte(codage c, std::u16string_view texte, char* destination, bool& complet) {
  auto* d = reinterpret_cast<unsigned char*>(destination);
  const std::size_t n = texte.size();
  const char16_t* s = texte.data();
  if (huit_bits(c)) {
    for (std::size_t i = 0; i < n; ++i) {
      const char16_t u = s[i];
      unsigned char octet;
      if (u < 0x80) {
        octet = static_cast<unsigned char>(u);
      } else if (est_surrogat_haut(u) && i + 1 < n && est_surrogat_bas(s[i + 1])) {
        ++i;  // a character outside the BMP: no 8-bit code page holds it
        octet = '?';
        complet = false;
      } else if (!octet_de(c, u, octet)) {
        octet = '?';
        complet = false;
      }
      *d++ = octet;
    }
    return reinterpret_cast<char*>(d);
  }
  const bool utf8 = c == codage::utf8;
  const bool petit = c == codage::utf16le;
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t u = s[i];
    if (utf8 && u < 0x80) {
      *d++ = static_cast<unsigned char>(u);
      continue;
    }
    char32_t point = u;
    if (est_surrogat_haut(u) && i + 1 < n && est_surrogat_bas(s[i + 1])) {
      point = point_de_paire(u, s[i + 1]);
      ++i;  // two units in, at most four bytes out: the room reserved suffices
    } else if (est_surrogat(u)) {
      point = 0xFFFD;
      complet = false;
    }
    if (utf8) {
      ecrit_point8(d, point);
    } else {
      ecrit_point16(d, petit, point);
    }
  }
  return reinterpret_cast<char*>(d);
}

bool encode_texte(codage c, std::u16string_view texte, std::string& sortie) {
  const std::size_t depart = sortie.size();
  sortie.resize(depart + octets_au_plus_texte(c, texte.size()));
  bool complet = true;
  const char* fin = encode_texte(c, texte, sortie.data() + depart, complet);
  sortie.resize(static_cast<std::size_t>(fin - sortie.data()));
  return complet;
}

char* encode_points(codage c, std::u32string_view texte, char* destination) {
  auto* d = reinterpret_cast<unsigned char*>(destination);
  const auto non_scalaire = [](char32_t p) { return p > 0x10FFFF || est_surrogat(p); };
  // One loop per encoding: ASCII, the usual content of a result, goes byte for byte.
  switch (c) {
    case codage::mac_roman:
    case codage::windows_latin_1:
      for (const char32_t p : texte) {
        if (p < 0x80) {
          *d++ = static_cast<unsigned char>(p);
        } else if (non_scalaire(p) || !octet_de(c, p, *d++)) {
          return nullptr;
        }
      }
      break;
    case codage::utf8:
      for (const char32_t p : texte) {
        if (p < 0x80) {
          *d++ = static_cast<unsigned char>(p);
        } else if (non_scalaire(p)) {
          return nullptr;
        } else {
          ecrit_point8(d, p);
        }
      }
      break;
    case codage::utf16le:
    case codage::utf16be: {
      const bool petit = c == codage::utf16le;
      for (const char32_t p : texte) {
        if (non_scalaire(p)) return nullptr;
        ecrit_point16(d, petit, p);
      }
      break;
    }
  }
  return reinterpret_cast<char*>(d);
}

bool encode_points(codage c, std::u32string_view texte, std::string& sortie) {
  const std::size_t depart = sortie.size();
  sortie.resize(depart + octets_au_plus(c, texte.size()));
  const char* fin = encode_points(c, texte, sortie.data() + depart);
  sortie.resize(fin != nullptr ? static_cast<std::size_t>(fin - sortie.data()) : depart);
  return fin != nullptr;
}

char16_t* decode_texte(codage c, std::string_view octets, char16_t* destination) {
  // Every form gives at most one code unit per byte (UTF-8: a four-byte sequence gives two, any
  // faulty byte or cut-short sequence one U+FFFD; UTF-16: one per pair, plus one for an odd
  // byte).
  char16_t* d = destination;
  decode(c, reinterpret_cast<const unsigned char*>(octets.data()), octets.size(), [&d](char32_t p) {
    if (p < 0x10000) {
      *d++ = static_cast<char16_t>(p);
    } else {
      *d++ = static_cast<char16_t>(0xD7C0 + (p >> 10));
      *d++ = static_cast<char16_t>(0xDC00 | (p & 0x3FF));
    }
  });
  return d;
}

void decode_texte(codage c, std::string_view octets, std::u16string& texte) {
  texte.resize(octets.size());
  const char16_t* fin = decode_texte(c, octets, texte.data());
  texte.resize(static_cast<std::size_t>(fin - texte.data()));
}

void decode_points(codage c, std::string_view octets, std::u32string& points) {
  // At most one code point per byte, as for the code units of decode_texte.
  points.resize(octets.size());
  char32_t* d = points.data();
  decode(c, reinterpret_cast<const unsigned char*>(octets.data()), octets.size(),
         [&d](char32_t p) { *d++ = p; });
  points.resize(static_cast<std::size_t>(d - points.data()));
}

int decodeur_utf8::pousse(unsigned char octet, char32_t sortie[2]) {
  int emis = 0;
  if (reste_ > 0) {
    if (octet >= bas_ && octet <= haut_) {
      point_ = (point_ << 6) | (octet & 0x3F);
      bas_ = 0x80;
      haut_ = 0xBF;
      if (--reste_ == 0) sortie[emis++] = point_;
      return emis;
    }
    // The sequence is cut short: replace what was read, then take this byte afresh.
    sortie[emis++] = 0xFFFD;
    ++fautes_;
    reste_ = 0;
    bas_ = 0x80;
    haut_ = 0xBF;
  }
  if (octet < 0x80) {
    sortie[emis++] = octet;
    return emis;
  }
  const tete_utf8 t = tete_de_sequence(octet);
  if (t.longueur == 0) {
    sortie[emis++] = 0xFFFD;
    ++fautes_;
  } else {
    reste_ = t.longueur - 1;
    point_ = octet & (0x7Fu >> t.longueur);
    bas_ = t.bas;
    haut_ = t.haut;
  }
  return emis;
}

bool decodeur_utf8::termine() {
  const bool en_attente = reste_ > 0;
  if (en_attente) ++fautes_;
  reste_ = 0;
  bas_ = 0x80;
  haut_ = 0xBF;
  return en_attente;
}

}  // namespace encodages
