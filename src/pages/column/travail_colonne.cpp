/*
 * Runs one clipboard-column job, import then transcription then export, over an etat_colonne
 * shared with the interface thread. execute_action chooses the steps from the operation name and
 * starts each one with its stage and phase text. A step that completes sets its closing stage
 * before the gauge's final tick, and the next step takes its row range from the counts published
 * at that point. Two signals cut the chain short: the gauge's stop flag, raised by a stop request
 * or a failed import, and an emptied operation name, which also suppresses the final report.
 */
#include "pages/column/travail_colonne.h"

#include <algorithm>
#include <memory>

#include "datafiles/jauge_thread.h"
#include "output/sortie_html.h"
#include "output/sortie_rtf.h"
#include "transcription/classe_objet_transcripteur.h"

namespace pages::colonne {

// --- the shared state ------------------------------------------------------------------------

entier etat_colonne::nb_a_coder() const {
  std::lock_guard<std::mutex> v(verrou_);
  return a_coder_.size();
}

// QStringList::value gives an empty string for an index out of range, so such a row reads as blank
// instead of failing.
QString etat_colonne::a_coder(entier i) const {
  std::lock_guard<std::mutex> v(verrou_);
  return a_coder_.value(i);
}

QStringList etat_colonne::a_coder_depuis(entier debut) const {
  std::lock_guard<std::mutex> v(verrou_);
  return debut >= a_coder_.size() ? QStringList() : a_coder_.mid(debut);
}

void etat_colonne::definit_a_coder(entier i, const QString& valeur) {
  std::lock_guard<std::mutex> v(verrou_);
  if (i >= 0 && i < a_coder_.size()) a_coder_[i] = valeur;
}

void etat_colonne::ajoute_a_coder(const QString& valeur) {
  std::lock_guard<std::mutex> v(verrou_);
  a_coder_.append(valeur);
}

entier etat_colonne::nb_transcrites() const {
  std::lock_guard<std::mutex> v(verrou_);
  return a_imprimer_.size();
}

void etat_colonne::transcrites_depuis(entier debut, QStringList& a_imprimer,
                                      QStringList& mentions) const {
  std::lock_guard<std::mutex> v(verrou_);
  // With nothing from `debut` on, both output lists keep whatever the caller put in them, so pass
  // them in empty.
  if (debut >= a_imprimer_.size()) return;
  a_imprimer = a_imprimer_.mid(debut);
  mentions = mentions_.mid(debut);
}

void etat_colonne::ajoute_transcrite(const QString& a_imprimer, const QString& mention,
                                     bool erreur) {
  std::lock_guard<std::mutex> v(verrou_);
  // The index is taken before the append, when the size still equals the new row's position: with
  // 3 rows stored, a failing fourth one records 3. Rows only join at the end, so the list stays in
  // ascending order, as applique_transition expects.
  if (erreur) indices_erreurs_.push_back(a_imprimer_.size());
  a_imprimer_.append(a_imprimer);
  mentions_.append(mention);
}

std::vector<entier> etat_colonne::indices_erreurs() const {
  std::lock_guard<std::mutex> v(verrou_);
  return indices_erreurs_;
}

entier etat_colonne::nb_erreurs() const {
  std::lock_guard<std::mutex> v(verrou_);
  return static_cast<entier>(indices_erreurs_.size());
}

bool etat_colonne::remplace_transcrite(entier i, const QString& a_imprimer,
                                       const QString& mention) {
  std::lock_guard<std::mutex> v(verrou_);
  if (i < 0 || i >= a_imprimer_.size() || i >= mentions_.size()) return false;
  // The old state has to be worked out before the two entries are overwritten, since it is derived
  // from them.
  const etat_ligne ancien = etat_de(a_imprimer_[i], mentions_[i]);
  a_imprimer_[i] = a_imprimer;
  mentions_[i] = mention;
  // The blank count is loaded, adjusted and stored back in separate operations. The mutex does not
  // cover the increments made by transcrire_thread, so one falling in between would be lost; hence
  // no job may be running.
  entier vierges = nb_transcrites_vierges.load();
  const bool maj =
      applique_transition(ancien, etat_de(a_imprimer, mention), i, indices_erreurs_, vierges);
  nb_transcrites_vierges.store(vierges);
  return maj;
}

// Empties the arrays only: the stage, the counters, the operation name and the export document
// keep their values.
void etat_colonne::vide_tout() {
  std::lock_guard<std::mutex> v(verrou_);
  a_coder_.clear();
  a_imprimer_.clear();
  mentions_.clear();
  indices_erreurs_.clear();
}

void etat_colonne::vide_transcription() {
  std::lock_guard<std::mutex> v(verrou_);
  a_imprimer_.clear();
  mentions_.clear();
  indices_erreurs_.clear();
}

QString etat_colonne::action() const {
  std::lock_guard<std::mutex> v(verrou_);
  return action_;
}

void etat_colonne::definit_action(const QString& action) {
  std::lock_guard<std::mutex> v(verrou_);
  action_ = action;
}

QString etat_colonne::document_export() const {
  std::lock_guard<std::mutex> v(verrou_);
  return document_export_;
}

void etat_colonne::definit_document_export(const QString& document) {
  std::lock_guard<std::mutex> v(verrou_);
  document_export_ = document;
}

platform::port<suivi_lignes>& port_suivi_lignes() {
  static platform::port<suivi_lignes> port;
  return port;
}

namespace {
void ligne_faite(const etat_colonne& e, entier faites) {
  port_suivi_lignes().get().apres_chaque_ligne(e.stade.load(), faites);
}
}  // namespace

compteurs_rapport compteurs_de(const etat_colonne& e) {
  compteurs_rapport c;
  c.action = e.action();
  c.importees = e.nb_importees_affichees.load();
  c.transcrites = e.nb_transcrites_affichees.load();
  c.exportees = e.nb_exportees.load();
  c.importees_vierges = e.nb_importees_vierges.load();
  c.transcrites_vierges = e.nb_transcrites_vierges.load();
  c.exportees_vierges = e.nb_exportees_vierges.load();
  c.transcrites_erreur = e.nb_erreurs();
  c.exportees_erreur = e.nb_exportees_erreur.load();
  c.import_restreint = e.import_restreint.load();
  return c;
}

// --- the steps -------------------------------------------------------------------------------

void importer_thread(etat_colonne& e, datafiles::jauge_thread& j, const preparation& p) {
  j.maximum.store(datafiles::jauge_thread::sans_decompte);
  const QString entete = rapport_initie(e.action());
  // Null stands for a clipboard without usable text; an empty but non-null text goes on to
  // importe_colonne.
  if (p.texte_importe.isNull()) {
    j.pourcentage.store(100);
    j.affiche_ok(entete + QStringLiteral("Le presse-papier ne contient pas de colonne\u00A0!"));
    // Raising the stop flag is how a failed import tells execute_action to skip the later steps.
    j.arret_premature_demande.store(true);
    return;
  }
  rappels_import r;
  r.arret = [&j] { return j.arret_premature_demande.load(); };
  r.progression = [&j](entier pourcentage) {
    j.pourcentage.store(pourcentage);
    j.execute_ou_non_timer_graphique(0, false);
  };
  r.fin_examen = [&j] { j.lance_timer_final(); };
  r.phase_lecture = [&e, &j] {
    e.num_mention_souhaitee.store(2);
    j.pourcentage.store(0);
  };
  r.stocke = [&e](const QString& valeur) {
    if (valeur.isEmpty()) e.nb_importees_vierges.fetch_add(1);
    e.ajoute_a_coder(valeur);
    // The count is read after the append, so the first value reports 1.
    ligne_faite(e, e.nb_a_coder());
  };
  const bilan_import b = importe_colonne(p.texte_importe, r);
  if (b.issue == issue_import::sans_ligne) {
    j.pourcentage.store(100);
    j.affiche_ok(entete + QStringLiteral("Le presse-papier ne contient aucune ligne de texte.\n\n"
                                         "L'importation est abandonnée\u00A0!"));
    j.arret_premature_demande.store(true);
    return;
  }
  if (b.issue == issue_import::plusieurs_colonnes) {
    j.affiche_ok(entete +
                 QStringLiteral("Le presse-papier semble contenir plusieurs colonnes\u00A0!\n\n"
                                "L'importation est impossible\u00A0!"));
    // Values read before the tab was met are still stored, so the row count may not be zero and
    // execute_action's empty-table test cannot be relied on to end the job. Clearing the name here
    // does, and no report follows.
    e.definit_action(QString());
    j.arret_premature_demande.store(true);
    return;
  }
  // A stop request during reading is not a failure: the rows already read are kept and the report
  // is told that the import was cut short.
  e.import_restreint.store(j.arret_premature_demande.load());
  e.stade.store(import_termine);
  j.lance_timer_final();
}

void transcrire_thread(etat_colonne& e, datafiles::jauge_thread& j, const preparation& p) {
  // Work resumes after the rows already transcribed and shown: with 40 shown out of 100 imported,
  // rows 40 to 99 are handled. Results are appended, not placed by index, so the shown count must
  // equal the stored count or results would slip against their source rows.
  j.valeur.store(e.nb_transcrites_affichees.load());
  j.maximum.store(e.nb_importees_affichees.load());
  while (j.valeur.load() < j.maximum.load() && !j.arret_premature_demande.load()) {
    const entier i = j.valeur.load();
    const QString v = e.a_coder(i);
    if (v.isEmpty()) {
      e.nb_transcrites_vierges.fetch_add(1);
      // A blank value still gets its own row, which keeps both columns aligned, and never reaches
      // the transcriber.
      e.ajoute_transcrite(QString(), QString(), false);
    } else {
      const resultat_valeur r = transcrit_valeur(v, p.fins, *p.transcripteur);
      if (r.accepte) {
        e.ajoute_transcrite(r.texte, QString(), false);
      } else {
        // The error text takes the place of the text to print; the non-empty mention is what marks
        // the row as an error for compose_export and etat_de.
        e.ajoute_transcrite(texte_erreur_sur_une_ligne(r.texte), QStringLiteral("Erreur"), true);
      }
    }
    j.valeur.fetch_add(1);
    j.execute_ou_non_timer_graphique(0, false);
    ligne_faite(e, i + 1);
  }
  e.transcription_restreinte.store(j.arret_premature_demande.load());
  e.stade.store(transcription_terminee);
  j.lance_timer_final();
}

QString compose_export(etat_colonne& e, const preparation& p, entier n,
                       const std::function<bool()>& arret,
                       const std::function<void(entier)>& ligne_faite) {
  // Both counters are rebuilt by increments below, so a repeated export must start from zero.
  e.nb_exportees_erreur.store(0);
  e.nb_exportees_vierges.store(0);
  QStringList a_imprimer, mentions;
  // One copy taken under the lock lets the document be built without holding it.
  e.transcrites_depuis(0, a_imprimer, mentions);
  // Limits `n` to the rows really stored, so the indexing below stays in range.
  n = std::min<entier>(n, a_imprimer.size());
  QStringList lignes;
  std::unique_ptr<sortie::sortie_rtf> rtf;
  std::unique_ptr<sortie::sortie_html> html;
  if (p.format == rtf_paragraphes || p.format == rtf_tableau) {
    rtf = std::make_unique<sortie::sortie_rtf>(p.police, p.corps);
  } else if (p.format == html_paragraphes || p.format == html_tableau) {
    html = std::make_unique<sortie::sortie_html>(p.police, p.corps);
  }
  // An empty `arret` means no early end. After a stop, the document made of the rows done so far
  // is still returned.
  for (entier i = 0; i < n && !(arret && arret()); ++i) {
    const QString& t = a_imprimer[i];
    const bool erreur = !mentions[i].isEmpty();
    switch (p.format) {
      case rtf_paragraphes: rtf->ajoute_ligne_transcrire_colonne_paragraphes(t, erreur); break;
      case rtf_tableau: rtf->ajoute_ligne_transcrire_colonne_tableau(t, erreur); break;
      case html_paragraphes: html->ajoute_ligne_transcrire_colonne_paragraphes(t, erreur); break;
      case html_tableau: html->ajoute_ligne_transcrire_colonne_tableau(t, erreur); break;
      default: lignes << (p.protection ? protege_texte(t, false) : t);
    }
    if (erreur) e.nb_exportees_erreur.fetch_add(1);
    // Tested apart from the error: a row in error whose text is empty counts in both totals.
    if (t.isEmpty()) e.nb_exportees_vierges.fetch_add(1);
    if (ligne_faite) ligne_faite(i + 1);
  }
  if (rtf) return rtf->resultat_colonne();
  if (html) return html->resultat_colonne();
  return joint_texte(lignes);
}

void exporter_thread(etat_colonne& e, datafiles::jauge_thread& j, const preparation& p) {
  const entier n = e.nb_transcrites_affichees.load();
  j.maximum.store(n);
  j.valeur.store(0);
  e.nb_exportees.store(0);
  const QString document = compose_export(
      e, p, n, [&j] { return j.arret_premature_demande.load(); },
      [&e, &j](entier faites) {
        j.valeur.store(faites);
        j.execute_ou_non_timer_graphique(0, false);
        ligne_faite(e, faites);
      });
  // The document must be in place before the final tick, when the interface thread picks it up for
  // the clipboard.
  e.definit_document_export(document);
  e.transcription_restreinte.store(j.arret_premature_demande.load());
  e.stade.store(export_termine);
  j.lance_timer_final();
}

void execute_action(etat_colonne& e, datafiles::jauge_thread& j, const preparation& p) {
  const etapes pas = etapes_de(e.action());
  if (pas.import) {
    e.num_mention_souhaitee.store(1);
    e.stade.store(import_en_cours);
    importer_thread(e, j, p);
    // No row at all returns the page to its empty stage and, through the cleared name, skips the
    // remaining steps and the report.
    if (e.nb_a_coder() == 0) {
      e.stade.store(vide);
      e.definit_action(QString());
    }
  }
  if (!j.arret_premature_demande.load() && pas.transcription && !e.action().isEmpty()) {
    e.num_mention_souhaitee.store(3);
    e.stade.store(transcription_en_cours);
    transcrire_thread(e, j, p);
  }
  if (!j.arret_premature_demande.load() && pas.export_ && !e.action().isEmpty()) {
    e.num_mention_souhaitee.store(4);
    e.stade.store(export_en_cours);
    exporter_thread(e, j, p);
  }
  // The stop flag is not tested here, so a job stopped part-way still gets its report, with the
  // counts reached.
  if (!e.action().isEmpty()) {
    if (p.rapport_final) {
      j.affiche_ok(rapport_initie(e.action()) +
                   rapport_colonne(compteurs_de(e), j.chrono.heure_minute_seconde()));
    }
    e.definit_action(QString());
  }
  // By now the operation name is empty on every path, whether the job finished, was stopped or
  // failed.
  j.lance_timer_final();
}

}  // namespace pages::colonne
