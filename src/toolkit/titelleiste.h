#pragma once

#include <QWidget>

class QToolButton;

namespace farbfuchs {

// A title bar drawn by the program, for window systems that leave the title bar to the
// program and whose own (Qt's on Wayland) would offer boxes the window does not have: the
// window's icon and caption, the close box and, where asked for, the minimise box.
// It moves the window when dragged. It lies at the top of the window and goes with it:
// disabled with the window, it ignores all input, its boxes included.
class Titelleiste final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Hoehe = 24;

    Titelleiste(QWidget &fenster, bool minimieren);

    // The boxes; no minimise box where none was asked for.
    QToolButton *minimieren() const { return m_minimieren; }
    QToolButton *schliessen() const { return m_schliessen; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QToolButton *box(const QString &name, int symbol);

    QToolButton *m_minimieren = nullptr;
    QToolButton *m_schliessen = nullptr;
};

// Gives a message box or an input box the same title bar with its close box, where the window
// system leaves the title bar to the program (native Wayland); elsewhere it does nothing. Call
// before the box is shown.
void BoxTitelleisteGeben(QWidget &box);

} // namespace farbfuchs
