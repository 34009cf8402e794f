// Single-line fields that accept only an unsigned number: `textfield_entier_positif` a whole
// number, `textfield_reel_positif` a decimal one. After every change of the text, whatever made it,
// the whole text is checked; a text that breaks a rule is refused (with a message, a beep or
// silently, by the rule) and the last accepted text comes back with its selection. The page's
// TextChange only ever sees accepted texts.
#pragma once

#include <cstdint>

#include "ui/controls/champs_saisie.h"

namespace ui {

// The first rule that a whole-number text breaks, or accepte. Only the ASCII digits count as
// digits; the value is compared exactly whatever the number of digits.
enum class verdict_entier { accepte, vide, non_chiffre, trop_de_chiffres, sous_le_minimum };
verdict_entier verifie_entier(const QString& texte, std::int64_t nb_maxi_chiffres,
                              std::int64_t valeur_mini);

enum class verdict_reel { accepte, non_nombre, trop_de_chiffres };
verdict_reel verifie_reel(const QString& texte, std::int64_t maxi_entiers,
                          std::int64_t maxi_decimaux);

// The last accepted text of a number field and its selection, brought back when a change is
// refused.
class texte_accepte {
 public:
  QString texte;
  std::int64_t debut = 0;
  std::int64_t longueur = 0;
  // True while the accepted text is being put back: the check that setting it runs again must
  // let it through.
  bool en_restauration = false;

  void retiens(const textfield_saisie& champ);  // the field's text and selection
  void retiens_selection(const textfield_saisie& champ);
  void restaure(textfield_saisie& champ);
};

class textfield_entier_positif : public textfield_saisie {
  Q_OBJECT
 public:
  explicit textfield_entier_positif(QWidget* parent = nullptr);

  std::int64_t nb_maxi_chiffres = 9;
  std::int64_t valeur_mini = 0;
  bool alerte_mini = false;

  // Takes the current text as the accepted one; the holder calls it once its own defaults are
  // set (the field's opening).
  void ouvre();
  // Empties the field on the program's own behalf (the user cannot empty it): the empty text
  // becomes the accepted one, so that no earlier number comes back in its place.
  void vide();

 signals:
  void TextChange();
  void GotFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  void verifie();
  texte_accepte accepte_;
};

class textfield_reel_positif : public textfield_saisie {
  Q_OBJECT
 public:
  explicit textfield_reel_positif(QWidget* parent = nullptr);

  std::int64_t nb_maxi_chiffres_entiers = 12;
  std::int64_t nb_maxi_chiffes_decimaux = 12;

  // The text read with "," or "." as the decimal point, whatever the locale; 0 for an empty text.
  double valeur() const;

 signals:
  void TextChange();

 private:
  void verifie();
  texte_accepte accepte_;
};

}  // namespace ui
