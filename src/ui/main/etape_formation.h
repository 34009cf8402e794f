// One control step of a page's self-training, as the pages list them: the control's object name,
// its message (also its help tag while contextual help is on) and its help page (empty: none).
#pragma once

#include <QString>

namespace ui {

struct etape_formation {
  const char* controle;
  QString message;
  QString url = {};
};

}  // namespace ui
