// Playing by keys: the board's playing field, its review of the rows, and what a screen reader
// is told on the way.
#include "bildgriff.h"
#include "frage.h"
#include "hilfe.h"
#include "info.h"
#include "spielfeld.h"
#include "spieltisch.h"
#include "zugang.h"

#include <QTest>

using namespace farbfuchs;
using farbfuchs::test::Spieltisch;

namespace {

QStringList angesagt;

// Keeps the texts of the announcements (notifications that show), each on its own.
void mitschreiben(QAccessibleEvent *ereignis)
{
    if (ereignis->type() != QAccessible::ObjectShow)
        return;
    if (QAccessibleInterface *iface = ereignis->accessibleInterface(); iface && iface->role() == QAccessible::Notification)
        angesagt << iface->text(QAccessible::Name).split(QStringLiteral(". "));
}

// Waits until the windows are up and one has the keyboard, and forgets what was said so far.
void angekommen()
{
    QTRY_VERIFY(QApplication::focusWidget());
    QCoreApplication::processEvents();
    angesagt.clear();
}

QString beschreibung(QWidget *steuerelement)
{
    return QAccessible::queryAccessibleInterface(steuerelement)->text(QAccessible::Description);
}

// Keys as written: "1" to "8", "Left", "Right", "Up", "Down", "Home", "Return", "F3".
void tippen(QWidget &ziel, const QString &folge)
{
    static const QHash<QString, Qt::Key> namen{{QStringLiteral("Left"), Qt::Key_Left},   {QStringLiteral("Right"), Qt::Key_Right},
                                               {QStringLiteral("Up"), Qt::Key_Up},       {QStringLiteral("Down"), Qt::Key_Down},
                                               {QStringLiteral("Home"), Qt::Key_Home},   {QStringLiteral("Return"), Qt::Key_Return}};
    for (const QString &taste : folge.split(u' ', Qt::SkipEmptyParts)) {
        if (namen.contains(taste))
            QTest::keyClick(&ziel, namen.value(taste));
        else if (taste.startsWith(u'F'))
            QTest::keyClick(&ziel, Qt::Key(Qt::Key_F1 + taste.mid(1).toInt() - 1));
        else
            QTest::keyClick(&ziel, Qt::Key(Qt::Key_0 + taste.toInt()));
    }
}

// The codes of a row's guess pegs, "." for an empty one.
QString reihe(Spieltisch &tisch, int n)
{
    QString text;
    for (int k = 1; k <= 5; ++k) {
        const int code = tisch.brett().spiel.Reihen(n).Farben(k);
        text += code ? QString::number(code) : QStringLiteral(".");
    }
    return text;
}

} // namespace

