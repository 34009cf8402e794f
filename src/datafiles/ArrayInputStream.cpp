#include "datafiles/ArrayInputStream.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "encodings/simd.h"

#if defined(QUORVINE_SSE2)
#include <emmintrin.h>
#endif

#include "datafiles/jauge_thread.h"
#include "encodings/ascii.h"
#include "encodings/utf8.h"
#include "settings/alerte.h"

namespace datafiles {

namespace {

using namespace datafiles::ArrayPartageStream;

constexpr qsizetype taille_tampon_minimale = 4096;
constexpr std::size_t marge_tampon = 16;
constexpr std::int64_t unites_par_question = 10000;
constexpr int guillemet = 34;
constexpr char16_t remplacement = 0xFFFD;
constexpr char16_t espace_insecable = 0x00A0;

struct nom_et_codage {
  const char* nom;
  encodages::codage codage;
  bool sens_correct;
};

constexpr nom_et_codage noms_lecture[] = {
    {"Mac Roman", encodages::codage::mac_roman, true},
    {"Windows Latin 1", encodages::codage::windows_latin_1, true},
    {"Unicode UTF-8", encodages::codage::utf8, true},
    {"Unicode UTF-16", encodages::codage::utf16le, true},
    {"Unicode UTF-16 inverse (Big Endian)", encodages::codage::utf16be, false},
};

enum class etat_champ { debut, non_protege, protege };

#if defined(QUORVINE_SSE2)
// Of the sixteen bytes at `o`, those that are no plain text (see octets_simples), a bit each.
inline unsigned masque_non_simples(const unsigned char* o, const octets_simples& simples) {
  const auto exclu = [&simples](std::size_t k) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(simples.exclus[k].data()));
  };
  // A signed comparison: the bytes below 0x20 and from 0x80 on are both "less than 0x20".
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o));
  const __m128i hors =
      _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(v, exclu(0))),
                   _mm_or_si128(_mm_cmpeq_epi8(v, exclu(1)), _mm_cmpeq_epi8(v, exclu(2))));
  return static_cast<unsigned>(_mm_movemask_epi8(hors));
}
#endif

// The first byte from `i` on, before `limite`, that is no plain text, found sixteen bytes at a
// time; the bytes after the last whole block are left to the caller.
inline qsizetype saute_simples(const unsigned char* o, qsizetype i, qsizetype limite,
                               const octets_simples& simples) {
#if defined(QUORVINE_SSE2)
  for (; i + 16 <= limite; i += 16) {
    const unsigned masque = masque_non_simples(o + i, simples);
    if (masque != 0) return i + __builtin_ctz(masque);
  }
#else
  static_cast<void>(o);
  static_cast<void>(limite);
  static_cast<void>(simples);
#endif
  return i;
}

}  // namespace

