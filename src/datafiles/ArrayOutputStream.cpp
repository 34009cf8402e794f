#include "datafiles/ArrayOutputStream.h"

#include "encodings/ascii.h"
#include "platform/fichiers.h"

#include <QFile>
#include <cstring>

#include "encodings/simd.h"

#if defined(QUORVINE_SSE2)
#include <emmintrin.h>
#endif

namespace datafiles {

namespace {

using namespace datafiles::ArrayPartageStream;

// A write a mebibyte: each write to a file costs the kernel a fixed share (its call, the file's
// locks, the blocks reserved), which at 64 KiB was a sizeable part of a data-file job's time.
constexpr std::size_t taille_tampon = 1024 * 1024;
// The buffer's first size: a small file never reserves the whole mebibyte.
constexpr std::size_t taille_tampon_initiale = 4096;

struct nom_ecriture {
  const char16_t* nom;
  encodages::codage codage;
  const char* marque;
};

constexpr nom_ecriture noms_ecriture[] = {
    {u"Mac Roman", encodages::codage::mac_roman, ""},
    {u"Windows Latin 1", encodages::codage::windows_latin_1, ""},
    {u"Unicode UTF-8", encodages::codage::utf8, ""},
    {u"Unicode UTF-8 avec entête", encodages::codage::utf8, "\xEF\xBB\xBF"},
    {u"Unicode UTF-16", encodages::codage::utf16le, "\xFF\xFE"},
    {u"Unicode UTF-16 sans entête", encodages::codage::utf16le, ""},
};

constexpr std::u32string_view points_guillemets_necessaires = U"Erreur : guillemets nécessaires";
constexpr std::u32string_view points_non_representable = U"Erreur : caractère non représentable";

// Whether a field of kind `type` is quoted under `protection` whatever its content.
bool guillemets_imposes(type_mot type, std::int64_t protection) {
  return type == delimiteur_inclus || type == guillemets_obligatoires ||
         (type == guillemets_facultatifs && protection == idem_fichier_a_transcrire);
}

// Copies the code points of `texte` to `d`, a byte each, and returns the end of what it wrote;
// sets `hors` when one of them is no plain ASCII text: below U+0020 or above U+007F, a quote,
// `delimiteur` (what was written is then to be dropped).
inline char* copie_ascii(std::u32string_view texte, char32_t delimiteur, char* d, bool& hors) {
  const auto exclu = static_cast<unsigned char>(delimiteur < 0x80 ? delimiteur : 0x80);
  hors = !encodages::points_en_texte_ascii(texte.data(), texte.size(), d, '"', exclu) || hors;
  return d + texte.size();
}

// Copies the bytes of a separator to `d` (most are one byte) and returns the end of the copy.
inline char* copie_courte(const QByteArray& octets, char* d) {
  const auto n = static_cast<std::size_t>(octets.size());
  if (n == 1) {
    *d = octets.front();
  } else {
    std::memcpy(d, octets.constData(), n);
  }
  return d + n;
}

// Copies the `n` bytes at `s` to `d`, each `de` byte made `vers`. Sixteen at a time: it reads
// and writes up to fifteen past the end, room that the caller has.
inline char* copie_remplace(const char* s, std::size_t n, char* d, char de, char vers) {
#if defined(QUORVINE_SSE2)
  const __m128i a = _mm_set1_epi8(de);
  const __m128i b = _mm_set1_epi8(vers);
  for (std::size_t i = 0; i < n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i m = _mm_cmpeq_epi8(v, a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                     _mm_or_si128(_mm_andnot_si128(m, v), _mm_and_si128(m, b)));
  }
#else
  for (std::size_t i = 0; i < n; ++i) d[i] = s[i] == de ? vers : s[i];
#endif
  return d + n;
}

}  // namespace

ArrayOutputStream::ArrayOutputStream(const QString& fichier, const QString& nom_codage,
                                     std::int64_t delimiteur, const QString& fin_ligne,
                                     std::int64_t protection)
    : demande_operateur_protection_(protection),
      fin_ligne_(fin_ligne) {
  if (delimiteur > 0 && delimiteur <= 0x10FFFF) {
    const char32_t c = static_cast<char32_t>(delimiteur);
    delimiteur_chaine_ = QString::fromUcs4(&c, 1);
    // As Qt made it (a code that is no character becomes U+FFFD).
    delimiteur_points_ = delimiteur_chaine_.toStdU32String();
  }

  const nom_ecriture* choisi = nullptr;
  for (const nom_ecriture& n : noms_ecriture) {
    if (nom_codage.compare(QString::fromUtf16(n.nom), Qt::CaseInsensitive) == 0) {
      choisi = &n;
      break;
    }
  }
  if (choisi == nullptr) {
    erreur = true;
    return;
  }
  codage_ = choisi->codage;
  // A separator the encoding cannot hold would corrupt every record of the file.
  if (!representable(codage_, fin_ligne_) || !representable(codage_, delimiteur_chaine_)) {
    erreur = true;
    return;
  }
  // The separators are encoded once, for every record.
  encode_texte(codage_, fin_ligne_, fin_ligne_octets_);
  encode_points(codage_, delimiteur_points_, delimiteur_octets_);
  encode_points(codage_, U"\"" + delimiteur_points_ + U"\"", delimiteur_entoure_octets_);
  encode_points(codage_, U"\"", guillemet_octets_);

  // The finished file is renamed onto the target (through a link, onto the link's target): a
  // pipe, a device or anything else but a regular file would be replaced by a file, so such a
  // target is refused.
  if (platform::existe_sans_etre_un_fichier(fichier)) {
    erreur = true;
    return;
  }

  tos_ = std::make_unique<QSaveFile>(fichier);
  // Written a mebibyte at a time: Qt's own buffer would only copy them once more.
  if (!tos_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    erreur = true;
    tos_.reset();
    return;
  }
  octets_directs_ = demande_operateur_protection_ >= jamais &&
                    demande_operateur_protection_ < toujours && encodages::ascii_tel_quel(codage_) &&
                    delimiteur_octets_.size() == 1;
  const std::size_t marque = std::strlen(choisi->marque);
  std::memcpy(place(taille_tampon_initiale), choisi->marque, marque);
  rempli_ = marque;
  vide_tampon();
}

ArrayOutputStream::~ArrayOutputStream() = default;

void ArrayOutputStream::agrandit(std::size_t n) {
  // The buffer grows by doubling up to a mebibyte with room to spare for a line end and the
  // delimiters between the fields, and beyond that to the largest record written so far.
  const std::size_t capacite = std::max<std::size_t>(
      rempli_ + n, std::clamp<std::size_t>(2 * capacite_, taille_tampon_initiale,
                                           taille_tampon + taille_tampon_initiale));
  auto nouveau = std::make_unique_for_overwrite<char[]>(capacite);
  if (rempli_ > 0) std::memcpy(nouveau.get(), tampon_.get(), rempli_);
  tampon_ = std::move(nouveau);
  capacite_ = capacite;
}

void ArrayOutputStream::ajoute(const QByteArray& octets) {
  const auto n = static_cast<std::size_t>(octets.size());
  if (n == 0) return;
  std::memcpy(place(n), octets.constData(), n);
  rempli_ += n;
}

void ArrayOutputStream::vide_tampon() {
  if (tos_ && rempli_ > 0 &&
      tos_->write(tampon_.get(), static_cast<qint64>(rempli_)) != static_cast<qint64>(rempli_))
    erreur = true;
  rempli_ = 0;
}

void ArrayOutputStream::separation() {
  if (ecriture_commencee_) {
    if (!tos_) return;
    ajoute(fin_ligne_octets_);
    if (rempli_ >= taille_tampon) vide_tampon();
  } else {
    ecriture_commencee_ = true;
  }
}

void ArrayOutputStream::WriteFinLigne() { separation(); }

void ArrayOutputStream::Close() {
  if (!tos_) return;
  vide_tampon();
  // The file's own buffer is written out first: a commit does not notice that this fails (a
  // full disk) and would put a short file in place of the earlier one.
  if (erreur || !tos_->flush() || !tos_->commit()) erreur = true;
  tos_.reset();
}

void ArrayOutputStream::abandonne() { tos_.reset(); }

void ArrayOutputStream::entoure(enregistrement& champs, std::size_t i, bool guillemets_autour) {
  const std::u32string_view champ = champs[i];
  travail_.clear();
  if (guillemets_autour) travail_.push_back(U'"');
  for (const char32_t c : champ) {
    if (c == U'"') travail_.push_back(U'"');
    travail_.push_back(c);
  }
  if (guillemets_autour) travail_.push_back(U'"');
  champs.remplace(i, travail_);
}

bool ArrayOutputStream::ecrit_enregistrement_simple(const enregistrement& champs,
                                                    const QList<type_mot>& types) {
  const std::int64_t protection = demande_operateur_protection_;
  const std::size_t nb = champs.size();
  if (!tos_ || protection < jamais || protection > toujours || !encodages::ascii_tel_quel(codage_) ||
      static_cast<std::size_t>(types.size()) < nb)
    return false;
  // Under `toujours` every field has its quotes, whatever its kind.
  if (protection != toujours) {
    const type_mot* t = types.constData();
    for (std::size_t i = 0; i < nb; ++i) {
      if (guillemets_imposes(t[i], protection)) return false;
    }
  }
  const char32_t delimiteur = delimiteur_points_.empty() ? 0 : delimiteur_points_[0];
  const bool autour = protection == toujours;
  const QByteArray& entre_champs = autour ? delimiteur_entoure_octets_ : delimiteur_octets_;
  const auto n_entre = static_cast<std::size_t>(entre_champs.size());
  char* d = place(static_cast<std::size_t>(fin_ligne_octets_.size()) + champs.texte().size() +
                  n_entre * nb + 2 * static_cast<std::size_t>(guillemet_octets_.size()));
  if (ecriture_commencee_) d = copie_courte(fin_ligne_octets_, d);
  if (autour) d = copie_courte(guillemet_octets_, d);
  bool hors = false;
  for (std::size_t i = 0; i < nb; ++i) {
    if (i > 0) d = copie_courte(entre_champs, d);
    d = copie_ascii(champs[i], delimiteur, d, hors);
  }
  if (hors) return false;
  if (autour) d = copie_courte(guillemet_octets_, d);
  ajuste_fin(d);
  ecriture_commencee_ = true;
  if (rempli_ >= taille_tampon) vide_tampon();
  return true;
}

bool ArrayOutputStream::WriteArray_octets(const ligne_octets& ligne, std::size_t position,
                                          std::u32string_view insere, type_mot type) {
  if (!tos_ || !octets_directs_ || guillemets_imposes(type, demande_operateur_protection_))
    return false;
  const char vers = delimiteur_octets_[0];
  const std::string_view avant = ligne.avant(position);
  const std::string_view apres =
      position < ligne.nb
          ? std::string_view(reinterpret_cast<const char*>(ligne.octets) + ligne.debut(position),
                             ligne.fins[ligne.nb - 1] - ligne.debut(position))
          : std::string_view();
  char* d = place(static_cast<std::size_t>(fin_ligne_octets_.size()) + avant.size() +
                  insere.size() + apres.size() + 2 + 15);
  char* const debut = d;
  if (ecriture_commencee_) d = copie_courte(fin_ligne_octets_, d);
  const char de = static_cast<char>(ligne.delimiteur);
  d = copie_remplace(avant.data(), avant.size(), d, de, vers);
  if (position > 0) *d++ = vers;
  bool hors = false;
  d = copie_ascii(insere, delimiteur_points_[0], d, hors);
  if (hors) {
    ajuste_fin(debut);
    return false;
  }
  if (position < ligne.nb) {
    *d++ = vers;
    d = copie_remplace(apres.data(), apres.size(), d, de, vers);
  }
  ajuste_fin(d);
  ecriture_commencee_ = true;
  if (rempli_ >= taille_tampon) vide_tampon();
  return true;
}

std::int64_t ArrayOutputStream::WriteArray(QStringList& champs, const QList<type_mot>& types) {
  champs_texte_.depuis_texte(champs);
  const std::int64_t position = WriteArray(champs_texte_, types);
  champs = champs_texte_.en_texte();
  return position;
}

std::int64_t ArrayOutputStream::WriteArray(enregistrement& champs, const QList<type_mot>& types) {
  // The line end before the record goes into the record's own room in the buffer, unless the
  // buffer is to be written out right after it.
  if (ecrit_enregistrement_simple(champs, types)) return 0;
  const bool fin_ligne_a_part =
      ecriture_commencee_ &&
      rempli_ + static_cast<std::size_t>(fin_ligne_octets_.size()) >= taille_tampon;
  const bool fin_ligne_avant = ecriture_commencee_ && tos_ && !fin_ligne_a_part;
  if (fin_ligne_a_part || !ecriture_commencee_) separation();
  const std::int64_t protection = demande_operateur_protection_;
  if (protection < jamais || protection > toujours) {
    if (fin_ligne_avant) ajoute(fin_ligne_octets_);
    return 0;
  }

  std::int64_t position = 0;
  bool refus = false;
  auto note = [&](std::size_t i) {
    if (position == 0) position = static_cast<std::int64_t>(i) + 1;
  };
  auto refuse = [&](std::size_t i, std::u32string_view texte) {
    champs.remplace(i, texte);
    refus = true;
    note(i);
  };
  const bool huit_bits =
      codage_ == encodages::codage::mac_roman || codage_ == encodages::codage::windows_latin_1;
  const char32_t delimiteur = delimiteur_points_.empty() ? 0 : delimiteur_points_[0];
  // What the rules below look at. A record of plain ASCII (no control character, no quote, no
  // delimiter), the usual case, is recognised by one loop without branches over its whole text;
  // the fields of any other are looked at character by character.
  std::uint32_t autre = 0, haut = 0;
  for (const char32_t c : champs.texte()) {
    autre |= static_cast<std::uint32_t>(c - 0x20u >= 0x60u) |
             static_cast<std::uint32_t>(c == U'"') | static_cast<std::uint32_t>(c == delimiteur);
    haut |= static_cast<std::uint32_t>(c >= 0x80u);
  }
  for (std::size_t i = 0; i < champs.size(); ++i) {
    if (i >= static_cast<std::size_t>(types.size())) {
      erreur = true;
      if (fin_ligne_avant) ajoute(fin_ligne_octets_);
      return position;
    }
    const std::u32string_view champ = champs[i];
    bool representable = true, fin_de_ligne = false, guillemet_dedans = false, delimite = false;
    for (const char32_t c : autre == 0 ? std::u32string_view() : champ) {
      if (c >= 0x20 && c < 0x80 && c != U'"' && c != delimiteur) continue;
      if (c == 10 || c == 13 || c == 0x2028 || c == 0x2029) fin_de_ligne = true;
      if (c == U'"') guillemet_dedans = true;
      if (c == delimiteur && delimiteur != 0) delimite = true;
      unsigned char octet;
      if (c >= 0x80 && (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ||
                        (huit_bits && !encodages::octet_de(codage_, c, octet)))) {
        representable = false;
      }
    }
    const bool quotes_necessaires = fin_de_ligne || delimite;
    if (!representable) {
      refuse(i, points_non_representable);
      continue;
    }
    const std::int64_t type = types[static_cast<qsizetype>(i)];
    if (protection == toujours) {
      // The line form encloses every field; quotes inside any field are doubled.
      if (guillemet_dedans) entoure(champs, i, false);
      continue;
    }
    if (type != delimiteur_inclus && type != guillemets_obligatoires && type != a_verifier &&
        fin_de_ligne) {
      // Whatever its kind says, a field holding a line end (U+2028 or U+2029 read from a file
      // where they end no line) would end its record for a reader of this file.
      if (protection == jamais) {
        refuse(i, points_guillemets_necessaires);
      } else {
        entoure(champs, i, true);
      }
      continue;
    }
    switch (type) {
      case guillemets_facultatifs:
        // The reader never gives this kind to a field holding a quote; one passed by a caller
        // has it doubled, so that the file still reads back.
        if (protection == idem_fichier_a_transcrire) entoure(champs, i, true);
        break;
      case delimiteur_inclus:
      case guillemets_obligatoires:
        if (protection == jamais) {
          refuse(i, points_guillemets_necessaires);
        } else {
          entoure(champs, i, true);
        }
        break;
      case a_verifier:
        if (protection == jamais) {
          if (quotes_necessaires) refuse(i, points_guillemets_necessaires);
        } else if (!champ.empty() && (guillemet_dedans || quotes_necessaires)) {
          entoure(champs, i, true);
        }
        break;
      default:  // non_commence, simple and unknown kinds are written as they are
        break;
    }
  }

  // The record is encoded field by field straight into the buffer, which is grown once for the
  // most bytes it can take. A record of ASCII (the refusals' texts are not) is copied byte for
  // code point in the byte-wise encodings.
  const bool autour = protection == toujours;
  const std::u32string_view texte = champs.texte();
  const QByteArray& entre_champs = autour ? delimiteur_entoure_octets_ : delimiteur_octets_;
  char* d = place(static_cast<std::size_t>(fin_ligne_avant ? fin_ligne_octets_.size() : 0) +
                  encodages::octets_au_plus(codage_, texte.size()) +
                  static_cast<std::size_t>(entre_champs.size()) * champs.size() +
                  2 * static_cast<std::size_t>(guillemet_octets_.size()));
  if (fin_ligne_avant) d = copie_courte(fin_ligne_octets_, d);
  const char* const debut_enregistrement = d;
  if (autour) d = copie_courte(guillemet_octets_, d);
  if (haut == 0 && !refus && encodages::ascii_tel_quel(codage_)) {
    for (std::size_t i = 0; i < champs.size(); ++i) {
      if (i > 0) d = copie_courte(entre_champs, d);
      encodages::points_en_ascii(champs[i].data(), champs[i].size(), d);
      d += champs[i].size();
    }
  } else {
    for (std::size_t i = 0; i < champs.size() && d != nullptr; ++i) {
      if (i > 0) d = copie_courte(entre_champs, d);
      d = encodages::encode_points(codage_, champs[i], d);
    }
  }
  // Every field and the delimiter were found representable: this cannot fail.
  if (d == nullptr) {
    erreur = true;
    ajuste_fin(debut_enregistrement);
  } else {
    if (autour) d = copie_courte(guillemet_octets_, d);
    ajuste_fin(d);
  }
  if (rempli_ >= taille_tampon) vide_tampon();
  return position;
}

}  // namespace datafiles
