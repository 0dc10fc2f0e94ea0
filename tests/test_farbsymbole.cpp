// Colour symbols: each colour peg and colour button carries its code digit in black or white,
// centred, drawn at the device's resolution. ctest runs this at device pixel ratio 1, 1.5 and 2
// (QT_SCALE_FACTOR); every check is made in device pixels.
#include "farbmarke.h"
#include "farbtabelle.h"
#include "bildgriff.h"
#include "spieltisch.h"

#include <QAccessible>
#include <QTest>

#include <cmath>

using namespace farbfuchs;
using farbfuchs::test::Spieltisch;
using farbfuchs::test::bild;
using farbfuchs::test::einfach;

namespace {

const QColor Schwarz(0, 0, 0);
const QColor Weiss(255, 255, 255);

QColor farbeVon(int code)
{
    return ZuQColor(Farbtabelle[std::size_t(code - 1)].wert);
}

// How a pixel lies between a colour's fill (0) and its mark (1); -1 for a colour that is
// neither nor a blend of the two.
double anteil(const QColor &p, const QColor &fuellung, const QColor &marke)
{
    const double d[3] = {double(marke.red() - fuellung.red()), double(marke.green() - fuellung.green()),
                         double(marke.blue() - fuellung.blue())};
    const double v[3] = {double(p.red() - fuellung.red()), double(p.green() - fuellung.green()),
                         double(p.blue() - fuellung.blue())};
    const double t = std::clamp((v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), 0.0, 1.0);
    for (int i = 0; i < 3; ++i) {
        if (std::abs(v[i] - t * d[i]) > 8)
            return -1;
    }
    return t;
}

// What the painted mark of one colour looks like, in device pixels.
struct Marke
{
    QRect umriss;      // the pixels at least half of the mark's colour
    int voll = 0;      // pixels exactly of the mark's colour
    int fremd = 0;     // pixels neither fill nor mark nor a blend of them
    QImage maske;      // where the mark is, cut to the box
};

// Reads the mark inside a logical box (the inner part of a peg or a button's mark square).
Marke lesen(const QImage &b, const QRectF &logisch, qreal d, const QColor &fuellung, const QColor &marke, bool kreis)
{
    Marke m;
    const QRect geraet(int(std::ceil(logisch.left() * d)), int(std::ceil(logisch.top() * d)), int(logisch.width() * d),
                       int(logisch.height() * d));
    m.maske = QImage(geraet.size(), QImage::Format_Grayscale8);
    m.maske.fill(0);
    const QPointF mitte = logisch.center() * d;
    const double radius = logisch.width() * d / 2;
    for (int y = geraet.top(); y <= geraet.bottom(); ++y) {
        for (int x = geraet.left(); x <= geraet.right(); ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            if (kreis && std::hypot(p.x() - mitte.x(), p.y() - mitte.y()) > radius)
                continue;
            const QColor c(b.pixel(x, y));
            const double t = anteil(c, fuellung, marke);
            if (t < 0) {
                ++m.fremd;
                continue;
            }
            m.voll += c == marke;
            if (t >= 0.5) {
                m.umriss |= QRect(x, y, 1, 1);
                m.maske.setPixel(x - geraet.left(), y - geraet.top(), 255);
            }
        }
    }
    return m;
}

// The inside of a peg, clear of its anti-aliased rim.
QRectF innen(const Figur &peg)
{
    return QRectF(peg.rechteck()).adjusted(3, 3, -3, -3);
}

// What a screen reader reads on a window: the names of its controls and painted items, in order.
QStringList namen(QWidget &flaeche)
{
    QStringList liste;
    QAccessibleInterface *f = QAccessible::queryAccessibleInterface(&flaeche);
    for (int i = 0; i < f->childCount(); ++i) {
        QAccessibleInterface *kind = f->child(i);
        // The announcements' status line speaks for the whole program, not for this board.
        if (kind && kind->role() == QAccessible::StatusBar)
            continue;
        liste << (kind ? kind->text(QAccessible::Name) : QString());
        for (int j = 0; kind && j < kind->childCount(); ++j)
            liste << (kind->child(j) ? kind->child(j)->text(QAccessible::Name) : QString());
    }
    return liste;
}

QString text(const QPointF &p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

} // namespace

class TestFarbsymbole : public QObject
{
    Q_OBJECT

private:
    qreal d = 1;

