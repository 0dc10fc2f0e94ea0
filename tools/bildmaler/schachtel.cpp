// The box picture: two head-and-shoulders portraits against deep violet, with a
// three-line motto at the top right. Drawn at 106 x 136; the program icon
// draws the same picture at another size.
#include "motive.h"
#include "schrift.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

namespace bildmaler {

namespace {

// Every coordinate of the two portraits is written in this 106 × 136 space. maleSchachtel clips
// and fills to it, and programmsymbol scales it by kante / kHoehe.
constexpr double kBreite = 106.0;
constexpr double kHoehe = 136.0;

// The centre is moved up and left by 35 % of rx and 30 % of ry, and the radius is 1.35 × the
// larger semi-axis, so the darkest stop lies outside the outline. Example for the woman (rx 10, ry
// 12.8 at 71, 58): centre (67.5, 54.16), radius 17.28.
QBrush hautVerlauf(QPointF mitte, double rx, double ry, const QColor &hell, const QColor &mittel,
                   const QColor &dunkel)
{
    // Light falls in from the top left.
    QRadialGradient v(QPointF(mitte.x() - rx * 0.35, mitte.y() - ry * 0.3), std::max(rx, ry) * 1.35);
    v.setColorAt(0.0, hell);
    v.setColorAt(0.55, mittel);
    v.setColorAt(1.0, dunkel);
    return QBrush(v);
}

// The gradient is in absolute picture coordinates, so callers pass the same positions as the shape
// it fills. With the default x0 = x1 = 0 it runs straight down; otherwise it is slanted. Outside
// the two points the end colours continue unchanged.
QBrush senkrechterVerlauf(double oben, double unten, const QColor &a, const QColor &b, double x0 = 0,
                          double x1 = 0)
{
    QLinearGradient v(QPointF(x0, oben), QPointF(x1, unten));
    v.setColorAt(0.0, a);
    v.setColorAt(1.0, b);
    return QBrush(v);
}

// The iris has to be drawn after the white. Its radius of 0.3 × breite nearly fills the white's
// half-height of 0.32 × breite. For breite 2.6: white 1.43 × 0.83, iris 0.78.
void auge(QPainter &m, QPointF mitte, double breite)
{
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(245, 240, 235));
    m.drawEllipse(mitte, breite * 0.55, breite * 0.32);
    m.setBrush(QColor(40, 26, 20));
    m.drawEllipse(mitte + QPointF(0.15, 0.05), breite * 0.3, breite * 0.3);
}

// The left end sits at 0.6 + neigung and the right end at 0.6 − neigung. With +0.3 on the left
// brow and −0.3 on the right, both inner ends are the higher ones. The painter is left with
// NoBrush and this pen.
void braue(QPainter &m, QPointF mitte, double breite, double dicke, const QColor &farbe, double neigung)
{
    QPainterPath p;
    p.moveTo(mitte + QPointF(-breite / 2, 0.6 + neigung));
    p.quadTo(mitte + QPointF(0, -0.8), mitte + QPointF(breite / 2, 0.6 - neigung));
    m.setBrush(Qt::NoBrush);
    m.setPen(QPen(farbe, dicke, Qt::SolidLine, Qt::RoundCap));
    m.drawPath(p);
}

// The woman stands a little further back, on the right.
void maleFrau(QPainter &m)
{
    // Every face part is an offset from kopf, but the blouse uses absolute coordinates, so moving
    // kopf moves the head without the body.
    const QPointF kopf(71, 58);
    const double rx = 10.0, ry = 12.8;
    const QColor haarHell(176, 92, 44), haarDunkel(92, 36, 18);

    // Long hair behind the head and shoulders.
    QPainterPath haarHinten;
    haarHinten.moveTo(kopf + QPointF(-12.5, -4));
    haarHinten.cubicTo(kopf + QPointF(-14, -20), kopf + QPointF(14, -20), kopf + QPointF(13, -4));
    haarHinten.cubicTo(kopf + QPointF(14, 8), kopf + QPointF(18, 18), kopf + QPointF(17, 27));
    haarHinten.cubicTo(kopf + QPointF(16, 32), kopf + QPointF(10, 32), kopf + QPointF(8, 28));
    haarHinten.lineTo(kopf + QPointF(-8, 28));
    haarHinten.cubicTo(kopf + QPointF(-10, 32), kopf + QPointF(-17, 32), kopf + QPointF(-17, 26));
    haarHinten.cubicTo(kopf + QPointF(-17, 16), kopf + QPointF(-14, 8), kopf + QPointF(-12.5, -4));
    // Shapes are painted back to front: back hair, blouse, neck, face, strands, fringe, features.
    // Each later one covers the earlier ones where they overlap.
    m.setPen(Qt::NoPen);
    m.setBrush(senkrechterVerlauf(kopf.y() - 18, kopf.y() + 38, haarHell, haarDunkel, kopf.x() - 10, kopf.x() + 6));
    m.drawPath(haarHinten);

    // Petrol-blue blouse with a round neckline.
    QPainterPath koerper;
    // The blouse comes after the back hair, so its top at y 86 covers the lower hair ends, which
    // reach y 90.
    koerper.moveTo(44, 136);
    koerper.cubicTo(44, 108, 48, 90, 60, 86);
    koerper.lineTo(82, 86);
    koerper.cubicTo(96, 89, 104, 100, 106, 114);
    koerper.lineTo(106, 136);
    koerper.closeSubpath();
    m.setBrush(senkrechterVerlauf(84, 136, QColor(44, 160, 164), QColor(10, 60, 74), 56, 96));
    m.drawPath(koerper);

    // Neck with a shadow under the chin, neckline.
    QPainterPath hals;
    hals.moveTo(kopf + QPointF(-5, 8));
    hals.lineTo(kopf + QPointF(5, 8));
    hals.lineTo(kopf + QPointF(5.5, 24));
    hals.quadTo(kopf + QPointF(0, 33), kopf + QPointF(-6.5, 24));
    hals.closeSubpath();
    // The neck runs from dark at the top to light at the bottom, which gives the shadow under the
    // chin. The face drawn next covers its upper end.
    m.setBrush(senkrechterVerlauf(kopf.y() + 8, kopf.y() + 30, QColor(168, 112, 84), QColor(232, 184, 150)));
    m.drawPath(hals);

    // Face.
    m.setBrush(hautVerlauf(kopf, rx, ry, QColor(255, 226, 196), QColor(232, 178, 142), QColor(168, 106, 80)));
    QPainterPath gesicht;
    gesicht.moveTo(kopf + QPointF(-rx, -2));
    gesicht.cubicTo(kopf + QPointF(-rx, -ry - 3), kopf + QPointF(rx, -ry - 3), kopf + QPointF(rx, -2));
    gesicht.cubicTo(kopf + QPointF(rx, 7), kopf + QPointF(4, ry + 0.5), kopf + QPointF(0, ry + 0.5));
    gesicht.cubicTo(kopf + QPointF(-4, ry + 0.5), kopf + QPointF(-rx, 7), kopf + QPointF(-rx, -2));
    m.drawPath(gesicht);

    // Single strands in the long hair.
    m.setBrush(Qt::NoBrush);
    m.setPen(QPen(haarDunkel.darker(115), 0.6, Qt::SolidLine, Qt::RoundCap));
    // Each strand starts at |dx| · 0.8 ≥ 10, the face's half-width, so the strands lie on the hair
    // beside the face.
    for (double dx : {-15.0, -12.5, 12.5, 15.0}) {
        QPainterPath straehne;
        straehne.moveTo(kopf + QPointF(dx * 0.8, 4));
        straehne.cubicTo(kopf + QPointF(dx * 0.95, 12), kopf + QPointF(dx * 1.05, 20), kopf + QPointF(dx, 28));
        m.drawPath(straehne);
    }
    // Without this reset the fringe and later fills would get the strands' dark outline.
    m.setPen(Qt::NoPen);

    // Fringe with a side parting, falling down over the cheeks.
    QPainterPath pony;
    pony.moveTo(kopf + QPointF(-12.5, 6));
    pony.cubicTo(kopf + QPointF(-15, -16), kopf + QPointF(8, -22), kopf + QPointF(13, -6));
    pony.cubicTo(kopf + QPointF(14, 2), kopf + QPointF(13, 8), kopf + QPointF(12, 12));
    pony.cubicTo(kopf + QPointF(10, 4), kopf + QPointF(10, -2), kopf + QPointF(8, -6));
    pony.cubicTo(kopf + QPointF(2, -7), kopf + QPointF(-6, -6), kopf + QPointF(-9, -3));
    pony.cubicTo(kopf + QPointF(-10, 0), kopf + QPointF(-10, 4), kopf + QPointF(-12.5, 6));
    m.setBrush(senkrechterVerlauf(kopf.y() - 16, kopf.y() + 10, haarHell.lighter(112), haarDunkel, kopf.x() - 8,
                                  kopf.x() + 4));
    m.drawPath(pony);

    // Facial features.
    auge(m, kopf + QPointF(-3.8, 1), 2.6);
    auge(m, kopf + QPointF(3.8, 1), 2.6);
    braue(m, kopf + QPointF(-3.9, -2.2), 4.0, 0.7, haarDunkel, 0.3);
    braue(m, kopf + QPointF(3.9, -2.2), 4.0, 0.7, haarDunkel, -0.3);
    // The nose is a single stroked line. The pen is then cleared so that the mouth ellipse has no
    // outline.
    m.setPen(QPen(QColor(176, 112, 86), 0.7, Qt::SolidLine, Qt::RoundCap));
    m.drawLine(kopf + QPointF(0.8, 2.5), kopf + QPointF(1.3, 6.2));
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(196, 58, 72));
    m.drawEllipse(kopf + QPointF(0.2, 8.6), 2.4, 1.1);
}

