// Panels with text: the about window, the maker's banner and logo, and the question panel.
// Each line is placed by its ink on fixed pixel rows and columns, so that the
// windows showing these pictures can lay out their buttons and pictures to match.
#include "motive.h"
#include "rauschen.h"
#include "schrift.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bildmaler {

namespace {

const SchriftWunsch kSans{QStringLiteral("Liberation Sans"), false, false};
const SchriftWunsch kSansFett{QStringLiteral("Liberation Sans"), true, false};
const SchriftWunsch kSansSchmal{QStringLiteral("Liberation Sans Narrow"), false, false};
const SchriftWunsch kSerifFett{QStringLiteral("Liberation Serif"), true, false};
const SchriftWunsch kSerifFettKursiv{QStringLiteral("Liberation Serif"), true, true};

} // namespace

QImage infotafel()
{
    QImage bild(300, 245, QImage::Format_RGB32);
    bild.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter maler(&bild);

    const int links = 107; // left of this the about window shows the small box picture
    const QString name = QStringLiteral("KORVEN");
    setzeText(maler, name, passendeSchrift(kSans, name, 15), Qt::black, links, 24);

    // At full size the title is wider than the panel; set slightly narrower.
    const QString titel = QStringLiteral("Farbfuchs Professional");
    setzeText(maler, titel, passendeSchrift(kSansFett, titel, 15, 300 - links - 12), Qt::black, links, 47);

    const QString version = QStringLiteral("Version 1.0");
    setzeText(maler, version, passendeSchrift(kSansFett, version, 10), Qt::black, links, 66);

    const QString rechte = QStringLiteral("\u00A9 2000 Q-LOGIKbau");
    setzeText(maler, rechte, passendeSchrift(kSans, rechte, 13), Qt::black, links, 115);

    // Both address lines in the same font size, measured on the line with descenders.
    const QString www = QStringLiteral("www: www.q-logikbau.example");
    const QString mail = QStringLiteral("Mail: info@q-logikbau.example");
    const QFont klein = passendeSchrift(kSans, www, 13);
    setzeText(maler, www, klein, Qt::black, 17, 206);
    setzeText(maler, mail, klein, Qt::black, 17, 222);
    return bild;
}

QImage herstellerbanner()
{
    QImage bild(327, 90, QImage::Format_RGB32);
    bild.fill(QColor(0x00, 0x80, 0xC0));
    QPainter maler(&bild);

    const QString name = QStringLiteral("Q-LOGIKbau");
    setzeText(maler, name, passendeSchrift(kSans, name, 23, 208 - 22 + 1), Qt::black, 22, 11);

    // Small two-line seal, with a red word beside it.
    const QString zeile1 = QStringLiteral("entwickelt");
    const QString zeile2 = QStringLiteral("mit Sorgfalt");
    const int siegelLinks = 132, siegelRechts = 197, siegelOben = 52, siegelUnten = 77;
    // Choose the size so that both lines, with a little gap, exactly fill the seal's height.
    int pixel = 8;
    for (int p = 8; p <= 24; ++p) {
        const QFont f = schrift(kSans, p);
        const int h = tintenRahmen(zeile1, f).height() + tintenRahmen(zeile2, f).height() + p / 4;
        if (h > siegelUnten - siegelOben + 1)
            break;
        pixel = p;
    }
    int dehnung = 100;
    for (int d = 40; d <= 200; ++d) {
        const QFont f = schrift(kSans, pixel, d);
        const int w = std::max(tintenRahmen(zeile1, f).width(), tintenRahmen(zeile2, f).width());
        if (w > siegelRechts - siegelLinks + 1)
            break;
        dehnung = d;
    }
    const QFont siegel = schrift(kSans, pixel, dehnung);
    const QRect t1 = tintenRahmen(zeile1, siegel);
    const QRect t2 = tintenRahmen(zeile2, siegel);
    const int mitte = (siegelLinks + siegelRechts + 1) / 2;
    setzeText(maler, zeile1, siegel, Qt::black, mitte - t1.width() / 2, siegelOben);
    setzeText(maler, zeile2, siegel, Qt::black, mitte - t2.width() / 2, siegelUnten - t2.height() + 1);

    const QString wort = QStringLiteral("Handarbeit");
    setzeText(maler, wort, passendeSchrift(kSerifFettKursiv, wort, 15, 317 - 203 + 1), QColor(220, 0, 0),
              203, 59);
    return bild;
}

