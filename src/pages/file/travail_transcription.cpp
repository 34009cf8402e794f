#include "pages/file/travail_transcription.h"
#include "platform/fichiers.h"

#include <QStringList>

#include <memory>
#include <thread>

#include "datafiles/ArrayInputStream.h"
#include "datafiles/ArrayOutputStream.h"
#include "datafiles/codage_texte.h"
#include "datafiles/jauge_thread.h"
#include "transcription/classe_objet_transcripteur.h"

namespace pages::trans_fichier {

namespace {

// Records between two yields of the worker to the other threads.
constexpr std::int64_t intervalle_cession = 1024;

// Asks whether to go on; true unless the answer is "Poursuivre".
bool abandonne_apres(datafiles::jauge_thread& jauge, const QString& question) {
  jauge.affiche_annuler_poursuivre(question);
  return jauge.reponse() != QLatin1String("Poursuivre");
}

resultat_valeur transcrit_valeur(transcription::classe_objet_transcripteur& t,
                                 const QString& valeur, std::u32string& points) {
  datafiles::points_de_texte(valeur, points);
  resultat_valeur r;
  r.ok = t.transcrit(points);
  r.resultat = datafiles::texte_de_points(t.retour_chaine_resultat);
  if (r.ok) {
    r.checksum = datafiles::texte_de_points(t.retour_chaine_checksum);
    r.reelle = datafiles::texte_de_points(t.retour_chaine_reelle);
    r.legende = datafiles::texte_de_points(t.retour_chaine_legende);
  }
  return r;
}

}  // namespace

void transcription_thread(const plan_transcription& plan, datafiles::ArrayInputStream& lecture,
                          transcription::classe_objet_transcripteur& t,
                          datafiles::jauge_thread& jauge, bool quantite_restreinte,
                          issue_transcription& issue) {
  issue = issue_transcription{};
  issue.quantite_restreinte = quantite_restreinte;
  compteurs& n = issue.nombres;
  const plan_colonnes& p = plan.colonnes;
  const std::int64_t maximum = jauge.maximum.load();
  const bool par_position = maximum == datafiles::jauge_thread::sans_decompte;
  jauge.valeur.store(0);

  std::unique_ptr<datafiles::ArrayOutputStream> ecriture;
  bool refus_meme_fichier = false;
  if (!lecture.erreur) {
    if (platform::meme_fichier(plan.fichier_donnees, plan.fichier)) {
      refus_meme_fichier = true;
    } else {
      ecriture = std::make_unique<datafiles::ArrayOutputStream>(
          plan.fichier, plan.codage, plan.delimiteur, plan.fin_ligne, plan.guillemets);
    }
  }
  const auto ecriture_en_erreur = [&] {
    return refus_meme_fichier || !ecriture || ecriture->erreur;
  };

  std::u32string points;
  while (!jauge.arret_premature_demande.load() && n.nb_lignes < maximum && !lecture.eof &&
         !lecture.erreur && !ecriture_en_erreur() && !issue.abandon_operateur) {
    const std::int64_t invalides_avant = lecture.nb_sequences_invalides();
    QStringList mots = lecture.ReadArray_Transcription();
    // The read after the last line end, an over-long record the user gave up, a read failure:
    // no line of the file.
    if (lecture.sans_enregistrement) break;
    QList<datafiles::ArrayPartageStream::type_mot> types = lecture.Types_mots;
    ++n.nb_lignes;
    if (lecture.nb_sequences_invalides() != invalides_avant) ++n.nb_lignes_octets_invalides;
    issue_ligne issue_l = ligne_correcte;
    std::int64_t position_guillemets = 0;
    if (mots.isEmpty() && p.index_colonne_a_coder == 0 && plan.init_erreur_si_vierge) {
      mots.append(QString());
    }
    ajuste_types(mots, types);
    if (mots.size() - 1 < p.index_colonne_a_coder) {
      if (mots.isEmpty()) {
        ecriture->WriteFinLigne();
        issue_l = ligne_vierge;
      } else {
        position_guillemets = ecriture->WriteArray(mots, types);
        issue_l = ligne_colonnes_insuffisantes;
      }
    } else {
      const resultat_valeur r = transcrit_valeur(t, mots[p.index_colonne_a_coder], points);
      construit_enregistrement(mots, types, p, r);
      if (r.ok) {
        position_guillemets = ecriture->WriteArray(mots, types);
      } else {
        issue_l = ligne_erreur_transcription;
        if (plan.arret_sur_erreur &&
            abandonne_apres(jauge, question_erreur_transcription(
                                       r.resultat, p.index_colonne_a_coder + 1, n.nb_lignes))) {
          // The faulty record is written all the same.
          ecriture->WriteArray(mots, types);
          issue.abandon_operateur = true;
        } else {
          position_guillemets = ecriture->WriteArray(mots, types);
        }
      }
    }
    if (position_guillemets > 0) {
      if (plan.arret_sur_erreur &&
          abandonne_apres(jauge, question_erreur_guillemets(position_guillemets, n.nb_lignes))) {
        issue.abandon_operateur = true;
      }
      issue_l = ligne_erreur_guillemets;
    }
    if (par_position) {
      const std::int64_t pc = lecture.Percent();
      if (jauge.pourcentage.load() != pc) jauge.pourcentage.store(pc);
    } else {
      jauge.valeur.store(n.nb_lignes);
    }
    jauge.execute_ou_non_timer_graphique(0, false);
    n.compte(issue_l);
    if (n.nb_lignes % intervalle_cession == 0) std::this_thread::yield();
  }

  if (ecriture) {
    if (ecriture->erreur) {
      ecriture->abandonne();
    } else {
      ecriture->Close();
    }
  }
  if (!lecture.erreur) lecture.Close();

  if (lecture.erreur) {
    issue.erreur = message_erreur_lecture();
  } else if (refus_meme_fichier) {
    issue.erreur = message_resultat_est_donnees();
  } else if (ecriture_en_erreur()) {
    issue.erreur = message_erreur_ecriture();
  } else if (jauge.arret_premature_demande.load() || issue.abandon_operateur ||
             lecture.lecture_annulee) {
    // Stopped by the user: the report says only part of the file was processed.
    issue.quantite_restreinte = true;
  }
  issue.rapport =
      rapport_fin(issue.erreur, jauge.chrono, n, issue.quantite_restreinte, lecture.Encoding());
  jauge.affiche_ok_visu(issue.rapport, plan.fichier);
}

}  // namespace pages::trans_fichier
