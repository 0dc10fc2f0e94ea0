// The program icon in the small sizes of menus, task bars and title bars (16 to 48 pixels).
// A reduced box picture shows nothing there; these sizes get a motif of their own, drawn for
// each size on whole pixels: four large code pegs in the game's colours on the box's violet,
// with a white key peg between them where there is room for one.
#include "motive.h"

#include <QPainter>
#include <QRadialGradient>

namespace bildmaler {

namespace {

// Pegs in the colours of the picker's buttons: red, yellow, blue and green.
const QColor kRot(255, 0, 0), kGelb(255, 255, 0), kBlau(0, 0, 255), kGruen(0, 192, 0);
// The pale lilac of the box's motto rims each peg, so that the blue one stands out from the
// violet as clearly as the others.
const QColor kRand(232, 218, 246);

struct Mass {
    int rand;   // free margin around the four pegs
    int luecke; // gap between two pegs
};

Mass massFuer(int kante)
{
    if (kante <= 24)
        return {1, 2};
    if (kante <= 32)
        return {2, 2};
    return {3, 2};
}

// Smooth peg with light from the top left, as on the box.
void maleStecker(QPainter &m, const QRectF &kreis, const QColor &farbe)
{
    m.setPen(Qt::NoPen);
    m.setBrush(kRand);
    m.drawEllipse(kreis);
    const QRectF innen = kreis.adjusted(1, 1, -1, -1);
    QRadialGradient licht(innen.center() - QPointF(innen.width() * 0.2, innen.height() * 0.2), innen.width() * 0.75);
    licht.setColorAt(0.0, farbe.lighter(140));
    licht.setColorAt(0.5, farbe);
    licht.setColorAt(1.0, farbe.darker(150));
    m.setBrush(licht);
    m.drawEllipse(innen);
}

// At 16 pixels a smoothed circle of 7 pixels is mostly blur: the pegs are set pixel by pixel,
// a rim (r), the colour (f) and one glint (g).
void setzeKleinenStecker(QImage &bild, int links, int oben, const QColor &farbe)
{
    static const char *const kMuster[] = {
        "  rrr  ",
        " rfffr ",
        "rfgfffr",
        "rfffffr",
        "rfffffr",
        " rfffr ",
        "  rrr  ",
    };
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            switch (kMuster[y][x]) {
            case 'r': bild.setPixelColor(links + x, oben + y, kRand); break;
            case 'f': bild.setPixelColor(links + x, oben + y, farbe); break;
            case 'g': bild.setPixelColor(links + x, oben + y, farbe.lighter(150)); break;
            default: break;
            }
        }
}

} // namespace

QImage kleinesProgrammsymbol(int kante)
{
    QImage bild(kante, kante, QImage::Format_RGB32);
    bild.fill(kSchachtelGrund);
    if (kante <= 16) {
        setzeKleinenStecker(bild, 0, 0, kRot);
        setzeKleinenStecker(bild, 9, 0, kGelb);
        setzeKleinenStecker(bild, 0, 9, kBlau);
        setzeKleinenStecker(bild, 9, 9, kGruen);
        return bild;
    }

    QPainter m(&bild);
    m.setRenderHint(QPainter::Antialiasing);
    const Mass mass = massFuer(kante);
    const int d = (kante - 2 * mass.rand - mass.luecke) / 2;
    const int a = mass.rand, b = mass.rand + d + mass.luecke;
    maleStecker(m, QRectF(a, a, d, d), kRot);
    maleStecker(m, QRectF(b, a, d, d), kGelb);
    maleStecker(m, QRectF(a, b, d, d), kBlau);
    maleStecker(m, QRectF(b, b, d, d), kGruen);

    // A white key peg in the middle, from 32 pixels on.
    if (kante >= 32) {
        const double r = kante / 10.0;
        const QPointF mitte(kante / 2.0, kante / 2.0);
        m.setPen(QPen(QColor(16, 16, 16), 1.0));
        m.setBrush(Qt::white);
        m.drawEllipse(mitte, r, r);
    }
    return bild;
}

} // namespace bildmaler
