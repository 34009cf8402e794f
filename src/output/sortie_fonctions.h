// The logic of the output windows that needs no widget: the display state of the result, the
// placement and size arithmetic of the window pair, the font label's look, the drag picture's
// offset, the font installation question and the reading of its answer, and the self-training
// texts of the windows' controls. The windows themselves are in w_sortie.h.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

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

// First placement of the attached window beside the main window, whose frame (title bar
// included) is `principale`, within `disponible`, the free area of the screen that holds the
// main window. `taille` is the output window's size without its frame and `cadre` the frame
// that the window manager draws around it; `autres` are the frames of the other secondary
// windows on screen (the self-training window), which it leaves clear as it does the main
// window. Tried in turn, the first place that lies on the area off the main window and off the
// others wins: the main window's right, then its left, 10 from it and top-aligned with it (or
// just below or above another window in that strip); below it, then above it, under its left
// edge (or beside another window there); then narrowed into a strip beside the main window
// (the wider first), down to `largeur_lisible`, the narrowest width that still shows every text
// of the window whole; then down to `largeur_mini`, its content scrolling sideways, which hides
// nothing. With no such place (a small or scaled screen), the window keeps `largeur_lisible` and
// goes where it covers least of the main window and the others together, the area's left edge
// first.
struct placement_sortie {
  QPoint coin;  // the frame's top-left corner
  int largeur;  // the window's width without its frame
};
placement_sortie placement_initial(const QRect& principale, const QRect& disponible, QSize taille,
                                   QMargins cadre, int largeur_lisible, int largeur_mini,
                                   const std::vector<QRect>& autres = {});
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
