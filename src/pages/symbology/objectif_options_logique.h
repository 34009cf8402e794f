// The transcription options page as pure functions of its state: which controls each symbology
// shows, the summary of the objective in its three variants, the special-options string and the
// parameter word that the options give, and which details of a transcription exist. The page
// holds the state in its controls and calls these; the tests call them directly.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "settings/codage_courant.h"
#include "transcription/options_transcription.h"
#include "transcription/symbologies.h"

namespace pages::objectif {

// One row of an option pop-up: the text shown and the value readers take.
struct ligne_option {
  QString texte;
  QString tag;
};

// The rows of the five option pop-ups.
const std::vector<ligne_option>& lignes_start_stop();          // "légendés", "non légendés"
const std::vector<ligne_option>& lignes_start_stop_codabar();  // "AA" .. "DD"
const std::vector<ligne_option>& lignes_isbn();                // tags "978", "979", ""
const std::vector<ligne_option>& lignes_fins_ligne();          // tags "", U+0000, CR LF, LF, CR
const std::vector<ligne_option>& lignes_pzn();                 // tags "7", "8"

// What the page's controls hold. The row indices always name a row of their pop-up.
struct etat_options {
  transcription::symbologie codage = transcription::symbologie::ean_13;  // current symbology
  QString nom_codage;  // the symbology page's name field
  bool reserves = true;
  bool controle = false;
  int start_stop = 0;
  int start_stop_codabar = 0;
  int isbn = 0;
  int fins_ligne = 0;
  int pzn = 0;
};

// The controls shown for one symbology.
struct visibilite_options {
  bool reserves = false;
  bool controle = false;
  bool start_stop = false;  // its label and pop-up
  bool start_stop_codabar = false;
  bool isbn = false;         // its label and pop-up
  bool fins_ligne = false;   // its label, pop-up and explanation link
  bool pzn = false;          // its label and pop-up
  bool sans_detail = false;  // "no transcription option"
};
visibilite_options visibilite_selon_codage(std::int64_t codage);

// The summary, one line after another joined by the platform line end. `saisi` names the chosen
// line-end row, `ascii` and `syntaxe` give the line-end rules of the file pages; the three are
// equal but for codes 8 and 9.
struct mentions_objectif {
  QString saisi;
  QString ascii;
  QString syntaxe;
};
mentions_objectif mentions_selon_options(const etat_options& etat);

// Which parts of a transcription can be shown as its details, and the program-wide flags that
// the page writes (settings/codage_courant.h, which the details window reads too).
using parametres::details_courants;
using parametres::details_possibles;
details_possibles details_selon_options(std::int64_t codage, bool controle);

// The explanation of the line-end choice (the note of "Comprendre le choix des fins de ligne").
QString texte_note_fins_ligne();

}  // namespace pages::objectif
