/*
 * Paints the toolkit's command button and picture box entirely by hand, adds a focus mark and a
 * changed access-key order to Qt's option button, and supplies the focus mark all three share.
 * Knopf and Bildfeld take their place from twips through TwipsRechteck. They draw back colour,
 * picture, caption and edges, the edges through Pixellinie so that they land on whole pixels. Each
 * Knopf setter stores its value and schedules a repaint.
 */
#include "knopf.h"

#include "farbmarke.h"
#include "pixellinie.h"

#include <QPainter>
#include <QStyle>
#include <QShortcutEvent>
#include <QStyleOption>

#include <algorithm>

namespace farbfuchs {

Knopf::Knopf(QWidget *parent, QRect twips, std::uint32_t backColor, const QString &caption)
    : QAbstractButton(parent), m_backColor(backColor)
{
    // Each value is rounded to pixels on its own: 1500 by 450 twips become 100 by 30 pixels.
    setGeometry(TwipsRechteck(twips.x(), twips.y(), twips.width(), twips.height()));
    setFocusPolicy(Qt::StrongFocus);
    setText(caption);
}

void Knopf::setPicture(const QPixmap &bild)
{
    m_bild = bild;
    update();
}

void Knopf::setDownPicture(const QPixmap &bild)
{
    m_gedrueckt = bild;
    update();
}

void Knopf::setFlach(bool flach)
{
    m_flach = flach;
    update();
}

void Knopf::setFarbmarke(const QString &zeichen)
{
    m_farbmarke = zeichen;
    update();
}

int Knopf::farbsymbolBreite() const
{
    // A third of the width, at most 24 pixels: a face 60 wide gives the mark 20, one 90 wide gives
    // it 24.
    return m_farbmarke.isEmpty() ? 0 : std::min(width() / 3, 24);
}

void Knopf::farbsymbolMalen(QPainter &p, bool unten) const
{
    // At the left end of the face; the caption is centred on the rest. The mark moves with
    // the face when held down.
    const int breite = farbsymbolBreite();
    if (breite == 0)
        return;
    QRect feld(0, 0, breite, height());
    if (unten)
        feld.translate(1, 1);
    FarbmarkeMalen(p, feld, m_farbmarke, m_backColor);
}

void Knopf::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, ZuQColor(m_backColor));

    const bool unten = isDown();
    // Held down without a pressed picture, the normal one is drawn instead, shifted by a pixel
    // below.
    const QPixmap &bild = unten && !m_gedrueckt.isNull() ? m_gedrueckt : m_bild;
    if (!bild.isNull()) {
        // Centred on the face; a picture larger than the face is cut, never scaled. Held down,
        // the face moves by a pixel like any pressed button.
        QPoint oben((r.width() - bild.width()) / 2, (r.height() - bild.height()) / 2);
        if (unten && m_gedrueckt.isNull())
            oben += QPoint(1, 1);
        if (isEnabled()) {
            p.drawPixmap(oben, bild);
        } else {
            QStyleOption opt;
            opt.initFrom(this);
            // Disabled, the style derives the greyed picture from the normal one.
            p.drawPixmap(oben, style()->generatedIconPixmap(QIcon::Disabled, bild, &opt));
        }
    }
    farbsymbolMalen(p, unten);
    if (!text().isEmpty()) {
        QStyleOption opt;
        opt.initFrom(this);
        QPalette pal = palette();
        // The caption is always black on the back colour, whatever text colour the palette gives
        // buttons.
        pal.setColor(QPalette::ButtonText, Qt::black);
        // The caption's field moves with the pressed face and begins after the mark, so the
        // caption is centred on the rest of the face.
        const QRect textfeld = (unten ? r.translated(1, 1) : r).adjusted(farbsymbolBreite(), 0, 0, 0);
        style()->drawItemText(&p, textfeld, Qt::AlignCenter | Qt::TextShowMnemonic, pal, isEnabled(), text(),
                              QPalette::ButtonText);
    }
    // A flat button shows its edge only while held down.
    if (!m_flach || unten) {
        // The classic raised edge: light top and left, dark bottom and right; sunken when down.
        const QColor hell = unten ? QColor(64, 64, 64) : QColor(255, 255, 255);
        const QColor dunkel = unten ? QColor(255, 255, 255) : QColor(64, 64, 64);
        // The light lines stop a pixel short, so that the dark bottom and right lines own the
        // corners.
        Pixellinie(p, r.topLeft(), r.topRight() - QPoint(1, 0), hell);
        Pixellinie(p, r.topLeft(), r.bottomLeft() - QPoint(0, 1), hell);
        Pixellinie(p, r.bottomLeft(), r.bottomRight(), dunkel);
        Pixellinie(p, r.topRight(), r.bottomRight(), dunkel);
    }
    if (hasFocus())
        FokusmarkeZeichnen(p, r.adjusted(2, 2, -2, -2));
}

