#include "elemente.h"

#include "farbmarke.h"
#include "flaeche.h"
#include "pixellinie.h"
#include "schriften.h"

#include <QPainter>

#include <cmath>
#include <map>
#include <tuple>

namespace farbfuchs {

void Element::neuMalen() const
{
    m_flaeche.update(bereich());
    m_flaeche.inhaltGeaendert();
}

Figur::Figur(Flaeche &flaeche, Form form, QRect twips)
    : Element(flaeche), m_form(form), m_rechteck(TwipsRechteck(twips.x(), twips.y(), twips.width(), twips.height()))
{
}

void Figur::setFillColor(Farbwert wert)
{
    if (aendern(m_fillColor, Farbzahl(wert)))
        neuMalen();
}
void Figur::setFillStyle(int stil)
{
    if (aendern(m_fillStyle, stil))
        neuMalen();
}
void Figur::setBorderColor(std::uint32_t farbe)
{
    if (aendern(m_borderColor, farbe))
        neuMalen();
}
void Figur::setBorderStyle(int stil)
{
    if (aendern(m_borderStyle, stil))
        neuMalen();
}
void Figur::setBackColor(std::uint32_t farbe)
{
    if (aendern(m_backColor, farbe))
        neuMalen();
}
void Figur::setBackStyle(int stil)
{
    if (aendern(m_backStyle, stil))
        neuMalen();
}

void Figur::setFarbmarke(const QString &zeichen)
{
    if (aendern(m_farbmarke, zeichen))
        neuMalen();
}

namespace {
// Everything that tells one circle's look from another's: its box's size and every property
// that malen reads, but not where it stands.
using Kreisaussehen = std::tuple<int, int, std::uint32_t, int, std::uint32_t, int, int, std::uint32_t, int, QString>;
// Set while malen draws a look into its image.
bool aussehenZeichnen = false;
} // namespace

bool Figur::ausVorrat(QPainter &p) const
{
    // The image gives the very pixels that drawing would only where the painter moves by whole
    // pixels and does not scale, as on a screen of ratio 1; and it is drawn by malen itself,
    // where this answers no.
    const QTransform &t = p.deviceTransform();
    if (m_form != Kreis || aussehenZeichnen || t.type() > QTransform::TxTranslate || t.dx() != std::trunc(t.dx())
        || t.dy() != std::trunc(t.dy()))
        return false;
    static std::map<Kreisaussehen, QImage> vorrat;
    const Kreisaussehen aussehen{m_rechteck.width(), m_rechteck.height(), m_fillColor, m_fillStyle, m_borderColor,
                                 m_borderWidth, m_borderStyle, m_backColor, m_backStyle, m_farbmarke};
    auto it = vorrat.find(aussehen);
    if (it == vorrat.end()) {
        QImage bild(m_rechteck.size(), QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter q(&bild);
        q.translate(-m_rechteck.topLeft());
        aussehenZeichnen = true;
        malen(q);
        aussehenZeichnen = false;
        it = vorrat.emplace(aussehen, std::move(bild)).first;
    }
    p.drawImage(m_rechteck.topLeft(), it->second);
    return true;
}

void Figur::malen(QPainter &p) const
{
    if (ausVorrat(p))
        return;
    QRect box = m_rechteck;
    if (m_form == Kreis) {
        const int d = std::min(box.width(), box.height());
        box = QRect(box.x() + (box.width() - d) / 2, box.y() + (box.height() - d) / 2, d, d);
    }
    const bool rand = m_borderStyle != 0 && m_borderWidth > 0;
    const qreal b = rand ? m_borderWidth : 0;
    // The rim lies inside the box, as the pixels of a control never leave its bounds.
    const QRectF innen = QRectF(box).adjusted(b / 2, b / 2, -b / 2, -b / 2);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, m_form == Kreis);
    p.setPen(Qt::NoPen);
    auto flaeche = [&](const QColor &farbe) {
        p.setBrush(farbe);
        if (m_form == Kreis)
            p.drawEllipse(QRectF(box));
        else
            p.drawRect(box);
    };
    if (m_backStyle == 1)
        flaeche(ZuQColor(m_backColor));
    if (m_fillStyle == Voll)
        flaeche(ZuQColor(m_fillColor));
    if (m_fillStyle == Voll)
        FarbmarkeMalen(p, box, m_farbmarke, m_fillColor);
    if (rand) {
        QPen stift(ZuQColor(m_borderColor), b);
        stift.setJoinStyle(Qt::MiterJoin);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        if (m_form == Kreis)
            p.drawEllipse(innen);
        else
            p.drawRect(innen);
    }
    p.restore();
}

Linie::Linie(Flaeche &flaeche, QPoint vonTwips, QPoint bisTwips, std::uint32_t farbe, int breite)
    : Element(flaeche),
      m_linie(Px(vonTwips.x()), Px(vonTwips.y()), Px(bisTwips.x()), Px(bisTwips.y())),
      m_farbe(farbe),
      m_breite(breite)
{
}

QRect Linie::bereich() const
{
    const int rand = m_breite / 2 + 1;
    return QRect(m_linie.p1(), m_linie.p2()).normalized().adjusted(-rand, -rand, rand, rand);
}

void Linie::malen(QPainter &p) const
{
    if (m_breite <= 1) {
        // Both end points belong to a line; Pixellinie keeps it one logical pixel wide at any ratio.
        Pixellinie(p, m_linie.p1(), m_linie.p2(), ZuQColor(m_farbe));
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Thick lines get square ends, so that bars meeting at a corner close it.
    p.setPen(QPen(ZuQColor(m_farbe), m_breite, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QLineF(QPointF(m_linie.p1()) + QPointF(0.5, 0.5), QPointF(m_linie.p2()) + QPointF(0.5, 0.5)));
    p.restore();
}

Beschriftung::Beschriftung(Flaeche &flaeche, QRect twips, const QString &caption, const QFont &font, std::uint32_t foreColor)
    : Element(flaeche),
      m_rechteck(TwipsRechteck(twips.x(), twips.y(), twips.width(), twips.height())),
      m_caption(caption),
      m_font(font),
      m_foreColor(foreColor)
{
}

void Beschriftung::setCaption(const QString &caption)
{
    if (aendern(m_caption, caption))
        neuMalen();
}
void Beschriftung::setForeColor(std::uint32_t farbe)
{
    if (aendern(m_foreColor, farbe))
        neuMalen();
}
void Beschriftung::setBackColor(std::uint32_t farbe)
{
    if (aendern(m_backColor, farbe))
        neuMalen();
}
void Beschriftung::setBackStyle(int stil)
{
    if (aendern(m_backStyle, stil))
        neuMalen();
}
void Beschriftung::setAlignment(Ausrichtung ausrichtung)
{
    if (aendern(m_ausrichtung, ausrichtung))
        neuMalen();
}

void Beschriftung::setWordWrap(bool umbrechen)
{
    if (aendern(m_umbrechen, umbrechen))
        neuMalen();
}

void Beschriftung::malen(QPainter &p) const
{
    p.save();
    if (m_backStyle == 1)
        p.fillRect(m_rechteck, ZuQColor(m_backColor));
    // A caption that may not wrap may reach a little beyond its box rather than lose a letter.
    if (m_umbrechen)
        p.setClipRect(m_rechteck);
    p.setFont(m_font);
    p.setPen(ZuQColor(m_foreColor));
    int flags = Qt::AlignTop | (m_umbrechen ? Qt::TextWordWrap : 0);
    flags |= m_ausrichtung == Mitte ? Qt::AlignHCenter : (m_ausrichtung == Rechts ? Qt::AlignRight : Qt::AlignLeft);
    p.drawText(m_rechteck.adjusted(0, Grundlinienausgleich(m_font), 0, 0), flags, m_caption);
    p.restore();
}

} // namespace farbfuchs
