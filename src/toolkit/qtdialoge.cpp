#include "qtdialoge.h"

#include "fenstersystem.h"
#include "schriften.h"
#include "titelleiste.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace farbfuchs {

namespace {

// A message box. Shown, it is made complete and waits for its answer. The box takes a fixed
// size for its text: its window is made first, so that the window manager learns before it
// shows that it can neither be resized nor maximised.
class Box final : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    void zeigen()
    {
        // create(), not winId(): asking a widget for its id makes it native, and with it every
        // other child of its parent, the board's controls.
        create();
        FesteGroesseMelden(*this);
        exec();
    }
};

// A screen reader presents a box when it becomes the active window: its title, then the labels
// inside it that label nothing (the text), then the focused button. Opened by a mouse click,
// Orca may handle the click's report only after the box is up, take the box for the window
// just clicked, and say no more than the focused button. So the text is also the default
// button's description, which is spoken with the button either way; and the text labels that
// button (its buddy), so that it no longer counts as the box's own text and is not said twice.
// A text with '&' keeps no buddy: that would make an access key of it and change it on screen.
void TextAnsagenMit(QMessageBox &box, QPushButton *knopf)
{
    auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!text)
        return;
    knopf->setAccessibleDescription(text->text());
    if (!text->text().contains(u'&'))
        text->setBuddy(knopf);
}

// Closed, a box hands the keyboard back to the window that opened it (the main window if none
// was active or it has gone): without a window manager nothing else would, and the keyboard
// would go nowhere until the player clicks.
class FokusZurueck
{
public:
    FokusZurueck() : m_fenster(QApplication::activeWindow()) {}
    ~FokusZurueck()
    {
        QWidget *fenster = m_fenster && m_fenster->isVisible() ? m_fenster.data() : Hauptfenster();
        if (fenster && FensterPlatzierbar() && QApplication::activeWindow() != fenster)
            fenster->activateWindow();
    }
    FokusZurueck(const FokusZurueck &) = delete;
    FokusZurueck &operator=(const FokusZurueck &) = delete;

private:
    QPointer<QWidget> m_fenster;
};

} // namespace

QString QtDialoge::Zeilen(QString prompt)
{
    prompt.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    prompt.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return prompt;
}

int QtDialoge::MsgBox(const QString &prompt, int stil, const QString &titel)
{
    const FokusZurueck zurueck;
    // Owned by the main window, like the program's other windows: the window manager keeps it
    // in front of the board and its owned windows.
    Box box(Hauptfenster());
    // The program's face, not one a platform theme gives message boxes.
    box.setFont(Standardschrift());
    box.setWindowTitle(titel.isEmpty() ? Programmtitel : titel);
    box.setTextFormat(Qt::PlainText);
    box.setText(Zeilen(prompt));
    switch (stil & 0x70) {
    case MsgStil::Stopp: box.setIcon(QMessageBox::Critical); break;
    case MsgStil::Frage: box.setIcon(QMessageBox::Question); break;
    case MsgStil::Warnung: box.setIcon(QMessageBox::Warning); break;
    case MsgStil::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.setWindowModality(Qt::ApplicationModal);
    BoxTitelleisteGeben(box);
    if (stil & MsgStil::Systemmodal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);

    if ((stil & 7) == MsgStil::JaNein) {
        QPushButton *ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
        TextAnsagenMit(box, ja);
        box.zeigen();
        return box.clickedButton() == ja ? MsgAntwort::Ja : MsgAntwort::Nein;
    }
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    TextAnsagenMit(box, ok);
    box.zeigen();
    return MsgAntwort::OK;
}

QString QtDialoge::InputBox(const QString &prompt, Eingabe art)
{
    const FokusZurueck zurueck;
    QInputDialog box(Hauptfenster());
    box.setFont(Standardschrift());
    box.setWindowTitle(Programmtitel);
    box.setLabelText(Zeilen(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextEchoMode(art == Eingabe::Verdeckt ? QLineEdit::Password : QLineEdit::Normal);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    box.setWindowModality(Qt::ApplicationModal);
    BoxTitelleisteGeben(box);
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue();
}

void QtDialoge::End()
{
    const auto fenster = QApplication::topLevelWidgets();
    for (QWidget *w : fenster)
        w->hide();
    QCoreApplication::exit(0);
}

} // namespace farbfuchs
