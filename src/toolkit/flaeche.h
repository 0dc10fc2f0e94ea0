#pragma once

#include "elemente.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>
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
    QColor farbe() const { return m_farbe; }

    template <class T, class... Args>
    T &neu(Args &&...args)
    {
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_farbe;
    QPixmap m_bild;
    std::vector<std::unique_ptr<Element>> m_elemente;
    std::unique_ptr<FlaechenZugang> m_zugang;

    // Paints rectangle by rectangle of the region, each clipped to itself.
    static void stueckweise(QPainter &p, const QRegion &bereich, const std::function<void(const QRect &)> &malen);
};

} // namespace farbfuchs
