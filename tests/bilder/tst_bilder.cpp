// Checks the embedded game pictures: sizes, opaque RGB without an alpha channel,
// the positions of the text from which the windows lay out their buttons and pictures,
// and the properties the game relies on when drawing.
#include <QFile>
#include <QImage>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

using Pruefer = std::function<bool(QRgb)>;

// Builds the resource path from the name, so "icons/16" loads ":/bilder/icons/16.png". A missing
// or unreadable resource gives a null QImage, which every test checks for before reading pixels.
QImage lade(const QString &name)
{
    return QImage(QStringLiteral(":/bilder/%1.png").arg(name));
}

// Returns the smallest rectangle holding every pixel of bereich, clipped to the image, for which
// gehoertDazu is true, or a null QRect if none matches. Example: hits at (3, 5) and (7, 2) give
// the rectangle from (3, 2) to (7, 5), 5 wide and 4 high.
QRect rahmen(const QImage &bild, const QRect &bereich, const Pruefer &gehoertDazu)
{
    const QRect b = bereich.intersected(bild.rect());
    // The box starts inverted, with the minimum past the right and bottom edges and the maximum
    // before the left and top, so the first hit sets all four corners. Example: a region of
    // columns 0..9 starts with x0 = 10 and x1 = -1.
    int x0 = b.right() + 1, y0 = b.bottom() + 1, x1 = b.left() - 1, y1 = b.top() - 1;
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            if (gehoertDazu(bild.pixel(x, y))) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // x1 stays below x0 only when nothing matched. A region wholly outside the image clips to an
    // empty rectangle (left 0, right -1), so the loops never run and the result is null as well.
    return x1 < x0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Carmine letters on the wood: their green lies far below that of the grain.
bool karmin(QRgb p) { return qGreen(p) < 100 && qRed(p) > qGreen(p) + 60; }

// Compared exactly, not within a tolerance, against the box picture's top-left pixel and the
// icons' corners.
const QColor kSchachtelGrund(46, 12, 78);

} // namespace

// QtTest runs each slot once per row that the slot of the same name with the suffix "_data" adds;
// QFETCH reads that row's columns.
class TestBilder : public QObject {
    Q_OBJECT

private slots:
    void deckendesRgbInRichtigerGroesse_data();
    void deckendesRgbInRichtigerGroesse();
    void gedrueckterStreifenIstReinRot();
    void auswertungsSchriftLiegtImKnopf();
    void texturenBleibenImFarbraum_data();
    void texturenBleibenImFarbraum();
    void schriftLiegtAufIhrenZeilen_data();
    void schriftLiegtAufIhrenZeilen();
    void kachelnHabenFlaecheKanteUndBuchstabe_data();
    void kachelnHabenFlaecheKanteUndBuchstabe();
    void kleinesSchachtelbildIstDieVerkleinerung();
    void programmsymboleSindAufViolettGesetzt_data();
    void programmsymboleSindAufViolettGesetzt();
    void kleineProgrammsymboleZeigenStecker_data();
    void kleineProgrammsymboleZeigenStecker();
};

// Each row is named after its picture, so a failure names the file that is wrong.
void TestBilder::deckendesRgbInRichtigerGroesse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("groesse");

    const struct {
        const char *name;
        int breite, hoehe;
    } bilder[] = {
        {"Hintergrund", 540, 756},      {"Schachtelbild", 106, 136},  {"SchachtelbildKlein", 64, 82},
        {"KachelB", 27, 25},            {"KachelA", 27, 25},          {"KachelN", 27, 25},
        {"KachelR", 27, 25},            {"KachelI", 27, 25},          {"KachelH", 27, 25},
        {"KachelP", 27, 25},            {"KachelF", 26, 25},          {"KachelZ", 27, 25},
        {"Auswertungsstreifen", 54, 545}, {"AuswertungsstreifenGedrueckt", 36, 447},
        {"Infotafel", 300, 245},        {"Herstellerbanner", 327, 90}, {"Herstellerlogo", 107, 40},
        {"Fragetafel", 314, 291},       {"icons/16", 16, 16},         {"icons/24", 24, 24},
        {"icons/32", 32, 32},           {"icons/48", 48, 48},         {"icons/64", 64, 64},
        {"icons/128", 128, 128},        {"icons/256", 256, 256},
    };
    for (const auto &b : bilder)
        QTest::newRow(b.name) << QString::fromLatin1(b.name) << QSize(b.breite, b.hoehe);
}

