// The wait window of the blocking web fetch. `get` fetches one text (version/recuperation_web.h);
// when the caller allows it and the answer is still awaited after one second, a small window
// centred on the main window shows a bar that counts the time granted to the fetch, with the wait
// cursor. The window goes when the fetch ends (answer or time-out). Nothing here blocks the
// processor: the bar follows a 60 Hz timer while the fetch's event loop waits.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QProgressBar>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace version {

// The platform's tick counter: 60 ticks a second of a monotonic clock.
std::int64_t ticks();

// Where a window of size `propre` stands when centred on `principale` (client areas), each
// offset truncated toward zero; the screen's bounds are not consulted.
QPoint position_centree(const QRect& principale, const QSize& propre);

class w_serveur_web : public QWidget {
  Q_OBJECT
 public:
  w_serveur_web();

  // The body of the answer to a GET of `url`, or an empty text when nothing came. `montrer`
  // allows the wait window, which shows only for a time-out `delai` (seconds) above 1; the bar
  // spans `delai` × 60 ticks. A call made while another fetch waits is refused (empty text) and
  // leaves the window to the running one.
  QByteArray get(const QString& url, bool montrer, std::int64_t delai);

  // The timer's handler, one second after a fetch that may show the window began: wait cursor,
  // window centred on the main window, then the bar follows the elapsed time.
  void affiche_par_timer();

  QLabel* label_message = nullptr;
  QProgressBar* pg_serveur_web = nullptr;
  // The tick at which the fetch that may show the window began; 0 between fetches.
  std::int64_t ticks_initial = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // One pass of the display: hides the window once the time granted is over, otherwise moves
  // the bar to the elapsed ticks.
  void avance();
  void termine_affichage();

  QTimer rafraichissement_;
  bool curseur_pose_ = false;
};

namespace acces {
// The single instance, created hidden on first use and never closed.
w_serveur_web& w_serveur_web();
}  // namespace acces

}  // namespace version
