// One file job at a time: the data-file creation page and the file transcription page lock each
// other. Locking one page for its job (its interface_active set to false) locks the other page
// and the symbology and options pages once; its end unlocks them all once.
//
// The creation page reaches the file transcription page only through this link, which that page
// fills in when it is built (and empties when it goes). In the other direction, the file
// transcription page reaches the creation page as the main window's page 5
// (dynamic_cast<csp_creer_fichier*>) and uses its interface_active() / definit_interface_active()
// and its bt_annuler(), with the same rule: after setting its own controls, only when the other
// page's state differs, set it, disable that page's cancel button, and lock or unlock the
// symbology and options pages (activer_interface of pages 0 and 1).
//
// While the link is empty (no file transcription page in this program yet), the creation page
// locks and unlocks the symbology and options pages itself.
#pragma once

#include <functional>

namespace pages::creer_fichier {

struct liaison_page_transcription_fichier {
  // Whether that page's inputs are usable (its transcribe button is enabled).
  std::function<bool()> interface_active;
  // Sets its inputs and its transcribe button to the value, its cancel button to the opposite.
  std::function<void(bool)> definit_interface_active;
  // Disables its cancel button.
  std::function<void()> desactive_annuler;

  bool existe() const { return interface_active && definit_interface_active && desactive_annuler; }
};

// The link to the file transcription page (main thread only).
liaison_page_transcription_fichier& page_transcription_fichier();

}  // namespace pages::creer_fichier
