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
    const QRect neu = event->rect();
    p.fillRect(neu, m_farbe);
    if (!m_bild.isNull())
        p.drawPixmap(QPoint(0, 0), m_bild);
    for (const auto &element : m_elemente) {
        if (element->Visible() && element->bereich().intersects(neu))
            element->malen(p);
    }
}

} // namespace farbfuchs