ArrayInputStream::ArrayInputStream(const QString& fichier, const QString& nom_codage,
                                   std::int64_t delimiteur_entree, std::int64_t delimiteur_sortie,
                                   jauge_thread* jauge, qsizetype capacite_tampon)
    : delimiteur_sortie_(delimiteur_sortie), jauge_thread_pointeur_(jauge) {
  const auto dans_bmp = [](std::int64_t d) { return d > 0 && d < 0x10000 ? int(d) : -2; };
  code_delimiteur_ = dans_bmp(delimiteur_entree);
  code_sortie_ = delimiteur_sortie != delimiteur_entree ? dans_bmp(delimiteur_sortie) : -2;
  sortie_egale_entree_ = delimiteur_sortie != 0 && delimiteur_sortie == delimiteur_entree;
  // The bytes that are plain text in an unquoted field for each reader (prend_texte_simple).
  for (int o = 0x20; o < 0x80; ++o) {
    simples_apercu_.table[std::size_t(o)] = o != code_delimiteur_ && o != guillemet;
    simples_transcription_.table[std::size_t(o)] =
        simples_apercu_.table[std::size_t(o)] && o != code_sortie_;
  }
  const auto exclu = [](int code) {
    return static_cast<unsigned char>(code >= 0x20 && code < 0x80 ? code : guillemet);
  };
  const auto exclut = [](octets_simples& simples, std::array<unsigned char, 3> octets) {
    for (std::size_t k = 0; k < octets.size(); ++k) simples.exclus[k].fill(octets[k]);
  };
  exclut(simples_apercu_, {guillemet, exclu(code_delimiteur_), guillemet});
  exclut(simples_transcription_, {guillemet, exclu(code_delimiteur_), exclu(code_sortie_)});
  const QFileInfo info(fichier);
  if (info.isDir()) {
    erreur = true;
    return;
  }
  tis_ = std::make_unique<QFile>(fichier);
  // The reader's own buffer takes the file in blocks: the device's buffer would copy each block
  // once more.
  if (!tis_->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    erreur = true;
    tis_.reset();
    return;
  }
  nb_octets_total_ = static_cast<std::uint64_t>(std::max<qint64>(0, tis_->size()));
  // A file smaller than the buffer needs no more than its size (a file that grows while it is
  // read is read in blocks of that size).
  const auto plafond = static_cast<std::uint64_t>(std::max<qsizetype>(1, capacite_tampon));
  capacite_tampon_ = static_cast<qsizetype>(
      std::clamp(nb_octets_total_,
                 std::min(static_cast<std::uint64_t>(taille_tampon_minimale), plafond), plafond));

  if (nb_octets_total_ > 2) {
    char entete[3];
    if (tis_->read(entete, 3) != 3) {
      erreur = true;
      return;
    }
    const auto o0 = static_cast<unsigned char>(entete[0]);
    const auto o1 = static_cast<unsigned char>(entete[1]);
    const auto o2 = static_cast<unsigned char>(entete[2]);
    int longueur_marque = 0;
    if (o0 == 0xEF && o1 == 0xBB && o2 == 0xBF) {
      codage_ = encodages::codage::utf8;
      longueur_marque = 3;
    } else if (o0 == 0xFE && o1 == 0xFF) {
      codage_ = encodages::codage::utf16be;
      sens_utf16_correct_ = false;
      longueur_marque = 2;
    } else if (o0 == 0xFF && o1 == 0xFE) {
      codage_ = encodages::codage::utf16le;
      longueur_marque = 2;
    }
    if (!tis_->seek(longueur_marque)) {
      erreur = true;
      return;
    }
    octets_consommes_ = static_cast<std::uint64_t>(longueur_marque);
  }
  if (!codage_) {
    for (const nom_et_codage& n : noms_lecture) {
      if (nom_codage.compare(QLatin1String(n.nom), Qt::CaseInsensitive) == 0) {
        codage_ = n.codage;
        sens_utf16_correct_ = n.sens_correct;
        break;
      }
    }
    if (!codage_) erreur = true;
  }
  par_octet_ = codage_ && encodages::ascii_tel_quel(*codage_);
}

ArrayInputStream::~ArrayInputStream() = default;

void ArrayInputStream::Close() {
  if (tis_) tis_->close();
}

QString ArrayInputStream::Encoding() const {
  if (!codage_) return QString();
  for (const nom_et_codage& n : noms_lecture) {
    if (n.codage == *codage_) return QString::fromLatin1(n.nom);
  }
  return QString();
}

std::int64_t ArrayInputStream::Percent() const {
  if (eof) return 100;
  if (nb_octets_total_ == 0) return 0;
  return static_cast<std::int64_t>(static_cast<double>(octets_consommes_) /
                                   static_cast<double>(nb_octets_total_) * 100.0);
}

void ArrayInputStream::maj_Nb_colonnes_maxi(std::int64_t nb) {
  if (nb > Nb_colonnes_maxi) Nb_colonnes_maxi = nb;
}

bool ArrayInputStream::remplit_tampon() {
  if (fin_fichier_ || !tis_ || !tis_->isOpen()) return false;
  // Not filled ahead: only the pages that the file's bytes reach are touched (a small file costs
  // no 64 KiB of zeros); the margin after the bytes read is made zeros at each read.
  if (!tampon_)
    tampon_ = std::make_unique_for_overwrite<unsigned char[]>(
        static_cast<std::size_t>(capacite_tampon_) + marge_tampon);
  taille_tampon_ = 0;
  const qint64 lus = tis_->read(reinterpret_cast<char*>(tampon_.get()), capacite_tampon_);
  // The end of a file that was cut while it was read is no end of the data: what the cut took
  // away would be missing in silence.
  if (lus < 0 || (lus == 0 && static_cast<std::uint64_t>(tis_->pos()) < nb_octets_total_))
    erreur = true;
  if (lus <= 0) {
    fin_fichier_ = true;
    position_tampon_ = 0;
    return false;
  }
  taille_tampon_ = static_cast<qsizetype>(lus);
  std::memset(tampon_.get() + taille_tampon_, 0, marge_tampon);
  position_tampon_ = 0;
  return true;
}

