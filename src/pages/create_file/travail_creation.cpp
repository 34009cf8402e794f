#include "pages/create_file/travail_creation.h"

#include <QStringList>

#include <thread>

#include "datafiles/ArrayOutputStream.h"
#include "datafiles/codage_texte.h"
#include "datafiles/jauge_thread.h"
#include "settings/rapport_operation.h"
#include "transcription/classe_objet_transcripteur.h"

namespace pages::creer_fichier {

namespace {

// Records between two yields of the worker to the other threads.
constexpr std::int64_t intervalle_cession = 1024;

enum statut_ligne : int { correcte = 0, erreur_transcription = 1, erreur_guillemets = 2 };

// Asks whether to go on after a faulty record; stops the job unless the answer is "Poursuivre".
void demande_poursuite(datafiles::jauge_thread& jauge, const QString& question) {
  jauge.affiche_annuler_poursuivre(question);
  if (jauge.reponse() != QLatin1String("Poursuivre")) jauge.arret_premature_demande.store(true);
}

}  // namespace

void creer_thread(const plan_creation& plan, transcription::classe_objet_transcripteur& t,
                  datafiles::jauge_thread& jauge, issue_creation& issue) {
  issue = issue_creation{};
  serie valeurs = plan.valeurs;
  valeurs.valeur_variable_a_coder = valeurs.valeur_variable_initiale;
  jauge.valeur.store(0);
  jauge.maximum.store(valeurs.nb_lignes_a_creer);

  datafiles::ArrayOutputStream ecriture(plan.fichier, plan.codage, plan.delimiteur, plan.fin_ligne,
                                        plan.guillemets);
  const colonnes_ajoutees& c = plan.colonnes;
  QStringList mots(c.nb_colonnes());
  std::u32string points;

  while (!jauge.arret_premature_demande.load() && jauge.valeur.load() < jauge.maximum.load() &&
         !ecriture.erreur) {
    mots.resize(c.nb_colonnes());
    mots[0] = valeurs.calcul_chaine_a_coder();
    const std::int64_t numero = jauge.valeur.fetch_add(1) + 1;
    datafiles::points_de_texte(mots[0], points);
    const bool correct = t.transcrit(points);
    mots[1] = datafiles::texte_de_points(t.retour_chaine_resultat);
    if (c.index_colonne_checksum >= 0) {
      mots[c.index_colonne_checksum] = datafiles::texte_de_points(t.retour_chaine_checksum);
    }
    if (c.index_colonne_reel >= 0) {
      mots[c.index_colonne_reel] = datafiles::texte_de_points(t.retour_chaine_reelle);
    }
    if (c.index_colonne_legende >= 0) {
      mots[c.index_colonne_legende] = datafiles::texte_de_points(t.retour_chaine_legende);
    }

    int statut = correcte;
    if (!correct) {
      statut = erreur_transcription;
      if (plan.arret_sur_erreur)
        demande_poursuite(jauge, question_erreur_transcription(numero, mots[1]));
    }
    // A refused value is written too, with its error text.
    if (ecriture.WriteArray(mots, plan.types) > 0 && statut == correcte) {
      statut = erreur_guillemets;
      if (plan.arret_sur_erreur) demande_poursuite(jauge, question_erreur_guillemets(numero));
    }
    valeurs.valeur_variable_a_coder += valeurs.increment;
    jauge.execute_ou_non_timer_graphique(0, false);
    switch (statut) {
      case correcte: ++issue.nb_correctes; break;
      case erreur_transcription: ++issue.nb_erreurs_transcription; break;
      default: ++issue.nb_erreurs_guillemets; break;
    }
    // The worker runs at a lowered priority, so the scheduler keeps the interface fluid; a
    // yield per record would cost a system call each, nearly half the job's time.
    if (numero % intervalle_cession == 0) std::this_thread::yield();
  }

  if (ecriture.erreur) {
    ecriture.abandonne();
  } else {
    ecriture.Close();
  }
  issue.nb_generees = jauge.valeur.load();
  issue.arrete = jauge.arret_premature_demande.load();
  issue.compteur_suivant = valeurs.valeur_variable_a_coder;

  if (ecriture.erreur) {
    // The message alone: no earlier question stands in front of it.
    issue.erreur_ecriture = true;
    jauge.affiche_ok_visu(message_erreur_ecriture(), plan.fichier);
    return;
  }
  const QString rapport = bibliotheque::compose_rapport_operation(
      titre_creation(), QString(), jauge.chrono, {QStringLiteral("créée")}, issue.nb_generees,
      issue.nb_correctes, issue.arrete, 0, 0, issue.nb_erreurs_transcription,
      issue.nb_erreurs_guillemets);
  if (!plan.memoriser_derniere_valeur) {
    jauge.affiche_ok_visu(rapport, plan.fichier);
    return;
  }
  const QString compteur =
      texte_compteur(valeurs.valeur_variable_a_coder, valeurs.nb_chiffres_mini);
  const variante_memorisation v =
      variante_question_memorisation(issue.arrete, issue.nb_generees, issue.nb_correctes);
  if (v == variante_memorisation::sans_question) {
    issue.valeur_variable_finale = compteur;
    jauge.affiche_ok_visu(rapport, plan.fichier);
    return;
  }
  jauge.affiche_ok_annuler(question_memorisation(rapport, compteur, v));
  if (jauge.reponse() == QLatin1String("OK")) issue.valeur_variable_finale = compteur;
}

}  // namespace pages::creer_fichier
