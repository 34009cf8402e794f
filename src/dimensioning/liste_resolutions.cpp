/*
 * Keeps the resolution rows behind a pop-up and the editor that rewrites them, both without
 * widgets. A selection enters through choisit_ligne and goes on to sur_change, which takes over
 * the row's value or, for "Autre...", has the editor shown. The editor works on its own copy of
 * the rows, and valider puts that copy back with "Autre..." last. The searches count on ascending
 * values before that last row.
 */
#include "dimensioning/liste_resolutions.h"

#include "settings/alerte.h"
#include "settings/bibliotheque.h"

namespace dimensionnement {

QStringList resolutions_initiales() {
  return {"200",  "204",    "300",  "360",  "600",  "800",  "812,8",
          "1200", "1219,2", "1270", "1800", "2400", "2540", "3600"};
}

double valeur_ligne(const QString& texte) { return bibliotheque::val_decimal(texte); }

liste_resolutions::liste_resolutions() : lignes_(resolutions_initiales()), choisie_(2) {}

QString liste_resolutions::texte_ligne(int ligne) const {
  return ligne >= 0 && ligne < lignes_.size() ? lignes_[ligne] : QString();
}

void liste_resolutions::signale() {
  if (modifiee) modifiee();
}

void liste_resolutions::insere_ligne(int ligne, const QString& texte) {
  lignes_.insert(std::clamp<qsizetype>(ligne, 0, lignes_.size()), texte);
  if (choisie_ >= ligne) ++choisie_;
  signale();
}

void liste_resolutions::supprime_lignes() {
  lignes_.clear();
  choisie_ = -1;
  signale();
}

void liste_resolutions::ajoute_lignes(const QStringList& textes) {
  lignes_ += textes;
  signale();
}

void liste_resolutions::ajoute_ligne(const QString& texte) {
  lignes_ << texte;
  signale();
}

void liste_resolutions::ajoute_item_autre() { ajoute_ligne(texte_autre); }

void liste_resolutions::ouvre() {
  // Set directly, so opening raises no change. Each call appends another "Autre..." row, hence one
  // call per filling of the list.
  valeur = valeur_ligne(texte_ligne(choisie_));
  ajoute_item_autre();
}

void liste_resolutions::presse() {
  if (presse_souris) presse_souris();
  // Taken after presse_souris has run, so a value the owner sets there is the one remembered.
  valeur_memo_ = valeur;
}

void liste_resolutions::choisit_ligne(int ligne) {
  if (ligne < -1 || ligne >= lignes_.size() || ligne == choisie_) return;
  choisie_ = ligne;
  signale();
  sur_change();
}

void liste_resolutions::sur_change() {
  // While no row is selected (rows being rebuilt) there is no resolution to hand on: a value of 0
  // would reach the sizing.
  if (choisie_ < 0) return;
  bool dire = false;
  if (texte_ligne(choisie_).compare(texte_autre, Qt::CaseInsensitive) == 0) {
    // This nests: chemin_editeur selects a row through choisit_ligne, which runs sur_change again.
    // Setting dire makes change follow even when the value ends as it was.
    chemin_editeur();
    dire = true;
  }
  const double v = valeur_ligne(texte_ligne(choisie_));
  if (choisie_ >= 0 && v > 0 && v != valeur) {
    valeur = v;
    dire = true;
  }
  if (dire && change) change();
}

void liste_resolutions::chemin_editeur() {
  if (montre_editeur) montre_editeur(*this);
  // Select the resolution row nearest to the value, the higher one on a tie.
  const int n = nb_lignes() - 1;
  if (n <= 0) return;
  int cible = n - 1;
  double precedente = 0;
  bool passee = false;
  for (int i = 0; i < n; ++i) {
    const double v = valeur_ligne(lignes_[i]);
    if (v < valeur) {
      precedente = v;
      passee = true;
      continue;
    }
    // The first row not below valeur ends the search. Between 300 and 360, a valeur of 320 is 20
    // and 40 away and takes 300; 330 is 30 from both and takes 360.
    if (v == valeur || !passee)
      cible = i;
    else
      cible = (valeur - precedente < v - valeur) ? i - 1 : i;
    break;
  }
  choisit_ligne(cible);
}

void liste_resolutions::annule_changement() {
  for (int i = 0; i + 1 < nb_lignes(); ++i) {
    if (valeur_ligne(lignes_[i]) == valeur_memo_) {
      // Set before the selection, so sur_change finds the row's value equal to valeur and raises
      // no change. When no row matches, value and selection stay.
      valeur = valeur_memo_;
      choisit_ligne(i);
      return;
    }
  }
}

// ---- editor ----

QString editeur_resolutions::message_plage() {
  return QStringLiteral(
      "Erreur, saisissez un nombre entier ou décimal compris entre 72 et "
      "3600\u00A0!");
}
QString editeur_resolutions::message_doublon() {
  return QStringLiteral(
      "Cette résolution figure déjà dans la liste\u00A0: la ligne choisie n'a "
      "pas été modifiée.");
}

void editeur_resolutions::ouvre(liste_resolutions& liste) {
  lignes.clear();
  for (int i = 0; i + 1 < liste.nb_lignes(); ++i) lignes << liste.texte_ligne(i);
  choisie = -1;
  origine = &liste;
  vide_champ();
}

void editeur_resolutions::vide_champ() {
  champ.clear();
  texte_change(champ);
}

void editeur_resolutions::clic_ligne(int ligne) {
  if (ligne < 0 || ligne >= lignes.size()) return;
  changement_interne_ = true;
  champ = lignes[ligne];
  supprimer = true;
  // OK needs a chosen row; typing in the field switches it off again.
  ok = true;
  changement_interne_ = false;
  choisie = ligne;
}

void editeur_resolutions::texte_change(const QString& texte) {
  champ = texte;
  if (changement_interne_) return;
  ok = false;
  supprimer = false;
  ajouter = !texte.isEmpty();
  modifier = !texte.isEmpty() && choisie >= 0;
}

bool editeur_resolutions::controler_saisie(double x) {
  // Both limits are accepted. A text that does not start with a number reads as 0 and is refused
  // too.
  if (x < 72 || x > 3600) {
    bibliotheque::port_alerte().get().message(message_plage(), {}, 0);
    return false;
  }
  return true;
}

bool editeur_resolutions::ajouter_ligne(double x, const QString& texte) {
  if (lignes.isEmpty() || x > valeur_ligne(lignes.last())) {
    lignes << texte;
    return true;
  }
  // Stops at the first row not below x: between 600 and 800, 720 goes in before 800. Values are
  // compared, not texts, so "812.8" is refused beside "812,8".
  for (qsizetype i = 0; i < lignes.size(); ++i) {
    const double v = valeur_ligne(lignes[i]);
    if (x > v) continue;
    if (v == x) return false;
    lignes.insert(i, texte);
    return true;
  }
  return false;
}

void editeur_resolutions::bt_ajouter() {
  const double x = valeur_ligne(champ);
  if (!controler_saisie(x)) return;
  ajouter_ligne(x, champ);
  choisie = -1;
  vide_champ();
}

void editeur_resolutions::bt_modifier() {
  if (choisie < 0 || choisie >= lignes.size()) return;
  const double x = valeur_ligne(champ);
  if (!controler_saisie(x)) return;
  if (champ != lignes[choisie]) {
    // A new value equal to another row's would only remove the chosen row: keep it and say so.
    bool doublon = false;
    for (qsizetype i = 0; i < lignes.size(); ++i)
      if (i != choisie && valeur_ligne(lignes[i]) == x) doublon = true;
    if (doublon) {
      bibliotheque::port_alerte().get().message(message_doublon(), {}, 0);
    } else {
      // Removed first, so that the changed text moves to its sorted place and "812,8" can become
      // "812.8", which ajouter_ligne would refuse beside the old row.
      lignes.removeAt(choisie);
      ajouter_ligne(x, champ);
    }
  }
  choisie = -1;
  vide_champ();
}

void editeur_resolutions::bt_supprimer() {
  if (choisie >= 0 && choisie < lignes.size()) {
    lignes.removeAt(choisie);
    choisie = -1;
    vide_champ();
  }
  if (lignes.isEmpty()) ok = false;
}

void editeur_resolutions::valider() {
  if (!origine) return;
  liste_resolutions& liste = *origine;
  liste.supprime_lignes();
  liste.ajoute_lignes(lignes);
  liste.ajoute_item_autre();
  // Only valeur is set for a chosen row: supprime_lignes dropped the selection, and chemin_editeur
  // looks for the row after the editor closes. With none chosen, the value of the last press
  // returns if a row still has it.
  if (choisie >= 0 && choisie < lignes.size())
    liste.valeur = valeur_ligne(lignes[choisie]);
  else
    liste.annule_changement();
}

bool editeur_resolutions::double_clic(int ligne) {
  if (lignes.isEmpty()) return false;
  choisie = ligne >= 0 && ligne < lignes.size() ? ligne : -1;
  valider();
  return true;
}

}  // namespace dimensionnement