bool ArrayInputStream::demande_poursuite(std::int64_t nb_unites) {
  const QString message =
      QString::number(nb_unites) +
      QStringLiteral(
          " caractères ont été lus dans le fichier de données en lecture sans qu'aucune fin "
          "de ligne n'ait été trouvée\u00A0!\n\nLe codage sélectionné pour ce fichier ne "
          "paraît pas correct ou ce fichier ne paraît pas être structuré\u00A0!");
  QString reponse;
  if (jauge_thread_pointeur_ != nullptr) {
    jauge_thread_pointeur_->affiche_annuler_poursuivre(message);
    reponse = jauge_thread_pointeur_->reponse();
  } else {
    reponse = bibliotheque::port_alerte().get().proposition_multi_boutons(
        message, QStringLiteral("Annuler"), QStringLiteral("Poursuivre"), QString(), QString());
  }
  return reponse.compare(QLatin1String("Poursuivre"), Qt::CaseInsensitive) == 0;
}

QStringList ArrayInputStream::ReadArray_Transcription() {
  ReadArray_Transcription(enregistrement_);
  return enregistrement_.en_texte();
}

const ligne_octets* ArrayInputStream::ReadArray_Transcription_octets(enregistrement& champs) {
  // The usual line is tried first, without the set-up of a record read unit by unit.
  if (par_octet_ && !erreur && !lecture_annulee && lignes_sans_essai_ == 0 && !utf8_.en_cours()) {
    champs.clear();
    ligne_gardee_ = false;
    sans_enregistrement = false;
    if (lit_ligne_simple<true, true>(champs)) {
      if (ligne_gardee_) return &ligne_;
      // An empty line: a record of no field.
      Types_mots.resize(1);
      Types_mots[0] = non_commence;
      return nullptr;
    }
    // The line was tried: the record is read unit by unit, and a line found not plain counts
    // the lines to skip from the next one on, as when the reading below tries it.
    if (lignes_sans_essai_ > 0) ++lignes_sans_essai_;
  }
  lit_enregistrement(true, champs, true);
  if (ligne_gardee_) return &ligne_;
  const qsizetype nb = std::max<qsizetype>(1, static_cast<qsizetype>(champs.size()));
  if (Types_mots.size() != nb) Types_mots.resize(nb);
  return nullptr;
}

void ArrayInputStream::champs_de(const ligne_octets& ligne, enregistrement& champs) {
  std::u32string& texte = champs.texte_en_cours();
  const std::size_t deja = texte.size();
  // The fields are one delimiter byte apart: their text is the line's bytes but those.
  texte.resize(deja + ligne.fins[ligne.nb - 1] - (ligne.nb - 1));
  char32_t* points = texte.data() + deja;
  std::size_t debut = 0;
  for (std::size_t k = 0; k < ligne.nb; ++k) {
    const std::size_t n = ligne.fins[k] - debut;
    encodages::ascii_en_points(ligne.octets + debut, n, points);
    points += n;
    champs.ferme_champ(static_cast<std::size_t>(points - texte.data()));
    debut = ligne.fins[k] + 1;
  }
}

void ArrayInputStream::ReadArray_Transcription(enregistrement& champs) {
  lit_enregistrement(true, champs);
  // One kind per field of this record: kinds that the caller inserted for the previous record
  // do not pile up over a whole file.
  const qsizetype nb = std::max<qsizetype>(1, static_cast<qsizetype>(champs.size()));
  if (Types_mots.size() != nb) Types_mots.resize(nb);
}

QStringList ArrayInputStream::ReadArray_ListBox() {
  ReadArray_ListBox(enregistrement_);
  return enregistrement_.en_texte();
}

void ArrayInputStream::ReadArray_ListBox(enregistrement& ligne) {
  lit_enregistrement(false, ligne);
  maj_Nb_colonnes_maxi(static_cast<std::int64_t>(ligne.size()));
}