QImage herstellerlogo()
{
    const int breite = 107, hoehe = 40;
    QImage bild(breite, hoehe, QImage::Format_RGB32);

    // Finely screened, pale grey-blue background made of two close tones.
    const QRgb hell = qRgb(213, 221, 233);
    const QRgb dunkel = qRgb(197, 206, 221);
    for (int y = 0; y < hoehe; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            // A checkerboard with scattered random dots looks like a fine print screen.
            const bool schach = ((x + y) & 1) == 0;
            const bool kippen = gitterWert(77, x, y) < 0.2;
            zeile[x] = (schach != kippen) ? hell : dunkel;
        }
    }
    QPainter maler(&bild);
    maler.setPen(Qt::black);
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(0, 0, breite - 1, hoehe - 1);

    // "bau" small and bold with serifs; "Q-LOGIK" tall and narrow, both on one baseline.
    const QString endung = QStringLiteral("bau");
    const QFont endungSchrift = passendeSchrift(kSerifFett, endung, 13);
    const QRect endungTinte = tintenRahmen(endung, endungSchrift);

    const QString stamm = QStringLiteral("Q-LOGIK");
    const int innenLinks = 4, innenRechts = breite - 5;
    const int stammBreite = innenRechts - innenLinks + 1 - endungTinte.width() - 2;
    const QFont stammSchrift = passendeSchrift(kSansSchmal, stamm, hoehe - 7, stammBreite);
    const QRect stammTinte = tintenRahmen(stamm, stammSchrift);

    // Top of the capitals at row 3; the shared baseline follows from that.
    const int grundlinie = 3 - stammTinte.top();
    const QRect s = setzeTextAufGrundlinie(maler, stamm, stammSchrift, Qt::black, innenLinks, grundlinie);
    setzeTextAufGrundlinie(maler, endung, endungSchrift, Qt::black, s.right() + 3, grundlinie);
    return bild;
}

QImage fragetafel()
{
    QImage bild = wildleder(314, 291, 3141);
    QPainter maler(&bild);

    const QStringList zeilen = {
        QStringLiteral("Teilen Sie"),
        QStringLiteral("FARBFUCHS Professional"),
        QStringLiteral("bitte mit, ob Sie zu"),
        QStringLiteral("zweit  oder alleine"),
        QStringLiteral("zu spielen w\u00FCnschen !"),
    };
    // Cap height 15 pixels; the five lines exactly fill rows 40 to 154.
    const QFont font = passendeSchrift(kSans, QStringLiteral("H"), 15);
    const int oben = 40, unten = 154;
    const QRect erste = tintenRahmen(zeilen.front(), font);
    const QRect letzte = tintenRahmen(zeilen.back(), font);
    const int ersteGrundlinie = oben - erste.top();
    const int letzteGrundlinie = unten - letzte.bottom();
    const int n = static_cast<int>(zeilen.size());
    for (int i = 0; i < n; ++i) {
        const int grundlinie = ersteGrundlinie
            + static_cast<int>(std::lround(double(letzteGrundlinie - ersteGrundlinie) * i / (n - 1)));
        const QRect tinte = tintenRahmen(zeilen[i], font);
        setzeTextAufGrundlinie(maler, zeilen[i], font, Qt::black, (bild.width() - tinte.width()) / 2, grundlinie);
    }
    return bild;
}

} // namespace bildmaler
