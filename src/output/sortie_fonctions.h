// The logic of the output windows that needs no widget: the display state of the result, the
// placement and size arithmetic of the window pair, the font label's look, the drag picture's
// offset, the font installation question and the reading of its answer, and the self-training
// texts of the windows' controls. The windows themselves are in w_sortie.h.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "settings/declaration_pages.h"

namespace sortie {

// Display states: 0 no result, 1 in the barcode font, 2 as plain text, 3 barcode font wanted but
// not installed.
int etat_affichage(bool resultat_vide, bool case_police_cochee, bool police_installee);

// Constants of the window pair.
inline constexpr int largeur_defaut = 350;
inline constexpr int hauteur_mode_2 = 430;
inline constexpr int hauteur_mode_8 = 405;
inline constexpr int decalage_mode = 25;
inline constexpr int hauteur_conteneur = 130;
// The lowest canvas that the window opens with on a small screen: a result's line still shows.
inline constexpr int hauteur_canevas_mini = 80;

// Recentring on the main window: the window's new geometry for the size mode (its height
// unchanged for a mode other than 2 and 8).
QRect geometrie_par_defaut(const QRect& principale, int mode, const QRect& actuelle);
// After the first display: whether the main window takes the focus back (the output window's
// visible area, counting 22 pixels of frame above it and 42 above the main window, exceeds
// 10000 square pixels).
bool focus_rendu_a_la_principale(const QRect& sortie, const QRect& principale);

// The drag picture's offset from the canvas origin for a press at (x, y) on a result measured
// `largeur` × `hauteur` points, with a picture w × h. In state 2 the picture lies over the text.
// A measure of 0 would divide by zero: the offset along that axis is then 0.
QPoint decalage_image_drag(int x, int y, int largeur, int hauteur, int w, int h, int etat);

// The font label: its caption for the two looks, and whether the unavailable look applies.
inline const QString legende_police_disponible =
    QStringLiteral("     affichage par police code-barres");
inline const QString legende_police_indisponible =
    QStringLiteral("     police code-barres indisponible\u00A0!");
inline constexpr unsigned couleur_indisponible = 0x8C0736;
bool look_indisponible(bool case_police_cochee, bool police_active);

// The question asked when the barcode display is ticked and the font is missing, for the
// install mode of the computer (0 to 4).
QString message_installation(const QString& nom_police, std::int64_t mode_installation);
QStringList menu_installation();
inline const QString bouton_installer = QStringLiteral("Installer");
inline const QString bouton_annuler = QStringLiteral("Annuler");
inline const QString clef_question_police = QStringLiteral("w_sortie_police");
// The sentences of a refused choice, each followed by two line ends and "Renouvellez votre
// choix !".
QString refus_installation(int phrase);  // 1, 2 or 3

// What an answer to that question leads to.
struct suite_question {
  enum genre { rafraichir, installer, refus, retrait, enregistrer, redemander } action;
  std::int64_t destination = 0;              // installer: 3 or 4
  int phrase = 0;                            // refus: 1, 2 or 3
  std::optional<ui::numero_page> page = {};  // retrait: the font page to show, none for none
};
suite_question lit_reponse(const QString& reponse, std::int64_t mode_installation);

// The self-training texts of the windows' controls, in the order of their steps: the canvas,
// the height and width fields, the two captions, the two links.
QStringList textes_formation();

}  // namespace sortie
