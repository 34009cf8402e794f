/*
 * Turns the page's entries into a column plan, applies that plan to one record at a time, and
 * composes the French texts for questions, errors and the final report. The checks in
 * verifie_prepare_saisies run before a job, and construit_enregistrement then relies on the
 * resulting indexes without checking them again. The order in which it inserts columns must
 * therefore agree with the way the indexes were derived. No state is kept between calls: records
 * and their kinds are changed in place, and texts are returned by value.
 */
#include "pages/file/trans_fichier_logique.h"

#include "settings/bibliotheque.h"
#include "settings/rapport_operation.h"

namespace pages::trans_fichier {

bool quitter_demande_confirmation(enum_stade_fichier stade) {
  return stade == stade_previsu_lecture || stade == stade_previsu_lue ||
         stade == stade_transcription;
}

verdict_plan verifie_prepare_saisies(const saisies_plan& s) {
  // A refusal returns with accepte still false and only the message set; the plan is meaningful
  // only after the last line has set accepte.
  verdict_plan v;
  plan_colonnes& p = v.plan;
  // With delimiter 0 the file is a single column, so the column field is not read at all and the
  // index keeps its default 0.
  if (s.delimiteur_origine != 0) {
    if (s.numero_colonne.isEmpty()) {
      v.message = message_colonne_absente();
      return v;
    }
    // At most three digits: the value always fits.
    p.index_colonne_a_coder = s.numero_colonne.toLongLong() - 1;
    // The typed number counts from 1: "1" gives index 0, while "0" gives -1 and is refused.
    if (p.index_colonne_a_coder < 0) {
      v.message = message_colonne_zero();
      return v;
    }
  }
  p.type_mots_symbologie = s.type_mots_symbologie;
  p.ajout_colonne = s.ajout_colonne;
  // For typed column 3 the index to transcribe is 2; the result goes to index 3 when a column is
  // added, or stays at 2 when the column is replaced.
  p.index_colonne_codee = p.index_colonne_a_coder + (s.ajout_colonne ? 1 : 0);
  // The creation page's plan puts the transcription in column 1 and the extra columns after it:
  // the same placement, moved to the coded column.
  const pages::pages_fichiers::colonnes_ajoutees c =
      pages::pages_fichiers::calcule_colonnes(s.demandes, s.offert);
  // A negative index marks a column that is not wanted and must stay negative, since
  // construit_enregistrement tests for it. Otherwise the distance from the transcription is kept:
  // with the coded column at 3, index 2 of the creation plan becomes 2 - 1 + 3 = 4.
  const auto decale = [&p](std::int64_t index) {
    return index < 0 ? index : index - 1 + p.index_colonne_codee;
  };
  p.index_colonne_checksum = decale(c.index_colonne_checksum);
  p.index_colonne_reel = decale(c.index_colonne_reel);
  p.index_colonne_legende = decale(c.index_colonne_legende);
  p.colonnes_a_ajouter = c.colonnes_a_ajouter;
  v.accepte = true;
  return v;
}

QString nom_resultat_propose(const QString& nom) {
  // Only the last extension goes: "liste.v2.csv" gives "liste.v2_result", and a name without a dot
  // is kept whole before the suffix.
  const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
  return (point < 0 ? nom : nom.left(point)) + QStringLiteral("_result");
}

void ajuste_types(std::size_t nb_mots, QList<datafiles::ArrayPartageStream::type_mot>& types) {
  const auto n = static_cast<qsizetype>(nb_mots);
  if (types.size() == n) return;
  if (types.size() > n) {
    types.resize(n);
  } else {
    while (types.size() < n) types.append(datafiles::ArrayPartageStream::a_verifier);
  }
}

void construit_enregistrement(datafiles::enregistrement& mots,
                              QList<datafiles::ArrayPartageStream::type_mot>& types,
                              const plan_colonnes& p, const resultat_valeur& r) {
  // Fields and kinds are parallel lists. Giving them the same length first makes each index below
  // valid in both, and each later insertion must be made in both to keep them aligned.
  ajuste_types(mots.size(), types);
  const auto kind = static_cast<datafiles::ArrayPartageStream::type_mot>(p.type_mots_symbologie);
  // A column added after the last one, the usual plan, is appended.
  const auto insere_type = [&types](std::int64_t index, datafiles::ArrayPartageStream::type_mot t) {
    if (index == types.size()) {
      types.append(t);
    } else {
      types.insert(index, t);
    }
  };
  // For a record a, b, c with b to transcribe, adding gives a, b, T, c and replacing gives a, T,
  // c. The result is written even for a refused value, in which case it holds the short error
  // text.
  if (p.ajout_colonne) {
    mots.insere(static_cast<std::size_t>(p.index_colonne_codee), r.resultat);
    insere_type(p.index_colonne_codee, kind);
  } else {
    mots.remplace(static_cast<std::size_t>(p.index_colonne_a_coder), r.resultat);
    types[p.index_colonne_a_coder] = kind;
  }
  // Each index is a position in the finished record, counting the columns already inserted before
  // it, so inserting a farther column first could fall past the end. A refused value still gets
  // its columns, left empty, so that the record keeps the same width as the others.
  const auto insere = [&](std::int64_t index, std::u32string_view texte,
                          datafiles::ArrayPartageStream::type_mot t) {
    if (index < 0) return;
    mots.insere(static_cast<std::size_t>(index), r.ok ? texte : std::u32string_view());
    insere_type(index, t);
  };
  // The checksum is marked simple, whereas the other two extra columns take the same kind as the
  // transcription.
  insere(p.index_colonne_checksum, r.checksum, datafiles::ArrayPartageStream::simple);
  insere(p.index_colonne_reel, r.reelle, kind);
  insere(p.index_colonne_legende, r.legende, kind);
}

QString titre_transcription() {
  return QStringLiteral("Transcription d'un fichier de données variables");
}

QString rapport_initie() { return titre_transcription() + bibliotheque::fins_de_ligne(2); }

QString suffixe_enregistrement(std::int64_t n) {
  return n == 1 ? QStringLiteral("er") : QStringLiteral("ème");
}

namespace {
QString ou(std::int64_t colonne, std::int64_t ligne) {
  return QString::number(colonne) + suffixe_enregistrement(colonne) +
         QStringLiteral(" enregistrement de la ") + QString::number(ligne) +
         pages::pages_fichiers::suffixe_ordinal(ligne) + QStringLiteral(" ligne du fichier\u00A0!");
}
}  // namespace

QString question_erreur_transcription(const QString& erreur_courte, std::int64_t colonne,
                                      std::int64_t ligne) {
  return rapport_initie() + erreur_courte + bibliotheque::fins_de_ligne(1) +
         QStringLiteral("dans le ") + ou(colonne, ligne);
}

QString question_erreur_guillemets(std::int64_t position, std::int64_t ligne) {
  return rapport_initie() + QStringLiteral("Erreur\u00A0: guillemets nécessaires dans le ") +
         ou(position, ligne);
}

QString message_erreur_lecture() {
  return QStringLiteral(
      "Une erreur est survenue pendant la lecture du fichier\u00A0!\r\r"
      "L'opération doit être abandonnée\u00A0!");
}

QString message_erreur_ecriture() { return pages::pages_fichiers::message_erreur_ecriture(); }

QString rapport_fin(const QString& erreur, const bibliotheque::chronometre& chrono,
                    const compteurs& c, bool quantite_restreinte, const QString& codage_donnees) {
  QString rapport = bibliotheque::compose_rapport_operation(
      titre_transcription(), erreur, chrono, {QStringLiteral("traitée")}, c.nb_lignes,
      c.nb_correctes, quantite_restreinte, c.nb_vierges, c.nb_colonnes_insuffisantes,
      c.nb_erreurs_transcription, c.nb_erreurs_guillemets);
  // A report that carries an error leaves out the encoding notice, even if invalid bytes were
  // counted before the failure.
  if (erreur.isEmpty() && c.nb_lignes_octets_invalides > 0) {
    rapport += bibliotheque::fins_de_ligne(2) +
               message_octets_invalides(codage_donnees, c.nb_lignes_octets_invalides);
  }
  return rapport;
}

QString message_octets_invalides(const QString& codage, std::int64_t nb_lignes) {
  // The count is of lines, not of bytes: 1 gives "une ligne", 4 gives "4 lignes".
  const QString lignes = nb_lignes == 1 ? QStringLiteral("une ligne")
                                        : QString::number(nb_lignes) + QStringLiteral(" lignes");
  return QStringLiteral("Des octets qui ne sont pas valides en ") + codage +
         QStringLiteral(" ont été lus dans ") + lignes +
         QStringLiteral(
             " du fichier de données et remplacés par le caractère «\u00A0\uFFFD\u00A0»\u00A0!") +
         bibliotheque::fins_de_ligne(2) +
         QStringLiteral("Le codage sélectionné pour ce fichier ne paraît pas correct\u00A0!");
}

// Used when a delimiter is set and the column field is empty.
QString message_colonne_absente() {
  return QStringLiteral(
      "Erreur\u00A0!\r\rDans le cas d'une table de plusieurs colonnes, le numéro de la colonne à "
      "transcrire doit être précisé\u00A0!");
}

QString message_colonne_zero() {
  return QStringLiteral(
      "Erreur\u00A0!\r\rLe numéro de colonne ne peut pas être zéro\u00A0!\r\r"
      "La première colonne doit être numérotée 1.");
}

QString message_codage_corrige() {
  return QStringLiteral(
      "La présence d'un entête dans le fichier de données amène à corriger votre choix "
      "concernant son codage\u00A0!");
}

// Reading and writing one file at once would destroy it: the choice is refused.
QString message_resultat_est_donnees() {
  return QStringLiteral(
      "Le fichier résultat ne peut pas être le fichier de données à transcrire\u00A0!\n\n"
      "Choisissez un autre nom.");
}

QString invite_fichier_donnees() {
  return QStringLiteral("Choisissez un fichier de données à transcrire\u00A0!");
}

QString situation_transcription() {
  return QStringLiteral("Un fichier de données variables est en cours de transcription. ");
}

}  // namespace pages::trans_fichier
