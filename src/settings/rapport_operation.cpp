/*
 * Builds the closing report as one string, appended from top to bottom: title, duration, a main
 * sentence with its agreements, then a bulleted breakdown. An error text replaces everything after
 * the title. The counts are printed as received, without checking that they add up. The words that
 * introduce the bullets are written at most once, by whichever bullet comes first.
 */
#include "settings/rapport_operation.h"

#include "settings/bibliotheque.h"

namespace bibliotheque {

QString compose_rapport_operation(const QString& titre, const QString& erreur,
                                  const bibliotheque::chronometre& chrono,
                                  const QStringList& participes, std::int64_t nb_lignes,
                                  std::int64_t nb_correctes, bool quantite_restreinte,
                                  std::int64_t nb_vierges, std::int64_t nb_colonnes_insuffisantes,
                                  std::int64_t nb_erreurs_transcription,
                                  std::int64_t nb_erreurs_guillemets) {
  QString rapport = titre + fins_de_ligne(2);
  if (!erreur.isEmpty()) return rapport + erreur;

  rapport +=
      QStringLiteral("Opération réalisée en ") + chrono.heure_minute_seconde() + fins_de_ligne(2);

  // value(0) yields an empty string for an empty list, where indexing would be out of range.
  const QString premier = participes.value(0);
  const bool pluriel = nb_lignes > 1;
  const QString accord = pluriel ? QStringLiteral("s") : QString();
  // No line at all (cancelled before the first one): a sentence of its own, never "correctement".
  const bool aucune = nb_lignes <= 0;
  if (aucune) {
    rapport += QStringLiteral("Aucune ligne n'a été ") + premier;
  } else if (pluriel) {
    rapport += QString::number(nb_lignes) + QStringLiteral(" lignes ont été ") + premier + accord;
  } else {
    rapport += QStringLiteral("Une ligne a été ") + premier;
  }
  // The second and third steps take the same plural as the first: 5 lines with "lue" and "écrite"
  // give "5 lignes ont été lues puis écrites".
  for (qsizetype i = 1; i < 3 && i < participes.size(); ++i) {
    rapport += QStringLiteral(" puis ") + participes[i] + accord;
  }
  if (nb_correctes == nb_lignes && !aucune) rapport += QStringLiteral(" correctement");
  if (quantite_restreinte)
    rapport += QStringLiteral(" (quantité restreinte par annulation opérateur)");

  const QString dont = QStringLiteral(", dont\u00A0:");
  bool dont_ecrit = false;
  const QString puce = fins_de_ligne(1) + QStringLiteral("- ");
  // With 5 lines, 3 correct and 2 blank, the main sentence ends in ", dont :" and the bullets read
  // "3 ont été transcrites correctement" and "2 ont été détectées vierges".
  if (nb_correctes != nb_lignes) {
    rapport += dont;
    dont_ecrit = true;
    rapport += puce;
    if (nb_correctes == 0) {
      rapport += QStringLiteral("aucune n'a été transcrite correctement");
    } else if (nb_correctes == 1) {
      rapport += QStringLiteral("une a été transcrite correctement");
    } else {
      rapport +=
          QString::number(nb_correctes) + QStringLiteral(" ont été transcrites correctement");
    }
  }

  struct genre_de_faute {
    std::int64_t nombre;
    const char16_t* phrase;
    // True for an adjective that takes the plural "s"; the phrases starting with "avec" or "en"
    // are invariable.
    bool accorde;
  };
  const genre_de_faute fautes[] = {
      {nb_vierges, u" vierge", true},
      {nb_colonnes_insuffisantes, u" avec un nombre insuffisant de colonnes", false},
      {nb_erreurs_transcription, u" en erreur de transcription", false},
      {nb_erreurs_guillemets, u" en erreur de guillemets", false},
  };
  for (const genre_de_faute& faute : fautes) {
    if (faute.nombre < 1) continue;
    // Faults may be counted even when the correct count equals the line count; the introduction is
    // then still missing and the first fault writes it.
    if (!dont_ecrit) {
      rapport += dont;
      dont_ecrit = true;
    }
    rapport += puce;
    if (faute.nombre == 1) {
      rapport += QStringLiteral("une a été détectée");
    } else {
      rapport += QString::number(faute.nombre) + QStringLiteral(" ont été détectées");
    }
    rapport += QString::fromUtf16(faute.phrase);
    if (faute.accorde && faute.nombre > 1) rapport += u's';
  }
  return rapport;
}

}  // namespace bibliotheque
