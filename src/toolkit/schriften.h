#pragma once

#include <QFont>

namespace farbfuchs {

// The faces the layout names, mapped to faces the Debian packages of scripts/install-deps bring.
enum class Schriftart { MsSansSerif, Arial, ArialBlack, ArialNarrow };

// Point sizes are turned into pixel sizes at 96 dpi, so the layout does not change with the
// X server's resolution.
QFont Schrift(Schriftart art, double punkte, bool fett = false, bool kursiv = false);

// How far text in this font must move down so that its baseline stands where the face that
// the layout names would put it. Liberation's faces share Arial's metrics; the black stand-in
// has a smaller ascent than Arial Black (1.1 em).
int Grundlinienausgleich(const QFont &font);

// The default face of captions that name none.
QFont Standardschrift();

} // namespace farbfuchs
