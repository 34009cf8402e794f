// What the interface does in front of its user that a test cannot do on an offscreen display:
// pop a menu up and wait for a choice, run a file dialog or a text window, hand a modal window to
// its user, read the mouse pointer and the clocks, wait, open the tab strip's artwork. The windows
// and pages whose tests answer these go through port_presentation() for them; the default does
// the real thing. Tests install a stand-in (tests/commun/presentation_factice.h) that answers
// instead and restores the default after them.
//
// Interface thread only.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>

#include "platform/port.h"

class QAction;
class QMenu;
class QWidget;

namespace dimensionnement {
class w_resolution;
}  // namespace dimensionnement

namespace ui {

struct demande_dialogue;
class w_alerte;

class presentation {
 public:
  virtual ~presentation() = default;

  // Pops `menu` up at the screen point `ecran` and returns the action chosen (nullptr when the
  // menu was dismissed).
  virtual QAction* choisit_dans_menu(QMenu& menu, const QPoint& ecran);
  // Runs Qt's file dialog that `demande` describes, over `parent`'s window; the path chosen, empty
  // when cancelled.
  virtual QString dialogue_fichier(QWidget* parent, const demande_dialogue& demande);
  // The message window's multi-line text input: true when validated, with `texte` edited.
  virtual bool saisie_texte_multilignes(const QString& invite, QString& texte);
  // The message window's read-only long text.
  virtual void montre_texte(const QString& titre, const QString& texte);
  // The message window's dialog, then the printer resolution editor, is on screen, modal, and
  // about to wait for its user: the default leaves the answer to them.
  virtual void repond_alerte(w_alerte& fenetre);
  virtual void repond_resolution(dimensionnement::w_resolution& fenetre);
  // The mouse pointer's screen position.
  virtual QPoint position_curseur() const;
  // A steady clock in microseconds; its first reading of a run is above 1,000,000.
  virtual double microsecondes() const;
  // The tab strip's tick counter (1/60 second) and the wait (the processor left alone) until it
  // reaches `tick`.
  virtual std::int64_t ticks() const;
  virtual void attend_tick(std::int64_t tick);
  // The tab strip's picture of that name, drawn by the program (a null picture for an unknown
  // name).
  virtual QImage image_onglets(const QString& nom);
};

platform::port<presentation>& port_presentation();

}  // namespace ui
