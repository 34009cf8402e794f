/*
 * Checks number texts against digit, length and minimum rules, and puts the last accepted text
 * back when a change breaks one. A change of a field's text, typed or set by the program, runs its
 * verifie, which either records the text and selection and raises the page's TextChange, or calls
 * restaure. Restoring sets the text and so runs verifie again; en_restauration makes that inner
 * pass accept without checking.
 */
#include "ui/controls/champs_nombres.h"

#include "settings/bibliotheque.h"
#include "ui/windows/w_alerte.h"

namespace ui {

namespace {

// QChar::isDigit would also let through the digits of other scripts, whose codes minus '0' are not
// their values in sous.
bool chiffre(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Whether the digits of `texte` are worth less than `mini`, exactly for any number of digits.
bool sous(const QString& texte, std::int64_t mini) {
  // No digit string is worth less than 0.
  if (mini <= 0) return false;
  int debut = 0;
  while (debut < texte.size() && texte[debut] == u'0') ++debut;
  // Leading zeros are left out, so "007" against a minimum of 10 counts one digit and compares 7.
  const qsizetype significatifs = texte.size() - debut;
  if (significatifs > 19) return false;  // at least 10^19, above every 64-bit value
  // Nineteen digits stay under 10^19, which an unsigned 64-bit value holds, so the sum cannot
  // wrap.
  std::uint64_t v = 0;
  for (qsizetype i = debut; i < texte.size(); ++i) v = v * 10 + (texte[i].unicode() - u'0');
  return v < static_cast<std::uint64_t>(mini);
}

void message_refus(const QString& texte) { acces::w_alerte().message(texte, QString(), 0); }

}  // namespace

verdict_entier verifie_entier(const QString& texte, std::int64_t nb_maxi_chiffres,
                              std::int64_t valeur_mini) {
  if (texte.isEmpty()) return verdict_entier::vide;
  // Digits are checked before the count, so sous only meets digits, and a long text with a letter
  // is reported for the letter.
  for (QChar c : texte) {
    if (!chiffre(c)) return verdict_entier::non_chiffre;
  }
  if (texte.size() > nb_maxi_chiffres) return verdict_entier::trop_de_chiffres;
  if (sous(texte, valeur_mini)) return verdict_entier::sous_le_minimum;
  return verdict_entier::accepte;
}

verdict_reel verifie_reel(const QString& texte, std::int64_t maxi_entiers,
                          std::int64_t maxi_decimaux) {
  // An empty text counts nothing and is accepted. "12,5" counts 2 whole digits and 1 decimal;
  // "1.2.3" has two separators and is no number.
  std::int64_t entiers = 0, decimaux = 0, separateurs = 0;
  for (QChar c : texte) {
    if (chiffre(c)) {
      ++(separateurs == 0 ? entiers : decimaux);
    } else if (c == u',' || c == u'.') {
      ++separateurs;
    } else {
      return verdict_reel::non_nombre;
    }
  }
  if (separateurs > 1) return verdict_reel::non_nombre;
  if (entiers > maxi_entiers || decimaux > maxi_decimaux) return verdict_reel::trop_de_chiffres;
  return verdict_reel::accepte;
}

// --------------------------------------------------------------------------------- texte_accepte

void texte_accepte::retiens(const textfield_saisie& champ) {
  texte = champ.text();
  retiens_selection(champ);
}

void texte_accepte::retiens_selection(const textfield_saisie& champ) {
  debut = champ.debut_selection();
  longueur = champ.longueur_selection();
}

void texte_accepte::restaure(textfield_saisie& champ) {
  // The selection to bring back is read before the text is set, since the check that setting the
  // text runs again would otherwise overwrite it.
  const std::int64_t d = debut;
  const std::int64_t l = longueur;
  en_restauration = true;
  champ.setText(texte);
  en_restauration = false;
  champ.definit_selection(static_cast<int>(d), static_cast<int>(l));
  debut = d;
  longueur = l;
}

// --------------------------------------------------------------------- textfield_entier_positif

textfield_entier_positif::textfield_entier_positif(QWidget* parent) : textfield_saisie(parent) {
  // The base signal follows every change; the signal of the same name in this class is raised by
  // verifie alone.
  connect(this, &textfield_saisie::TextChange, this, &textfield_entier_positif::verifie);
}

void textfield_entier_positif::ouvre() { accepte_.texte = text(); }

void textfield_entier_positif::vide() {
  accepte_.texte.clear();
  accepte_.debut = 0;
  accepte_.longueur = 0;
  // Going through restaure lets the empty text past verifie, which would otherwise refuse it.
  accepte_.restaure(*this);
}

void textfield_entier_positif::focusInEvent(QFocusEvent* event) {
  textfield_saisie::focusInEvent(event);
  emit GotFocus();
  // Taken after GotFocus, so a selection made by a directly connected slot is the one a refusal
  // brings back.
  accepte_.retiens_selection(*this);
}

void textfield_entier_positif::verifie() {
  const QString t = text();
  const verdict_entier v = verifie_entier(t, nb_maxi_chiffres, valeur_mini);
  if (accepte_.en_restauration) {
    // The text put back was accepted before. Should the page have narrowed the limits since, it
    // stays as it is: refusing it again would loop for ever.
    accepte_.texte = t;
    // The page hears of the text put back too, so that it can read the accepted number again.
    emit TextChange();
    return;
  }
  switch (v) {
    case verdict_entier::vide:
      // The field cannot be emptied: the last number comes back wholly selected.
      accepte_.debut = 0;
      // Emptying "125" thus brings it back with 3 characters selected, ready to be typed over.
      accepte_.longueur = accepte_.texte.size();
      accepte_.restaure(*this);
      return;
    case verdict_entier::non_chiffre:
      message_refus(QStringLiteral("Ce champ n'accepte que des chiffres\u00A0!"));
      accepte_.restaure(*this);
      return;
    case verdict_entier::trop_de_chiffres:
      bibliotheque::bips(1);
      accepte_.restaure(*this);
      return;
    case verdict_entier::sous_le_minimum:
      // Without alerte_mini the text is put back silently.
      if (alerte_mini) {
        message_refus(QStringLiteral("La valeur minimale de ce champ est de ") +
                      QString::number(valeur_mini) + QStringLiteral("\u00A0!"));
      }
      accepte_.restaure(*this);
      return;
    case verdict_entier::accepte:
      accepte_.retiens(*this);
      emit TextChange();
      return;
  }
}

// ----------------------------------------------------------------------- textfield_reel_positif

textfield_reel_positif::textfield_reel_positif(QWidget* parent) : textfield_saisie(parent) {
  connect(this, &textfield_saisie::TextChange, this, &textfield_reel_positif::verifie);
}

double textfield_reel_positif::valeur() const { return bibliotheque::val_decimal(text()); }

void textfield_reel_positif::verifie() {
  const QString t = text();
  if (accepte_.en_restauration) {
    accepte_.texte = t;
    emit TextChange();
    return;
  }
  // There is no verdict for an empty text: unlike the whole-number field, this one may be emptied.
  switch (verifie_reel(t, nb_maxi_chiffres_entiers, nb_maxi_chiffes_decimaux)) {
    case verdict_reel::non_nombre:
      message_refus(QStringLiteral("Ce champ n'accepte qu'un nombre\u00A0!"));
      accepte_.restaure(*this);
      return;
    case verdict_reel::trop_de_chiffres:
      bibliotheque::bips(1);
      accepte_.restaure(*this);
      return;
    case verdict_reel::accepte:
      accepte_.retiens(*this);
      emit TextChange();
      return;
  }
}

}  // namespace ui
