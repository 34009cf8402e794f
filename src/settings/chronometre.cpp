/*
 * Adds up working time in microseconds and words it in French. stop() closes the interval begun at
 * origine; restart() must come before the next stop() or reading, since both count from origine.
 */
#include "settings/chronometre.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "settings/bibliotheque.h"

namespace bibliotheque {

namespace {

double microsecondes_monotones() {
  using namespace std::chrono;
  return double(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

chronometre::chronometre() : horloge_(microsecondes_monotones) {}

// An empty function falls back on the steady clock, so horloge_ can be called from construction
// on.
chronometre::chronometre(horloge source)
    : horloge_(source ? std::move(source) : horloge(microsecondes_monotones)) {}

void chronometre::start() {
  cumul = 0;
  origine = horloge_();
}

void chronometre::stop() { cumul += horloge_() - origine; }

void chronometre::restart() { origine = horloge_(); }

QString chronometre::heure_minute_seconde() const {
  return texte_duree((cumul + horloge_() - origine) / 1'000'000.0);
}

QString texte_duree(double secondes) {
  // A clock never gives more than this; the bound keeps the integer arithmetic defined.
  double s = std::isnan(secondes) ? 0.0 : std::clamp(secondes, -1e15, 1e15);
  long long heures = 0;
  long long minutes = 0;
  // For 3725.5 s, minutes is first 62 and s becomes 5, the fraction being dropped; the hour split
  // then leaves 1 hour and 2 minutes.
  if (s > 60) {
    minutes = (long long)std::floor(s / 60);
    s = double((long long)std::trunc(s) % 60);
    if (minutes > 60) {
      heures = minutes / 60;
      minutes %= 60;
    }
  }
  QString texte;
  if (heures >= 1) {
    texte += QString::number(heures) + QStringLiteral(" heure");
    if (heures > 1) texte += u's';
  }
  if (minutes > 0) {
    if (!texte.isEmpty()) texte += QStringLiteral(", ");
    texte += QString::number(minutes) + QStringLiteral(" minute");
    if (minutes > 1) texte += u's';
  }
  if (!texte.isEmpty()) texte += QStringLiteral(" et ");
  // A tiny non-zero duration such as 0.04 would round to "0,0"; it is shown as 0,1 instead.
  if (s > 0 && s < 0.1) s = 0.1;
  texte += formate_nombre(s, 1, QStringLiteral("=")) + QStringLiteral(" seconde");
  if (s > 1) texte += u's';
  return texte;
}

}  // namespace bibliotheque