    // Checks one mark: of the right colour, no other colour, centred, of a size to read.
    static void pruefen(const Marke &m, const QPointF &mitte, qreal d)
    {
        QCOMPARE(m.fremd, 0);
        QVERIFY2(m.voll >= int(12 * d * d), qPrintable(QString::number(m.voll)));
        QVERIFY2(std::abs(m.umriss.height() - 11 * d) <= 1.5 * d, qPrintable(QString::number(m.umriss.height())));
        QVERIFY2(m.umriss.width() >= 5 * d && m.umriss.width() <= 10 * d, qPrintable(QString::number(m.umriss.width())));
        const QPointF box = QRectF(m.umriss).center() + QPointF(0.5, 0.5);
        QVERIFY2(std::abs(box.x() - mitte.x()) <= d && std::abs(box.y() - mitte.y()) <= d,
                 qPrintable(text(box) + QStringLiteral(" vs ") + text(mitte)));
    }

private slots:
    void initTestCase()
    {
        Spieltisch tisch;
        d = tisch.brett().devicePixelRatioF();
    }

    // The contrast colour of each of the eight colours: white only on blue and brown.
    void marken_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QColor>("marke");
        const QColor soll[] = {Schwarz, Weiss, Weiss, Schwarz, Schwarz, Schwarz, Schwarz, Schwarz};
        for (int code = 1; code <= 8; ++code)
            QTest::newRow(Farbtabelle[std::size_t(code - 1)].name.data()) << code << soll[code - 1];
    }

    // A guess peg set to the colour carries its digit, centred, in the contrast colour.
    void marken()
    {
        QFETCH(int, code);
        QFETCH(QColor, marke);
        QCOMPARE(Kontrastfarbe(farbeVon(code)), marke);

        Spieltisch tisch("12345", true);
        tisch.setzen(3, code);
        const Figur &peg = *tisch.brett().Testreihe(1)(3);
        QCOMPARE(peg.Farbmarke(), QString::number(code));
        const Marke m = lesen(bild(tisch.brett().flaeche()), innen(peg), d, farbeVon(code), marke, true);
        pruefen(m, QRectF(peg.rechteck()).center() * d, d);

        // Drawn at the device's resolution: the same digit as at ratio 1, d times as large,
        // with d squared as many solid pixels, not a ratio-1 picture blown up.
        const Marke eins = lesen(einfach(tisch.brett().flaeche()), innen(peg), 1, farbeVon(code), marke, true);
        QVERIFY2(std::abs(m.umriss.height() - eins.umriss.height() * d) <= 2 * d,
                 qPrintable(QStringLiteral("%1 at %2, %3 at 1").arg(m.umriss.height()).arg(d).arg(eins.umriss.height())));
        QVERIFY2(m.voll >= 0.7 * d * d * eins.voll, qPrintable(QStringLiteral("%1 vs %2").arg(m.voll).arg(eins.voll)));
    }

    // The eight marks differ from one another.
    void markenVerschieden()
    {
        QList<QImage> masken;
        for (int code = 1; code <= 8; ++code) {
            Spieltisch tisch("12345", true);
            tisch.setzen(1, code);
            const Figur &peg = *tisch.brett().Testreihe(1)(1);
            const Marke m = lesen(bild(tisch.brett().flaeche()), innen(peg), d, farbeVon(code),
                                  Kontrastfarbe(farbeVon(code)), true);
            for (int vorher = 0; vorher < masken.size(); ++vorher)
                QVERIFY2(m.maske != masken.at(vorher), qPrintable(QStringLiteral("%1 and %2").arg(vorher + 1).arg(code)));
            masken << m.maske;
        }
    }

