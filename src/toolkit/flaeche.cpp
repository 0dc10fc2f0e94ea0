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

Flaeche::~Flaeche()
{
    vorbildVerwerfen();
}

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
    vorbildVerwerfen();
    m_farbe = ZuQColor(farbe);
    m_bild = bild;
    update();
}

void Flaeche::vorzeichnen()
{
    vorbildVerwerfen();
    // Painted ahead only where one picture pixel is one screen pixel.
    if (devicePixelRatioF() != 1.0)
        return;
    // Pixmaps and the widget belong to the GUI thread; the worker draws the picture's image.
    // The items stay as they are until it is done: whatever would change one waits for it.
    m_vorbild = std::async(std::launch::async, [this, groesse = size(), farbe = m_farbe, bild = m_bild.toImage()] {
        QImage vorbild(groesse, QImage::Format_RGB32);
        QPainter p(&vorbild);
        p.fillRect(vorbild.rect(), farbe);
        if (!bild.isNull())
            p.drawImage(QPoint(0, 0), bild);
        for (const auto &element : m_elemente) {
            if (element->Visible())
                element->malen(p);
        }
        return vorbild;
    });
}

QImage &Flaeche::vorbild()
{
    if (m_vorbild.valid())
        m_vorbildFertig = m_vorbild.get();
    return m_vorbildFertig;
}

void Flaeche::vorAenderung(const QRect &bereich)
{
    if (!vorbild().isNull())
        m_veraltet += bereich;
}

void Flaeche::vorbildVerwerfen()
{
    vorbild() = QImage();
    m_veraltet = QRegion();
}

void Flaeche::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    QRect neu = event->rect();
    // The first paint copies the picture painted ahead and paints anew only what changed since.
    if (const QImage bild = vorbild(); !bild.isNull()) {
        const QRegion anders = m_veraltet.intersected(neu);
        vorbildVerwerfen();
        if (bild.size() == size() && devicePixelRatioF() == 1.0) {
            p.drawImage(neu.topLeft(), bild, neu);
            if (anders.isEmpty())
                return;
            p.setClipRegion(anders);
            neu = anders.boundingRect();
        }
    }
    p.fillRect(neu, m_farbe);
    if (!m_bild.isNull())
        p.drawPixmap(QPoint(0, 0), m_bild);
    for (const auto &element : m_elemente) {
        if (element->Visible() && element->bereich().intersects(neu))
            element->malen(p);
    }
}

} // namespace farbfuchs
