// The self-training texts of the two server set-up pages: each page's own message and its
// control steps, in visiting order, with the help page of each step (empty: none).
#pragma once

#include <QList>
#include <QString>

#include "ui/main/etape_formation.h"

namespace serveur::pages {

using ui::etape_formation;

QString message_page_programmer();
const QList<etape_formation>& etapes_programmer();

QString message_page_parametrer();
const QList<etape_formation>& etapes_parametrer();

}  // namespace serveur::pages
