// The real controls seen through the interfaces of the typed settings functions (ie_*): a check
// box, a pop-up menu, a single-line field, a text area and the printer-resolution menu. Each
// adapter holds the widget for as long as the call that uses it; the settings key is the
// widget's object name.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "settings/controles.h"
#include "ui/controls/champs_saisie.h"

namespace ui {

class adaptateur_case : public parametres::case_a_cocher {
 public:
  explicit adaptateur_case(QCheckBox& c) : c_(c) {}
  QString nom() const override { return c_.objectName(); }
  bool valeur() const override { return c_.isChecked(); }
  void definit_valeur(bool coche) override { c_.setChecked(coche); }

 private:
  QCheckBox& c_;
};

class adaptateur_menu : public parametres::menu_deroulant {
 public:
  explicit adaptateur_menu(QComboBox& m) : m_(m) {}
  QString nom() const override { return m_.objectName(); }
  int nb_lignes() const override { return m_.count(); }
  int ligne_choisie() const override { return m_.currentIndex(); }
  void choisit_ligne(int ligne) override { m_.setCurrentIndex(ligne); }

 private:
  QComboBox& m_;
};

class adaptateur_champ : public parametres::controle_texte {
 public:
  explicit adaptateur_champ(QLineEdit& c) : c_(c) {}
  QString nom() const override { return c_.objectName(); }
  QString texte() const override { return c_.text(); }
  void definit_texte(const QString& texte) override { c_.setText(texte); }

 private:
  QLineEdit& c_;
};

// The settings give a text area its line ends as CR; the area holds them as its own line end.
class adaptateur_zone : public parametres::controle_texte {
 public:
  explicit adaptateur_zone(textarea_saisie& z) : z_(z) {}
  QString nom() const override { return z_.objectName(); }
  QString texte() const override { return z_.texte(); }
  void definit_texte(const QString& texte) override { z_.definit_texte(texte); }

 private:
  textarea_saisie& z_;
};

class adaptateur_menu_resolution : public parametres::menu_resolution {
 public:
  explicit adaptateur_menu_resolution(QComboBox& m) : m_(m) {}
  QString nom() const override { return m_.objectName(); }
  int nb_lignes() const override { return m_.count(); }
  int ligne_choisie() const override { return m_.currentIndex(); }
  void choisit_ligne(int ligne) override { m_.setCurrentIndex(ligne); }
  QString texte_ligne(int ligne) const override { return m_.itemText(ligne); }
  void insere_ligne(int ligne, const QString& texte) override { m_.insertItem(ligne, texte); }
  void supprime_lignes() override { m_.clear(); }
  void ajoute_lignes(const QStringList& textes) override { m_.addItems(textes); }
  void ajoute_item_autre() override { m_.addItem(QStringLiteral("Autre...")); }

 private:
  QComboBox& m_;
};

}  // namespace ui
