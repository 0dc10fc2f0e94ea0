/*
 * Draws a title bar as a child widget laid over the top Hoehe pixels of its window: a blue or grey
 * gradient, the window's icon, its bold caption elided before the boxes, and a close box with an
 * optional minimise box at the right. The bar filters its window's events, repainting on
 * activation, title and icon changes and following the window's width on resize. resizeEvent
 * places the boxes, whose positions paintEvent then reads back to bound the caption. A left press
 * hands the move to the window system, and BoxTitelleisteGeben makes a box frameless and reserves
 * room for the bar in its top margin.
 */
#include "titelleiste.h"

#include "fenstersystem.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace farbfuchs {

namespace {
constexpr int Rand = 4;
constexpr int Symbol = 16;
constexpr QSize Boxgroesse(18, 16);
} // namespace

Titelleiste::Titelleiste(QWidget &fenster, bool minimieren) : QWidget(&fenster)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (minimieren) {
        m_minimieren = box(QStringLiteral("Minimieren"), QStyle::SP_TitleBarMinButton);
        connect(m_minimieren, &QToolButton::clicked, this, [this] { window()->showMinimized(); });
    }
    m_schliessen = box(QStringLiteral("Schließen"), QStyle::SP_TitleBarCloseButton);
    connect(m_schliessen, &QToolButton::clicked, this, [this] { window()->close(); });
    // It follows the window: its width, whether it is active, its title and icon.
    fenster.installEventFilter(this);
    // The boxes are placed only by resizeEvent, so their positions follow this width.
    setGeometry(0, 0, fenster.width(), Hoehe);
}

QToolButton *Titelleiste::box(const QString &name, int symbol)
{
    auto *knopf = new QToolButton(this);
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setIcon(style()->standardIcon(QStyle::StandardPixmap(symbol), nullptr, knopf));
    knopf->setIconSize(QSize(12, 12));
    knopf->setFixedSize(Boxgroesse);
    knopf->setAccessibleName(name);
    knopf->setToolTip(name);
    return knopf;
}

bool Titelleiste::eventFilter(QObject *objekt, QEvent *ereignis)
{
    switch (ereignis->type()) {
    case QEvent::ActivationChange:
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
        update();
        break;
    case QEvent::Resize:
        resize(window()->width(), Hoehe);
        break;
    default:
        break;
    }
    // The event is never consumed, so the window still handles its own resize, title and
    // activation changes.
    return QWidget::eventFilter(objekt, ereignis);
}

void Titelleiste::resizeEvent(QResizeEvent *)
{
    // The boxes at the right end, close outermost.
    int x = width() - Rand;
    // With width 300, the close box goes to x 278 and the minimise box to x 258, both at y 4,
    // since an 18 by 16 box is centred in a bar 24 high.
    for (QToolButton *knopf : {m_schliessen, m_minimieren}) {
        if (!knopf)
            continue;
        x -= knopf->width();
        knopf->move(x, (Hoehe - knopf->height()) / 2);
        x -= 2;
    }
}

void Titelleiste::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The colours of a classic title bar, whatever the theme: blue while the window is
    // active, grey otherwise.
    const bool aktiv = window()->isActiveWindow();
    QLinearGradient verlauf(0, 0, width(), 0);
    verlauf.setColorAt(0, aktiv ? QColor(0x00, 0x00, 0x80) : QColor(0x80, 0x80, 0x80));
    verlauf.setColorAt(1, aktiv ? QColor(0x10, 0x84, 0xD0) : QColor(0xC0, 0xC0, 0xC0));
    p.fillRect(rect(), verlauf);

    int x = Rand;
    const QIcon symbol = window()->windowIcon();
    if (!symbol.isNull()) {
        symbol.paint(&p, QRect(x, (Hoehe - Symbol) / 2, Symbol, Symbol));
        x += Symbol + Rand;
    }
    int rechts = width() - Rand;
    // Close is checked first, so the minimise box sets the caption's right edge when it exists; in
    // the example above that edge is 254.
    for (const QToolButton *knopf : {m_schliessen, m_minimieren}) {
        if (knopf)
            rechts = knopf->x() - Rand;
    }
    QFont schrift = font();
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(aktiv ? QColor(Qt::white) : QColor(0xD4, 0xD0, 0xC8));
    const QRect textfeld(x, 0, rechts - x, Hoehe);
    p.drawText(textfeld, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, textfeld.width()));
}

void Titelleiste::mousePressEvent(QMouseEvent *event)
{
    // Dragged, the bar moves the window, as the window system does it.
    if (event->button() == Qt::LeftButton) {
        // Without a native window handle there is nothing to move, and the press is ignored.
        if (QWindow *w = window()->windowHandle())
            w->startSystemMove();
    }
}

void BoxTitelleisteGeben(QWidget &box)
{
    if (FensterPlatzierbar())
        return;
    // Only the bare hints: with title-bar hints Qt takes the frameless one back.
    box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const QMargins rand = box.contentsMargins();
    // The content starts below the bar, which lies over this added margin at the window's top.
    box.setContentsMargins(rand.left(), rand.top() + Titelleiste::Hoehe, rand.right(), rand.bottom());
    new Titelleiste(box, false);
}

} // namespace farbfuchs
