// The typed functions through which every page, window and the application object hand their
// controls and variables to the settings dictionary. Each takes the direction `sens`:
// export stores the value under the key `prefixe` + "_" + name (the control's name or `nom`);
// import, when the key is present, applies it, adds 1 to nb_cles_importees() and removes the
// key; a missing key changes nothing (ie_booleen alone then sets its default). The other directions
// do nothing. They work on parametres::dictionnaire_parametres().
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

#include "settings/controles.h"
#include "settings/sens_echange.h"

namespace parametres {

void ie_case_a_cocher(case_a_cocher& cb, sens_echange sens, const QString& prefixe);
void ie_entier(std::int64_t& valeur, sens_echange sens, const QString& prefixe, const QString& nom);
// Stored as the shortest text that reads back the same number; infinities and NaN as "inf",
// "-inf" and "nan", which read back as themselves.
void ie_reel(double& valeur, sens_echange sens, const QString& prefixe, const QString& nom);
// Stored as the elements joined by ","; an empty text reads back as an empty array.
void ie_tableau(QList<std::int64_t>& tableau, sens_echange sens, const QString& prefixe,
                const QString& nom);
// The selected row's index; on import applied (and counted) only when it names a row.
void ie_menu_deroulant(menu_deroulant& menu, sens_echange sens, const QString& prefixe);
// `filtre` "chiffres" keeps only the digits 0-9 on import; otherwise line ends are removed.
void ie_champ_texte(controle_texte& champ, sens_echange sens, const QString& prefixe,
                    const QString& filtre);
// As ie_champ_texte, but without the "chiffres" filter every line end becomes one CR.
void ie_zone_texte(controle_texte& zone, sens_echange sens, const QString& prefixe,
                   const QString& filtre);
void ie_booleen(bool& valeur, sens_echange sens, const QString& prefixe, const QString& nom,
                bool defaut);
// Every row but the last, each followed by ";", then the selected index ("300;600;1"). On import
// the resolutions outside 72 to 3600 are dropped; with `contexte` "init" the rows are replaced,
// otherwise the stored selection is merged into the current rows at its place by value.
void ie_menu_deroulant_complet(menu_resolution& menu, sens_echange sens, const QString& prefixe,
                               const QString& contexte);

// The number at the start of a stored text, truncated toward zero; exact for whole numbers of
// any size, clamped to the range of 64-bit integers.
std::int64_t lit_entier(const QString& texte);

}  // namespace parametres
