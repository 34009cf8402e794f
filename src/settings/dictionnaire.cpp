/*
 * Keeps the entries in a vector, in order of first arrival, with a hash giving each key's position
 * in it. The two must change together, or a look-up would reach another key's value.
 */
#include "settings/dictionnaire.h"

#include "settings/bibliotheque.h"

namespace parametres {

QString valeur_parametre::texte() const {
  if (const bool* b = std::get_if<bool>(&valeur_)) {
    return *b ? QStringLiteral("True") : QStringLiteral("False");
  }
  return std::get<QString>(valeur_);
}

bool valeur_parametre::booleen() const {
  if (const bool* b = std::get_if<bool>(&valeur_)) return *b;
  const QString texte = std::get<QString>(valeur_).trimmed();
  if (texte.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
  // Text that is no number reads as 0, hence false: "2" is true, "0" and "abc" are false.
  return bibliotheque::lit_nombre(texte) != 0.0;
}

valeur_parametre dictionnaire::valeur(const QString& cle) const {
  const auto trouve = index_.constFind(cle);
  if (trouve == index_.constEnd()) return {};
  return entrees_[std::size_t(*trouve)].second;
}

void dictionnaire::definit(const QString& cle, const valeur_parametre& valeur) {
  const auto trouve = index_.constFind(cle);
  if (trouve != index_.constEnd()) {
    entrees_[std::size_t(*trouve)].second = valeur;
    return;
  }
  // The size before the append is the new entry's position.
  index_.insert(cle, qsizetype(entrees_.size()));
  entrees_.emplace_back(cle, valeur);
}

bool dictionnaire::retire(const QString& cle) {
  const auto trouve = index_.find(cle);
  if (trouve == index_.end()) return false;
  const qsizetype position = *trouve;
  index_.erase(trouve);
  entrees_.erase(entrees_.begin() + position);
  // Entries after the removed one have moved down by one: removing position 1 of 3 turns index 2
  // into 1.
  for (auto& place : index_) {
    if (place > position) --place;
  }
  return true;
}

}  // namespace parametres