// The decoded checks alone cannot tell a palette PNG from a true RGB one, since neither has an
// alpha channel; the header check below also requires colour type 2.
void TestBilder::deckendesRgbInRichtigerGroesse()
{
    QFETCH(QString, name);
    QFETCH(QSize, groesse);

    const QImage bild = lade(name);
    QVERIFY2(!bild.isNull(), qPrintable(name));
    QCOMPARE(bild.size(), groesse);
    QVERIFY(!bild.hasAlphaChannel());

    // The file itself: PNG with 8 bits per channel and colour type 2 (RGB, no alpha, no palette).
    QFile datei(QStringLiteral(":/bilder/%1.png").arg(name));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // Standard PNG layout: an 8-byte signature, then the first chunk's 4-byte length, its 4-byte
    // type "IHDR", width and height of 4 bytes each at offsets 16..23, the bit depth at offset 24
    // and the colour type at offset 25.
    const QByteArray kopf = datei.read(26);
    QCOMPARE(kopf.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    QCOMPARE(kopf.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(int(quint8(kopf.at(24))), 8);
    QCOMPARE(int(quint8(kopf.at(25))), 2);
}

// Every pixel must be exactly (255, 0, 0). The first pixel that differs ends the test and reports
// its coordinates.
void TestBilder::gedrueckterStreifenIstReinRot()
{
    const QImage bild = lade(QStringLiteral("AuswertungsstreifenGedrueckt"));
    QVERIFY(!bild.isNull());
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 0, 0))
                QFAIL(qPrintable(QStringLiteral("Pixel (%1, %2) ist nicht rein rot").arg(x).arg(y)));
}

void TestBilder::auswertungsSchriftLiegtImKnopf()
{
    const QImage bild = lade(QStringLiteral("Auswertungsstreifen"));
    QVERIFY(!bild.isNull());

    // The button is 25 x 389 and shows the picture centred: columns 14..38 and rows
    // 78..466 are visible. The lettering must lie in the box 21..31 x 181..358.
    const QRect kasten(QPoint(21, 181), QPoint(31, 358));
    // The carmine search covers the whole picture, not just the box, so lettering that strays
    // outside the box makes the containment check fail.
    const QRect schrift = rahmen(bild, bild.rect(), karmin);
    QVERIFY2(!schrift.isNull(), "keine karminroten Buchstaben gefunden");
    QVERIFY2(kasten.contains(schrift),
             qPrintable(QStringLiteral("Schrift liegt bei %1..%2 x %3..%4")
                            .arg(schrift.left()).arg(schrift.right()).arg(schrift.top()).arg(schrift.bottom())));
    // The top and bottom must each lie within 3 rows of the box's edges, so the lettering fills
    // nearly the whole box height, not just part of it.
    QVERIFY(schrift.top() <= kasten.top() + 3);
    QVERIFY(schrift.bottom() >= kasten.bottom() - 3);
    // The box is 11 columns wide (21..31), so the letters must use at least 9 of them.
    QVERIFY(schrift.width() >= 9);

    // The ten letters of "Auswertung" stand apart, one below the other:
    // ten bands of rows with lettering, with rows without it in between.
    int baender = 0;
    bool imBand = false;
    // Each row of the box is scanned as a one-row region. A band begins wherever a row with
    // lettering follows a row without. Example: ink on rows 181..190, none on 191..193, ink on
    // 194..205 counts two bands. A letter split by an empty row counts twice; two touching letters
    // count once.
    for (int y = kasten.top(); y <= kasten.bottom(); ++y) {
        const bool hatSchrift = !rahmen(bild, QRect(kasten.left(), y, kasten.width(), 1), karmin).isNull();
        if (hatSchrift && !imBand)
            ++baender;
        imBand = hatSchrift;
    }
    QCOMPARE(baender, 10);

    // The grain stays light enough never to be taken for lettering.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (!kasten.contains(x, y))
                QVERIFY(qGreen(bild.pixel(x, y)) >= 115);
}

