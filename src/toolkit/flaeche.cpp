#include "flaeche.h"

#include "zugang.h"

#include <QPaintEvent>
#include <QPainter>

namespace farbfuchs {

Flaeche::Flaeche(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    ZugangsfabrikInstallieren();
}

Flaeche::~Flaeche() = default;

void Flaeche::setZugangsquelle(std::unique_ptr<Zugangsquelle> quelle)
{
    m_zugang = quelle ? std::make_unique<FlaechenZugang>(*this, std::move(quelle)) : nullptr;
}

void Flaeche::inhaltGeaendert()
{
    if (m_zugang)
        m_zugang->geaendert();
}

void Flaeche::setHintergrund(std::uint32_t farbe, const QPixmap &bild)
{
    m_farbe = ZuQColor(farbe);
    m_bild = bild;
    update();
}

void Flaeche::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRegion bereich = event->region();
    stueckweise(p, bereich, [&](const QRect &r) {
        p.fillRect(r, m_farbe);
        if (!m_bild.isNull())
            p.drawPixmap(r.topLeft(), m_bild, r);
    });
    const QRect neu = bereich.boundingRect();
    for (const auto &element : m_elemente) {
        if (element->bereich().intersects(neu))
            element->malen(p);
    }
}

void Flaeche::stueckweise(QPainter &p, const QRegion &bereich, const std::function<void(const QRect &)> &malen)
{
    // Qt copies and fills in place through a rectangular clip only. Through a clip of many
    // rectangles (the frames above the surface cut holes in it) it takes a general way that
    // hands large areas to its thread pool, which costs more than the copy itself.
    const bool zuvor = p.hasClipping();
    const QRegion clip = p.clipRegion();
    for (const QRect &r : bereich) {
        p.setClipRect(r);
        malen(r);
    }
    if (zuvor)
        p.setClipRegion(clip);
    else
        p.setClipping(false);
}

} // namespace farbfuchs
