#include "datafiles/ArrayOutputStream.h"

#include "platform/fichiers.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace datafiles {

namespace {

using namespace datafiles::ArrayPartageStream;

constexpr qsizetype taille_tampon = 64 * 1024;
constexpr QChar guillemet(u'"');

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

bool est_fin_de_ligne(QChar c) {
  const char16_t u = c.unicode();
  return u == 10 || u == 13 || u == 0x2028 || u == 0x2029;
}

bool tient_une_fin_de_ligne(const QString& champ) {
  return std::any_of(champ.begin(), champ.end(), est_fin_de_ligne);
}

QString double_guillemets(const QString& champ) {
  QString resultat = champ;
  resultat.replace(guillemet, QStringLiteral("\"\""));
  return resultat;
}

}  // namespace

ArrayOutputStream::ArrayOutputStream(const QString& fichier, const QString& nom_codage,
                                     std::int64_t delimiteur, const QString& fin_ligne,
                                     std::int64_t protection)
    : delimiteur_valeur_(delimiteur),
      demande_operateur_protection_(protection),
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
  if (!tos_->open(QIODevice::WriteOnly)) {
    erreur = true;
    tos_.reset();
    return;
  }
  tampon_.reserve(taille_tampon + 4096);
  tampon_.append(choisi->marque);
  vide_tampon();
}

ArrayOutputStream::~ArrayOutputStream() = default;

void ArrayOutputStream::vide_tampon() {
  if (tos_ && !tampon_.isEmpty() && tos_->write(tampon_) != tampon_.size()) erreur = true;
  tampon_.clear();
}

void ArrayOutputStream::separation() {
  if (ecriture_commencee_) {
    if (!tos_) return;
    tampon_.append(fin_ligne_octets_);
    if (tampon_.size() >= taille_tampon) vide_tampon();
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

bool ArrayOutputStream::quotes_necessaires(const QString& champ) const {
  if (tient_une_fin_de_ligne(champ)) return true;
  return !delimiteur_chaine_.isEmpty() && champ.contains(delimiteur_chaine_);
}

QString ArrayOutputStream::ajoute_quotes_si_necessaire(const QString& champ) const {
  if (champ.isEmpty()) return champ;
  if (!champ.contains(guillemet) && !quotes_necessaires(champ)) return champ;
  return ajoute_quotes_inconditionnellement(champ);
}

QString ArrayOutputStream::ajoute_quotes_inconditionnellement(const QString& champ) {
  return guillemet + double_guillemets(champ) + guillemet;
}

QString ArrayOutputStream::ajoute_quotes_internes_si_necessaire(const QString& champ) {
  return champ.contains(guillemet) ? double_guillemets(champ) : champ;
}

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

std::int64_t ArrayOutputStream::WriteArray(QStringList& champs, const QList<type_mot>& types) {
  champs_texte_.depuis_texte(champs);
  const std::int64_t position = WriteArray(champs_texte_, types);
  champs = champs_texte_.en_texte();
  return position;
}

std::int64_t ArrayOutputStream::WriteArray(enregistrement& champs, const QList<type_mot>& types) {
  separation();
  const std::int64_t protection = demande_operateur_protection_;
  if (protection < jamais || protection > toujours) return 0;

  std::int64_t position = 0;
  auto note = [&](std::size_t i) {
    if (position == 0) position = static_cast<std::int64_t>(i) + 1;
  };
  auto refuse = [&](std::size_t i, std::u32string_view texte) {
    champs.remplace(i, texte);
    note(i);
  };
  const bool huit_bits =
      codage_ == encodages::codage::mac_roman || codage_ == encodages::codage::windows_latin_1;
  const char32_t delimiteur = delimiteur_points_.empty() ? 0 : delimiteur_points_[0];
  for (std::size_t i = 0; i < champs.size(); ++i) {
    if (i >= static_cast<std::size_t>(types.size())) {
      erreur = true;
      return position;
    }
    const std::u32string_view champ = champs[i];
    // What the rules below look at. A field of plain ASCII (no quote, no delimiter), the usual
    // case, is recognised by a loop without branches; any other is looked at character by
    // character.
    bool representable = true, fin_de_ligne = false, guillemet_dedans = false, delimite = false;
    std::uint32_t autre = 0;
    for (const char32_t c : champ) {
      autre |= static_cast<std::uint32_t>(c - 0x20u >= 0x60u) |
               static_cast<std::uint32_t>(c == U'"') | static_cast<std::uint32_t>(c == delimiteur);
    }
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
  // most bytes it can take.
  const bool autour = protection == toujours;
  std::size_t points = 0;
  for (std::size_t i = 0; i < champs.size(); ++i) points += champs[i].size();
  const QByteArray& entre_champs = autour ? delimiteur_entoure_octets_ : delimiteur_octets_;
  const qsizetype depart = tampon_.size();
  tampon_.resize(depart + static_cast<qsizetype>(encodages::octets_au_plus(codage_, points)) +
                 entre_champs.size() * static_cast<qsizetype>(champs.size()) +
                 2 * guillemet_octets_.size());
  char* d = tampon_.data() + depart;
  const auto copie = [&d](const QByteArray& octets) {
    std::memcpy(d, octets.constData(), static_cast<std::size_t>(octets.size()));
    d += octets.size();
  };
  if (autour) copie(guillemet_octets_);
  for (std::size_t i = 0; i < champs.size() && d != nullptr; ++i) {
    if (i > 0) copie(entre_champs);
    d = encodages::encode_points(codage_, champs[i], d);
  }
  // Every field and the delimiter were found representable: this cannot fail.
  if (d == nullptr) {
    erreur = true;
    tampon_.resize(depart);
  } else {
    if (autour) copie(guillemet_octets_);
    tampon_.resize(d - tampon_.constData());
  }
  if (tampon_.size() >= taille_tampon) vide_tampon();
  return position;
}

}  // namespace datafiles