// Each row names a texture and the region whose colour range and variation are checked.
void TestBilder::texturenBleibenImFarbraum_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bereich");

    QTest::newRow("Hintergrund") << QStringLiteral("Hintergrund") << QRect(0, 0, 540, 756);
    // Only the text-free lower part of the question panel.
    QTest::newRow("Fragetafel") << QStringLiteral("Fragetafel") << QRect(0, 170, 314, 121);
}

void TestBilder::texturenBleibenImFarbraum()
{
    QFETCH(QString, name);
    QFETCH(QRect, bereich);

    const QImage bild = lade(name);
    QVERIFY(!bild.isNull());
    double summe = 0, quadrate = 0;
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QRgb p = bild.pixel(x, y);
            // Each pixel's red, green and blue must fall inside fixed ranges. The first pixel
            // outside them fails with its coordinates and colour.
            if (qRed(p) < 160 || qRed(p) > 207 || qGreen(p) < 111 || qGreen(p) > 159
                || qBlue(p) < 50 || qBlue(p) > 66)
                QFAIL(qPrintable(QStringLiteral("Pixel (%1, %2) = (%3, %4, %5) ist nicht ocker")
                                     .arg(x).arg(y).arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p))));
            // Only the red channel is used as the brightness measure. The spread below is the
            // standard deviation, computed as the square root of the mean of squares minus the
            // squared mean.
            summe += qRed(p);
            quadrate += double(qRed(p)) * qRed(p);
            ++n;
        }
    }
    // Mottled, not flat: the brightness varies clearly.
    const double mittel = summe / n;
    const double streuung = std::sqrt(quadrate / n - mittel * mittel);
    // Example: half the pixels at red 170 and half at 180 give a mean of 175 and a spread of
    // exactly 5, which fails because the spread must exceed 5.0.
    QVERIFY2(streuung > 5.0, qPrintable(QString::number(streuung)));
}

void TestBilder::schriftLiegtAufIhrenZeilen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("schwelle"); // grey value up to which a pixel counts as black ink; -1: red ink
    QTest::addColumn<QRect>("suchbereich");
    QTest::addColumn<QRect>("erwartet"); // right column -1: any

    // Builds a rectangle from inclusive corners, so the right and bottom values are the last
    // column and row. Any expected coordinate of -1 is skipped by the comparison below.
    auto zeilen = [](int links, int oben, int rechts, int unten) {
        return QRect(QPoint(links, oben), QPoint(rechts, unten));
    };
    const int silber = 134, blau = 66, gold = 87;
    QTest::newRow("Info KORVEN") << "Infotafel" << silber << zeilen(90, 15, 299, 42) << zeilen(107, 24, -1, 38);
    QTest::newRow("Info Titel") << "Infotafel" << silber << zeilen(90, 43, 299, 63) << zeilen(107, 47, -1, 61);
    QTest::newRow("Info Version") << "Infotafel" << silber << zeilen(90, 64, 299, 80) << zeilen(107, 66, -1, 75);
    QTest::newRow("Info Rechte") << "Infotafel" << silber << zeilen(90, 100, 299, 140) << zeilen(107, 115, -1, 127);
    QTest::newRow("Info www") << "Infotafel" << silber << zeilen(0, 200, 299, 219) << zeilen(17, 206, -1, 218);
    QTest::newRow("Info Mail") << "Infotafel" << silber << zeilen(0, 220, 299, 244) << zeilen(17, 222, -1, 234);
    QTest::newRow("Banner Name") << "Herstellerbanner" << blau << zeilen(0, 0, 326, 44) << zeilen(22, 11, 208, 33);
    QTest::newRow("Banner Siegel") << "Herstellerbanner" << blau << zeilen(100, 45, 200, 89) << zeilen(132, 52, 197, 77);
    QTest::newRow("Banner rotes Wort") << "Herstellerbanner" << -1 << zeilen(0, 0, 326, 89) << zeilen(203, 59, 317, 73);
    QTest::newRow("Fragetafel Text") << "Fragetafel" << gold << zeilen(0, 0, 313, 290) << zeilen(-1, 40, -1, 154);
}

