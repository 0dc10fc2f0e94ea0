#pragma once

#include "elemente.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace farbfuchs {

class FlaechenZugang;
class Zugangsquelle;

// The client area of a form: its background colour and picture, the lightweight items painted
// in stacking order (first made, lowest), and the real widgets above them as children.
class Flaeche final : public QWidget
{
    Q_OBJECT

public:
    explicit Flaeche(QWidget *parent = nullptr);
    ~Flaeche() override;

    // The picture is drawn one picture pixel to one pixel from the top-left corner, cut at the
    // edges and never scaled.
    void setHintergrund(std::uint32_t farbe, const QPixmap &bild = {});

    template <class T, class... Args>
    T &neu(Args &&...args)
    {
        vorbildVerwerfen();
        auto element = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T &ref = *element;
        m_elemente.push_back(std::move(element));
        update(ref.bereich());
        inhaltGeaendert();
        return ref;
    }

    const std::vector<std::unique_ptr<Element>> &elemente() const { return m_elemente; }

    // What the painted items mean to a screen reader: they become the surface's accessible
    // children after its child widgets. Without a source the items are not exposed.
    void setZugangsquelle(std::unique_ptr<Zugangsquelle> quelle);
    FlaechenZugang *zugang() const { return m_zugang.get(); }
    // Something an item stands for changed; items call it on every change of their look.
    // Call it also when what an item means changes while its look stays.
    void inhaltGeaendert();

    // Starts painting the surface as it stands on a worker thread, for its first paint to
    // copy: the board's labels and circles are the slowest part of the start-up, and the other
    // windows are shown and painted meanwhile. Whatever changes the surface first waits for the
    // worker: an item before it changes (vorAenderung; the first paint paints its area anew),
    // a new item or background (vorbildVerwerfen, which drops the picture).
    void vorzeichnen();
    void vorAenderung(const QRect &bereich);
    void vorbildVerwerfen();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_farbe;
    QPixmap m_bild;
    std::vector<std::unique_ptr<Element>> m_elemente;
    std::unique_ptr<FlaechenZugang> m_zugang;
    std::future<QImage> m_vorbild;
    std::jthread m_maler;
    QImage m_vorbildFertig;
    QRegion m_veraltet;

    // The picture painted ahead, waiting for it if need be; null if there is none.
    QImage &vorbild();
    // Paints rectangle by rectangle of the region, each clipped to itself.
    static void stueckweise(QPainter &p, const QRegion &bereich, const std::function<void(const QRect &)> &malen);
};

} // namespace farbfuchs
