// The program's message window, as the layers below the interface see it: one message and the
// questions they ask. The interface's message window implements this class and is registered at
// start-up (src/app) in port_alerte(); until then, and in every headless run, the default object
// writes messages to standard error and answers every question as if its window had been closed
// without a choice (the empty text, or false).
//
// Arguments: `clef` names the message for the "do not show again" box (empty: always shown, no
// box); `bips` is how many beeps sound when the message is skipped because of its key. A question
// returns the caption of the button pressed, exactly as passed, or the empty text when the window
// was closed without a choice; the Boolean forms return true for "OK" or "Oui", and the default
// answer only when the question is skipped because of its key.
//
// Every method but occupee() is called on the interface thread.
#pragma once

#include <QString>

#include "platform/port.h"

namespace bibliotheque {

class alerte {
 public:
  virtual ~alerte() = default;

  // True while a message or question is shown. Thread-safe: worker threads wait for the window
  // to be free before they post their own question.
  virtual bool occupee() const = 0;

  // One "OK" button.
  virtual void message(const QString& texte, const QString& clef, int bips) = 0;
  // Two buttons, both shown even when a caption is empty.
  virtual QString proposition_bouton_lien(const QString& texte, const QString& bouton_1,
                                          const QString& bouton_2, const QString& clef) = 0;
  // "OK" and "Annuler".
  virtual bool proposition_ok_annuler(const QString& texte, bool reponse_defaut,
                                      const QString& clef, int bips) = 0;
  // Up to three buttons: the second and the third are left out when their caption is empty.
  virtual QString proposition_multi_boutons(const QString& texte, const QString& bouton_1,
                                            const QString& bouton_2, const QString& bouton_3,
                                            const QString& clef) = 0;
  // The same with the text in a scrolling read-only area.
  virtual QString proposition_multi_boutons_long(const QString& texte, const QString& bouton_1,
                                                 const QString& bouton_2, const QString& bouton_3,
                                                 const QString& clef) = 0;
  // The same with a title above the text.
  virtual QString proposition_multi_boutons_titre(const QString& titre, const QString& texte,
                                                  const QString& bouton_1, const QString& bouton_2,
                                                  const QString& bouton_3, const QString& clef) = 0;
};

// The default: no window. Messages go to standard error; every question is answered as if its
// window had been closed without a choice. Headless implementations derive from it.
class alerte_sans_fenetre : public alerte {
 public:
  bool occupee() const override;
  void message(const QString& texte, const QString& clef, int bips) override;
  QString proposition_bouton_lien(const QString& texte, const QString& bouton_1,
                                  const QString& bouton_2, const QString& clef) override;
  bool proposition_ok_annuler(const QString& texte, bool reponse_defaut, const QString& clef,
                              int bips) override;
  QString proposition_multi_boutons(const QString& texte, const QString& bouton_1,
                                    const QString& bouton_2, const QString& bouton_3,
                                    const QString& clef) override;
  QString proposition_multi_boutons_long(const QString& texte, const QString& bouton_1,
                                         const QString& bouton_2, const QString& bouton_3,
                                         const QString& clef) override;
  QString proposition_multi_boutons_titre(const QString& titre, const QString& texte,
                                          const QString& bouton_1, const QString& bouton_2,
                                          const QString& bouton_3, const QString& clef) override;
};

// The message window in force (platform/port.h).
platform::port<alerte, alerte_sans_fenetre>& port_alerte();

}  // namespace bibliotheque
