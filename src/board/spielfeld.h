#pragma once

#include <QWidget>

namespace farbfuchs {

class Farbfuchs;

// The board's rows as one item that takes the keyboard focus, for players who play by keys
// or by ear: Left and Right choose the active row's column, the digits 1 to 8 set that column
// to the colour with that code (as its button in the picker does) and go on to the next
// column, Enter evaluates the row, Up and Down move a review over the rows, each told in one
// short sentence, and Home brings the review back to the active row. It paints nothing but a
// focus mark around the reviewed row, and the mouse passes through it to the board.
class Spielfeld final : public QWidget
{
    Q_OBJECT

public:
    explicit Spielfeld(Farbfuchs &brett);

    // The row the review stands on.
    int Zeigerreihe() const { return m_reihe; }

    // What one row is, in one sentence: its colours, whether it is active, its score.
    QString Reihentext(int reihe) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the colour buttons could be used: the picker is shown and takes input.
    bool farbwahlMoeglich() const;
    void zeigen(int reihe);
    QRect reihenRechteck(int reihe) const;

    Farbfuchs &m_brett;
    int m_reihe = 1;
};

} // namespace farbfuchs
