/*
 * Resets the shared server state to its starting values and gives access to its single instance,
 * built on the first call to etat().
 */
#include "server/etat_serveur.h"

namespace serveur {

// Each member is reset separately, so a thread reading meanwhile can see old and new values mixed.
void etat_serveur::reinitialise() {
  serveur_erreur_dossier_principal.vide();
  serveur_erreur_sous_dossier.vide();
  lancement_selon_preferences_operateur = mode_lancement::aucun;
  serveur_mode_affichage_erreurs = mode_affichage_erreurs::fenetre_minutee;
  serveur_nb_erreurs_conservees = 5;
  serveur_afficher_ligne_commande = 0;
  serveur_arret_demande = false;
  serveur_thread_actif = false;
  serveur_bloque = false;
  serveur_debut_instance_ns = 0;
  serveur_message_a_afficher.vide();
  serveur_mode_affichage_liste = mode_affichage_erreurs::fenetre_minutee;
  serveur_fi_etat_a_restaurer.vide();
}

etat_serveur& etat() {
  static etat_serveur etat;
  return etat;
}

}  // namespace serveur
