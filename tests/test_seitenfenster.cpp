// The help and about windows and the hidden look at the secret.
#include "enthuellung.h"
#include "fakedialoge.h"
#include "hilfe.h"
#include "info.h"
#include "spieltisch.h"

#include <QApplication>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <QTextCursor>

using namespace farbfuchs;
using farbfuchs::test::Spieltisch;

namespace {
// Carriage return plus line feed, built from their code points; the expected texts below separate
// their lines with it.
const QString CrLf = QString(QChar(13)) + QChar(10);
// The exact prompt of the wrong-password box; the tests compare it whole, so every blank and line
// break in it counts.
const QString Warnung = QStringLiteral("FALSCHES Passwort !") + CrLf + QStringLiteral("Sie sind NICHT der AUTOR dieses Programmes !")
    + CrLf + CrLf + QStringLiteral("Starten Sie FARBFUCHS NEU!");
// The exact prompt of the hidden password question, which must be the first box a reveal raises.
const QString Passwortfrage = QStringLiteral("NUR für Q-LOGIKbau  !!") + CrLf + CrLf + QStringLiteral("Das Passwort bitte ?");
// The password the program was built with.
const QString Passwort = QStringLiteral(FARBFUCHS_PASSWORT);
} // namespace

// Drives the help and about windows through their buttons, menu entries and keys, and the hidden
// reveal of the secret through fake dialogs that record each box with its prompt, style and title
// and answer it from queued inputs.
class TestSeitenfenster : public QObject
{
    Q_OBJECT

private slots:
    // Checks the shape of Hilfetext: its size in Latin-1, its number of lines, which lines are
    // empty, and which end in a blank.
    void hilfetext()
    {
        // Encoding to Latin-1 and decoding back returns the same text only when no character lies
        // outside Latin-1; any other character would come back changed.
        const QByteArray latin1 = QStringEncoder(QStringEncoder::Latin1)(Hilfetext);
        QCOMPARE(latin1.size(), 1183);
        QCOMPARE(QStringDecoder(QStringDecoder::Latin1)(latin1), Hilfetext); // every character fits
        QVERIFY(Hilfetext.endsWith(CrLf));
        // Dropping the final CrLf before splitting keeps split from adding an empty last entry, so
        // the 19 entries are exactly the 19 lines.
        const QStringList zeilen = Hilfetext.chopped(2).split(CrLf);
        QCOMPARE(zeilen.size(), 19);
        // The indexes are zero-based; the failure message adds one to name the line as counted
        // from 1.
        for (int leer : {0, 1, 2, 4, 7, 11, 17})
            QVERIFY2(zeilen[leer].isEmpty(), qPrintable(QString::number(leer + 1)));
        QCOMPARE(zeilen[3], QStringLiteral("Q-LOGIKbau läd Sie ein zum Spiel mit KORVENs FARBFUCHS Professional."));
        QCOMPARE(zeilen[6], QStringLiteral("demzufolge höchstens 5 Farben. Sie haben höchstens 12 Versuche den Farbcode zu ")
                                + QChar(34) + QStringLiteral("knacken") + QChar(34) + QStringLiteral(". "));
        QCOMPARE(zeilen[14].count(QChar(34)), 2);
        QCOMPARE(zeilen[18], QStringLiteral("Q-LOGIKbau wünscht gute Unterhaltung !"));
        // Trailing blanks are part of the expected text; the line at index 16 must have none.
        for (int mitBlank : {5, 6, 8, 9, 10, 12, 13, 14, 15})
            QVERIFY2(zeilen[mitBlank].endsWith(QLatin1Char(' ')), qPrintable(QString::number(mitBlank + 1)));
        QVERIFY(!zeilen[16].endsWith(QLatin1Char(' ')));
    }

