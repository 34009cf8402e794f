#include "datafiles/enregistrement.h"

namespace datafiles {

void enregistrement::insere(std::size_t i, std::u32string_view champ) {
  const std::size_t debut = i == 0 ? 0 : fins_[i - 1];
  texte_.insert(debut, champ);
  fins_.insert(fins_.begin() + static_cast<std::ptrdiff_t>(i), debut);
  for (std::size_t j = i; j < fins_.size(); ++j) fins_[j] += champ.size();
}

void enregistrement::remplace(std::size_t i, std::u32string_view champ) {
  const std::size_t debut = i == 0 ? 0 : fins_[i - 1];
  const std::size_t ancienne = fins_[i] - debut;
  texte_.replace(debut, ancienne, champ);
  for (std::size_t j = i; j < fins_.size(); ++j) fins_[j] = fins_[j] - ancienne + champ.size();
}

QStringList enregistrement::en_texte() const {
  QStringList champs;
  champs.reserve(static_cast<qsizetype>(size()));
  for (std::size_t i = 0; i < size(); ++i) {
    const std::u32string_view champ = (*this)[i];
    QString texte;
    texte.reserve(static_cast<qsizetype>(champ.size()));
    for (const char32_t c : champ) {
      if (c > 0x10FFFF) {
        texte.append(QChar(QChar::ReplacementCharacter));
      } else if (c < 0x10000) {
        texte.append(QChar(static_cast<char16_t>(c)));
      } else {
        texte.append(QChar(QChar::highSurrogate(c)));
        texte.append(QChar(QChar::lowSurrogate(c)));
      }
    }
    champs.append(texte);
  }
  return champs;
}

void enregistrement::depuis_texte(const QStringList& champs) {
  clear();
  for (const QString& champ : champs) {
    const qsizetype n = champ.size();
    for (qsizetype i = 0; i < n; ++i) {
      const char16_t u = champ[i].unicode();
      if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(champ[i + 1].unicode())) {
        texte_.push_back(QChar::surrogateToUcs4(u, champ[i + 1].unicode()));
        ++i;
      } else {
        texte_.push_back(u);
      }
    }
    ferme_champ();
  }
}

}  // namespace datafiles
