// Letter tiles of the toolbar: a block with bevelled edges
// and a large serif capital letter outlined in black.
#include "motive.h"
#include "schrift.h"

#include <QPainter>
#include <QPolygon>

namespace bildmaler {

QImage kachel(QChar buchstabe, const QColor &flaeche, const QColor &schriftFarbe, int breite)
{
    const int hoehe = 25;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(flaeche);

    const QColor licht = flaeche.lighter(155);
    const QColor schatten = flaeche.darker(175);
    const QColor umriss(24, 24, 24);
    const int fase = 2; // width of the bevel

    QPainter maler(&bild);
    // Bevel as two trapezoids: light at top/left, dark at right/bottom.
    const int r = breite - 1, u = hoehe - 1;
    maler.setPen(Qt::NoPen);
    maler.setBrush(licht);
    maler.drawPolygon(QPolygon({QPoint(0, 0), QPoint(breite, 0), QPoint(breite - fase - 1, fase + 1),
                                QPoint(fase + 1, fase + 1), QPoint(fase + 1, hoehe - fase - 1),
                                QPoint(0, hoehe)}));
    maler.setBrush(schatten);
    maler.drawPolygon(QPolygon({QPoint(breite, 0), QPoint(breite, hoehe), QPoint(0, hoehe),
                                QPoint(fase + 1, hoehe - fase - 1), QPoint(breite - fase - 1, hoehe - fase - 1),
                                QPoint(breite - fase - 1, fase + 1)}));
    // One-pixel dark outline around the whole block.
    maler.setBrush(Qt::NoBrush);
    maler.setPen(umriss);
    maler.drawRect(0, 0, r, u);

    // Large letter, centred by its ink, with a black outline.
    const SchriftWunsch serif{QStringLiteral("Liberation Serif"), true, false};
    const QFont font = schrift(serif, 21);
    const QString text(buchstabe);
    const QRect tinte = tintenRahmen(text, font);
    const int links = (breite - tinte.width()) / 2;
    const int oben = (hoehe - tinte.height()) / 2;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                setzeText(maler, text, font, Qt::black, links + dx, oben + dy);
    setzeText(maler, text, font, schriftFarbe, links, oben);
    return bild;
}

} // namespace bildmaler
