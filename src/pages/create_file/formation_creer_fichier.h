// The self-training steps of the data-file creation page: the page's own message, then one
// message per control in the order the self-training mode walks through them. Each message is
// also the control's help tag while contextual help is on. Every step has an empty learn-more
// address and no secondary window.
#pragma once

#include <QList>
#include <QString>

#include "ui/main/etape_formation.h"

namespace pages::creer_fichier {

using ui::etape_formation;

// Step 0, the page itself.
QString message_formation_page();
// Steps 1 to 23, in order.
const QList<etape_formation>& etapes_formation();

}  // namespace pages::creer_fichier
