// What the running instance waits for its user to answer, for a later instance to tell.
//
// A later instance started with "-q" waits for the running one to quit; a quit that shows a
// message (the preferences could not be written, say) or asks a question waits for the user, and
// the later instance would otherwise take that wait for a blocked or busy server. While the
// interface's message window shows a message or a question, its text is kept in a note beside
// the server folders (".Quorvine_attente_utilisateur.txt" in "Quorvine_Server"), which the later
// instance reads when it gives up waiting.
#pragma once

#include <QString>
#include <vector>

#include "settings/alerte.h"

namespace serveur {

// Keeps `texte` as what the running instance waits for its user to answer; the empty text
// removes the note. A note that cannot be written is lost.
void serveur_note_attente_utilisateur(const QString& texte);
// The text of the note; empty when there is none.
QString serveur_lit_attente_utilisateur();

// A message window that keeps the note while each of its messages and questions is shown (the
// text of the innermost one when they nest), and hands everything to the window it wraps.
class alerte_notee : public bibliotheque::alerte {
 public:
  explicit alerte_notee(bibliotheque::alerte& fenetre) : fenetre_(fenetre) {}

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

 private:
  // Notes `texte` for as long as it lives, then gives the note back to the message it nests in.
  class attente {
   public:
    attente(alerte_notee& a, const QString& texte);
    ~attente();
    attente(const attente&) = delete;
    attente& operator=(const attente&) = delete;

   private:
    alerte_notee& a_;
  };

  bibliotheque::alerte& fenetre_;
  std::vector<QString> textes_;  // the messages shown, outermost first
};

}  // namespace serveur
