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

}  // namespace ui