Bildfeld::Bildfeld(QWidget *parent, QRect twips, const QPixmap &bild, Rand rand, std::uint32_t backColor)
    : QWidget(parent), m_bild(bild), m_rand(rand), m_backColor(backColor)
{
    setGeometry(TwipsRechteck(twips.x(), twips.y(), twips.width(), twips.height()));
    setFocusPolicy(Qt::TabFocus);
}

void Bildfeld::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Border widths: 0 for none, 1 for a single line, 2 for sunken. The fill, the picture and the
    // focus mark all lie inside the border.
    const int rand = m_rand == KeinRand ? 0 : (m_rand == Versenkt ? 2 : 1);
    const QRect innen = rect().adjusted(rand, rand, -rand, -rand);
    p.fillRect(innen, ZuQColor(m_backColor));
    // Without the clip, a picture larger than the box would paint over the border.
    p.setClipRect(innen);
    p.drawPixmap(innen.topLeft(), m_bild);
    p.setClipping(false);
    const QRect r = rect();
    if (m_rand == Einfach) {
        Pixellinie(p, r.topLeft(), r.topRight(), Qt::black);
        Pixellinie(p, r.topLeft(), r.bottomLeft(), Qt::black);
        Pixellinie(p, r.bottomLeft(), r.bottomRight(), Qt::black);
        Pixellinie(p, r.topRight(), r.bottomRight(), Qt::black);
    } else if (m_rand == Versenkt) {
        const QColor grau(128, 128, 128), dunkel(64, 64, 64), hell(212, 208, 200);
        Pixellinie(p, r.topLeft(), r.topRight(), grau);
        Pixellinie(p, r.topLeft(), r.bottomLeft(), grau);
        Pixellinie(p, r.bottomLeft(), r.bottomRight(), Qt::white);
        Pixellinie(p, r.topRight(), r.bottomRight(), Qt::white);
        Pixellinie(p, r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1), dunkel);
        Pixellinie(p, r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1), dunkel);
        Pixellinie(p, r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1), hell);
        Pixellinie(p, r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1), hell);
    }
    if (hasFocus())
        FokusmarkeZeichnen(p, r.adjusted(rand, rand, -rand, -rand));
}

Optionsknopf::Optionsknopf(const QString &caption, QWidget *parent) : QRadioButton(caption, parent) {}

bool Optionsknopf::event(QEvent *event)
{
    // An ambiguous access key is left to QRadioButton.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous() && isEnabled()) {
        // Qt focuses first and clicks a moment later: a screen reader would call the column
        // just chosen "not selected".
        click();
        setFocus(Qt::ShortcutFocusReason);
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        // Handled here, the event does not reach QRadioButton, which would focus and click a
        // second time.
        return true;
    }
    return QRadioButton::event(event);
}

void Optionsknopf::paintEvent(QPaintEvent *event)
{
    QRadioButton::paintEvent(event);
    if (hasFocus()) {
        QPainter p(this);
        FokusmarkeZeichnen(p, rect());
    }
}

void FokusmarkeZeichnen(QPainter &p, const QRect &r)
{
    // Too small for the nested frames: nothing is drawn.
    if (r.width() < 4 || r.height() < 4)
        return;
    // The painter's pen and state are restored for the caller.
    p.save();
    p.setPen(Qt::NoPen);
    const auto rahmen = [&p](const QRect &q, const QColor &farbe) {
        p.fillRect(QRect(q.left(), q.top(), q.width(), 1), farbe);
        p.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), farbe);
        p.fillRect(QRect(q.left(), q.top(), 1, q.height()), farbe);
        p.fillRect(QRect(q.right(), q.top(), 1, q.height()), farbe);
    };
    // Two black rings on the outside and a white one inside them, each one pixel wide.
    rahmen(r, Qt::black);
    rahmen(r.adjusted(1, 1, -1, -1), Qt::black);
    rahmen(r.adjusted(2, 2, -2, -2), Qt::white);
    p.restore();
}

} // namespace farbfuchs
