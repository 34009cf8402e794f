#include "pages/file/travail_transcription.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "datafiles/ArrayInputStream.h"
#include "datafiles/ArrayOutputStream.h"
#include "datafiles/codage_texte.h"
#include "datafiles/jauge_thread.h"
#include "encodings/ascii.h"
#include "transcription/classe_objet_transcripteur.h"

namespace pages::trans_fichier {

namespace {

// Asks whether to go on; true unless the answer is "Poursuivre".
bool abandonne_apres(datafiles::jauge_thread& jauge, const QString& question) {
  jauge.affiche_annuler_poursuivre(question);
  return jauge.reponse() != QLatin1String("Poursuivre");
}

// The transcriber's results of its last transcription (`ok`, what it returned) that the plan's
// columns take, as views that stay valid until its next one (`tampons` keeps the rare texts that
// need a conversion).
resultat_valeur resultats(const transcription::classe_objet_transcripteur& t,
                          const plan_colonnes& p, bool ok, std::array<std::u32string, 4>& tampons) {
  resultat_valeur r;
  r.ok = ok;
  r.resultat = datafiles::points_comme_texte(t.retour_chaine_resultat, tampons[0]);
  if (r.ok) {
    const auto colonne = [&](std::int64_t index, const std::u32string& texte,
                             std::u32string& tampon) {
      return index < 0 ? std::u32string_view() : datafiles::points_comme_texte(texte, tampon);
    };
    r.checksum = colonne(p.index_colonne_checksum, t.retour_chaine_checksum, tampons[1]);
    r.reelle = colonne(p.index_colonne_reel, t.retour_chaine_reelle, tampons[2]);
    r.legende = colonne(p.index_colonne_legende, t.retour_chaine_legende, tampons[3]);
  }
  return r;
}

// The fewest bytes consumed that may give the reader's Percent() a value above `pourcentage`
// (a byte less than the exact share, for the rounding of Percent's division): before that the
// percentage cannot have changed.
std::uint64_t seuil_pourcentage_suivant(std::int64_t pourcentage, std::uint64_t total) {
  if (pourcentage >= 100) return std::numeric_limits<std::uint64_t>::max();
  const auto part =
      static_cast<std::uint64_t>(static_cast<unsigned __int128>(pourcentage + 1) * total / 100);
  return part > 0 ? part - 1 : 0;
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

  // Reused from record to record: the record, its kinds (the reader's own array, which it sizes
  // again at each read), the value and the transcriber's converted texts.
  datafiles::enregistrement mots;
  QList<datafiles::ArrayPartageStream::type_mot>& types = lecture.Types_mots;
  std::u32string valeur;
  std::array<std::u32string, 4> tampons;
  datafiles::cession_reguliere cession;
  std::uint64_t seuil_pourcentage = 0;  // the percentage is looked at again from there on
  const auto index_a_coder = static_cast<std::size_t>(p.index_colonne_a_coder);
  const auto index_colonne_codee = static_cast<std::size_t>(p.index_colonne_codee);
  const auto type_transcription =
      static_cast<datafiles::ArrayPartageStream::type_mot>(p.type_mots_symbologie);
  // A plan that adds the transcription alone as a column takes the plain records as the reader's
  // bytes, which the writer copies (the fields hold no output delimiter the reader did not mark).
  const bool ajout_sans_details = p.ajout_colonne && p.index_colonne_checksum < 0 &&
                                  p.index_colonne_reel < 0 && p.index_colonne_legende < 0;
  const bool octets = ajout_sans_details && lecture.delimiteur_sortie() == plan.delimiteur;
  const bool ajout_seul =
      ajout_sans_details && p.index_colonne_codee == p.index_colonne_a_coder + 1;
  // A plan without the check, information or legend columns reads the font string alone: the
  // transcriber need not build the readable texts (given back as they were at the end).
  struct textes_du_transcripteur {
    transcription::classe_objet_transcripteur& t;
    const bool avant = t.init_resultat_seul;
    ~textes_du_transcripteur() { t.init_resultat_seul = avant; }
  } textes{t};
  if (ajout_sans_details) t.init_resultat_seul = true;
  while (!jauge.arret_premature_demande.load() && n.nb_lignes < maximum && !lecture.eof &&
         !lecture.erreur && !ecriture_en_erreur() && !issue.abandon_operateur) {
    const std::int64_t invalides_avant = lecture.nb_sequences_invalides();
    const datafiles::ligne_octets* ligne = nullptr;
    if (octets) {
      ligne = lecture.ReadArray_Transcription_octets(mots);
    } else {
      lecture.ReadArray_Transcription(mots);
    }
    // The read after the last line end, an over-long record the user gave up, a read failure:
    // no line of the file.
    if (lecture.sans_enregistrement) break;
    ++n.nb_lignes;
    if (lecture.nb_sequences_invalides() != invalides_avant) ++n.nb_lignes_octets_invalides;
    issue_ligne issue_l = ligne_correcte;
    std::int64_t position_guillemets = 0;
    // A plain record: its value is transcribed from its bytes, which the writer copies with the
    // transcription when it can. Any other record, or one the writer leaves, goes on as code
    // points (its value transcribed once).
    std::optional<bool> transcrite;  // what the transcriber answered, once it has run
    bool ecrite = false;
    if (ligne != nullptr) {
      const datafiles::ligne_octets& l = *ligne;
      if (index_a_coder < l.nb && index_colonne_codee <= l.nb) {
        const std::string_view v = l[index_a_coder];
        // Widened in place: an assignment from a range of bytes would build a string first.
        valeur.resize(v.size());
        encodages::ascii_en_points(reinterpret_cast<const unsigned char*>(v.data()), v.size(),
                                   valeur.data());
        transcrite = t.transcrit(valeur);
        ecrite = *transcrite &&
                 ecriture->WriteArray_octets(l, index_colonne_codee, t.retour_chaine_resultat,
                                             type_transcription);
      }
      if (!ecrite) datafiles::ArrayInputStream::champs_de(l, mots);
    }
    if (!ecrite) {
      if (mots.empty() && index_a_coder == 0 && plan.init_erreur_si_vierge) mots.ajoute({});
      ajuste_types(mots.size(), types);
      // What construit_enregistrement does for a plan that adds the transcription alone after the
      // coded column, when that one ends the record.
      const bool transcription_en_fin = ajout_seul && mots.size() == index_colonne_codee;
      if (mots.size() <= index_a_coder) {
        if (mots.empty()) {
          ecriture->WriteFinLigne();
          issue_l = ligne_vierge;
        } else {
          position_guillemets = ecriture->WriteArray(mots, types);
          issue_l = ligne_colonnes_insuffisantes;
        }
      } else {
        if (!transcrite) {
          valeur.assign(mots[index_a_coder]);
          transcrite = t.transcrit(valeur);
        }
        const resultat_valeur r = resultats(t, p, *transcrite, tampons);
        if (transcription_en_fin) {
          // The usual plan: the transcription alone, after the record's last field.
          mots.ajoute(r.resultat);
          types.append(type_transcription);
        } else {
          construit_enregistrement(mots, types, p, r);
        }
        if (r.ok) {
          position_guillemets = ecriture->WriteArray(mots, types);
        } else {
          issue_l = ligne_erreur_transcription;
          if (plan.arret_sur_erreur &&
              abandonne_apres(
                  jauge, question_erreur_transcription(datafiles::texte_de_points(r.resultat),
                                                       p.index_colonne_a_coder + 1, n.nb_lignes))) {
            // The faulty record is written all the same.
            ecriture->WriteArray(mots, types);
            issue.abandon_operateur = true;
          } else {
            position_guillemets = ecriture->WriteArray(mots, types);
          }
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
    // By position, the percentage and its refresh are the same as at the previous record until
    // the bytes consumed reach the threshold.
    if (!par_position) {
      jauge.valeur.store(n.nb_lignes);
      jauge.execute_ou_non_timer_graphique(0, false);
    } else if (lecture.eof || lecture.octets_consommes() >= seuil_pourcentage) {
      const std::int64_t pc = lecture.Percent();
      if (jauge.pourcentage.load() != pc) jauge.pourcentage.store(pc);
      seuil_pourcentage = seuil_pourcentage_suivant(pc, lecture.nb_octets_total());
      jauge.execute_ou_non_timer_graphique(0, false);
    }
    n.compte(issue_l);
    cession.unite_faite();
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
