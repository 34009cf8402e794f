/*
 * Computes the counter series, decides whether a creation may start, and words the questions put
 * to the user. maj_saisie fills a serie from the typed texts and returns two previews;
 * verifie_saisies later test-transcribes such previews, so they must be up to date before the
 * checks run. A refusal comes back as a verdict holding the message, field and selection, and the
 * caller does the display. The functions keep no state of their own: what lasts is in the serie
 * and the transcriber passed by reference.
 */
#include "pages/create_file/creer_fichier_logique.h"

#include <stdexcept>

#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "transcription/classe_objet_transcripteur.h"
#include "transcription/options_transcription.h"
#include "transcription/symbologies.h"

namespace pages::creer_fichier {

// ---------------------------------------------------------------------------------------------
// Series

QString texte_compteur(std::uint64_t valeur, std::int64_t nb_chiffres_mini) {
  QString texte = QString::number(valeur);
  // With a minimum of 3, 7 becomes "007" while 1000 stays "1000". The test also keeps the repeat
  // count above zero.
  if (texte.size() < nb_chiffres_mini) {
    texte.prepend(QString(static_cast<qsizetype>(nb_chiffres_mini) - texte.size(), u'0'));
  }
  return texte;
}

QString serie::calcul_chaine_a_coder() const {
  return chaine_gauche_initiale + texte_compteur(valeur_variable_a_coder, nb_chiffres_mini) +
         chaine_droite_initiale;
}

std::uint64_t serie::compteur(std::int64_t n) const {
  // With 8 as first counter and 5 as increment, record 3 gets 8 + 2 × 5 = 18. n must be at least
  // 1, since 0 would turn into a huge unsigned factor.
  return valeur_variable_initiale + static_cast<std::uint64_t>(n - 1) * increment;
}

apercu maj_saisie(const saisies& s, serie& p) {
  apercu a;
  // Both previews stay empty here and the series keeps what it held before.
  if (s.variable.isEmpty()) return a;
  // The typed text is joined as it stands, so its leading zeros show without any padding.
  a.tout_premier = s.gauche + s.variable + s.droite;
  // This also keeps compteur from being called with record 0.
  if (p.increment == 0 || p.nb_lignes_a_creer == 0) return a;
  p.chaine_gauche_initiale = s.gauche;
  p.chaine_droite_initiale = s.droite;
  p.valeur_variable_initiale = s.variable.toULongLong();
  // compteur reads valeur_variable_initiale, so the line above has to come first.
  p.valeur_variable_a_coder = p.compteur(p.nb_lignes_a_creer);
  // Typing "007" with increment 5 and 3 lines gives 7 + 2 × 5 = 17, shown as "017" because the
  // width is 3. It must be set before calcul_chaine_a_coder pads the counter.
  p.nb_chiffres_mini = s.variable.size();
  a.tout_dernier = p.calcul_chaine_a_coder();
  return a;
}

// ---------------------------------------------------------------------------------------------
// Checks

namespace {

// The UTF-16 index of code point `position` (1-based) of `texte`, and its length in units.
bool selection_du_caractere(const QString& texte, std::int64_t position, int& debut,
                            int& longueur) {
  std::int64_t rang = 0;
  for (int i = 0; i < texte.size(); ++i) {
    // A surrogate pair counts as one character but fills two units. In "a", a pair, then "b",
    // position 3 is the "b", at index 3 with length 1. A lone surrogate counts as one character of
    // one unit.
    const bool paire =
        texte[i].isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate();
    if (++rang == position) {
      debut = i;
      longueur = paire ? 2 : 1;
      return true;
    }
    if (paire) ++i;
  }
  // The position lies past the end; debut and longueur are left untouched.
  return false;
}

verdict_saisies refus(const QString& message, champ_focus champ, int debut, int longueur) {
  verdict_saisies v;
  v.accepte = false;
  v.message = message;
  v.champ = champ;
  v.debut_selection = debut;
  v.longueur_selection = longueur;
  return v;
}

// Steps 5 and 6: a test transcription of a shown value.
bool verifie_valeur(const QString& valeur, const QString& entete, champ_focus champ,
                    transcription::classe_objet_transcripteur& t, verdict_saisies& v) {
  // On success v is not written, so the caller's default, accepted, stands.
  if (t.transcrit(valeur.toStdU32String())) return true;
  const QString message =
      entete + bibliotheque::fins_de_ligne(2) + QString::fromStdU32String(t.retour_chaine_resultat);
  // The whole value is selected unless the transcriber gives a position that can be found in it.
  int debut = 0;
  int longueur = static_cast<int>(valeur.size());
  if (t.retour_emplacement_erreur >= 1) {
    int d = 0, l = 0;
    if (selection_du_caractere(valeur, t.retour_emplacement_erreur, d, l)) {
      debut = d;
      longueur = l;
    }
  }
  v = refus(message, champ, debut, longueur);
  return false;
}

}  // namespace

verdict_saisies verifie_saisies(const saisies_verifiees& s,
                                transcription::classe_objet_transcripteur& t) {
  // The missing entries are looked for before any transcription, because the previews mean nothing
  // without them. The field is empty here, so there is no text to select.
  if (s.texte_variable.isEmpty()) {
    return refus(QStringLiteral(
                     "Erreur, la saisie d'une variable numérique initiale est obligatoire\u00A0!"),
                 champ_focus::tf_variable, -1, 0);
  }
  // Both tests are needed: "000" is not an empty text but its number is 0. The selection spans the
  // whole entry, so typing replaces it.
  if (s.texte_increment.isEmpty() || s.increment == 0) {
    return refus(
        QStringLiteral("Erreur, la saisie d'un incrément numérique non nul est obligatoire\u00A0!"),
        champ_focus::tf_increment, 0, static_cast<int>(s.texte_increment.size()));
  }
  if (s.texte_nb_lignes.isEmpty() || s.nb_lignes_a_creer == 0) {
    return refus(
        QStringLiteral(
            "Erreur, la saisie d'un nombre non nul de lignes à générer est obligatoire\u00A0!"),
        champ_focus::tf_nb_lignes, 0, static_cast<int>(s.texte_nb_lignes.size()));
  }
  verdict_saisies v;
  if (!verifie_valeur(
          s.tout_premier,
          QStringLiteral("Erreur dans l'information à coder de la première valeur\u00A0!"),
          champ_focus::tf_tout_premier, t, v)) {
    return v;
  }
  if (!verifie_valeur(
          s.tout_dernier,
          QStringLiteral("Erreur dans l'information à coder de la dernière valeur\u00A0!"),
          champ_focus::tf_tout_dernier, t, v)) {
    return v;
  }
  return v;
}

// ---------------------------------------------------------------------------------------------
// Texts of the job

QString titre_creation() { return QStringLiteral("Création d'un fichier de données variables"); }

QString rapport_initie() { return titre_creation() + bibliotheque::fins_de_ligne(2); }

namespace {
QString dans_la_ligne(std::int64_t n) {
  return QStringLiteral("dans la ") + QString::number(n) + pages_fichiers::suffixe_ordinal(n) +
         QStringLiteral(" ligne générée\u00A0!");
}
}  // namespace

QString question_erreur_transcription(std::int64_t n, const QString& erreur_courte) {
  return rapport_initie() + erreur_courte + bibliotheque::fins_de_ligne(1) + dans_la_ligne(n);
}

QString question_erreur_guillemets(std::int64_t n) {
  return rapport_initie() + QStringLiteral("Erreur: guillemets nécessaires ") + dans_la_ligne(n);
}

variante_memorisation variante_question_memorisation(bool arrete, std::int64_t nb_generees,
                                                     std::int64_t nb_correctes) {
  // A stop outranks the errors: a stopped job gets the cancellation wording even if records
  // failed.
  if (arrete) return variante_memorisation::annulation;
  // With 10 records generated and 8 correct, the difference is 2 and the plural question is
  // chosen.
  const std::int64_t erreurs = nb_generees - nb_correctes;
  if (erreurs == 1) return variante_memorisation::une_erreur;
  if (erreurs == 0) return variante_memorisation::sans_question;
  return variante_memorisation::plusieurs_erreurs;
}

QString question_memorisation(const QString& rapport, const QString& compteur,
                              variante_memorisation v) {
  QString fin;
  switch (v) {
    case variante_memorisation::annulation:
      fin = QStringLiteral(", malgré l'annulation\u00A0?");
      break;
    case variante_memorisation::une_erreur:
      fin = QStringLiteral(", malgré l'erreur rencontrée\u00A0?");
      break;
    case variante_memorisation::plusieurs_erreurs:
      fin = QStringLiteral(", malgré les erreurs rencontrées\u00A0?");
      break;
    // No question is added, so the report comes back unchanged.
    case variante_memorisation::sans_question: return rapport;
  }
  return rapport + bibliotheque::fins_de_ligne(2) +
         QStringLiteral("Voulez-vous mémoriser la dernière valeur calculée, soit ") + compteur +
         fin;
}

QString situation_creation() {
  return QStringLiteral("Un fichier de données variables est en cours de création. ");
}

QString message_compteur_trop_long(const QString& compteur) {
  // The arg call binds to the middle literal alone, before the texts are joined, so the counter is
  // not searched for a place marker.
  return QStringLiteral("La dernière valeur calculée, soit ") + compteur +
         QStringLiteral(
             ", compte plus de %1 chiffres\u00A0: elle ne peut pas être mémorisée en "
             "tant que variable initiale\u00A0!")
             .arg(nb_maxi_chiffres_variable) +
         bibliotheque::fins_de_ligne(2) + QStringLiteral("La variable initiale reste inchangée.");
}

}  // namespace pages::creer_fichier