void TestBilder::schriftLiegtAufIhrenZeilen()
{
    QFETCH(QString, name);
    QFETCH(int, schwelle);
    QFETCH(QRect, suchbereich);
    QFETCH(QRect, erwartet);

    const QImage bild = lade(name);
    QVERIFY(!bild.isNull());
    // A negative threshold selects strong red ink. Otherwise a pixel counts as ink when its grey
    // value is at or below the threshold, so only dark pixels count.
    const Pruefer tinte = schwelle < 0
        ? Pruefer([](QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; })
        : Pruefer([schwelle](QRgb p) { return qGray(p) <= schwelle; });
    const QRect r = rahmen(bild, suchbereich, tinte);
    QVERIFY2(!r.isNull(), "keine Schrift gefunden");
    const QString lage = QStringLiteral("Schrift bei Spalten %1..%2, Zeilen %3..%4")
                             .arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
    // One pixel of leeway for antialiasing.
    auto nah = [](int ist, int soll) { return soll < 0 || std::abs(ist - soll) <= 1; };
    QVERIFY2(nah(r.left(), erwartet.left()) && nah(r.right(), erwartet.right()), qPrintable(lage));
    QVERIFY2(nah(r.top(), erwartet.top()) && nah(r.bottom(), erwartet.bottom()), qPrintable(lage));
}

// Each row gives a tile's flat face colour and its letter colour; several tiles share the same
// pair.
void TestBilder::kachelnHabenFlaecheKanteUndBuchstabe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("flaeche");
    QTest::addColumn<QColor>("buchstabe");

    const QColor gruen(40, 214, 40), azur(0, 127, 255), gelb(255, 226, 0), himbeer(214, 24, 86);
    const QColor lachs(250, 146, 124), gelbeSchrift(255, 240, 0), lila(214, 186, 255), rosa(255, 192, 208),
        azurSchrift(0, 150, 255);
    QTest::newRow("B") << "KachelB" << gruen << lachs;
    QTest::newRow("A") << "KachelA" << azur << gelbeSchrift;
    QTest::newRow("N") << "KachelN" << gelb << lila;
    QTest::newRow("R") << "KachelR" << himbeer << azurSchrift;
    QTest::newRow("I") << "KachelI" << gelb << rosa;
    QTest::newRow("H") << "KachelH" << himbeer << azurSchrift;
    QTest::newRow("P") << "KachelP" << azur << gelbeSchrift;
    QTest::newRow("F") << "KachelF" << azur << gelbeSchrift;
    QTest::newRow("Z") << "KachelZ" << azur << gelbeSchrift;
}

