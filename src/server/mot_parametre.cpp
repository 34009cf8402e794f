#include "server/mot_parametre.h"

#include "transcription/caracteres.h"
#include "transcription/classe_objet_transcripteur.h"
#include "transcription/codage_courant.h"
#include "transcription/options_transcription.h"
#include "transcription/symbologies.h"

namespace serveur {

namespace {
bool est_chiffre(QChar c) { return transcription::est_chiffre(c.unicode()); }
}  // namespace

std::optional<parametres_transcription> lit_mot_parametre(const QString& mot,
                                                          controle_mot controle) {
  if (mot.size() < 5 || mot[0] != QLatin1Char('P')) return std::nullopt;
  if (!est_chiffre(mot[1]) || !est_chiffre(mot[2])) return std::nullopt;
  const std::int64_t code = (mot[1].unicode() - '0') * 10 + (mot[2].unicode() - '0');
  const std::optional<transcription::symbologie> codage =
      transcription::symbologie_depuis_numero(code);
  if (!codage) return std::nullopt;
  if (mot[3] != QLatin1Char('0') && mot[3] != QLatin1Char('1')) return std::nullopt;
  const QChar controle_car = mot[4];
  if (controle == controle_mot::ligne_de_commande) {
    if (controle_car != QLatin1Char('0') && controle_car != QLatin1Char('1')) return std::nullopt;
  } else if (!est_chiffre(controle_car)) {
    return std::nullopt;
  }
  parametres_transcription p;
  p.numero_codage = *codage;
  p.demande_reserves = mot[3] == QLatin1Char('1');
  p.nb_car_controle = controle_car.unicode() - '0';
  p.chaine_speciale = mot.mid(5);
  return p;
}

void applique_parametres(const parametres_transcription& parametres,
                         transcription::classe_objet_transcripteur& transcripteur) {
  transcripteur.init_codage(parametres.numero_codage);
  transcripteur.init_demande_reserves = parametres.demande_reserves;
  transcripteur.init_nb_car_controle = parametres.nb_car_controle;
  transcripteur.chaine_speciale = parametres.chaine_speciale.toStdU32String();
}

QString serveur_compose_parametres() {
  const transcription::source_options_transcription& options = transcription::options_courantes();
  const std::int64_t codage = transcription::numero(transcription::numero_codage.load());
  QString mot = QStringLiteral("P%1").arg(codage, 2, 10, QLatin1Char('0'));
  mot += options.reserves_coche() ? QLatin1Char('1') : QLatin1Char('0');
  mot += options.controle_coche() ? QLatin1Char('1') : QLatin1Char('0');
  mot += QString::fromStdU32String(transcription::chaine_speciale_selon_options(codage, options));
  return mot;
}

}  // namespace serveur
