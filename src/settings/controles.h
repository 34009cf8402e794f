// What the typed settings functions need of a control. The pages wrap their widgets in these
// small adapters, so that the settings code runs and is tested without widgets.
#pragma once

#include <QString>
#include <QStringList>

namespace parametres {

class controle_nomme {
 public:
  virtual ~controle_nomme() = default;
  // The control's own name in its window or container: it names the settings key.
  virtual QString nom() const = 0;
};

class case_a_cocher : public controle_nomme {
 public:
  virtual bool valeur() const = 0;
  virtual void definit_valeur(bool coche) = 0;
};

class menu_deroulant : public controle_nomme {
 public:
  virtual int nb_lignes() const = 0;
  // -1 when no row is selected.
  virtual int ligne_choisie() const = 0;
  virtual void choisit_ligne(int ligne) = 0;
};

// A single-line text field or a multi-line text area. A text area receives its line ends as CR
// from ie_zone_texte; its adapter turns them into the widget's own line end.
class controle_texte : public controle_nomme {
 public:
  virtual QString texte() const = 0;
  virtual void definit_texte(const QString& texte) = 0;
};

// The printer-resolution menu: rows of resolutions in ascending order, then "Autre...".
class menu_resolution : public menu_deroulant {
 public:
  virtual QString texte_ligne(int ligne) const = 0;
  virtual void insere_ligne(int ligne, const QString& texte) = 0;
  virtual void supprime_lignes() = 0;
  virtual void ajoute_lignes(const QStringList& textes) = 0;
  // Adds the closing row "Autre...".
  virtual void ajoute_item_autre() = 0;
};

}  // namespace parametres