void TestBilder::kachelnHabenFlaecheKanteUndBuchstabe()
{
    QFETCH(QString, name);
    QFETCH(QColor, flaeche);
    QFETCH(QColor, buchstabe);

    const QImage bild = lade(name);
    QVERIFY(!bild.isNull());
    // r and u are the last column and row. Example: a 27 x 25 tile gives r = 26 and u = 24.
    const int r = bild.width() - 1, u = bild.height() - 1;

    // One-pixel dark outline all round.
    for (int x = 0; x <= r; ++x) {
        QVERIFY(qGray(bild.pixel(x, 0)) < 50);
        QVERIFY(qGray(bild.pixel(x, u)) < 50);
    }
    for (int y = 0; y <= u; ++y) {
        QVERIFY(qGray(bild.pixel(0, y)) < 50);
        QVERIFY(qGray(bild.pixel(r, y)) < 50);
    }
    // Lighter at top/left, darker at right/bottom than the flat face.
    QCOMPARE(QColor(bild.pixel(3, 3)), flaeche);
    QVERIFY(qGray(bild.pixel(1, u / 2)) > qGray(flaeche.rgb()));
    // The top-edge check is waived for faces with a lightness above 230.
    QVERIFY(qGray(bild.pixel(r / 2, 1)) > qGray(flaeche.rgb()) || flaeche.lightness() > 230);
    QVERIFY(qGray(bild.pixel(r - 1, u / 2)) < qGray(flaeche.rgb()));
    QVERIFY(qGray(bild.pixel(r / 2, u - 1)) < qGray(flaeche.rgb()));

    // Large letter in its colour with a black outline, centred.
    int schriftPixel = 0, schwarz = 0;
    // The exclusive bounds r - 2 and u - 2 scan columns 3..r-3 and rows 3..u-3, which for a 27 x
    // 25 tile is 3..23 x 3..21. Letter pixels must match the letter colour exactly; pixels with a
    // grey value below 40 count as outline.
    for (int y = 3; y < u - 2; ++y)
        for (int x = 3; x < r - 2; ++x) {
            const QRgb p = bild.pixel(x, y);
            schriftPixel += QColor(p) == buchstabe;
            schwarz += qGray(p) < 40;
        }
    QVERIFY2(schriftPixel >= 12, qPrintable(QString::number(schriftPixel)));
    QVERIFY2(schwarz >= 30, qPrintable(QString::number(schwarz)));
    // QRect(3, 3, r - 5, u - 5) covers the same columns 3..r-3 and rows 3..u-3 as the loop above,
    // so the outline outside the tile's interior is never included.
    const QRect tinte = rahmen(bild, QRect(3, 3, r - 5, u - 5), [](QRgb p) { return qGray(p) < 40; });
    QVERIFY(tinte.height() >= 14);
    // The ink is centred when left + right equals r. The tolerance of 2 on the sum allows one
    // pixel off centre. Example: with r = 26, columns 6..20 sum to 26, and columns 7..21 sum to
    // 28, which still passes.
    QVERIFY(std::abs((tinte.left() + tinte.right()) - r) <= 2);
    QVERIFY(std::abs((tinte.top() + tinte.bottom()) - u) <= 2);
}