namespace {

// The field syntax of one record: the state kept from unit to unit and what each unit does to
// the record being read (its fields, and with the transcription reader their kinds).
class syntaxe_enregistrement {
 public:
  syntaxe_enregistrement(bool transcription, int delimiteur, int sortie, bool sortie_egale_entree,
                         int& precedente, enregistrement& champs, QList<type_mot>& types)
      : transcription_(transcription),
        delimiteur_(delimiteur),
        sortie_(sortie),
        sortie_egale_entree_(sortie_egale_entree),
        W(precedente),
        champs_(champs),
        courant_(champs.texte_en_cours()),
        types_(types) {}

  etat_champ etat() const { return etat_; }
  // A run of plain text (no structure character) was added to the field: what the first of its
  // units does at the start of a field, which the others do not change.
  void texte_simple_ajoute() {
    if (etat_ == etat_champ::debut) {
      etat_ = etat_champ::non_protege;
      type(simple);
    }
    W = 0;
  }

  // Takes one unit; true when it ends the record (which is then complete).
  bool prend(const unite_lue& u) {
    switch (etat_) {
      case etat_champ::debut: return debut(u);
      case etat_champ::non_protege: return non_protege(u);
      case etat_champ::protege: return protege(u);
    }
    return false;
  }

 private:
  bool est_delimiteur(const unite_lue& u) const { return u.code == delimiteur_; }
  bool est_sortie(const unite_lue& u) const { return u.code == sortie_; }
  static bool est_lf(const unite_lue& u) { return u.code == 10; }
  static bool est_cr(const unite_lue& u) {
    return u.code == 13 || u.code == 0x2028 || u.code == 0x2029;
  }
  bool est_tab(const unite_lue& u) const {
    return !transcription_ && u.code == 9 && !est_delimiteur(u);
  }

  void type(type_mot k) {
    if (transcription_) types_[index_] = k;
  }
  void ajoute_texte(const unite_lue& u) {
    if (u.a_texte) courant_.push_back(u.texte);
  }
  // Text, or for the display rows a TAB as two no-break spaces.
  void ajoute_texte_ou_tab(const unite_lue& u) {
    if (est_tab(u)) {
      courant_.push_back(espace_insecable);
      courant_.push_back(espace_insecable);
    } else {
      ajoute_texte(u);
    }
  }
  void nouveau_champ() {
    champs_.ferme_champ();
    etat_ = etat_champ::debut;
    ++index_;
    if (transcription_) {
      if (types_.size() <= index_) {
        types_.append(non_commence);
      } else {
        types_[index_] = non_commence;
      }
    }
  }
  // The record is complete: an empty line gives no field to the transcription reader.
  bool fin_enregistrement() {
    if (transcription_ && champs_.empty() && etat_ == etat_champ::debut) {
      champs_.clear();
    } else {
      champs_.ferme_champ();
    }
    return true;
  }

  bool debut(const unite_lue& u) {
    if (u.code == guillemet) {
      etat_ = etat_champ::protege;
      W = 0;
      type(guillemets_facultatifs);
    } else if (est_delimiteur(u)) {
      type(simple);
      W = 0;
      nouveau_champ();
    } else if (est_lf(u)) {
      const bool apres_cr = W == 13;
      W = 0;
      if (!apres_cr) return fin_enregistrement();
    } else if (est_cr(u)) {
      W = 13;
      return fin_enregistrement();
    } else {
      ajoute_texte_ou_tab(u);
      etat_ = etat_champ::non_protege;
      type(est_sortie(u) ? delimiteur_inclus : simple);
      W = 0;
    }
    return false;
  }

  bool non_protege(const unite_lue& u) {
    if (est_delimiteur(u)) {
      W = 0;
      nouveau_champ();
    } else if (est_lf(u)) {
      W = 0;
      return fin_enregistrement();
    } else if (est_cr(u)) {
      W = 13;
      return fin_enregistrement();
    } else {
      ajoute_texte_ou_tab(u);
      if (est_sortie(u)) type(delimiteur_inclus);
      W = 0;
    }
    return false;
  }

