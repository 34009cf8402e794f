#include "server/traitement.h"

#include <algorithm>

#include "platform/fichiers.h"
#include "platform/poubelle.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/fichier_recu.h"
#include "server/fichiers_essais.h"
#include "server/journal_erreurs.h"
#include "server/messages_instances.h"
#include "server/requete.h"
#include "server/resultats.h"
#include "server/services.h"
#include "server/textes_serveur.h"
#include "settings/alerte.h"

namespace serveur {

namespace {

const QString& fl = fin_de_ligne_systeme;

// The private name of an instruction file that is being answered, in its own folder.
const QString prefixe_en_cours = QStringLiteral(".Quorvine_en_cours_");

bool existe(const QString& chemin) { return platform::existe_sans_suivre(chemin); }

QString non_traite(const requete& demande, const QString& raison) {
  return demande.prefixe() + raison + fl + QStringLiteral("Il n'a pas pu être traité\u00A0!");
}

QString non_interprete(const requete& demande) {
  return QStringLiteral("Le fichier «\u00A0") + demande.nom_affiche +
         QStringLiteral(
             "\u00A0» n'a pas pu être interprété\u00A0!\nCe n'est\u00A0:\n- ni un fichier d'état\u00A0;\n"
             "- ni un fichier d'instructions\u00A0;\n- ni un fichier de script\u00A0!");
}

// A file that is not a valid instruction file.
QString refuse(const requete& demande, nature_fichier_recu nature) {
  const QString raison = raison_refus(nature);
  if (demande.origine == origine_scrutation) return serveur_deplace_vers_erreurs(demande, raison);
  if (nature == nature_fichier_recu::non_reconnu && demande.origine != origine_ligne_de_commande)
    return non_interprete(demande);
  return non_traite(demande, raison);
}

enum class retrait { detruit, poubelle, reste };

retrait retire(const QString& fichier) {
  if (fi_detruit_essais(fichier, 100)) return retrait::detruit;
  if (fi_deplace_essais(fichier, platform::dossier_poubelle(), 100)) return retrait::poubelle;
  return retrait::reste;
}

// A message or a state file that has been dealt with.
QString fin_non_instruction(const requete& demande, bool quitter) {
  if (demande.origine == origine_scrutation) retire(demande.chemin);
  if (quitter && demande.origine != origine_essai)
    port_application_serveur().get().quitter_par_timer();
  return demande.origine == origine_essai ? QStringLiteral("0") : QString();
}

// A quit message written before this instance took the single-instance lock was meant for an
// earlier instance (one that was stopped otherwise, its sender having given up): it is dropped.
// File times may be rounded (to 2 s on some file systems) or set by another machine's clock (a
// network folder), so a message counts as older only when it is clearly so.
bool quit_perime(std::int64_t modifie_ns) {
  constexpr std::int64_t marge_ns = 2'000'000'000;
  const std::int64_t debut = etat().serveur_debut_instance_ns.load();
  return debut != 0 && modifie_ns < debut - marge_ns;
}

QString traite_message(const requete& demande, const lecture_fichier_recu& l) {
  // The folder may be shared with other users: only the user's own messages are acted on.
  if (demande.origine == origine_scrutation && !l.a_soi)
    return refuse(demande, nature_fichier_recu::non_reconnu);
  const fichier_recu& r = l.contenu;
  switch (r.code) {
    case code_message::mont: {
      const bibliotheque::stade_de_lancement stade =
          port_application_serveur().get().stade_lancement();
      if (stade == bibliotheque::stade_de_lancement::interface_complete ||
          stade == bibliotheque::stade_de_lancement::serveur_lance)
        serveur_bascule_interface_par_timer();
      break;
    }
    case code_message::erre: serveur_affiche_erreur(r.charge); break;
    case code_message::etat:
      etat().serveur_fi_etat_a_restaurer.ecrit(r.charge);
      serveur_restaure_etat_par_timer();
      break;
    case code_message::quit: break;
  }
  return fin_non_instruction(demande, r.code == code_message::quit && !quit_perime(l.modifie_ns));
}

QString traite_etat(const requete& demande) {
  switch (demande.origine) {
    case origine_lancement:
      port_application_serveur().get().definit_fi_lecture_lancement(demande.chemin);
      return {};
    case origine_restauration: serveur_restaure_etat(demande.chemin); return {};
    case origine_essai:
      debug(QStringLiteral("Erreur en serveur_traite_fi_tous"), false);
      return fin_non_instruction(demande, false);
    default:  // a state file is never applied from the command line or the polled folder
      return refuse(demande, nature_fichier_recu::non_reconnu);
  }
}

enum class issue_requete {
  succes,
  dossier_inutilisable,
  nom_occupe,
  echec_ecriture,
  poubelle,
  non_retire
};

QString message_issue(issue_requete issue, const QString& prefixe, const QString& nom_final) {
  switch (issue) {
    case issue_requete::succes: return {};
    case issue_requete::dossier_inutilisable:
      return prefixe + QStringLiteral("n'a pas pu être traité\u00A0!");
    case issue_requete::nom_occupe:
      return prefixe +
             QStringLiteral(
                 "n'a pas pu être traité\u00A0parce que\nun fichier de résultats nommé «\u00A0") +
             nom_final + QStringLiteral("\u00A0» préexiste dans le dossier des résultats\u00A0!");
    case issue_requete::echec_ecriture:
      return prefixe +
             QStringLiteral(
                 "n'a pas pu être traité en raison d'une impossibilité d'écriture dans le dossier des résultats.");
    case issue_requete::poubelle:
      return prefixe +
             QStringLiteral(
                 "a été traité mais le fichier d'instructions correspondant n'a pas pu être détruit et a été mis "
                 "à la poubelle.");
    case issue_requete::non_retire:
      return prefixe +
             QStringLiteral(
                 "a été traité mais le fichier d'instructions correspondant n'a pas pu être détruit.");
  }
  return {};
}

issue_traitement execute(const requete& demande, const fichier_recu& r) {
  const bool scrute = demande.origine == origine_scrutation;
  const encodages::description_encodage& encodage = encodages::decrit(r.encodage);
  const QString nom_final = nom_fichier_resultat(demande.numero_process);
  issue_traitement resultat;
  issue_requete issue = issue_requete::succes;
  QString pre;

  const QString resultats = serveur_fi_dossier_resultats(mode_dossier::traite);
  // What is wrong with the results folder, kept for the log entry: the move to "Errors" below
  // looks up the errors folder, whose findings replace these.
  const QString probleme_resultats = etat().serveur_erreur_sous_dossier.lit();
  if (resultats.isEmpty() || !probleme_resultats.isEmpty()) {
    issue = issue_requete::dossier_inutilisable;
  } else if (!fi_detruit_essais(resultats + QLatin1Char('/') + nom_final, 250)) {
    issue = issue_requete::nom_occupe;
  } else {
    pre = resultats + QLatin1Char('/') + nom_fichier_pre(demande.numero_process);
    const ecriture_resultats e =
        serveur_ecrit_resultats(pre, r.parametres, r.lecture_valeurs, encodage, r.fin_de_ligne,
                                scrute ? &etat().serveur_arret_demande : nullptr, 100);
    switch (e.issue) {
      case ecriture_resultats::issue::ecrite: resultat.lignes_en_erreur = e.lignes_en_erreur; break;
      case ecriture_resultats::issue::abandonnee:
        return {};  // the program is quitting: the file stays for the next start
      case ecriture_resultats::issue::ligne_trop_longue:
        return {refuse(demande, nature_fichier_recu::ligne_trop_longue), false};
      case ecriture_resultats::issue::echec: issue = issue_requete::echec_ecriture; break;
    }
  }

  if (!scrute) {
    if (issue == issue_requete::succes && !fi_renomme_essais(pre, nom_final, 100))
      issue = issue_requete::echec_ecriture;
    resultat.message = message_issue(issue, demande.prefixe(), nom_final);
    if (issue == issue_requete::succes && demande.origine == origine_essai)
      resultat.message = QString::number(demande.numero_process);
    return resultat;
  }

  // The instruction file leaves the client's sight before the result appears, and stays on disk
  // until the result is published.
  QString en_cours;
  if (issue == issue_requete::succes) {
    const QString cible = demande.dossier + QLatin1Char('/') + prefixe_en_cours +
                          QString::number(demande.numero_process) + QLatin1Char('_') + demande.nom;
    if (platform::renomme(demande.chemin, cible)) {
      en_cours = cible;
    } else {
      switch (retire(demande.chemin)) {
        case retrait::detruit: break;
        case retrait::poubelle: issue = issue_requete::poubelle; break;
        case retrait::reste: issue = issue_requete::non_retire; break;  // nothing is published
      }
    }
    if (issue == issue_requete::succes || issue == issue_requete::poubelle) {
      if (!fi_renomme_essais(pre, nom_final, 100)) {
        issue = issue_requete::echec_ecriture;
      } else if (!en_cours.isEmpty()) {
        switch (retire(en_cours)) {
          case retrait::detruit: break;
          case retrait::poubelle: issue = issue_requete::poubelle; break;
          case retrait::reste: issue = issue_requete::non_retire; break;
        }
        en_cours.clear();
      }
    }
  }

  resultat.message = message_issue(issue, demande.prefixe(), nom_final);
  if (issue == issue_requete::succes || issue == issue_requete::poubelle) return resultat;
  etat().serveur_bloque = true;
  if (issue != issue_requete::non_retire) {
    // A request that could not be answered is kept in "Errors", not dropped.
    const QString source = en_cours.isEmpty() ? demande.chemin : en_cours;
    resultat.message +=
        fl + (serveur_range_dans_erreurs(source, demande.nom) ? phrase_range_dans_erreurs
                                                              : phrase_non_range_dans_erreurs);
    if (!probleme_resultats.isEmpty()) {
      const QString probleme_erreurs = etat().serveur_erreur_sous_dossier.lit();
      etat().serveur_erreur_sous_dossier.ecrit(probleme_erreurs.isEmpty()
                                                   ? probleme_resultats
                                                   : probleme_resultats + fl + probleme_erreurs);
    }
  }
  resultat.message += fl + phrase_blocage;
  return resultat;
}

}  // namespace

issue_traitement serveur_traite_fi(const QString& fichier, int origine) {
  requete demande(fichier, origine);
  const bool scrute = origine == origine_scrutation;
  const lecture_fichier_recu l = lit_fichier_recu(fichier, scrute);
  const QString illisible = QStringLiteral("n'a pas pu être ouvert en lecture.");
  if (!l.ouvert || (!l.complet && !scrute)) {
    // A file that the user may not read will never be readable: it leaves the folder. Any other
    // file that cannot be opened (vanished, still being written) is met again later.
    if (scrute)
      return {l.interdit ? serveur_deplace_vers_erreurs(demande, illisible) : QString(), false};
    return {non_traite(demande, illisible), false};
  }
  // Too large to be read: refused before it is (a file still growing past the limit too).
  if (l.trop_grand) return {refuse(demande, nature_fichier_recu::trop_grand), false};
  if (!l.complet) return {};  // it grew while it was read: met again at the next pass
  const fichier_recu& r = l.contenu;
  switch (r.nature) {
    case nature_fichier_recu::vide:
    case nature_fichier_recu::zeros:
      if (scrute) return {};
      return {refuse(demande, nature_fichier_recu::non_reconnu), false};
    case nature_fichier_recu::message: return {traite_message(demande, l), false};
    case nature_fichier_recu::etat: return {traite_etat(demande), false};
    case nature_fichier_recu::instructions:
      demande.numero_process = r.numero_process;
      return execute(demande, r);
    default: return {refuse(demande, r.nature), false};
  }
}

QString serveur_traite_fi_tous(const QString& fichier, int origine) {
  return serveur_traite_fi(fichier, origine).message;
}

void serveur_restaure_fichier_depose(const QString& fichier) {
  const QString refus = serveur_traite_fi(fichier, origine_restauration).message;
  if (!refus.isEmpty()) bibliotheque::port_alerte().get().message(refus, QString(), 0);
}

bool serveur_traite_demande_arret(const QString& fichier) {
  const lecture_fichier_recu l = lit_fichier_recu(fichier, true);
  if (!l.ouvert || !l.complet || !l.a_soi || l.contenu.nature != nature_fichier_recu::message ||
      l.contenu.code != code_message::quit)
    return false;
  traite_message(requete(fichier, origine_scrutation), l);
  return true;
}

void serveur_reprend_travaux_interrompus(const QString& instructions) {
  // Every entry but a folder (links followed) whose name begins with the prefix, any case, in the
  // order of their names, any case: the folder's bytes and the names' are kept.
  QStringList restes;
  for (const QByteArray& octets : platform::noms_du_dossier(instructions)) {
    const QString reste = platform::chemin_depuis_octets(octets);
    if (!reste.startsWith(prefixe_en_cours, Qt::CaseInsensitive) ||
        platform::est_dossier(instructions + QLatin1Char('/') + reste))
      continue;
    restes << reste;
  }
  if (restes.isEmpty()) return;
  std::stable_sort(restes.begin(), restes.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  const QString resultats = serveur_fi_dossier_resultats(mode_dossier::traite);
  for (const QString& reste : restes) {
    const QString chemin = instructions + QLatin1Char('/') + reste;
    const qsizetype separateur = reste.indexOf(QLatin1Char('_'), prefixe_en_cours.size());
    bool ok = false;
    const qint64 numero =
        reste.mid(prefixe_en_cours.size(), separateur - prefixe_en_cours.size()).toLongLong(&ok);
    const QString nom = reste.mid(separateur + 1);
    if (separateur < 0 || !ok || nom.isEmpty()) continue;
    // Its result was not published while "Pre_N.txt" is still there.
    if (!resultats.isEmpty() && existe(resultats + QLatin1Char('/') + nom_fichier_pre(numero)) &&
        platform::renomme_sans_remplacer(chemin, instructions + QLatin1Char('/') + nom)) {
      continue;
    }
    fi_detruit_essais(chemin, 100);
  }
}

}  // namespace serveur