    // Opens the help window and checks its size, text and focus, that typing cannot change the
    // text, that hiding keeps the window with its selection, and that closing discards it.
    void hilfefenster()
    {
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        b.HilfeButton->click();
        Hilfe &hilfe = *b.HilfeForm;
        QVERIFY(hilfe.Visible());
        QCOMPARE(hilfe.windowTitle(), QStringLiteral("Hilfe"));
        QCOMPARE(hilfe.flaeche().size(), QSize(691, 532));
        // The shown plain text uses line feeds and has no final line break, so the comparison
        // appends one line feed and turns every CrLf of Hilfetext into a line feed.
        QCOMPARE(hilfe.Text1->toPlainText() + QChar(10), QString(Hilfetext).replace(CrLf, QStringLiteral("\n")));
        QCOMPARE(hilfe.Label2->Caption(), QStringLiteral("FARBFUCHS          professional"));
        QVERIFY(hilfe.Text1->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff);
        QCOMPARE(hilfe.focusWidget(), hilfe.Text1);
        // Picture2 stands between the two words of Label2.
        const QFontMetrics fm(hilfe.Label2->font());
        // Picture2 must lie between where "FARBFUCHS " ends and where the run of blanks ends, both
        // measured in Label2's own font, with eight pixels of slack on either side.
        const int vorn = hilfe.Label2->rechteck().left() + fm.horizontalAdvance(QStringLiteral("FARBFUCHS "));
        const int hinten = hilfe.Label2->rechteck().left() + fm.horizontalAdvance(QStringLiteral("FARBFUCHS         "));
        QVERIFY(hilfe.Picture2->geometry().left() >= vorn - 8 && hilfe.Picture2->geometry().right() <= hinten + 8);

        // Typing changes nothing; the caret and the selection work.
        hilfe.activateWindow();
        // Key clicks reach the text only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&hilfe));
        // Letters, Delete and Backspace must all leave the text as it was; the same expected text
        // is compared again afterwards.
        QTest::keyClicks(hilfe.Text1, QStringLiteral("xyz"));
        QTest::keyClick(hilfe.Text1, Qt::Key_Delete);
        QTest::keyClick(hilfe.Text1, Qt::Key_Backspace);
        QCOMPARE(hilfe.Text1->toPlainText() + QChar(10), QString(Hilfetext).replace(CrLf, QStringLiteral("\n")));
        QTextCursor cursor = hilfe.Text1->textCursor();
        // Selects characters 10 to 20, the selection the reopened window must still hold.
        cursor.setPosition(10);
        cursor.setPosition(20, QTextCursor::KeepAnchor);
        hilfe.Text1->setTextCursor(cursor);

        // Opening again shows the same window; "ok" hides it and keeps it as it was left.
        b.MenueHilfeSpielregeln->trigger();
        // erzeugt counts how often the form was created; triggering the menu while the window is
        // open creates no second one.
        QCOMPARE(b.HilfeForm.erzeugt(), 1);
        hilfe.OKButton->click();
        QVERIFY(!hilfe.Visible());
        b.HilfeButton->click();
        // The same address shows that the hidden window was reused, not built again.
        QCOMPARE(&*b.HilfeForm, &hilfe);
        QCOMPARE(hilfe.Text1->textCursor().selectionStart(), 10);
        QCOMPARE(hilfe.Text1->textCursor().selectionEnd(), 20);

        // The close box discards it; the next opening creates it anew.
        hilfe.close();
        // After the close box the form no longer exists; the next click creates a second one,
        // which starts without the old selection.
        QVERIFY(!b.HilfeForm.existiert());
        Spieltisch::aufraeumen();
        b.HilfeButton->click();
        QCOMPARE(b.HilfeForm.erzeugt(), 2);
        QVERIFY(!b.HilfeForm->Text1->textCursor().hasSelection());
        // Nothing in this sequence raised a message box.
        QVERIFY(tisch.dialoge.boxen.isEmpty());
    }

