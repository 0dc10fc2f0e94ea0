#pragma once

#include "masse.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QPixmap>

class QPainter;

namespace farbfuchs {

// A command button in the graphical style: its back colour, a picture centred on the face and
// cut at its edges (the pressed picture while held down), the caption with its accelerator
// letter, and a raised edge unless flat.
class Knopf final : public QAbstractButton
{
    Q_OBJECT

public:
    Knopf(QWidget *parent, QRect twips, std::uint32_t backColor, const QString &caption = {});

    void setPicture(const QPixmap &bild);
    void setDownPicture(const QPixmap &bild);
    void setFlach(bool flach);
    std::uint32_t BackColor() const { return m_backColor; }
    // A mark (FarbmarkeMalen) at the left end of the face, the caption centred on the rest;
    // empty for none.
    const QString &Farbmarke() const { return m_farbmarke; }
    void setFarbmarke(const QString &zeichen);

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::uint32_t m_backColor;
    QPixmap m_bild;
    QPixmap m_gedrueckt;
    bool m_flach = false;
    QString m_farbmarke;

    // The width of the mark's place at the left end of the face; 0 without a mark.
    int farbsymbolBreite() const;
    void farbsymbolMalen(QPainter &p, bool unten) const;
};

// An option button that is checked before it takes the focus when its access key is pressed,
// so that a screen reader announces the column as selected; it shows a clear focus mark.
class Optionsknopf final : public QRadioButton
{
    Q_OBJECT

public:
    Optionsknopf(const QString &caption, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// The keyboard focus mark of the toolkit's controls: a dark frame with a light one inside, seen
// on light and dark faces alike. Drawn inside r.
void FokusmarkeZeichnen(QPainter &p, const QRect &r);

// A picture box: shows its picture from the top-left corner, cut at its edges, inside an
// optional border.
class Bildfeld final : public QWidget
{
    Q_OBJECT

public:
    enum Rand { KeinRand, Einfach, Versenkt };

    Bildfeld(QWidget *parent, QRect twips, const QPixmap &bild, Rand rand = KeinRand, std::uint32_t backColor = 0xC0C0C0);

    const QPixmap &Picture() const { return m_bild; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_bild;
    Rand m_rand;
    std::uint32_t m_backColor;
};

} // namespace farbfuchs
