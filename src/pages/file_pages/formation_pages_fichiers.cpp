/*
 * Supplies the training steps of controls that both file pages have, each step pairing a control's
 * object name with the message for it. Each list is built once, at the first call, then handed out
 * by reference, so all callers read the same copy. The names are the link to the controls: those
 * of the head must stay equal to the names that place_entete gives.
 */
#include "pages/file_pages/formation_pages_fichiers.h"

#include "settings/bibliotheque.h"

namespace pages::pages_fichiers {

using bibliotheque::fins_de_ligne;
using ui::etape_formation;

const QList<etape_formation>& etapes_entete() {
  // The two link steps end with this sentence after an empty line.
  static const QString& phrase_commune = ui::formation_acces_onglets;
  // Built at the first call rather than at program start, so the ui texts joined here are not read
  // while global objects are still being set up.
  static const QList<etape_formation> etapes{
      {"label_objectif", ui::formation_zone_objectif},
      {"lien_objectif_codage",
       ui::formation_lien_objectif_codage + fins_de_ligne(2) + phrase_commune},
      {"lien_objectif_options",
       ui::formation_lien_objectif_options + fins_de_ligne(2) + phrase_commune},
      {"lien_caracteres_acceptables", ui::formation_lien_caracteres_acceptables},
  };
  return etapes;
}

const QList<etape_formation>& etapes_colonnes_a_ajouter() {
  static const QList<etape_formation> etapes{
      {"bt_colonnes_a_ajouter",
       QStringLiteral(
           "Cliquez ce bouton pour ajouter des colonnes complémentaires à côté de la colonne des résultats, pour obtenir\u00A0:\r- le caractère de contrôle, s'il a été ajouté ou contrôlé\u00A0;\r- l'information réellement codée, qui peut être différente de l'information à coder\u00A0;\r- la légende qui peut ou doit être ajoutée à côté du code-barres.\r\rNota\u00A0: les possibilités dépendent tant du codage que des options de transcription sélectionnées.")},
      {"tf_colonnes_a_ajouter",
       QStringLiteral(
           "Ce champ affiche les colonnes qui seront ajoutées au fichier pour fournir les données complémentaires\u00A0:\r- le caractère de contrôle\u00A0;\r- l'information réellement codée\u00A0;\r- la légende\u00A0;\rselon sélection du bouton de gauche.")},
  };
  return etapes;
}

const QList<etape_formation>& etapes_enregistrer_aide() {
  static const QList<etape_formation> etapes{
      {"bt_enregistrer_restaurer", ui::formation_bouton_enregistrer_restaurer},
      {"bt_aide", ui::formation_bouton_aide},
  };
  return etapes;
}

}  // namespace pages::pages_fichiers
