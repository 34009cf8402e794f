// What the server engine needs of the application object and of the program's windows. The
// engine itself is headless: the application registers an implementation at start-up; until it
// does, nothing is shown, the clipboard is left alone and answers are empty.
#pragma once

#include <QString>

namespace serveur {

class services_serveur {
 public:
  virtual ~services_serveur() = default;

  // Launch stage of the application object (4: the full operator interface has started).
  virtual int stade_lancement() const { return 0; }

  // The message window with one "OK" button, no do-not-show-again key, no beep.
  virtual void message(const QString& texte) { (void)texte; }
  // A long text with one button per non-empty caption; the caption chosen, or "" when closed.
  virtual QString proposition_multi_boutons_long(const QString& texte, const QString& bouton1,
                                                 const QString& bouton2, const QString& bouton3,
                                                 const QString& cle) {
    (void)texte, (void)bouton1, (void)bouton2, (void)bouton3, (void)cle;
    return {};
  }
  // A titled message with up to three buttons; the caption chosen, or "" when closed.
  virtual QString proposition_multi_boutons_titre(const QString& titre, const QString& texte,
                                                  const QString& bouton1, const QString& bouton2,
                                                  const QString& bouton3, const QString& cle) {
    (void)titre, (void)texte, (void)bouton1, (void)bouton2, (void)bouton3, (void)cle;
    return {};
  }

  // Opens a folder in the file manager, brought to the front.
  virtual void ouvre_dossier(const QString& chemin) { (void)chemin; }
  // Puts plain text on the clipboard.
  virtual void presse_papier_texte(const QString& texte) { (void)texte; }
  // Internal error text for the developer: shown only in a debugging build or when forced.
  virtual void debug(const QString& texte, bool force);
};

// Registers the implementation (nullptr restores the silent default). Main thread only, before
// the polling thread starts; the object must outlive its registration.
void definit_services(services_serveur* services);
services_serveur& services();

}  // namespace serveur