    // The revealed solution carries the marks; before, its rings show no mark.
    void loesung()
    {
        Spieltisch tisch("36718", true);
        Farbfuchs &b = tisch.brett();
        const QImage vorher = bild(b.flaeche());
        Spieltisch ohne("36718");
        const QImage vorherOhne = bild(ohne.brett().flaeche());
        for (int k = 1; k <= 5; ++k) {
            const QRect r(QPoint(int(b.Loesungsreihe(k)->rechteck().left() * d), int(b.Loesungsreihe(k)->rechteck().top() * d)),
                          QSize(int(b.Loesungsreihe(k)->rechteck().width() * d), int(b.Loesungsreihe(k)->rechteck().height() * d)));
            QCOMPARE(vorher.copy(r), vorherOhne.copy(r));
        }

        tisch.raten("36718");
        const QImage g = bild(b.flaeche());
        const char *geheim = "36718";
        for (int k = 1; k <= 5; ++k) {
            const int code = geheim[k - 1] - '0';
            const Figur &peg = *b.Loesungsreihe(k);
            pruefen(lesen(g, innen(peg), d, farbeVon(code), Kontrastfarbe(farbeVon(code)), true),
                    QRectF(peg.rechteck()).center() * d, d);
        }
    }

    // Each picker button carries its digit at the left end of its face, the caption moved right
    // to make room.
    void knoepfe_data() { marken_data(); }
    void knoepfe()
    {
        QFETCH(int, code);
        QFETCH(QColor, marke);
        Spieltisch tisch("12345", true);
        Knopf &knopf = *tisch.picker().Farbknopf(code);
        QCOMPARE(knopf.Farbmarke(), QString::number(code));
        // The mark stands on the middle of the face's first 24 pixels; the caption begins further right.
        const QRectF feld(3, knopf.height() / 2.0 - 9, 18, 18);
        const Marke m = lesen(bild(knopf), feld, d, farbeVon(code), marke, false);
        pruefen(m, feld.center() * d, d);
    }

    // With the mode on, the board differs from the plain one only inside colour pegs and the
    // picker only inside its colour buttons: key pegs, tallies, numbers and the rest stay.
    void sonstUnveraendert()
    {
        Spieltisch an("36718", true), aus("36718");
        for (Spieltisch *tisch : {&an, &aus}) {
            tisch->raten("12345");
            tisch->raten("36781");
            tisch->setzen(1, 6);
            tisch->setzen(2, 2);
        }
        QRegion farbstecker;
        for (int n = 1; n <= 3; ++n) {
            for (int k = 1; k <= 5; ++k) {
                if (an.brett().Testreihe(n)(k)->FillColor() != 0)
                    farbstecker |= an.brett().Testreihe(n)(k)->rechteck();
            }
        }
        QRegion knoepfe;
        for (int code = 1; code <= 8; ++code) {
            Knopf &k = *an.picker().Farbknopf(code);
            knoepfe |= QRect(k.mapTo(&an.picker().flaeche(), QPoint(0, 0)), k.size());
        }

        const auto vergleichen = [this](QWidget &mit, QWidget &ohne, const QRegion &erlaubt) {
            const QImage a = bild(mit), o = bild(ohne);
            QCOMPARE(a.size(), o.size());
            int anders = 0;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    if (a.pixel(x, y) == o.pixel(x, y))
                        continue;
                    ++anders;
                    const QPoint logisch(int(x / d), int(y / d));
                    QVERIFY2(erlaubt.contains(logisch), qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                }
            }
            QVERIFY(anders > 0);
        };
        vergleichen(an.brett().flaeche(), aus.brett().flaeche(), farbstecker);
        vergleichen(an.picker().flaeche(), aus.picker().flaeche(), knoepfe);
    }

    // A screen reader hears the same with and without the marks: the names say the colours.
    void namenUnveraendert()
    {
        Spieltisch an("36718", true), aus("36718");
        for (Spieltisch *tisch : {&an, &aus}) {
            tisch->raten("12345");
            tisch->setzen(1, 8);
        }
        const QStringList brett = namen(an.brett().flaeche());
        QVERIFY(brett.size() > 60);
        QCOMPARE(brett, namen(aus.brett().flaeche()));
        const QStringList picker = namen(an.picker().flaeche());
        QVERIFY(picker.contains(QStringLiteral("grün")));
        QCOMPARE(picker, namen(aus.picker().flaeche()));
    }
};

QTEST_MAIN(TestFarbsymbole)
#include "test_farbsymbole.moc"
