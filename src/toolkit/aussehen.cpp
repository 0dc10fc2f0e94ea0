/*
 * Pins the program's own font and a light palette on the application and keeps them there.
 * AussehenFestlegen sets both once, then installs a filter on the application object that answers
 * every application-wide font or palette change by setting them again. HellePalette fills each
 * role it names in all three colour groups. FesteFarben starts from that palette and swaps only
 * the surface colours for one widget.
 */
#include "aussehen.h"

#include "masse.h"
#include "schriften.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace farbfuchs {

namespace {

// Setting the application's font also drops the fonts a theme gave single kinds of controls
// (menu bars, group boxes, message boxes).
void setzen()
{
    // The comparisons end the round: the watcher calls this again after each change it sees, and
    // the second call finds both already equal and sets nothing.
    if (QApplication::font() != Standardschrift())
        QApplication::setFont(Standardschrift());
    if (QApplication::palette() != HellePalette()) {
        QApplication::setPalette(HellePalette());
        // Tooltips keep a palette of their own beside the application's, so it is set with it.
        QToolTip::setPalette(HellePalette());
    }
}

// Watches the application for a font or palette set from outside.
class Aussehenswache final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override
    {
        // Only changes to the whole application, seen on the application object, are answered;
        // other events pass untouched.
        if (objekt == qApp
            && (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::ApplicationPaletteChange))
            setzen();
        // The event is passed on, not swallowed, so widgets still learn of the change.
        return QObject::eventFilter(objekt, event);
    }
};

} // namespace

void AussehenFestlegen()
{
    setzen();
    // Parented to the application object, the watcher lives as long as it does.
    qApp->installEventFilter(new Aussehenswache(qApp));
}

QPalette HellePalette()
{
    QPalette pal;
    // Active and inactive share one colour, so a window looks the same with or without focus; only
    // disabled differs.
    const auto setzen = [&pal](QPalette::ColorRole rolle, const QColor &farbe, const QColor &gesperrt) {
        pal.setColor(QPalette::Active, rolle, farbe);
        pal.setColor(QPalette::Inactive, rolle, farbe);
        pal.setColor(QPalette::Disabled, rolle, gesperrt);
    };
    const QColor flaeche(0xEF, 0xEF, 0xEF);
    const QColor grauText(0x80, 0x80, 0x80);
    setzen(QPalette::Window, flaeche, flaeche);
    setzen(QPalette::WindowText, Qt::black, grauText);
    setzen(QPalette::Base, Qt::white, flaeche);
    setzen(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7), QColor(0xF7, 0xF7, 0xF7));
    setzen(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC), QColor(0xFF, 0xFF, 0xDC));
    setzen(QPalette::ToolTipText, Qt::black, Qt::black);
    setzen(QPalette::PlaceholderText, grauText, grauText);
    setzen(QPalette::Text, Qt::black, grauText);
    setzen(QPalette::Button, flaeche, flaeche);
    setzen(QPalette::ButtonText, Qt::black, grauText);
    setzen(QPalette::BrightText, Qt::white, Qt::white);
    setzen(QPalette::Light, Qt::white, Qt::white);
    setzen(QPalette::Midlight, QColor(0xCA, 0xCA, 0xCA), QColor(0xCA, 0xCA, 0xCA));
    setzen(QPalette::Mid, QColor(0xB8, 0xB8, 0xB8), QColor(0xB8, 0xB8, 0xB8));
    setzen(QPalette::Dark, QColor(0x9F, 0x9F, 0x9F), QColor(0x9F, 0x9F, 0x9F));
    setzen(QPalette::Shadow, QColor(0x76, 0x76, 0x76), QColor(0x76, 0x76, 0x76));
    setzen(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6), QColor(0x91, 0x91, 0x91));
    setzen(QPalette::HighlightedText, Qt::white, Qt::white);
    setzen(QPalette::Link, Qt::blue, Qt::blue);
    setzen(QPalette::LinkVisited, Qt::magenta, Qt::magenta);
    return pal;
}

void FesteFarben(QWidget &w, std::uint32_t flaeche)
{
    // Text, edges and highlight stay those of the light palette; only Window and Button take the
    // given colour, in every group, so a disabled control keeps its surface.
    QPalette pal = HellePalette();
    // Frames and option buttons fill their background with the window or the button colour.
    for (const QPalette::ColorRole rolle : {QPalette::Window, QPalette::Button}) {
        for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(gruppe, rolle, ZuQColor(flaeche));
    }
    w.setPalette(pal);
    // Without this the widget would show its parent's background instead of its Window colour.
    w.setAutoFillBackground(true);
}

} // namespace farbfuchs
