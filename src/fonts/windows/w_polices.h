// The small window shown while the program works on its barcode fonts on its own initiative
// (the bulk uninstall at close): logo, bold message, progress bar. It holds the working record
// of the operation and keeps itself on screen for a minimum time, so that a fast operation does
// not flash by. One hidden instance, reached through acces::w_polices_fenetre(), reused and never
// closed.
//
// The minimum time is waited in an event loop driven by a timer: the interface keeps painting
// and answering the system meanwhile (user input excluded), and nothing sleeps.
#pragma once

#include <QElapsedTimer>
#include <QProgressBar>
#include <QString>
#include <functional>

#include "fonts/polices_fonctions.h"
#include "ui/controls/label_centre.h"
#include "ui/windows/w_secondaire.h"

namespace fonts {

class w_polices_fenetre : public ui::w_secondaire {
  Q_OBJECT
 public:
  explicit w_polices_fenetre(QWidget* parent = nullptr);

  // The working record.
  fiche_polices fiche;
  // The time (ms of the program's monotonic clock) before which the window stays visible; 0 when
  // no minimum display time is pending.
  qint64 tempo = 0;
  // The minimum display time.
  qint64 duree_minimale_ms = 5000;
  // The module whose fonts are uninstalled (the program's by default).
  polices_fonctions* module = nullptr;
  // The current barcode font (the single barcode page's font name field).
  std::function<QString()> police_courante;

  QWidget* canvas_logo() const { return canvas_logo_; }
  ui::label_centre* label_message() const { return label_message_; }
  QProgressBar* pb_polices() const { return pb_polices_; }

  void raz();
  void initie_tempo();
  void affecte_label_message(const QString& message);
  // Waits, processing events, until the minimum display time has passed, then hides.
  void cache_apres_tempo();

  // Uninstalls every installed barcode font, or every one but the current font.
  void desinstalle_tout(bool garder_courante);
  // Uninstalls what the record holds, showing `message`, when the install mode allows it.
  void affiche_et_desinstalle_ou_non(const QString& message);
  // One step of the bar during that uninstall, with the pending events processed between two
  // fonts (the font operations' port, liaisons_polices, calls it).
  void avance();

  // Now, on the clock of `tempo`.
  static qint64 maintenant();

 private:
  QWidget* canvas_logo_ = nullptr;
  ui::label_centre* label_message_ = nullptr;
  QProgressBar* pb_polices_ = nullptr;
};

// The single instance, created hidden on first use.
namespace acces {
fonts::w_polices_fenetre& w_polices_fenetre();
}  // namespace acces

}  // namespace fonts
