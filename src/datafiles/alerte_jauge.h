// What the progress gauge and the data-file reader need of the program-wide message window:
// showing a message and asking the three kinds of question. The message window implements this
// interface and registers itself with definit_alerte_courante.
//
// Every call but occupee() is made on the interface thread; occupee() is also called from
// worker threads, which wait for the window to be free before they post a question.
#pragma once

#include <QString>

namespace datafiles {

class alerte_jauge {
 public:
  virtual ~alerte_jauge() = default;

  // True while a message or question is shown, from any part of the program. Thread-safe.
  virtual bool occupee() const = 0;

  // Shows `texte` with the one button "OK", modally.
  virtual void message(const QString& texte) = 0;

  // Shows `texte` with up to three buttons (an empty caption gives no button); returns the
  // caption of the button chosen, or the empty text when the window was closed without one.
  virtual QString proposition_multi_boutons(const QString& texte, const QString& bouton_1,
                                            const QString& bouton_2, const QString& bouton_3) = 0;

  // Shows `texte` with the buttons "OK" and "Annuler"; true for "OK". Closing the window
  // without a choice gives false.
  virtual bool proposition_ok_annuler(const QString& texte) = 0;

  // Shows `texte` with one button and one link; returns the button's caption when the button
  // was chosen, the link's text when the link was, the empty text when the window was closed.
  virtual QString proposition_bouton_lien(const QString& texte, const QString& bouton,
                                          const QString& lien) = 0;
};

// Registers the program-wide message window (nullptr to remove it). Without one, messages are
// not shown and every question is answered as if the window had been closed without a choice.
void definit_alerte_courante(alerte_jauge* alerte);
alerte_jauge* alerte_courante();

}  // namespace datafiles
