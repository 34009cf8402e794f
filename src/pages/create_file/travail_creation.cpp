/*
 * Writes the file of numbered values and reports how it went, working on its own copy of the
 * series so that the plan stays as given. For each record it pads the counter, joins it to the
 * fixed parts, has the result transcribed, writes the columns and adds the record to one of three
 * tallies. The gauge is shared state: its value counts records and drives the loop, and its stop
 * flag ends the loop before the next record. The closing message may ask whether to keep the next
 * counter.
 */
#include "pages/create_file/travail_creation.h"

#include <array>
#include <charconv>
#include <string>

#include "datafiles/ArrayOutputStream.h"
#include "datafiles/codage_texte.h"
#include "datafiles/enregistrement.h"
#include "datafiles/jauge_thread.h"
#include "settings/rapport_operation.h"
#include "transcription/classe_objet_transcripteur.h"

namespace pages::creer_fichier {

namespace {

enum statut_ligne : int { correcte = 0, erreur_transcription = 1, erreur_guillemets = 2 };

// Asks whether to go on after a faulty record; stops the job unless the answer is "Poursuivre".
void demande_poursuite(datafiles::jauge_thread& jauge, const QString& question) {
  // The answer is read after the question has been shown. Setting the flag does not interrupt the
  // current record, which is still written and counted; the loop sees the flag on its next test.
  jauge.affiche_annuler_poursuivre(question);
  if (jauge.reponse() != QLatin1String("Poursuivre")) jauge.arret_premature_demande.store(true);
}

}  // namespace

void creer_thread(const plan_creation& plan, transcription::classe_objet_transcripteur& t,
                  datafiles::jauge_thread& jauge, issue_creation& issue) {
  // Clears the results of an earlier run, so an early return leaves no stale final value behind.
  issue = issue_creation{};
  serie valeurs = plan.valeurs;
  valeurs.valeur_variable_a_coder = valeurs.valeur_variable_initiale;
  jauge.valeur.store(0);
  jauge.maximum.store(valeurs.nb_lignes_a_creer);

  datafiles::ArrayOutputStream ecriture(plan.fichier, plan.codage, plan.delimiteur, plan.fin_ligne,
                                        plan.guillemets);
  const pages_fichiers::colonnes_ajoutees& c = plan.colonnes;
  // Reused from record to record: the record, the value and the transcriber's converted texts.
  // The value is its fixed parts, converted once, around the counter's digits: the texts that
  // the record takes (as the QString forms of the writer convert) and those the transcriber
  // takes (as a value is converted for it); they differ only for a text holding a lone
  // surrogate.
  datafiles::enregistrement mots;
  std::u32string valeur, gauche_valeur, droite_valeur, gauche_champ, droite_champ;
  datafiles::points_de_texte(valeurs.chaine_gauche_initiale, gauche_valeur);
  datafiles::points_de_texte(valeurs.chaine_droite_initiale, droite_valeur);
  {
    datafiles::enregistrement e;
    e.depuis_texte({valeurs.chaine_gauche_initiale, valeurs.chaine_droite_initiale});
    gauche_champ.assign(e[0]);
    droite_champ.assign(e[1]);
  }
  // One buffer per converted column, so that converting one text does not overwrite another of the
  // same record.
  std::array<std::u32string, 4> tampons;
  datafiles::cession_reguliere cession;
  const std::int64_t nb_colonnes = c.nb_colonnes();

  while (!jauge.arret_premature_demande.load() && jauge.valeur.load() < jauge.maximum.load() &&
         !ecriture.erreur) {
    char chiffres[24];
    const auto fin =
        std::to_chars(chiffres, chiffres + sizeof chiffres, valeurs.valeur_variable_a_coder).ptr;
    const std::size_t nb_chiffres = static_cast<std::size_t>(fin - chiffres);
    // Pads to the minimum width: with nb_chiffres_mini 4, counter 7 has one digit and gets three
    // zeros, 0007, while 12345 gets none. The comparison comes first because the unsigned
    // subtraction would wrap for a longer number.
    const std::size_t zeros = valeurs.nb_chiffres_mini > static_cast<std::int64_t>(nb_chiffres)
                                  ? static_cast<std::size_t>(valeurs.nb_chiffres_mini) - nb_chiffres
                                  : 0;
    const auto compose = [&](const std::u32string& gauche, const std::u32string& droite) {
      valeur.assign(gauche);
      valeur.append(zeros, U'0');
      valeur.append(chiffres, fin);
      valeur.append(droite);
    };
    // fetch_add returns the previous count, so records are numbered from 1 in the questions.
    const std::int64_t numero = jauge.valeur.fetch_add(1) + 1;
    compose(gauche_valeur, droite_valeur);
    const bool correct = t.transcrit(valeur);
    // The same string is recomposed in place, so this must follow the transcription, which needs
    // the other form.
    if (gauche_champ != gauche_valeur || droite_champ != droite_valeur) {
      compose(gauche_champ, droite_champ);
    }
    mots.clear();
    for (std::int64_t j = 0; j < nb_colonnes; ++j) {
      if (j == 0) {
        mots.ajoute(valeur);
      } else if (j == 1) {
        mots.ajoute(datafiles::points_comme_texte(t.retour_chaine_resultat, tampons[0]));
      } else if (j == c.index_colonne_checksum) {
        mots.ajoute(datafiles::points_comme_texte(t.retour_chaine_checksum, tampons[1]));
      } else if (j == c.index_colonne_reel) {
        mots.ajoute(datafiles::points_comme_texte(t.retour_chaine_reelle, tampons[2]));
      } else if (j == c.index_colonne_legende) {
        mots.ajoute(datafiles::points_comme_texte(t.retour_chaine_legende, tampons[3]));
      } else {
        // An empty field keeps the later columns at their places.
        mots.ajoute({});
      }
    }

    int statut = correcte;
    if (!correct) {
      statut = erreur_transcription;
      if (plan.arret_sur_erreur)
        demande_poursuite(jauge, question_erreur_transcription(
                                     numero, datafiles::texte_de_points(t.retour_chaine_resultat)));
    }
    // A refused value is written too, with its error text.
    if (ecriture.WriteArray(mots, plan.types) > 0 && statut == correcte) {
      statut = erreur_guillemets;
      if (plan.arret_sur_erreur) demande_poursuite(jauge, question_erreur_guillemets(numero));
    }
    // Advances after faulty records as well, so the loop leaves the value that follows the last
    // record: starting at 10 with step 5, three lines hold 10, 15 and 20, and 25 remains.
    valeurs.valeur_variable_a_coder += valeurs.increment;
    jauge.execute_ou_non_timer_graphique(0, false);
    switch (statut) {
      case correcte: ++issue.nb_correctes; break;
      case erreur_transcription: ++issue.nb_erreurs_transcription; break;
      default: ++issue.nb_erreurs_guillemets; break;
    }
    cession.unite_faite();
  }

  if (ecriture.erreur) {
    ecriture.abandonne();
  } else {
    ecriture.Close();
  }
  issue.nb_generees = jauge.valeur.load();
  issue.arrete = jauge.arret_premature_demande.load();
  issue.compteur_suivant = valeurs.valeur_variable_a_coder;

  // Tested again after Close, so an error set while closing is reported as well.
  if (ecriture.erreur) {
    // The message alone: no earlier question stands in front of it.
    issue.erreur_ecriture = true;
    jauge.affiche_ok_visu(pages_fichiers::message_erreur_ecriture(), plan.fichier);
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
  // In this case the next counter is kept without asking, and the report only needs an OK.
  if (v == variante_memorisation::sans_question) {
    issue.valeur_variable_finale = compteur;
    jauge.affiche_ok_visu(rapport, plan.fichier);
    return;
  }
  jauge.affiche_ok_annuler(question_memorisation(rapport, compteur, v));
  // Any other answer leaves valeur_variable_finale as the initial reset made it, while
  // compteur_suivant still holds the number reached.
  if (jauge.reponse() == QLatin1String("OK")) issue.valeur_variable_finale = compteur;
}

}  // namespace pages::creer_fichier