void TestBilder::kleinesSchachtelbildIstDieVerkleinerung()
{
    const QImage gross = lade(QStringLiteral("Schachtelbild"));
    const QImage klein = lade(QStringLiteral("SchachtelbildKlein"));
    QVERIFY(!gross.isNull() && !klein.isNull());
    // The large picture is scaled to the small one's exact size with smooth filtering. Both images
    // are converted to RGB32 so pixel() reads them the same way.
    const QImage vergleich =
        gross.scaled(klein.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage k = klein.convertToFormat(QImage::Format_RGB32);
    double abweichung = 0;
    for (int y = 0; y < k.height(); ++y)
        for (int x = 0; x < k.width(); ++x) {
            const QRgb a = k.pixel(x, y), b = vergleich.pixel(x, y);
            abweichung += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // The sum is divided by three channels times the number of pixels, giving the mean difference
    // per channel on the 0..255 scale.
    abweichung /= 3.0 * k.width() * k.height();
    QVERIFY2(abweichung < 4.0, qPrintable(QString::number(abweichung)));

    // Deep violet background, pale motto at the top right.
    QCOMPARE(QColor(gross.pixel(0, 0)), kSchachtelGrund);
    // The region covers columns 40..105, up to the picture's last column, and rows 0..33. A pixel
    // counts as motto when its grey value is above 150. The motto must reach column 95 and start
    // no lower than row 8.
    const QRect spruch = rahmen(gross, QRect(40, 0, 66, 34), [](QRgb p) { return qGray(p) > 150; });
    QVERIFY(!spruch.isNull());
    QVERIFY(spruch.right() >= 95 && spruch.top() <= 8);
}

void TestBilder::programmsymboleSindAufViolettGesetzt_data()
{
    QTest::addColumn<int>("kante");
    // From 64 pixels on the icon is the box picture; the smaller ones have their own motif.
    for (int kante : {64, 128, 256})
        QTest::newRow(qPrintable(QString::number(kante))) << kante;
}

// Only the two top corners are checked for the background colour. The box picture is scaled to the
// icon's height at its own 106:136 aspect and centred. Example: for 128 the width is 128 * 106 /
// 136 = 99 after integer division, and the offset is (128 - 99) / 2 = 14.
void TestBilder::programmsymboleSindAufViolettGesetzt()
{
    QFETCH(int, kante);
    const QImage symbol = lade(QStringLiteral("icons/%1").arg(kante));
    const QImage schachtel = lade(QStringLiteral("Schachtelbild"));
    QVERIFY(!symbol.isNull());
    QCOMPARE(symbol.size(), QSize(kante, kante));
    // Corners in the background violet; the lower middle shows the figures like the box picture.
    for (QPoint ecke : {QPoint(0, 0), QPoint(kante - 1, 0)})
        QCOMPARE(QColor(symbol.pixel(ecke)), kSchachtelGrund);
    double abweichung = 0;
    const QImage vergleich = schachtel.scaled(kante * 106 / 136, kante, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int versatz = (kante - vergleich.width()) / 2;
    // The scaled picture's first and last columns are left out, and only grey values are compared,
    // so colour shifts do not count.
    for (int y = 0; y < kante; ++y)
        for (int x = 1; x < vergleich.width() - 1; ++x) {
            const QRgb a = symbol.pixel(versatz + x, y), b = vergleich.pixel(x, y);
            abweichung += std::abs(qGray(a) - qGray(b));
        }
    // The divisor is the number of pixels compared: kante rows times the scaled width less its two
    // skipped columns.
    abweichung /= double(kante) * (vergleich.width() - 2);
    QVERIFY2(abweichung < 25.0, qPrintable(QString::number(abweichung)));
}

void TestBilder::kleineProgrammsymboleZeigenStecker_data()
{
    QTest::addColumn<int>("kante");
    for (int kante : {16, 24, 32, 48})
        QTest::newRow(qPrintable(QString::number(kante))) << kante;
}

// All four corners must be exactly the box background colour; then each quarter is tested for its
// peg.
void TestBilder::kleineProgrammsymboleZeigenStecker()
{
    QFETCH(int, kante);
    const QImage symbol = lade(QStringLiteral("icons/%1").arg(kante));
    QVERIFY(!symbol.isNull());
    for (QPoint ecke : {QPoint(0, 0), QPoint(kante - 1, 0), QPoint(0, kante - 1), QPoint(kante - 1, kante - 1)})
        QCOMPARE(QColor(symbol.pixel(ecke)), kSchachtelGrund);

    // One bold peg in each quarter, in the game's red, yellow, blue and green: its colour covers
    // a good part of the quarter, right in the quarter's middle too.
    const struct {
        const char *name;
        QPoint viertel;
        Pruefer farbe;
    } stecker[] = {
        {"rot", {0, 0}, [](QRgb p) { return qRed(p) > 170 && qGreen(p) < 90 && qBlue(p) < 90; }},
        {"gelb", {1, 0}, [](QRgb p) { return qRed(p) > 170 && qGreen(p) > 170 && qBlue(p) < 90; }},
        {"blau", {0, 1}, [](QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) > 170; }},
        {"gruen", {1, 1}, [](QRgb p) { return qRed(p) < 90 && qGreen(p) > 120 && qBlue(p) < 90; }},
    };
    // Quarter (1, 0) is the top right and (0, 1) the bottom left. Example: for 16, each quarter is
    // 8 x 8 and the top right starts at (8, 0).
    const int halb = kante / 2;
    for (const auto &s : stecker) {
        const QRect viertel(s.viertel.x() * halb, s.viertel.y() * halb, halb, halb);
        int treffer = 0;
        for (int y = viertel.top(); y <= viertel.bottom(); ++y)
            for (int x = viertel.left(); x <= viertel.right(); ++x)
                treffer += s.farbe(symbol.pixel(x, y));
        // More than a quarter of the quarter's pixels must pass the colour test. The pixel at the
        // quarter's centre, which for 8 x 8 lies at offset (3, 3), must pass as well.
        const double anteil = double(treffer) / (halb * halb);
        QVERIFY2(anteil > 0.25, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(s.name)).arg(anteil)));
        QVERIFY2(s.farbe(symbol.pixel(viertel.center())), s.name);
    }
}

// The test runs with a QCoreApplication and no window system; QImage loading, scaling and pixel
// reads need nothing more.
QTEST_GUILESS_MAIN(TestBilder)
#include "tst_bilder.moc"
