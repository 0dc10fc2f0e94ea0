// Textured pictures: the suede background, the wooden evaluation strip
// with its vertical blackletter lettering, and the strip's pressed picture.
#include "motive.h"
#include "rauschen.h"
#include "schrift.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace bildmaler {

namespace {

double klemme(double v, double lo = 0.0, double hi = 1.0) { return std::clamp(v, lo, hi); }

int kanal(double v) { return static_cast<int>(std::lround(klemme(v, 0.0, 255.0))); }

QColor mischung(const QColor &a, const QColor &b, double t)
{
    t = klemme(t);
    return QColor(kanal(a.red() + (b.red() - a.red()) * t),
                  kanal(a.green() + (b.green() - a.green()) * t),
                  kanal(a.blue() + (b.blue() - a.blue()) * t));
}

} // namespace

QImage wildleder(int breite, int hoehe, quint64 saat)
{
    const WertRauschen wolken(saat);
    const WertRauschen flecken(saat * 31 + 7);
    const WertRauschen flor(saat * 131 + 3);

    // First compute the soft clouds and stretch them to the full tonal range.
    std::vector<double> werte(static_cast<std::size_t>(breite) * hoehe);
    double lo = 1.0, hi = 0.0;
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const double w = 0.7 * wolken.oktaven(x / 95.0, y / 95.0, 5, 0.55)
                           + 0.3 * flecken.oktaven(x / 28.0, y / 28.0, 3, 0.5);
            werte[static_cast<std::size_t>(y) * breite + x] = w;
            lo = std::min(lo, w);
            hi = std::max(hi, w);
        }
    }

    const QColor dunkel(164, 115, 58);
    const QColor hell(203, 155, 58);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            double t = (werte[static_cast<std::size_t>(y) * breite + x] - lo) / (hi - lo);
            t = t * t * (3.0 - 2.0 * t); // soft but distinct blotches
            // Fine nap as on suede: tiny, undirected grain.
            const double korn = flor.oktaven(x / 1.7, y / 1.7, 2, 0.5) - 0.5;
            t = klemme(0.06 + 0.88 * t + 0.22 * korn);
            const QColor c = mischung(dunkel, hell, t);
            zeile[x] = qRgb(c.red(), c.green(), 58);
        }
    }
    return bild;
}

QImage hintergrund() { return wildleder(540, 756, 20001); }

namespace {

// Light golden wood with the grain running along the strip.
QImage holzstreifen(int breite, int hoehe)
{
    const WertRauschen verzug(4711);
    const WertRauschen jahr(815);
    const WertRauschen faser(1234);
    const WertRauschen wolke(99);

    const QColor hell(216, 174, 104);
    const QColor mitte(195, 152, 82);
    const QColor dunkel(172, 128, 62);

    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            // The growth rings run vertically and drift gently sideways.
            const double u = x + 9.0 * (verzug.oktaven(y / 160.0, 0.5, 3) - 0.5)
                           + 3.0 * (verzug.oktaven(x / 20.0 + 40.0, y / 60.0, 2) - 0.5);
            const double phase = u * (2.0 * std::numbers::pi / 8.5) + 4.0 * jahr.oktaven(x / 9.0, y / 140.0, 3);
            const double ring = std::pow(0.5 + 0.5 * std::sin(phase), 4.0);
            // Fine fibres: narrow across, long lengthwise.
            const double fasern = faser.oktaven(x / 0.8, y / 22.0, 2) - 0.5;
            const double flecken = wolke.oktaven(x / 30.0, y / 90.0, 3) - 0.5;
            double t = 0.45 + 0.5 * flecken + 0.35 * fasern;
            QColor c = mischung(hell, mitte, klemme(t + 0.3));
            c = mischung(c, dunkel, 0.75 * ring);
            zeile[x] = qRgb(c.red(), c.green(), c.blue());
        }
    }
    return bild;
}

// Outline of a blackletter letter, bold and slanted, at high resolution.
QPainterPath frakturBuchstabe(QChar zeichen)
{
    const QFont font = schrift({QStringLiteral("Blankenburg_UNZ1A"), false, false}, 200);
    QPainterPath pfad;
    pfad.addText(0, 0, font, QString(zeichen));
    // Slant as in an italic font.
    pfad = QTransform(1, 0, -0.18, 1, 0, 0).map(pfad);
    // Embolden: unite the outline with a wide stroke of itself.
    QPainterPathStroker strich;
    strich.setWidth(7);
    strich.setJoinStyle(Qt::MiterJoin);
    pfad = pfad.united(strich.createStroke(pfad)).simplified();
    return pfad;
}

} // namespace

QImage auswertungsstreifen()
{
    QImage bild = holzstreifen(54, 545);

    // The letters stand one below the other in the box at columns 21..31, rows 181..358;
    // that keeps them safely on the 25 x 389 button face, on which the picture is centred.
    const QRectF kasten(21, 181, 11, 178);
    const QString wort = QStringLiteral("Auswertung");
    const int n = static_cast<int>(wort.size());

    struct Glyphe {
        QPainterPath pfad;
        double hoehe;
    };
    std::vector<Glyphe> glyphen;
    for (QChar c : wort) {
        // Capitals, ascenders and descenders a little taller than x-height letters.
        const bool lang = c.isUpper() || c == u't' || c == u'g';
        glyphen.push_back({frakturBuchstabe(c), lang ? 12.0 : 10.0});
    }

    const double ersteMitte = kasten.top() + glyphen.front().hoehe / 2.0;
    const double letzteMitte = kasten.bottom() - glyphen.back().hoehe / 2.0;
    const double abstand = (letzteMitte - ersteMitte) / (n - 1);

    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setClipRect(kasten);
    maler.setPen(Qt::NoPen);
    maler.setBrush(kKarmin);
    for (int i = 0; i < n; ++i) {
        const QRectF r = glyphen[i].pfad.boundingRect();
        const double sy = glyphen[i].hoehe / r.height();
        const double sx = std::min(sy, kasten.width() / r.width());
        const double mitteY = ersteMitte + i * abstand;
        QTransform t;
        t.translate(kasten.center().x(), mitteY);
        t.scale(sx, sy);
        t.translate(-r.center().x(), -r.center().y());
        maler.drawPath(t.map(glyphen[i].pfad));
    }
    return bild;
}

QImage auswertungsstreifenGedrueckt()
{
    QImage bild(36, 447, QImage::Format_RGB32);
    bild.fill(QColor(255, 0, 0));
    return bild;
}

} // namespace bildmaler
