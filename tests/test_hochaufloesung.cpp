// The board on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2) or 1.5: the same layout at
// the device's resolution. Shapes and lines are drawn sharp on device pixels, one-pixel rims
// and lines cover whole logical pixels, pictures show each picture pixel as a block.
#include "bilder.h"
#include "bildgriff.h"
#include "spieltisch.h"

#include <QTest>

#include <cmath>

using namespace farbfuchs;
using farbfuchs::test::Spieltisch;
using farbfuchs::test::bild;
using farbfuchs::test::einfach;

namespace {

const QColor Schwarz(0, 0, 0);
const QColor Dunkelrot(128, 0, 0); // 0x000080
const QColor Weiss(255, 255, 255);
const QColor Pfirsich(255, 224, 192); // 0xC0E0FF

QColor pixel(const QImage &b, QPoint p)
{
    return QColor(b.pixel(p));
}

// The device pixel at the centre of a logical rectangle.
QPoint mitte(const QRectF &logisch, qreal d)
{
    const QPointF c = logisch.center() + QPointF(0.5, 0.5);
    return QPoint(int(std::floor(c.x() * d)), int(std::floor(c.y() * d)));
}

// The smallest rectangle holding all pixels of that colour inside the area.
QRect umriss(const QImage &b, const QRect &bereich, const QColor &farbe)
{
    QRect r;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            if (QColor(b.pixel(x, y)) == farbe)
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

QRect skaliert(const QRect &r, qreal d)
{
    return QRect(QPoint(int(std::floor(r.left() * d)), int(std::floor(r.top() * d))),
                 QPoint(int(std::ceil((r.right() + 1) * d)) - 1, int(std::ceil((r.bottom() + 1) * d)) - 1));
}

// Device rows y0..y1 down column x, as colours.
QList<QColor> spalte(const QImage &b, int x, int y0, int y1)
{
    QList<QColor> liste;
    for (int y = y0; y <= y1; ++y)
        liste << QColor(b.pixel(x, y));
    return liste;
}

QList<QColor> zeile(const QImage &b, int y, int x0, int x1)
{
    QList<QColor> liste;
    for (int x = x0; x <= x1; ++x)
        liste << QColor(b.pixel(x, y));
    return liste;
}

QList<QColor> mal(int n, const QColor &farbe)
{
    return QList<QColor>(n, farbe);
}

bool ganzzahlig(qreal d)
{
    return std::abs(d - std::round(d)) < 1e-9;
}

} // namespace

class TestHochaufloesung : public QObject
{
    Q_OBJECT

private:
    qreal d = 1;

private slots:
    void initTestCase()
    {
        Spieltisch tisch;
        d = tisch.brett().devicePixelRatioF();
        QVERIFY2(d > 1, "run with QT_SCALE_FACTOR set, as ctest does");
    }

    // Every window keeps its logical size and is drawn with that many more device pixels.
    void fenstergroessen()
    {
        Spieltisch tisch;
        QList<QWidget *> fenster{&tisch.brett().flaeche(), &tisch.picker().flaeche(),
                                 &tisch.brett().FrageForm->flaeche()};
        QCOMPARE(tisch.brett().flaeche().size(), QSize(529, 569));
        for (QWidget *f : fenster) {
            const QImage b = bild(*f);
            QCOMPARE(b.size(), QSize(int(std::ceil(f->width() * d)), int(std::ceil(f->height() * d))));
        }
    }

    // Pegs and dots stand where the logical layout puts them, their centres solid black.
    void pegsAnIhremPlatz()
    {
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        tisch.setzen(3, 4);
        const QImage g = bild(b.flaeche());
        for (int n = 1; n <= 12; ++n) {
            for (int k = 1; k <= 5; ++k) {
                const QColor soll = n == 1 && k == 3 ? QColor(255, 255, 0) : Schwarz;
                QCOMPARE(pixel(g, mitte(b.Testreihe(n)(k)->rechteck(), d)), soll);
                QCOMPARE(pixel(g, mitte(b.CircleInfo(n)(k)->rechteck(), d)), Schwarz);
            }
        }
        for (int i = 1; i <= 30; ++i) {
            QCOMPARE(pixel(g, mitte(b.Zaehler1(i)->rechteck(), d)), Schwarz);
            QCOMPARE(pixel(g, mitte(b.Zaehler2(i)->rechteck(), d)), Schwarz);
        }
        // A peg's black fill spans its circle: the rim lies d device pixels per logical pixel out.
        const QRect peg = b.Testreihe(5)(2)->rechteck();
        const QRect schwarz = umriss(g, skaliert(peg, d), Schwarz);
        const QRect eins = umriss(einfach(b.flaeche()), peg, Schwarz);
        QVERIFY2(std::abs(schwarz.width() - eins.width() * d) <= 2, qPrintable(QString::number(schwarz.width())));
    }

    // The row numbers are text at the device's resolution in the place of the logical layout.
    void reihennummern()
    {
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        const QColor hellgelb(255, 255, 128); // 0x80FFFF, the active row's number
        const QRect feld = b.VReihe(1)->rechteck().adjusted(-5, -5, 5, 5);
        const QRect eins = umriss(einfach(b.flaeche()), feld, hellgelb);
        const QRect hoch = umriss(bild(b.flaeche()), skaliert(feld, d), hellgelb);
        QVERIFY(!eins.isEmpty());
        const QRect soll = skaliert(eins, d);
        for (int abstand : {hoch.left() - soll.left(), hoch.top() - soll.top(), hoch.right() - soll.right(),
                            hoch.bottom() - soll.bottom()})
            QVERIFY2(std::abs(abstand) <= 2, qPrintable(QStringLiteral("%1 %2").arg(abstand).arg(d)));
    }