  bool protege(const unite_lue& u) {
    if (u.code == guillemet) {
      if (W == guillemet) {
        courant_.push_back(U'"');
        type(guillemets_obligatoires);
        W = 0;
      } else {
        W = guillemet;
      }
    } else if (est_delimiteur(u)) {
      if (W == guillemet) {
        W = 0;
        nouveau_champ();
      } else {
        if (!transcription_ && u.code == 9) {
          courant_.push_back(espace_insecable);
          courant_.push_back(espace_insecable);
        } else {
          ajoute_texte(u);
        }
        if (transcription_ && sortie_egale_entree_) type(guillemets_obligatoires);
        W = 0;
      }
    } else if (est_sortie(u)) {
      ajoute_texte(u);
      type(guillemets_obligatoires);
      W = 0;
    } else if (est_lf(u) || est_cr(u)) {
      // A line end closes the record after the closing quote; inside the quotes it is text
      // (for the display rows, CR LF, a CR LF pair giving one).
      if (W == guillemet) {
        W = est_lf(u) ? 0 : u.code;
        return fin_enregistrement();
      }
      if (transcription_) {
        ajoute_texte(u);
        type(guillemets_obligatoires);
      } else if (est_cr(u) || W != 13) {
        courant_.append(U"\r\n");
      }
      W = est_lf(u) ? 0 : u.code;
    } else {
      ajoute_texte_ou_tab(u);
      W = 0;
    }
    return false;
  }

  const bool transcription_;
  const int delimiteur_;
  const int sortie_;
  const bool sortie_egale_entree_;
  int& W;  // the previous unit where it matters: 13 after a line end, 34 after a quote, else 0
  enregistrement& champs_;
  std::u32string& courant_;  // the field being read: the text of `champs_` after its last field
  QList<type_mot>& types_;
  etat_champ etat_ = etat_champ::debut;
  qsizetype index_ = 0;
};

}  // namespace

bool ArrayInputStream::lit_unite(unite_lue& u, std::u32string& courant) {
  const encodages::codage codage = *codage_;
  u = unite_lue{};
  const auto octet = tampon_[static_cast<std::size_t>(position_tampon_++)];
  ++octets_consommes_;
  if (codage == encodages::codage::mac_roman || codage == encodages::codage::windows_latin_1) {
    u.texte = encodages::table_octets(codage)[octet];
    u.a_texte = true;
    if (octet < 0x80) u.code = octet;
    return true;
  }
  if (codage == encodages::codage::utf8) {
    if (octet < 0x80) {
      if (utf8_.en_cours() && utf8_.termine()) courant.push_back(remplacement);
      u.code = octet;
      u.texte = octet;
      u.a_texte = true;
    } else {
      // The code points of a sequence are text: they go straight into the field.
      char32_t points[2];
      const int k = utf8_.pousse(octet, points);
      courant.append(points, static_cast<std::size_t>(k));
    }
    return true;
  }
  if (position_tampon_ >= taille_tampon_ && !remplit_tampon()) {
    if (erreur) return false;
    u.texte = remplacement;  // a final odd byte
    u.a_texte = true;
    ++fautes_utf16_;
    return true;
  }
  const auto second = tampon_[static_cast<std::size_t>(position_tampon_++)];
  ++octets_consommes_;
  const char16_t v = sens_utf16_correct_ ? static_cast<char16_t>(octet | (second << 8))
                                         : static_cast<char16_t>((octet << 8) | second);
  if (haut_en_attente_ != 0 && !QChar::isLowSurrogate(v)) {
    courant.push_back(remplacement);
    haut_en_attente_ = 0;
    ++fautes_utf16_;
  }
  if (QChar::isHighSurrogate(v)) {
    haut_en_attente_ = v;
  } else if (QChar::isLowSurrogate(v)) {
    if (haut_en_attente_ == 0) ++fautes_utf16_;
    u.texte = haut_en_attente_ != 0 ? QChar::surrogateToUcs4(haut_en_attente_, v)
                                    : char32_t(remplacement);
    u.a_texte = true;
    haut_en_attente_ = 0;
  } else {
    u.texte = v;
    u.a_texte = true;
    if (v < 0x80 || v == 0x2028 || v == 0x2029) u.code = v;
  }
  return true;
}

