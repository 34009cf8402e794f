// One file job at a time: the data-file creation page and the file transcription page lock each
// other. Locking one page for its job (its interface_active set to false) locks the other page
// and the symbology and options pages once; its end unlocks them all once.
//
// The creation page reaches the file transcription page only through this link's port
// (platform/port.h), with which that page registers itself for its lifetime. In the other
// direction, the file transcription page reaches the creation page as the main window's page 5,
// which derives from page_creation_fichier, with the same rule: after setting its own controls,
// only when the other page's state differs, set it, disable that page's cancel button, and lock or
// unlock the symbology and options pages (activer_interface of pages 0 and 1).
//
// While none is registered (no file transcription page in this program yet), the creation page
// locks and unlocks the symbology and options pages itself. Main thread only.
#pragma once

#include "platform/port.h"

namespace pages::pages_fichiers {

class liaison_page_transcription_fichier {
 public:
  virtual ~liaison_page_transcription_fichier() = default;
  // Whether that page's inputs are usable (its transcribe button is enabled).
  virtual bool interface_active() const { return false; }
  // Sets its inputs and its transcribe button to the value, its cancel button to the opposite.
  virtual void definit_interface_active(bool) {}
  // Disables its cancel button.
  virtual void desactive_annuler() {}
};
platform::port<liaison_page_transcription_fichier>& port_page_transcription_fichier();

// The creation page, as the file transcription page finds it on its page of the main window.
class page_creation_fichier {
 public:
  // Whether its inputs are usable (its create button is enabled).
  virtual bool interface_active() const = 0;
  // Sets its inputs and its create button to the value, its cancel button to the opposite.
  virtual void definit_interface_active(bool actif) = 0;
  // Disables its cancel button.
  virtual void desactive_annuler() = 0;

 protected:
  ~page_creation_fichier() = default;
};
// Null when there is no main window or no creation page.
page_creation_fichier* page_creation_fichier_existante();

}  // namespace pages::pages_fichiers
