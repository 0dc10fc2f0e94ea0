#pragma once

#include "masse.h"

#include <QFont>
#include <QLine>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

namespace farbfuchs {

class Flaeche;

// A lightweight control: shapes, lines and labels are plain data that their surface paints in
// stacking order, not a widget each. A property change repaints only the item's own area.
class Element
{
public:
    explicit Element(Flaeche &flaeche) : m_flaeche(flaeche) {}
    virtual ~Element() = default;
    Element(const Element &) = delete;
    Element &operator=(const Element &) = delete;

    virtual void malen(QPainter &p) const = 0;
    // The pixels the item may touch, in the surface's coordinates.
    virtual QRect bereich() const = 0;

protected:
    void neuMalen() const;
    // Sets a property; answers whether it changed.
    template <class T>
    bool aendern(T &feld, T wert)
    {
        if (feld == wert)
            return false;
        feld = wert;
        return true;
    }

private:
    Flaeche &m_flaeche;
};

// Shape: a rectangle or a circle (the largest one that fits, centred in its box).
class Figur final : public Element
{
public:
    enum Form { Rechteck = 0, Kreis = 3 };
    enum Fuellung { Voll = 0, Durchsichtig = 1 };

    Figur(Flaeche &flaeche, Form form, QRect twips);

    void malen(QPainter &p) const override;
    QRect bereich() const override { return m_rechteck; }
    QRect rechteck() const { return m_rechteck; }

    std::uint32_t FillColor() const { return m_fillColor; }
    void setFillColor(Farbwert wert);
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int stil);
    std::uint32_t BorderColor() const { return m_borderColor; }
    void setBorderColor(std::uint32_t farbe);
    int BorderWidth() const { return m_borderWidth; }
    // BorderStyle 0 draws no rim.
    void setBorderStyle(int stil);
    std::uint32_t BackColor() const { return m_backColor; }
    void setBackColor(std::uint32_t farbe);
    // BackStyle 1 (opaque) paints BackColor behind the fill.
    void setBackStyle(int stil);
    // A mark drawn on a solid fill (FarbmarkeMalen); empty for none.
    const QString &Farbmarke() const { return m_farbmarke; }
    void setFarbmarke(const QString &zeichen);

private:
    Form m_form;
    QRect m_rechteck;
    // Everything malen reads belongs to a circle's look in ausVorrat.
    std::uint32_t m_fillColor = 0;
    int m_fillStyle = Durchsichtig;
    std::uint32_t m_borderColor = 0;
    int m_borderWidth = 1;
    int m_borderStyle = 1;
    std::uint32_t m_backColor = 0xFFFFFF;
    int m_backStyle = 0;
    QString m_farbmarke;

    // A board has nearly two hundred circles in a handful of looks, and antialiased circles
    // are slow to fill: on a widget each look is drawn once into an image, kept for the rest
    // of the run, and blended in wherever a circle of that look stands. Answers whether it
    // painted the circle that way.
    bool ausVorrat(QPainter &p) const;
};

// Line between two points, its width centred on it.
class Linie final : public Element
{
public:
    Linie(Flaeche &flaeche, QPoint vonTwips, QPoint bisTwips, std::uint32_t farbe, int breite = 1);

    void malen(QPainter &p) const override;
    QRect bereich() const override;
    std::uint32_t BorderColor() const { return m_farbe; }
    int BorderWidth() const { return m_breite; }

private:
    QLine m_linie;
    std::uint32_t m_farbe;
    int m_breite;
};

// Label: a caption in a box, word-wrapped, on a transparent or opaque back.
class Beschriftung final : public Element
{
public:
    enum Ausrichtung { Links = 0, Rechts = 1, Mitte = 2 };

    Beschriftung(Flaeche &flaeche, QRect twips, const QString &caption, const QFont &font, std::uint32_t foreColor);

    void malen(QPainter &p) const override;
    QRect bereich() const override { return m_umbrechen ? m_rechteck : m_rechteck.adjusted(0, 0, m_rechteck.width() / 4, 0); }
    QRect rechteck() const { return m_rechteck; }

    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    std::uint32_t ForeColor() const { return m_foreColor; }
    void setForeColor(std::uint32_t farbe);
    void setBackColor(std::uint32_t farbe);
    void setBackStyle(int stil);
    void setAlignment(Ausrichtung ausrichtung);
    // A caption wraps at blanks to fit its box unless wrapping is turned off.
    void setWordWrap(bool umbrechen);
    const QFont &font() const { return m_font; }

private:
    QRect m_rechteck;
    QString m_caption;
    QFont m_font;
    std::uint32_t m_foreColor;
    std::uint32_t m_backColor = 0xFFFFFF;
    int m_backStyle = 0;
    Ausrichtung m_ausrichtung = Links;
    bool m_umbrechen = true;
};

} // namespace farbfuchs