// A run of the bytes that are plain text in an unquoted field (`simples`: ASCII other than the
// structure characters, the same in the three byte-wise encodings), or else one well-formed
// UTF-8 sequence (what the decoder would make of it byte by byte), at the reading position and
// of at most `place` units: added to `courant`. The number of units taken; 0 when the next byte
// starts neither.
inline std::int64_t ArrayInputStream::prend_texte_simple(const octets_simples& simples,
                                                         std::int64_t place,
                                                         std::u32string& courant) {
  const unsigned char* o = tampon_.get();
  const qsizetype debut = position_tampon_;
  const qsizetype limite = std::min<qsizetype>(taille_tampon_, debut + place);
  qsizetype i = saute_simples(o, debut, limite, simples);
  while (i < limite && simples.table[o[i]]) ++i;
  if (i > debut) {
    const std::size_t deja = courant.size();
    const auto n = static_cast<std::size_t>(i - debut);
    courant.resize(deja + n);
    encodages::ascii_en_points(o + debut, n, courant.data() + deja);
  } else {
    if (*codage_ != encodages::codage::utf8 || o[i] < 0x80) return 0;
    const encodages::sequence_utf8 s =
        encodages::lit_sequence_utf8<encodages::remplacement_utf8::par_sous_partie>(
            o + i, static_cast<std::size_t>(taille_tampon_ - i));
    if (!s.valide || static_cast<std::int64_t>(s.longueur) > place) return 0;
    courant.push_back(s.point);
    i += static_cast<qsizetype>(s.longueur);
  }
  position_tampon_ = i;
  octets_consommes_ += static_cast<std::uint64_t>(i - debut);
  return i - debut;
}

// One unit of a byte-wise encoding: an ASCII byte (a structure character, or a plain one that
// no run took) is the same unit in all three.
inline bool ArrayInputStream::lit_unite_octet(unite_lue& u, std::u32string& courant) {
  const unsigned char octet = tampon_[static_cast<std::size_t>(position_tampon_)];
  if (octet >= 0x80) return lit_unite(u, courant);
  u.code = octet;
  u.texte = octet;
  u.a_texte = true;
  ++position_tampon_;
  ++octets_consommes_;
  return true;
}

template <bool transcription, bool en_octets>
bool ArrayInputStream::lit_ligne_simple(enregistrement& champs) {
  if (position_tampon_ >= taille_tampon_ && !remplit_tampon()) return false;
  const unsigned char* o = tampon_.get();
  const qsizetype debut = position_tampon_;
  // An LF right after a CR is the end of that CR's record, not an empty line.
  if (valeur_precedente_ == 13 && o[debut] == 10) return false;
  const octets_simples& simples = transcription ? simples_transcription_ : simples_apercu_;
  // The delimiter as a byte; a quote as delimiter is left to the unit-by-unit reading.
  const int delimiteur =
      code_delimiteur_ < 0x80 && code_delimiteur_ != guillemet ? code_delimiteur_ : -2;
  // A line of less than a question's share of units, line end included.
  const qsizetype limite = std::min<qsizetype>(taille_tampon_, debut + unites_par_question - 1);
  ligne_octets& l = ligne_;
  std::size_t nb = 0;
  qsizetype i = debut;  // the byte looked at: at the end, the line's LF
  // Each byte that is no plain text ends a field: a delimiter, the LF that ends the line, or
  // any other, which makes the line no plain one.
  enum class suite { champ_suivant, fin_de_ligne, abandon };
  const auto fin_de_champ = [&] {
    if (nb == ligne_octets::champs_au_plus) return suite::abandon;
    const unsigned char c = o[i];
    if (c != delimiteur && c != 10) {
      // A file whose lines are not plain is read unit by unit for a while before another try.
      lignes_sans_essai_ = 63;
      return suite::abandon;
    }
    l.fins[nb++] = static_cast<std::uint32_t>(i - debut);
    return c == delimiteur ? suite::champ_suivant : suite::fin_de_ligne;
  };
  suite s = suite::champ_suivant;
#if defined(QUORVINE_SSE2)
  // Sixteen bytes at a time, each that is no plain text found by its bit. The last block may run
  // past `limite`, into the room after the buffer: the bits of those bytes are dropped.
  for (qsizetype bloc = debut; s == suite::champ_suivant; bloc += 16) {
    if (bloc >= limite) return false;
    unsigned masque = masque_non_simples(o + bloc, simples);
    if (limite - bloc < 16) masque &= (1u << (limite - bloc)) - 1;
    for (; masque != 0 && s == suite::champ_suivant; masque &= masque - 1) {
      i = bloc + __builtin_ctz(masque);
      s = fin_de_champ();
    }
  }
#else
  for (;; ++i) {
    while (i < limite && simples.table[o[i]]) ++i;
    if (i >= limite) return false;
    s = fin_de_champ();
    if (s != suite::champ_suivant) break;
  }
#endif
  if (s == suite::abandon) return false;
  // An empty line is a record of no field for the transcription reader.
  if (!transcription || nb > 1 || l.fins[0] > 0) {
    l.octets = o + debut;
    l.delimiteur = static_cast<unsigned char>(delimiteur);
    l.nb = nb;
    if constexpr (transcription) {
      if (Types_mots.size() != static_cast<qsizetype>(nb))
        Types_mots.resize(static_cast<qsizetype>(nb));
      // A field before a delimiter is plain even when empty; an empty last field is not begun.
      type_mot* types = Types_mots.data();
      for (std::size_t k = 0; k + 1 < nb; ++k) types[k] = simple;
      types[nb - 1] = l.fins[nb - 1] > l.debut(nb - 1) ? simple : non_commence;
    }
    ligne_gardee_ = en_octets;
    if constexpr (!en_octets) champs_de(l, champs);
  }
  position_tampon_ = i + 1;
  octets_consommes_ += static_cast<std::uint64_t>(i + 1 - debut);
  valeur_precedente_ = 0;
  return true;
}

