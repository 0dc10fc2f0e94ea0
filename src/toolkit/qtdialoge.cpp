#include "qtdialoge.h"

#include "fenstersystem.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace farbfuchs {

QString QtDialoge::Zeilen(QString prompt)
{
    prompt.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    prompt.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return prompt;
}

int QtDialoge::MsgBox(const QString &prompt, int stil, const QString &titel)
{
    // Owned by the main window, like the program's other windows: the window manager keeps it
    // in front of the board and its owned windows.
    QMessageBox box(Hauptfenster());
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
    if (stil & MsgStil::Systemmodal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);

    if ((stil & 7) == MsgStil::JaNein) {
        QPushButton *ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
        box.exec();
        return box.clickedButton() == ja ? MsgAntwort::Ja : MsgAntwort::Nein;
    }
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MsgAntwort::OK;
}

QString QtDialoge::InputBox(const QString &prompt, Eingabe art)
{
    QInputDialog box(Hauptfenster());
    box.setWindowTitle(Programmtitel);
    box.setLabelText(Zeilen(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextEchoMode(art == Eingabe::Verdeckt ? QLineEdit::Password : QLineEdit::Normal);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    box.setWindowModality(Qt::ApplicationModal);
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
