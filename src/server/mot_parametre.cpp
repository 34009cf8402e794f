/*
 * Converts the parameter word between its text and typed values: the syntax is left to the reader
 * in natif, and a word of the same layout is composed from the current settings.
 */
#include "server/mot_parametre.h"

#include "server/natif/fichier_instructions.h"
#include "settings/codage_courant.h"
#include "transcription/options_transcription.h"
#include "transcription/symbologies.h"

namespace serveur {

std::optional<parametres_transcription> lit_mot_parametre(const QString& mot,
                                                          controle_mot controle) {
  // The special options in the result are a view into this string, so it must live until they are
  // copied into a QString below.
  const std::u32string points = mot.toStdU32String();
  const auto lu = natif::lit_mot_parametre(points, controle == controle_mot::ligne_de_commande);
  if (!lu) return std::nullopt;
  parametres_transcription p;
  p.numero_codage = static_cast<transcription::symbologie>(lu->codage);
  p.demande_reserves = lu->demande_reserves;
  p.nb_car_controle = lu->nb_car_controle;
  p.chaine_speciale = QString::fromStdU32String(std::u32string(lu->chaine_speciale));
  return p;
}

QString serveur_compose_parametres() {
  const transcription::source_options_transcription& options = parametres::options_courantes();
  const std::int64_t codage = transcription::numero(parametres::numero_codage.load());
  QString mot = QStringLiteral("P%1").arg(codage, 2, 10, QLatin1Char('0'));
  mot += options.reserves_coche() ? QLatin1Char('1') : QLatin1Char('0');
  // Only "0" or "1" is written here, which both levels of controle_mot accept.
  mot += options.controle_coche() ? QLatin1Char('1') : QLatin1Char('0');
  mot += QString::fromStdU32String(transcription::chaine_speciale_selon_options(codage, options));
  return mot;
}

}  // namespace serveur