void ArrayInputStream::fin_donnees(enregistrement& champs, bool au_debut_d_un_champ) {
  if (haut_en_attente_ != 0) ++fautes_utf16_;
  if (utf8_.termine() || haut_en_attente_ != 0) {
    champs.texte_en_cours().push_back(remplacement);
    haut_en_attente_ = 0;
  }
  if (erreur) {
    champs.clear();
    sans_enregistrement = true;
    return;
  }
  eof = true;
  // A record of which nothing but a skipped LF was read is no record.
  if (champs.empty() && au_debut_d_un_champ) {
    champs.clear();
    sans_enregistrement = true;
    return;
  }
  champs.ferme_champ();
}

void ArrayInputStream::lit_enregistrement(bool transcription, enregistrement& champs,
                                          bool en_octets) {
  champs.clear();
  ligne_gardee_ = false;
  sans_enregistrement = true;
  if (erreur || !tis_ || !codage_) return;
  // A cancelled reading stays ended: the rest of the over-long record is not read as records.
  if (lecture_annulee) {
    eof = true;
    return;
  }
  sans_enregistrement = false;
  if (transcription) {
    if (Types_mots.isEmpty()) {
      Types_mots.append(non_commence);
    } else {
      Types_mots[0] = non_commence;
    }
  }
  if (par_octet_ && !utf8_.en_cours()) {
    if (lignes_sans_essai_ > 0) {
      --lignes_sans_essai_;
    } else if (!transcription                 ? lit_ligne_simple<false, false>(champs)
               : en_octets ? lit_ligne_simple<true, true>(champs)
                           : lit_ligne_simple<true, false>(champs)) {
      return;
    }
  }
  syntaxe_enregistrement syntaxe(transcription, code_delimiteur_, transcription ? code_sortie_ : -2,
                                 sortie_egale_entree_, valeur_precedente_, champs, Types_mots);
  std::u32string& courant = champs.texte_en_cours();
  const octets_simples& simples = transcription ? simples_transcription_ : simples_apercu_;
  std::int64_t compte = 0;  // units read since the record began or since the last question
  std::int64_t questions = 0;

  for (;;) {
    if (position_tampon_ >= taille_tampon_ && !remplit_tampon())
      return fin_donnees(champs, syntaxe.etat() == etat_champ::debut);
    unite_lue u;
    if (par_octet_ && !utf8_.en_cours()) {
      // Plain text of an unquoted field is taken in runs; the run leaves the last unit of a
      // question's share to the unit-by-unit reading.
      if (syntaxe.etat() != etat_champ::protege) {
        const std::int64_t n =
            prend_texte_simple(simples, unites_par_question - 1 - compte, courant);
        if (n > 0) {
          compte += n;
          syntaxe.texte_simple_ajoute();
          continue;
        }
      }
      if (!lit_unite_octet(u, courant)) {
        champs.clear();
        sans_enregistrement = true;
        return;
      }
    } else if (!lit_unite(u, courant)) {
      champs.clear();
      sans_enregistrement = true;
      return;
    }
    ++compte;
    if (syntaxe.prend(u)) return;

    if (compte >= unites_par_question) {
      compte = 0;
      if (!demande_poursuite(++questions * unites_par_question)) {
        lecture_annulee = true;
        eof = true;
        sans_enregistrement = true;
        champs.clear();
        return;
      }
    }
  }
}

}  // namespace datafiles
