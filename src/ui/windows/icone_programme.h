// The program's icon, drawn by the program itself: the bars of a barcode, white on a rounded
// tile of the program's crimson. The one drawing behind the window icon and the message
// window's logo (icone_64) and behind the icon files installed for the desktop, which the build
// draws with it in every size of the desktop's icon theme. Qt Gui only, no widget: the build
// tool that writes those files links it alone.
#pragma once

#include <QImage>
#include <array>

namespace ui {

// The sizes, in pixels, of the icon files installed in the desktop's icon theme
// (share/icons/hicolor/<n>x<n>/apps/quorvine.png).
inline constexpr std::array<int, 8> tailles_icone_bureau = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon, `cote` × `cote` pixels with a transparent surround: the 64-pixel drawing scaled.
QImage dessine_icone_programme(int cote);

}  // namespace ui
