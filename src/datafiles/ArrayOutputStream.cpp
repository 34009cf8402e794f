#include "datafiles/ArrayOutputStream.h"

#include "platform/fichiers.h"

#include <QFile>
#include <algorithm>

namespace datafiles {

namespace {

using namespace ArrayPartageStream;

constexpr qsizetype taille_tampon = 64 * 1024;
constexpr QChar guillemet(u'"');

struct nom_ecriture {
  const char16_t* nom;
  codage_fichier codage;
  const char* marque;
};

constexpr nom_ecriture noms_ecriture[] = {
    {u"Mac Roman", codage_fichier::mac_roman, ""},
    {u"Windows Latin 1", codage_fichier::windows_latin_1, ""},
    {u"Unicode UTF-8", codage_fichier::utf8, ""},
    {u"Unicode UTF-8 avec entête", codage_fichier::utf8, "\xEF\xBB\xBF"},
    {u"Unicode UTF-16", codage_fichier::utf16le, "\xFF\xFE"},
    {u"Unicode UTF-16 sans entête", codage_fichier::utf16le, ""},
};

const QString& texte_guillemets_necessaires() {
  static const QString texte = QStringLiteral("Erreur : guillemets nécessaires");
  return texte;
}

const QString& texte_non_representable() {
  static const QString texte = QStringLiteral("Erreur : caractère non représentable");
  return texte;
}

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

void ArrayOutputStream::ecrit(const QString& texte) {
  if (!tos_) return;
  encode_texte(codage_, texte, tampon_);
  if (tampon_.size() >= taille_tampon) vide_tampon();
}

void ArrayOutputStream::separation() {
  if (ecriture_commencee_) {
    ecrit(fin_ligne_);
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

std::int64_t ArrayOutputStream::WriteArray(QStringList& champs, const QList<type_mot>& types) {
  separation();
  const std::int64_t protection = demande_operateur_protection_;
  if (protection < jamais || protection > toujours) return 0;

  std::int64_t position = 0;
  auto note = [&](qsizetype i) {
    if (position == 0) position = i + 1;
  };
  for (qsizetype i = 0; i < champs.size(); ++i) {
    if (i >= types.size()) {
      erreur = true;
      return position;
    }
    QString& champ = champs[i];
    if (!representable(codage_, champ)) {
      champ = texte_non_representable();
      note(i);
      continue;
    }
    const std::int64_t type = types[i];
    if (protection == toujours) {
      // The line form encloses every field; quotes inside any field are doubled.
      champ = ajoute_quotes_internes_si_necessaire(champ);
      continue;
    }
    if (type != delimiteur_inclus && type != guillemets_obligatoires && type != a_verifier &&
        tient_une_fin_de_ligne(champ)) {
      // Whatever its kind says, a field holding a line end (U+2028 or U+2029 read from a file
      // where they end no line) would end its record for a reader of this file.
      if (protection == jamais) {
        champ = texte_guillemets_necessaires();
        note(i);
      } else {
        champ = ajoute_quotes_inconditionnellement(champ);
      }
      continue;
    }
    switch (type) {
      case guillemets_facultatifs:
        // The reader never gives this kind to a field holding a quote; one passed by a caller
        // has it doubled, so that the file still reads back.
        if (protection == idem_fichier_a_transcrire)
          champ = ajoute_quotes_inconditionnellement(champ);
        break;
      case delimiteur_inclus:
      case guillemets_obligatoires:
        if (protection == jamais) {
          champ = texte_guillemets_necessaires();
          note(i);
        } else {
          champ = ajoute_quotes_inconditionnellement(champ);
        }
        break;
      case a_verifier:
        if (protection == jamais) {
          if (quotes_necessaires(champ)) {
            champ = texte_guillemets_necessaires();
            note(i);
          }
        } else {
          champ = ajoute_quotes_si_necessaire(champ);
        }
        break;
      default:  // non_commence, simple and unknown kinds are written as they are
        break;
    }
  }

  if (protection == toujours) {
    const QString separateur = guillemet + delimiteur_chaine_ + guillemet;
    ecrit(guillemet + champs.join(separateur) + guillemet);
  } else {
    ecrit(champs.join(delimiteur_chaine_));
  }
  return position;
}

}  // namespace datafiles
