// The French report that closes a long job writing a data file (transcription of a data file,
// creation of a data file): duration, lines processed, cancellation, and the breakdown of the
// faulty lines.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "settings/chronometre.h"

namespace bibliotheque {

// `participes`: the feminine singular past participles of the steps every line went through
// ("traitée"); the first is required unless `erreur` is given, the second and third are
// optional and any further one is ignored. With a non-empty `erreur` the report is the title,
// an empty line and that text. Runs on the job's worker thread; reads only its arguments.
QString compose_rapport_operation(const QString& titre, const QString& erreur,
                                  const bibliotheque::chronometre& chrono,
                                  const QStringList& participes, std::int64_t nb_lignes,
                                  std::int64_t nb_correctes, bool quantite_restreinte,
                                  std::int64_t nb_vierges, std::int64_t nb_colonnes_insuffisantes,
                                  std::int64_t nb_erreurs_transcription,
                                  std::int64_t nb_erreurs_guillemets);

}  // namespace bibliotheque
