// Measures how long a long job really worked, leaving out the time it waited for the user, and
// writes the duration in French words ("1 minute et 15,0 secondes").
#pragma once

#include <QString>

#include <functional>

namespace bibliotheque {

class chronometre {
 public:
  // Microseconds of a monotonic clock; the default one is std::chrono::steady_clock.
  using horloge = std::function<double()>;

  chronometre();
  explicit chronometre(horloge source);
  virtual ~chronometre() = default;

  // Starts afresh: nothing accumulated, the running interval begins now.
  virtual void start();
  // The elapsed time (accumulated plus the running interval) in French words. Changes nothing.
  virtual QString heure_minute_seconde() const;
  // Pauses: adds the running interval to the total. Call restart() to go on.
  virtual void stop();
  // Goes on after stop(): the time since stop() is not counted.
  virtual void restart();

  double origine = 0;  // clock reading at the last start or restart, in microseconds
  double cumul = 0;    // microseconds of the intervals closed by stop()

 private:
  horloge horloge_;
};

// The French text of a duration in seconds: "12,3 secondes", "1 heure, 2 minutes et 5,0 secondes".
QString texte_duree(double secondes);

}  // namespace bibliotheque
