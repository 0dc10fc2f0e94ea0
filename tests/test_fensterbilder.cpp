// Every window shows its pictures where the layout places them, one picture pixel to one
// pixel: backgrounds and picture boxes from their top-left corners, cut; button pictures
// centred on the face and cut.
#include "bilder.h"
#include "hilfe.h"
#include "info.h"
#include "spieltisch.h"

#include <QTest>

using namespace farbfuchs;
using farbfuchs::test::Spieltisch;

namespace {

// Whether the widget's grab shows the picture's pixels: picture pixel (bx, by) at widget pixel
// (wx, by - bildOben + wy), for the overlap of the given widget rectangle and the picture.
bool zeigt(const QImage &fenster, const QRect &feld, const QImage &bild, QPoint bildUrsprung, QString *fehler)
{
    int geprueft = 0;
    for (int y = feld.top(); y <= feld.bottom(); y += 3) {
        for (int x = feld.left(); x <= feld.right(); x += 3) {
            const QPoint b = QPoint(x, y) - feld.topLeft() + bildUrsprung;
            if (!bild.rect().contains(b))
                continue;
            ++geprueft;
            if (fenster.pixel(x, y) != bild.pixel(b)) {
                *fehler = QStringLiteral("at %1,%2 (picture %3,%4)").arg(x).arg(y).arg(b.x()).arg(b.y());
                return false;
            }
        }
    }
    *fehler = QStringLiteral("nothing compared");
    return geprueft > 20;
}

QImage bild(const char *name)
{
    return Bild(QString::fromLatin1(name)).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage grab(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestFensterbilder : public QObject
{
    Q_OBJECT

private slots:
    void alleBilderDa()
    {
        for (const char *name : {"Hintergrund", "Schachtelbild", "SchachtelbildKlein", "KachelB", "KachelA", "KachelN",
                                 "KachelR", "KachelI", "KachelH", "KachelP", "KachelF", "KachelZ", "Auswertungsstreifen",
                                 "AuswertungsstreifenGedrueckt", "Infotafel", "Herstellerbanner", "Herstellerlogo",
                                 "Fragetafel"})
            QVERIFY2(!Bild(QString::fromLatin1(name)).isNull(), name);
    }

    void brett()
    {
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        const QImage fenster = grab(&b.flaeche());
        QString fehler;
        // The background shows its top-left 529 x 569 pixels where nothing lies over it.
        QVERIFY2(zeigt(fenster, QRect(0, 30, 60, 100), bild("Hintergrund"), QPoint(0, 30), &fehler), qPrintable(fehler));
        QVERIFY2(zeigt(fenster, QRect(0, 540, 200, 29), bild("Hintergrund"), QPoint(0, 540), &fehler), qPrintable(fehler));
        QVERIFY2(zeigt(fenster, b.PictureFarb1->geometry().adjusted(0, 0, -8, 0), bild("SchachtelbildKlein"), QPoint(), &fehler),
                 qPrintable(fehler));
        // Tiles centred on their 28 x 28 faces: a 27 x 25 picture starts at 0,1.
        QVERIFY2(zeigt(grab(b.HilfeButton), QRect(3, 4, 22, 20), bild("KachelH"), QPoint(3, 3), &fehler), qPrintable(fehler));
        QVERIFY2(zeigt(grab(b.AuswertungsButton), QRect(3, 4, 22, 20), bild("KachelA"), QPoint(3, 3), &fehler),
                 qPrintable(fehler));

        // The strip: 54 x 545 centred on the 25 x 389 face, so the face shows from 14,78.
        const QImage strip = grab(b.GrAuswertButton);
        QVERIFY2(zeigt(strip, QRect(2, 2, 21, 385), bild("Auswertungsstreifen"), QPoint(16, 80), &fehler), qPrintable(fehler));
        // Held down, plain red, and the word is gone.
        b.GrAuswertButton->setDown(true);
        const QImage gedrueckt = grab(b.GrAuswertButton);
        b.GrAuswertButton->setDown(false);
        int rot = 0;
        for (int y = 2; y < 387; ++y)
            for (int x = 2; x < 23; ++x)
                rot += gedrueckt.pixelColor(x, y) == QColor(255, 0, 0);
        QVERIFY2(rot > 21 * 380, qPrintable(QString::number(rot)));
    }

    void picker()
    {
        Spieltisch tisch;
        PositionsFarbenfenster &p = tisch.picker();
        tisch.brett().ResetZeile->click(); // a disabled button shows its picture greyed
        const QImage fenster = grab(&p.flaeche());
        QString fehler;
        QVERIFY2(zeigt(fenster, QRect(0, 40, 20, 400), bild("Hintergrund"), QPoint(0, 40), &fehler), qPrintable(fehler));
        QCOMPARE(p.PosiFarbBild->Picture().toImage().size(), QSize(106, 136));
        QVERIFY2(zeigt(grab(p.PosiFarbBild), QRect(2, 2, 104, 133), bild("Schachtelbild"), QPoint(), &fehler),
                 qPrintable(fehler));
        QVERIFY2(zeigt(grab(p.ButtonSchliessen), QRect(3, 4, 22, 20), bild("KachelF"), QPoint(2, 3), &fehler),
                 qPrintable(fehler));
        QVERIFY2(zeigt(grab(p.ButtonUebertrag), QRect(3, 4, 22, 20), bild("KachelZ"), QPoint(3, 3), &fehler),
                 qPrintable(fehler));
    }

    void seitenfenster()
    {
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        QString fehler;
        QVERIFY2(zeigt(grab(b.FrageForm->Picture1), QRect(2, 2, 305, 200), bild("Fragetafel"), QPoint(), &fehler),
                 qPrintable(fehler));
        Hilfe &hilfe = *b.HilfeForm;
        QVERIFY2(zeigt(grab(hilfe.Picture1), QRect(0, 0, 106, 40), bild("Herstellerlogo"), QPoint(), &fehler),
                 qPrintable(fehler));
        QVERIFY2(zeigt(grab(hilfe.Picture2), QRect(2, 2, 60, 80), bild("SchachtelbildKlein"), QPoint(), &fehler),
                 qPrintable(fehler));
        Info &info = *b.InfoForm;
        QVERIFY2(zeigt(grab(info.Picture1), QRect(1, 1, 295, 239), bild("Infotafel"), QPoint(), &fehler), qPrintable(fehler));
        QVERIFY2(zeigt(grab(info.Picture2), QRect(0, 0, 64, 82), bild("SchachtelbildKlein"), QPoint(), &fehler),
                 qPrintable(fehler));
        QVERIFY2(zeigt(grab(info.Picture3), QRect(1, 1, 318, 87), bild("Herstellerbanner"), QPoint(), &fehler),
                 qPrintable(fehler));
    }

    void programmsymbol()
    {
        const QIcon symbol = Programmsymbol();
        QVERIFY(symbol.availableSizes().contains(QSize(16, 16)));
        QVERIFY(symbol.availableSizes().contains(QSize(64, 64)));
        QVERIFY(symbol.availableSizes().contains(QSize(106, 136)));
    }
};

QTEST_MAIN(TestFensterbilder)
#include "test_fensterbilder.moc"
