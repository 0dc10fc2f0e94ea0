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
    std::promise<QImage> fertig;
    m_vorbild = fertig.get_future();
    m_maler = std::jthread([this, fertig = std::move(fertig), groesse = size(), farbe = m_farbe,
                            bild = m_bild.toImage()]() mutable {
        QImage vorbild(groesse, QImage::Format_RGB32);
        {
            QPainter p(&vorbild);
            p.fillRect(vorbild.rect(), farbe);
            if (!bild.isNull())
                p.drawImage(QPoint(0, 0), bild);
            for (const auto &element : m_elemente) {
                if (element->Visible())
                    element->malen(p);
            }
        }
        // The last touch of the surface: it may go once the picture is handed over. Whoever
        // waits for the picture does not wait for the thread's end as well: tearing down the
        // font caches it built takes milliseconds, which pass while the windows are painted.
        fertig.set_value(std::move(vorbild));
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
    const QRegion bereich = event->region();
    QRect neu = bereich.boundingRect();
    // The first paint copies the picture painted ahead and paints anew only what changed since.
    if (const QImage bild = vorbild(); !bild.isNull()) {
        const QRegion anders = m_veraltet.intersected(bereich);
        vorbildVerwerfen();
        if (bild.size() == size() && devicePixelRatioF() == 1.0) {
            stueckweise(p, bereich, [&](const QRect &r) { p.drawImage(r.topLeft(), bild, r); });
            if (anders.isEmpty())
                return;
            p.setClipRegion(anders);
            neu = anders.boundingRect();
        }
    }
    stueckweise(p, p.hasClipping() ? p.clipRegion() : bereich, [&](const QRect &r) {
        p.fillRect(r, m_farbe);
        if (!m_bild.isNull())
            p.drawPixmap(r.topLeft(), m_bild, r);
    });
    for (const auto &element : m_elemente) {
        if (element->Visible() && element->bereich().intersects(neu))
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