class TestSpielfeld : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZugangsfabrikInstallieren();
        QAccessible::setActive(true);
        AnsageUmleiten(&mitschreiben);
    }
    void init() { angesagt.clear(); }

    // Key sequences on the playing field against the state they leave.
    void tasten_data()
    {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("reihe1");
        QTest::addColumn<QString>("reihe2");
        QTest::addColumn<int>("spalte");  // the chosen column option afterwards
        QTest::addColumn<int>("aktiv");   // the active row afterwards
        QTest::addColumn<int>("boxen");
        QTest::newRow("digits set the columns in turn") << "1 6 3 6 5" << "16365" << "....." << 5 << 1 << 0;
        QTest::newRow("the fifth column stays chosen") << "1 2 3 4 5 7" << "12347" << "....." << 5 << 1 << 0;
        QTest::newRow("right and left choose the column") << "Right Right 7 Left Left 2" << ".27.." << "....." << 3 << 1 << 0;
        QTest::newRow("left stops at column 1") << "Left Left 8" << "8...." << "....." << 2 << 1 << 0;
        QTest::newRow("right stops at column 5") << "Right Right Right Right Right 4" << "....4" << "....." << 5 << 1 << 0;
        QTest::newRow("digits 0 and 9 set nothing") << "9 0" << "....." << "....." << 1 << 1 << 0;
        QTest::newRow("enter evaluates") << "6 6 6 6 6 Return 1" << "66666" << "1...." << 2 << 2 << 0;
        QTest::newRow("enter on an incomplete row is refused") << "1 2 Return" << "12..." << "....." << 3 << 1 << 1;
        QTest::newRow("enter wins") << "1 2 3 4 5 Return" << "12345" << "....." << 5 << 2 << 1;
        QTest::newRow("after a win the digits do nothing") << "1 2 3 4 5 Return 1 Return" << "12345" << "....." << 5 << 2 << 1;
        QTest::newRow("review keys leave the game alone") << "1 Up Up Down F5 Home 2" << "12..." << "....." << 3 << 1 << 0;
    }

    void tasten()
    {
        QFETCH(QString, folge);
        QFETCH(QString, reihe1);
        QFETCH(QString, reihe2);
        QFETCH(int, spalte);
        QFETCH(int, aktiv);
        QFETCH(int, boxen);

        Spieltisch tisch("12345");
        tippen(*tisch.brett().spielfeld, folge);
        QCOMPARE(reihe(tisch, 1), reihe1);
        QCOMPARE(reihe(tisch, 2), reihe2);
        QCOMPARE(tisch.zustand().Spaltenwahl, spalte);
        QVERIFY(tisch.picker().Spalte(spalte - 1)->isChecked());
        QCOMPARE(int(tisch.zustand().ZahlaktiveReihe), aktiv);
        QCOMPARE(tisch.dialoge.boxen.size(), boxen);
    }

    // A colour set from the playing field and one set in the picker leave the same game and the
    // same pixels behind, and are told alike.
    void wieDerPicker()
    {
        Spieltisch tasten("36718"), maus("36718");
        angekommen();
        tippen(*tasten.brett().spielfeld, QStringLiteral("2 8 8 6 1 Return 1 Left 4"));
        QCoreApplication::processEvents();
        const QStringList gehoertTasten = angesagt;
        angesagt.clear();
        maus.zeileSetzen("28861");
        maus.auswerten();
        maus.setzen(1, 1);
        maus.setzen(1, 4);
        maus.picker().Spalte(1)->setChecked(true);
        QCoreApplication::processEvents();
        const QStringList gehoertMaus = angesagt;

        const Spiel &a = tasten.brett().spiel, &b = maus.brett().spiel;
        QCOMPARE(reihe(tasten, 1), reihe(maus, 1));
        QCOMPARE(reihe(tasten, 2), reihe(maus, 2));
        QCOMPARE(a.picker.AlleGesetzt, b.picker.AlleGesetzt);
        QCOMPARE(a.picker.AktiveSpalte, b.picker.AktiveSpalte);
        QCOMPARE(a.picker.Spaltenwahl, b.picker.Spaltenwahl);
        QCOMPARE(a.picker.color, b.picker.color);
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(a.picker.SpaltenZiffer(k), b.picker.SpaltenZiffer(k));
            QCOMPARE(a.picker.S(k), b.picker.S(k));
        }
        QCOMPARE(a.picker.vorschlag.tester, b.picker.vorschlag.tester);
        QCOMPARE(a.wertung.RotePunkte, b.wertung.RotePunkte);
        QCOMPARE(a.wertung.WeissePunkte, b.wertung.WeissePunkte);
        QCOMPARE(a.AuswertungGesetzt, b.AuswertungGesetzt);
        // Below the toolbar, whose buttons show the keyboard focus of whichever window has it.
        const auto brett = [](Spieltisch &t) {
            const QImage bild = test::einfach(t.brett().flaeche());
            return bild.copy(0, t.brett().BeendenButton->height() + 1, bild.width(), bild.height());
        };
        QCOMPARE(brett(tasten), brett(maus));
        QCOMPARE(test::einfach(tasten.picker().flaeche()), test::einfach(maus.picker().flaeche()));
        // Every colour is told as its button tells it; the keys add only the column chosen.
        QStringList ohneSpalte = gehoertTasten;
        ohneSpalte.removeAll(QStringLiteral("Spalte 1: rot"));
        QVERIFY(!gehoertMaus.isEmpty());
        QCOMPARE(ohneSpalte, gehoertMaus);
        QVERIFY(gehoertMaus.contains(QStringLiteral("Reihe 2, Spalte 1: gelb")));
    }

    // Put away with its own close command, the picker takes no colours from the keys either.
    void pickerGeschlossen()
    {
        Spieltisch tisch("12345");
        tisch.picker().ButtonSchliessen->click();
        tippen(*tisch.brett().spielfeld, QStringLiteral("1 2 Right"));
        QCOMPARE(reihe(tisch, 1), QStringLiteral("....."));
        QCOMPARE(tisch.zustand().Spaltenwahl, 1);
        QTRY_VERIFY(angesagt.contains(QStringLiteral("Das Positionsauswahlfenster ist geschlossen")));
    }

    // Each row in one sentence that names it once.
    void reihentext_data()
    {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<int>("reihe");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "" << 7 << "Reihe 7: leer";
        QTest::newRow("active, part set") << "1" << 1 << "Reihe 1, aktiv: rot, leer, leer, leer, leer";
        QTest::newRow("scored") << "7 8 6 1 2 Return" << 1 << "Reihe 1: rosa, grün, grau, rot, blau; 0 rot, 2 weiß";
        QTest::newRow("the next one active") << "7 8 6 1 2 Return" << 2 << "Reihe 2, aktiv: leer";
        QTest::newRow("won") << "1 2 3 4 5 Return" << 1 << "Reihe 1: rot, blau, braun, gelb, weiss; 5 rot, 0 weiß";
    }

    void reihentext()
    {
        QFETCH(QString, folge);
        QFETCH(int, reihe);
        QFETCH(QString, text);
        Spieltisch tisch("12345");
        tippen(*tisch.brett().spielfeld, folge);
        QCOMPARE(tisch.brett().spielfeld->Reihentext(reihe), text);
        QVERIFY(text.length() <= 80);
    }

    // Up and Down move the review row by row, F1 to F12 go straight to a row, Home back to the
    // active one; each is told in one sentence, and the last one stays in the status line.
    void durchsicht()
    {
        Spieltisch tisch("12345");
        angekommen();
        Spielfeld &feld = *tisch.brett().spielfeld;
        tippen(feld, QStringLiteral("6 6 6 6 6 Return 1 2"));
        QCoreApplication::processEvents();
        angesagt.clear();
        tippen(feld, QStringLiteral("Down"));
        QCOMPARE(feld.Zeigerreihe(), 1);
        QTRY_VERIFY(angesagt.contains(QStringLiteral("Reihe 1: grau, grau, grau, grau, grau; 0 rot, 0 weiß")));
        QCOMPARE(LetzteAnsage(), angesagt.last());
        tippen(feld, QStringLiteral("Down F12"));
        QCOMPARE(feld.Zeigerreihe(), 12);
        tippen(feld, QStringLiteral("Up Home"));
        QCOMPARE(feld.Zeigerreihe(), 2);
        QCoreApplication::processEvents();
        QTRY_VERIFY(angesagt.contains(QStringLiteral("Reihe 2, aktiv: rot, blau, leer, leer, leer")));
    }

    // Last in the tab order, after the board's own controls; Shift+Tab from the first gets there.
    void tabfolge()
    {
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        QCOMPARE(b.TestButton->nextInFocusChain(), static_cast<QWidget *>(b.spielfeld));
        QWidget *w = b.BeendenButton->previousInFocusChain();
        while (w && w->focusPolicy() == Qt::NoFocus)
            w = w->previousInFocusChain();
        QCOMPARE(w, static_cast<QWidget *>(b.spielfeld));
        QVERIFY(b.spielfeld->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(b.spielfeld->focusPolicy(), Qt::TabFocus);
    }

    // Without the focus it draws nothing: the board looks as it always did.
    void unsichtbarOhneFokus()
    {
        Spieltisch mit("12345");
        const QImage vorher = test::einfach(mit.brett().flaeche());
        mit.brett().spielfeld->hide();
        QCOMPARE(test::einfach(mit.brett().flaeche()), vorher);
    }

    // Until the player starts, the control with the keyboard says the question and how to play
    // with its name, also when the window system hands the keyboard on; once the player has
    // pressed a key and the focus has moved, every control has its own description back.
    void begruessung()
    {
        Spieltisch tisch;
        const QString gruss = Fragetext + QLatin1Char(' ') + Orientierung;
        QTRY_VERIFY(QApplication::focusWidget());
        QWidget *erster = QApplication::focusWidget();
        QCOMPARE(beschreibung(erster), gruss);

        Knopf &hilfe = *tisch.brett().HilfeButton;
        QVERIFY(&hilfe != erster);
        const QString hilfeEigen = hilfe.accessibleDescription();
        hilfe.activateWindow();
        hilfe.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &hilfe);
        QCOMPARE(beschreibung(&hilfe), gruss);
        QTRY_VERIFY(!beschreibung(erster).contains(Orientierung));

        QTest::keyClick(&hilfe, Qt::Key_Tab);
        QWidget *danach = QApplication::focusWidget();
        QVERIFY(danach != &hilfe);
        QTRY_COMPARE(hilfe.accessibleDescription(), hilfeEigen);
        QVERIFY(!beschreibung(danach).contains(Orientierung));
        hilfe.setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(hilfe.accessibleDescription(), hilfeEigen);
        // Never said as a notice of its own, which a screen reader would cut short.
        QVERIFY(!angesagt.join(u' ').contains(Orientierung));
    }

    // With two players, each new game says whose it is; a series reset says the tallies are clear.
    void wessenSpiel()
    {
        Spieltisch tisch("12345");
        tippen(*tisch.brett().spielfeld, QStringLiteral("1 2 3 4 5 Return"));
        tisch.brett().NeuesSpiel->click();
        QTRY_VERIFY(angesagt.contains(QStringLiteral("Rot ist dran")));
        tisch.dialoge.antworten.push_back(MsgAntwort::Ja);
        angesagt.clear();
        tisch.brett().NeuesSpiel->click();
        QTRY_VERIFY(angesagt.contains(QStringLiteral("Blau ist dran")));
        QVERIFY(angesagt.contains(QStringLiteral("Versuche gelöscht: Blau 0, Rot 0")));

        tisch.brett().spiel.frage.EinSpieler = Wahr;
        tisch.brett().NeuesSpiel->click();
        angesagt.clear();
        tisch.dialoge.antworten.push_back(MsgAntwort::Ja);
        tisch.brett().NeuesSpiel->click();
        QTRY_VERIFY(angesagt.contains(QStringLiteral("Neues Spiel, Reihe 1")));
        QVERIFY(!angesagt.contains(QStringLiteral("Blau ist dran")));
    }

    // Escape puts the help and the about window away as their "ok" does.
    void escape()
    {
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        b.HilfeButton->click();
        QApplication::setActiveWindow(b.HilfeForm.operator->());
        QTest::keyClick(b.HilfeForm->Text1, Qt::Key_Escape);
        QVERIFY(!b.HilfeForm->isVisible());
        b.InfoButton->click();
        QApplication::setActiveWindow(b.InfoForm.operator->());
        QTest::keyClick(b.InfoForm->ButtonOK, Qt::Key_Escape);
        QVERIFY(!b.InfoForm->isVisible());
    }
};

QTEST_MAIN(TestSpielfeld)
#include "test_spielfeld.moc"
