// The self-training steps that the two file pages share, for the controls both build alike: the
// page's head (place_entete), the extra-columns button and field, the save/restore and help
// buttons. Each message is also the control's help tag while contextual help is on.
#pragma once

#include <QList>

#include "ui/main/etape_formation.h"

namespace pages::pages_fichiers {

const QList<ui::etape_formation>& etapes_entete();
const QList<ui::etape_formation>& etapes_colonnes_a_ajouter();
const QList<ui::etape_formation>& etapes_enregistrer_aide();

}  // namespace pages::pages_fichiers
