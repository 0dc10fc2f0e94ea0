#include "schriften.h"

#include <QFontMetrics>
#include <QHash>
#include <QStringList>

#include <algorithm>

#include <cmath>

namespace farbfuchs {

QFont Schrift(Schriftart art, double punkte, bool fett, bool kursiv)
{
    QFont font;
    switch (art) {
    case Schriftart::MsSansSerif:
    case Schriftart::Arial:
        font.setFamily(QStringLiteral("Liberation Sans"));
        break;
    case Schriftart::ArialNarrow:
        font.setFamily(QStringLiteral("Liberation Sans Narrow"));
        break;
    case Schriftart::ArialBlack:
        // The heaviest weight of a sans that ships in Debian stands in for the black face.
        font.setFamily(QStringLiteral("Lato"));
        break;
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(punkte * 96.0 / 72.0)));
    font.setWeight(art == Schriftart::ArialBlack ? QFont::Black : (fett ? QFont::Bold : QFont::Normal));
    font.setItalic(kursiv);
    return font;
}

int Grundlinienausgleich(const QFont &font)
{
    if (font.weight() != QFont::Black)
        return 0;
    // Resolving a face's metrics is slow; the board has many labels in few fonts.
    static QHash<QString, int> bekannt;
    const QString schluessel = font.key();
    if (const auto it = bekannt.constFind(schluessel); it != bekannt.constEnd())
        return *it;
    const int sollAufstieg = static_cast<int>(std::lround(font.pixelSize() * 1.1));
    const int ausgleich = std::max(0, sollAufstieg - QFontMetrics(font).ascent());
    bekannt.insert(schluessel, ausgleich);
    return ausgleich;
}

QFont Standardschrift()
{
    return Schrift(Schriftart::MsSansSerif, 8.25);
}

} // namespace farbfuchs