// The man stands in front, on the left.
void maleMann(QPainter &m)
{
    // The man is drawn after the woman, so where the two overlap he covers her.
    const QPointF kopf(36, 72);
    const double rx = 11.5, ry = 14.5;
    const QColor haar(52, 34, 24);

    // Jacket with broad shoulders.
    QPainterPath sakko;
    // The jacket starts at x −2, outside the clip rectangle, so it reaches the left edge with no
    // antialiased border there.
    sakko.moveTo(-2, 136);
    sakko.lineTo(-2, 114);
    sakko.cubicTo(0, 101, 8, 95, 22, 93);
    sakko.lineTo(50, 93);
    sakko.cubicTo(64, 95, 72, 102, 76, 114);
    sakko.lineTo(78, 136);
    sakko.closeSubpath();
    m.setPen(Qt::NoPen);
    m.setBrush(senkrechterVerlauf(90, 136, QColor(84, 92, 126), QColor(22, 24, 40), 10, 60));
    m.drawPath(sakko);

    // Neck.
    QPainterPath hals;
    hals.moveTo(kopf + QPointF(-6.5, 8));
    hals.lineTo(kopf + QPointF(6.5, 8));
    hals.lineTo(kopf + QPointF(7, 21));
    hals.quadTo(kopf + QPointF(0, 26), kopf + QPointF(-7, 21));
    hals.closeSubpath();
    m.setBrush(senkrechterVerlauf(kopf.y() + 10, kopf.y() + 22, QColor(150, 98, 72), QColor(214, 160, 124)));
    m.drawPath(hals);

    // Shirt in the V of the jacket, and tie.
    QPainterPath hemd;
    hemd.moveTo(kopf + QPointF(-8, 20));
    hemd.lineTo(kopf + QPointF(8, 20));
    hemd.lineTo(kopf + QPointF(0, 48));
    hemd.closeSubpath();
    m.setBrush(senkrechterVerlauf(kopf.y() + 20, kopf.y() + 48, QColor(250, 250, 252), QColor(190, 196, 214)));
    m.drawPath(hemd);
    // Shirt collar on both sides of the neck.
    m.setBrush(QColor(244, 244, 250));
    // As with the face, the left collar and lapel are the lighter ones, matching light from the
    // top left.
    m.drawPolygon(QPolygonF({kopf + QPointF(-7.5, 17), kopf + QPointF(-0.5, 23.5), kopf + QPointF(-5, 27)}));
    m.setBrush(QColor(214, 216, 230));
    m.drawPolygon(QPolygonF({kopf + QPointF(7.5, 17), kopf + QPointF(0.5, 23.5), kopf + QPointF(5, 27)}));
    QPainterPath krawatte;
    krawatte.moveTo(kopf + QPointF(-2, 21.5));
    krawatte.lineTo(kopf + QPointF(2, 21.5));
    krawatte.lineTo(kopf + QPointF(3.2, 40));
    krawatte.lineTo(kopf + QPointF(0, 46));
    krawatte.lineTo(kopf + QPointF(-3.2, 40));
    krawatte.closeSubpath();
    m.setBrush(senkrechterVerlauf(kopf.y() + 21, kopf.y() + 46, QColor(214, 40, 46), QColor(120, 12, 22)));
    m.drawPath(krawatte);
    // Lapels: lighter facings with a dark edge.
    m.setPen(QPen(QColor(16, 16, 28), 0.8));
    m.setBrush(QColor(70, 78, 110));
    m.drawPolygon(QPolygonF({kopf + QPointF(-8, 20), kopf + QPointF(0, 48), kopf + QPointF(-7, 34),
                             kopf + QPointF(-12, 30), kopf + QPointF(-9, 27), kopf + QPointF(-12, 22)}));
    m.setBrush(QColor(46, 50, 76));
    m.drawPolygon(QPolygonF({kopf + QPointF(8, 20), kopf + QPointF(0, 48), kopf + QPointF(7, 34),
                             kopf + QPointF(12, 30), kopf + QPointF(9, 27), kopf + QPointF(12, 22)}));
    m.setPen(Qt::NoPen);

    // Ears.
    m.setBrush(QColor(214, 152, 116));
    // The ears are drawn before the face, which covers their inner half. With centres at ±(rx −
    // 0.3) and radius 2.2, about 1.9 px shows on each side.
    m.drawEllipse(kopf + QPointF(-rx + 0.3, 1.5), 2.2, 3.6);
    m.setBrush(QColor(176, 116, 88));
    m.drawEllipse(kopf + QPointF(rx - 0.3, 1.5), 2.2, 3.6);

    // Face with a slightly squarer chin.
    QPainterPath gesicht;
    gesicht.moveTo(kopf + QPointF(-rx, -3));
    gesicht.cubicTo(kopf + QPointF(-rx, -ry - 3), kopf + QPointF(rx, -ry - 3), kopf + QPointF(rx, -3));
    gesicht.cubicTo(kopf + QPointF(rx, 7), kopf + QPointF(6, ry), kopf + QPointF(0, ry));
    gesicht.cubicTo(kopf + QPointF(-6, ry), kopf + QPointF(-rx, 7), kopf + QPointF(-rx, -3));
    m.setBrush(hautVerlauf(kopf, rx, ry, QColor(250, 212, 178), QColor(220, 160, 122), QColor(150, 94, 68)));
    m.drawPath(gesicht);

    // Short hair with a side parting.
    QPainterPath frisur;
    // The outer arc runs over the head and the inner curve comes back along the hairline, which
    // closes a cap. The cap is drawn after the face so that it covers the forehead.
    frisur.moveTo(kopf + QPointF(-rx - 0.8, 0));
    frisur.cubicTo(kopf + QPointF(-rx - 2.5, -ry - 4), kopf + QPointF(rx + 2.5, -ry - 5), kopf + QPointF(rx + 0.8, 0));
    frisur.lineTo(kopf + QPointF(rx - 0.6, -1));
    frisur.cubicTo(kopf + QPointF(rx - 1, -7), kopf + QPointF(6, -9), kopf + QPointF(-2, -9.5));
    frisur.cubicTo(kopf + QPointF(-6, -9.5), kopf + QPointF(-rx + 1.5, -6), kopf + QPointF(-rx + 0.6, -1));
    frisur.closeSubpath();
    m.setBrush(senkrechterVerlauf(kopf.y() - ry - 3, kopf.y(), haar.lighter(150), haar, kopf.x() - 6, kopf.x() + 4));
    m.drawPath(frisur);

    auge(m, kopf + QPointF(-4.3, 0.5), 3.0);
    auge(m, kopf + QPointF(4.3, 0.5), 3.0);
    braue(m, kopf + QPointF(-4.4, -3.0), 5.0, 1.1, haar, 0.2);
    braue(m, kopf + QPointF(4.4, -3.0), 5.0, 1.1, haar, -0.2);
    // Nose as a shadow edge, mouth as a fine line.
    m.setPen(QPen(QColor(158, 100, 74), 0.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nase;
    nase.moveTo(kopf + QPointF(0.6, 1.5));
    nase.lineTo(kopf + QPointF(1.6, 6.8));
    nase.lineTo(kopf + QPointF(-0.6, 7.3));
    // braue already leaves NoBrush; setting it here keeps this open path unfilled whatever the
    // painter state is before.
    m.setBrush(Qt::NoBrush);
    m.drawPath(nase);
    m.setPen(QPen(QColor(150, 70, 62), 0.9, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mund;
    mund.moveTo(kopf + QPointF(-3.2, 10.2));
    mund.quadTo(kopf + QPointF(0, 11.4), kopf + QPointF(3.2, 10.2));
    m.drawPath(mund);
    m.setPen(Qt::NoPen);
}

} // namespace

void maleSchachtel(QPainter &m)
{
    // save and restore bracket the changes to clip, render hint, font and pen, so the caller's
    // painter is unchanged afterwards.
    m.save();
    m.setRenderHint(QPainter::Antialiasing);
    // The clip is intersected with any clip the caller has set. When programmsymbol scales the
    // box, nothing drawn outside 106 × 136 spills into the margins.
    m.setClipRect(QRectF(0, 0, kBreite, kHoehe), Qt::IntersectClip);
    m.fillRect(QRectF(0, 0, kBreite, kHoehe), kSchachtelGrund);

    // Soft glow behind the heads that fades into the background violet before the edge.
    QRadialGradient schein(QPointF(54, 70), 52, QPointF(48, 58));
    schein.setColorAt(0.0, QColor(128, 64, 170));
    schein.setColorAt(0.45, QColor(88, 34, 128));
    schein.setColorAt(1.0, kSchachtelGrund);
    m.fillRect(QRectF(0, 0, kBreite, kHoehe), schein);

    // The woman comes first so that the man, who stands in front, covers her.
    maleFrau(m);
    maleMann(m);

    // Motto at the top right, small and pale.
    QFont font = schrift({QStringLiteral("Liberation Serif"), false, true}, 9);
    m.setFont(font);
    m.setPen(QColor(232, 218, 246));
    const QFontMetrics metrik(font);
    const QStringList zeilen = {QStringLiteral("Denken."), QStringLiteral("Kombinieren."),
                                QStringLiteral("Gewinnen.")};
    // Each line is right-aligned by its advance width, not by its ink, at x = 101 − width. The
    // baselines are at 12, 21 and 30.
    for (int i = 0; i < zeilen.size(); ++i) {
        const int breite = metrik.horizontalAdvance(zeilen[i]);
        m.drawText(QPointF(kBreite - 5 - breite, 12 + 9 * i), zeilen[i]);
    }
    m.restore();
}

QImage schachtelbild()
{
    // Format_RGB32 has no alpha channel. maleSchachtel fills the whole 106 × 136 area, so every
    // pixel is written.
    QImage bild(106, 136, QImage::Format_RGB32);
    QPainter maler(&bild);
    maleSchachtel(maler);
    return bild;
}

QImage programmsymbol(int kante)
{
    // The box is narrower than the square, so the violet fill provides the side margins that
    // maleSchachtel never touches.
    QImage bild(kante, kante, QImage::Format_RGB32);
    bild.fill(kSchachtelGrund);
    QPainter maler(&bild);
    // The scale follows the height, so the box fills the full height and is centred across. For
    // kante 64: scale ≈ 0.4706, box width ≈ 49.9, left offset ≈ 7.06.
    const double massstab = kante / kHoehe;
    maler.translate((kante - kBreite * massstab) / 2.0, 0.0);
    maler.scale(massstab, massstab);
    maleSchachtel(maler);
    return bild;
}

} // namespace bildmaler
