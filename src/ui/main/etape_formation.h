// One control step of a page's self-training, as the pages list them: the control's object name,
// its message (also its help tag while contextual help is on), its help page (empty: none) and
// the secondary window that holds the control (null: it lies on the page). A control of a
// secondary window is looked for in that window, which draws its frame.
#pragma once

#include <QString>

namespace ui {

class w_secondaire;

struct etape_formation {
  const char* controle;
  QString message;
  QString url = {};
  w_secondaire* fenetre = nullptr;
};

// What the self-training says of the "Caractères acceptables" link, on every page that has it.
inline const QString formation_lien_caracteres_acceptables = QStringLiteral(
    "Ce lien renseigne sur le nombre et les types de caractères autorisés pour composer "
    "l'information à coder et sur la manière de saisir des caractères non affichables.");

}  // namespace ui