    // One-pixel rims and lines are one logical pixel, d device pixels, wide and in place.
    void randUndLinienScharf()
    {
        if (!ganzzahlig(d))
            QSKIP("whole device pixels per logical pixel only at whole ratios");
        const int n = int(std::round(d));
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        const QImage g = bild(b.flaeche());

        // Each row's frame: the rim is the frame's outermost logical pixel, on all four sides.
        for (int r = 1; r <= 12; ++r) {
            const QRect rahmen = b.Rahmen(r)->rechteck();
            const int x = (rahmen.left() + 100) * n;
            const int y = (rahmen.top() + 3) * n;
            QCOMPARE(spalte(g, x, rahmen.top() * n, rahmen.top() * n + n - 1), mal(n, Dunkelrot));
            QVERIFY(pixel(g, {x, rahmen.top() * n - 1}) != Dunkelrot);
            QVERIFY(pixel(g, {x, rahmen.top() * n + n}) != Dunkelrot);
            QCOMPARE(spalte(g, x, rahmen.bottom() * n, rahmen.bottom() * n + n - 1), mal(n, Dunkelrot));
            QVERIFY(pixel(g, {x, (rahmen.bottom() + 1) * n}) != Dunkelrot);
            QCOMPARE(zeile(g, y, rahmen.left() * n, rahmen.left() * n + n - 1), mal(n, Dunkelrot));
            QCOMPARE(zeile(g, y, rahmen.right() * n, rahmen.right() * n + n - 1), mal(n, Dunkelrot));
            QVERIFY(pixel(g, {(rahmen.right() + 1) * n, y}) != Dunkelrot);
        }

        // The toolbar strip: its white top line, the peach strip, the black line under it,
        // seen in the gap between the first two buttons.
        const int x = 35 * n;
        QCOMPARE(spalte(g, x, 0, 29 * n - 1), mal(n, Weiss) + mal(27 * n, Pfirsich) + mal(n, Schwarz));
        QVERIFY(pixel(g, {x, 29 * n}) != Schwarz);

        // A button's raised edge: light top and left, dark bottom and right (the small plain
        // button shows its face between them; the toolbar's pictures cover theirs).
        const QImage k = bild(*b.TestButton);
        const int w = b.TestButton->width() * n, h = b.TestButton->height() * n;
        const QColor hell = Weiss, dunkel(64, 64, 64), flaeche(192, 192, 192);
        QCOMPARE(spalte(k, w / 2, 0, n), mal(n, hell) << flaeche);
        QCOMPARE(spalte(k, w / 2, h - n - 1, h - 1), QList<QColor>{flaeche} + mal(n, dunkel));
        QCOMPARE(zeile(k, h / 2, 0, n), mal(n, hell) << flaeche);
        QCOMPARE(zeile(k, h / 2, w - n - 1, w - 1), QList<QColor>{flaeche} + mal(n, dunkel));

        // The picker's sunken picture frame: two rims, each a logical pixel.
        const QImage p = bild(*tisch.picker().PosiFarbBild);
        const int ph = tisch.picker().PosiFarbBild->height() * n;
        QCOMPARE(zeile(p, ph / 2, 0, 2 * n - 1), mal(n, QColor(128, 128, 128)) + mal(n, QColor(64, 64, 64)));
    }

    // A picture is shown one picture pixel to one logical pixel: a block of d x d device pixels.
    void bilderInBloecken()
    {
        if (!ganzzahlig(d))
            QSKIP("whole blocks only at whole ratios");
        const int n = int(std::round(d));
        Spieltisch tisch;
        Bildfeld &feld = *tisch.brett().PictureFarb1;
        const QImage quelle = Bild(QStringLiteral("SchachtelbildKlein")).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage g = bild(feld);
        QVERIFY(!quelle.isNull());
        int geprueft = 0;
        for (int y = 0; y < std::min(quelle.height(), feld.height()); y += 5) {
            for (int x = 0; x < std::min(quelle.width(), feld.width()); x += 5) {
                for (int dy = 0; dy < n; ++dy) {
                    for (int dx = 0; dx < n; ++dx)
                        QCOMPARE(g.pixel(x * n + dx, y * n + dy), quelle.pixel(x, y));
                }
                ++geprueft;
            }
        }
        QVERIFY(geprueft > 100);
    }

    // At a fractional ratio the toolbar strip still closes: nothing of the board's background
    // shows between its white line, the strip and its black line.
    void keineFugen()
    {
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        const QImage g = bild(b.flaeche());
        const int unten = int(std::floor(29 * d)) - 1;
        // Gaps between the toolbar's buttons, and the free strip right of them.
        for (int x : {int(35 * d), int(130 * d), int(200 * d), int(300 * d), int(400 * d)}) {
            const QList<QColor> farben = spalte(g, x, 0, unten);
            for (int y = 0; y < farben.size(); ++y) {
                const QColor &c = farben.at(y);
                QVERIFY2(c == Weiss || c == Pfirsich || c == Schwarz,
                         qPrintable(QStringLiteral("x %1 y %2: %3").arg(x).arg(y).arg(c.name())));
            }
            QCOMPARE(farben.first(), Weiss);
            QCOMPARE(farben.last(), Schwarz);
        }
    }
};

QTEST_MAIN(TestHochaufloesung)
#include "test_hochaufloesung.moc"
