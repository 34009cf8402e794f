// The self-training steps of the column page: the page's own message, then one message per
// control in the order the self-training mode walks through them. Each message is also the
// control's help tag while contextual help is on. No step has a learn-more address or a
// secondary window. Also the floating note on the protected text form.
#pragma once

#include <QList>
#include <QString>

#include "ui/main/etape_formation.h"

namespace pages::colonne {

using ui::etape_formation;

// Step 0, the page itself.
QString message_formation_page();
// Steps 1 to 14, in order.
const QList<etape_formation>& etapes_formation();
// The note of the link " ? " beside the protection pop-up.
QString note_protection();

}  // namespace pages::colonne