    // Opens the about window and checks its title, size and focus, that Return and Space both
    // press "ok", that focus returns to "ok" after it was put away with the mouse, and that the
    // game is untouched.
    void infofenster()
    {
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        // A complete row is set first, so that the end of the test can show that evaluation still
        // works after the windows were used.
        tisch.zeileSetzen("12345");
        b.InfoButton->click();
        Info &info = *b.InfoForm;
        QCOMPARE(info.windowTitle(), QStringLiteral("Über Farbfuchs Professional"));
        QCOMPARE(info.flaeche().size(), QSize(345, 443));
        QCOMPARE(info.focusWidget(), info.ButtonOK);
        // Both side windows may be open together.
        b.HilfeButton->click();
        QVERIFY(b.HilfeForm->Visible() && info.Visible());

        // Enter, like the space bar, presses the focused "ok".
        for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Space}) {
            // Each key is tried on a window opened again from the menu and made active, so the key
            // goes to the focused button.
            b.MenueHilfeInfo->trigger();
            info.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&info));
            QTest::keyClick(info.ButtonOK, taste);
            QVERIFY(!info.Visible());
        }
        // Both keys hid the same window; it was created once.
        QCOMPARE(b.InfoForm.erzeugt(), 1);
        // Put away with the mouse, opened again: "ok" has the focus again.
        b.InfoButton->click();
        QTest::mouseClick(info.ButtonOK, Qt::LeftButton);
        QVERIFY(!info.Visible());
        // The board takes the keyboard first, so the focus must really be moved back to "ok" when
        // the about window shows again.
        b.activateWindow(); // where the keyboard goes once the window is hidden
        QVERIFY(QTest::qWaitForWindowActive(&b));
        b.InfoButton->click();
        QVERIFY(QTest::qWaitForWindowActive(&info));
        // QTRY_COMPARE polls until the focus arrives, as focus changes only after the activation
        // events are handled.
        QTRY_COMPARE(QApplication::focusWidget(), info.ButtonOK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!info.Visible());
        // Nothing in the game depends on the side windows.
        QCOMPARE(tisch.zustand().AlleGesetzt, Wahr);
        tisch.auswerten();
        // Evaluating the row set before the windows were opened moves the active row from 1 to 2.
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, 2);
    }

    // With the right password the reveal shows the secret as a blank followed by its five digits,
    // in a box with style 0 and no title, without ending the program or changing the board.
    void richtigesPasswort()
    {
        Spieltisch tisch("35127");
        Farbfuchs &b = tisch.brett();
        tisch.zeileSetzen("13265");
        // The fake dialogs answer the password question with this queued input.
        tisch.dialoge.eingaben = {Passwort};
        b.TestButton->click();
        QCOMPARE(tisch.dialoge.boxen.size(), 2);
        QCOMPARE(tisch.dialoge.boxen[0].prompt, Passwortfrage);
        // verdeckt marks an input box whose typing is hidden.
        QVERIFY(tisch.dialoge.boxen[0].verdeckt);
        QCOMPARE(tisch.dialoge.boxen[1].prompt, QStringLiteral(" 35127"));
        QCOMPARE(tisch.dialoge.boxen[1].stil, 0);
        QVERIFY(tisch.dialoge.boxen[1].titel.isEmpty());
        QCOMPARE(tisch.dialoge.endAufrufe, 0);
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, 1);
        QCOMPARE(tisch.zustand().AlleGesetzt, Wahr);
        // The guess set before the reveal is still on the board.
        QCOMPARE(b.Testreihe(1)(1)->FillColor(), std::uint32_t(0x0000FF));

        // After a win, the code just solved; after the next game's start, the new one.
        tisch.auswerten();
        tisch.raten("35127");
        tisch.dialoge.eingaben = {Passwort};
        b.TestButton->click();
        QCOMPARE(tisch.dialoge.boxen.last().prompt, QStringLiteral(" 35127"));
        tisch.naechstesGeheimnis("64646");
        b.NeuesSpiel->click();
        tisch.dialoge.eingaben = {Passwort};
        b.TestButton->click();
        QCOMPARE(tisch.dialoge.boxen.last().prompt, QStringLiteral(" 64646"));
    }

    // Each row must count as wrong: upper case, a blank before or after and a changed last
    // character are not accepted, and an empty answer is what Cancel gives.
    void falschesPasswort_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::newRow("upper case") << Passwort.toUpper();
        QTest::newRow("blank before") << QLatin1Char(' ') + Passwort;
        QTest::newRow("blank after") << Passwort + QLatin1Char(' ');
        QTest::newRow("cancel") << "";
        // Replaces the last character with '4', or with '5' when it already is '4', so the answer
        // differs from the password in exactly one character.
        QTest::newRow("other") << Passwort.chopped(1) + QLatin1Char(Passwort.endsWith(QLatin1Char('4')) ? '5' : '4');
    }
    // Any wrong answer gets the warning box with style 48 and title "Farbfuchs", exactly one End
    // call, and an ended board.
    void falschesPasswort()
    {
        QFETCH(QString, eingabe);
        Spieltisch tisch;
        tisch.dialoge.eingaben = {eingabe};
        tisch.brett().TestButton->click();
        QCOMPARE(tisch.dialoge.boxen.size(), 2);
        QCOMPARE(tisch.dialoge.boxen[1].prompt, Warnung);
        QCOMPARE(tisch.dialoge.boxen[1].stil, 48);
        QCOMPARE(tisch.dialoge.boxen[1].titel, QStringLiteral("Farbfuchs"));
        QCOMPARE(tisch.dialoge.endAufrufe, 1);
        QVERIFY(tisch.brett().beendet());
    }

    // PasswortPruefen on its own: the password the program was built with passes, an empty text
    // fails.
    void passwortNurAlsPruefsumme()
    {
        QCOMPARE(PasswortPruefen(Passwort), Passwortpruefung::Richtig);
        QCOMPARE(PasswortPruefen(QString()), Passwortpruefung::Falsch);
    }

    // A check that cannot run (libsodium short of memory) is no wrong answer, whatever was
    // typed: the player is told, nothing ends, and the next try asks again.
    void pruefungUnmoeglich_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::newRow("the password") << Passwort;
        QTest::newRow("cancel") << "";
    }
    // LoesungEnthuellen takes the check as its third argument; the lambda given here records each
    // answer and always answers Unmoeglich.
    void pruefungUnmoeglich()
    {
        QFETCH(QString, eingabe);
        test::FakeDialoge dialoge;
        dialoge.eingaben = {eingabe};
        QStringList gefragt;
        const auto scheitern = [&gefragt](const QString &antwort) {
            gefragt << antwort;
            return Passwortpruefung::Unmoeglich;
        };
        QVERIFY(LoesungEnthuellen(dialoge, " 35127", scheitern));
        // The check was asked once, with exactly what was typed, even the empty answer of Cancel.
        QCOMPARE(gefragt, QStringList{eingabe});
        QCOMPARE(dialoge.boxen.size(), 2);
        QCOMPARE(dialoge.boxen[1].prompt, PruefungUnmoeglichText);
        QVERIFY(dialoge.boxen[1].prompt.contains(QStringLiteral("nicht geprüft")));
        QCOMPARE(dialoge.boxen[1].stil, 64);
        // No End call: a check that cannot run does not end the program as a wrong password does.
        QCOMPARE(dialoge.endAufrufe, 0);

        // Once the check can run again, the right password shows the secret.
        dialoge.eingaben = {Passwort};
        // Without a third argument LoesungEnthuellen uses its default check, which accepts the
        // password.
        QVERIFY(LoesungEnthuellen(dialoge, " 35127"));
        QCOMPARE(dialoge.boxen.last().prompt, QStringLiteral(" 35127"));
    }
};

QTEST_MAIN(TestSeitenfenster)
#include "test_seitenfenster.moc"
