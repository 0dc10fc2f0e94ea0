#pragma once

#include <QPalette>

#include <cstdint>

class QWidget;

namespace farbfuchs {

// The game has one look on every desktop: the layout's colours and faces, whatever colour
// scheme, fonts or platform theme (gtk3, qt6ct, KDE's) the player has chosen. A dark scheme
// would put its light text on the layout's light surfaces, and a theme's fonts would not fit
// the fixed sizes of the windows and their menu bars.

// Once the application object exists: the program's own font and the light palette for every
// window, menu, box and tooltip. A platform theme that sets its own later, when the program
// already runs (qt6ct does so once at start-up, others when the desktop's theme changes), is
// answered by setting them again.
void AussehenFestlegen();

// The light palette of a classic desktop: dark text on light surfaces, white fields, the
// usual greys for edges and disabled text. Every role of every colour group is set, so no
// theme's palette fills anything in.
QPalette HellePalette();

// Gives a control the surface colour (0xBBGGRR) the layout names, with the light palette's
// text and edges on it: its caption, its option indicator and its children stay readable
// whatever palette the application has.
void FesteFarben(QWidget &w, std::uint32_t flaeche);

} // namespace farbfuchs
