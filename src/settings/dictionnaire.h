// The settings dictionary: text keys (a section, "_", a name) and values that are texts, or
// Booleans for check boxes and Boolean settings. Entries keep the order in which their keys first
// came in; that is the order in which they are written.
#pragma once

#include <QHash>
#include <QString>

#include <utility>
#include <variant>
#include <vector>

namespace parametres {

class valeur_parametre {
 public:
  valeur_parametre() = default;
  valeur_parametre(const QString& texte) : valeur_(texte) {}
  valeur_parametre(const char* texte) : valeur_(QString::fromUtf8(texte)) {}
  valeur_parametre(bool booleen) : valeur_(booleen) {}

  bool est_booleen() const { return std::holds_alternative<bool>(valeur_); }
  // The value as text; a Boolean is "True" or "False".
  QString texte() const;
  // The value as a Boolean; a text reads true when it is "True" in any letter case or a
  // non-zero number.
  bool booleen() const;

  friend bool operator==(const valeur_parametre&, const valeur_parametre&) = default;

 private:
  std::variant<QString, bool> valeur_;
};

class dictionnaire {
 public:
  using entree = std::pair<QString, valeur_parametre>;

  bool contient(const QString& cle) const { return index_.contains(cle); }
  // The value of a key; an empty text when the key is absent.
  valeur_parametre valeur(const QString& cle) const;
  // Stores a value, replacing the one already there (which keeps its place).
  void definit(const QString& cle, const valeur_parametre& valeur);
  // Removes a key; false when it was absent.
  bool retire(const QString& cle);
  qsizetype taille() const { return qsizetype(entrees_.size()); }
  bool est_vide() const { return entrees_.empty(); }
  const std::vector<entree>& entrees() const { return entrees_; }

 private:
  std::vector<entree> entrees_;
  QHash<QString, qsizetype> index_;
};

}  // namespace parametres
