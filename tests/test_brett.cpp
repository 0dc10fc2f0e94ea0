// The board, the picker and the question window from start-up on: layout, timers, the
// picker's two ways of closing.
#include "spieltisch.h"

#include <QApplication>
#include <QTest>

using namespace farbfuchs;
using farbfuchs::test::Spieltisch;

namespace {

// Raw colour numbers in the form ForeColor returns, compared directly rather than as QColor.
constexpr std::uint32_t Braun = 0x004080;
constexpr std::uint32_t Hellgelb = 0x80FFFF;

QImage brettbild(Farbfuchs &brett)
{
    // grab renders the drawing surface into an image, so pixels can be read without a visible
    // screen.
    return brett.flaeche().grab().toImage();
}

// How many pixels of the given colour lie in the rectangle.
int anzahl(const QImage &bild, const QRect &rechteck, const QColor &farbe)
{
    // right() and bottom() are inclusive in QRect, so every pixel of the rectangle is counted
    // once.
    int n = 0;
    for (int y = rechteck.top(); y <= rechteck.bottom(); ++y) {
        for (int x = rechteck.left(); x <= rechteck.right(); ++x)
            n += bild.pixelColor(x, y) == farbe;
    }
    return n;
}

} // namespace

class TestBrett : public QObject
{
    Q_OBJECT

private slots:
    void startzustand()
    {
        // A chosen secret, so the stored solution text can be compared.
        Spieltisch tisch("35127");
        Farbfuchs &b = tisch.brett();
        QCOMPARE(b.windowTitle(), QStringLiteral("FARBFUCHS professional"));
        QCOMPARE(b.flaeche().size(), QSize(529, 569));
        // Equal minimum and maximum sizes make the window fixed-size.
        QCOMPARE(b.minimumSize(), b.maximumSize());
        QVERIFY(!(b.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(b.windowFlags() & Qt::WindowMinimizeButtonHint);

        // Only row 1, the active row, shows its number lit.
        QCOMPARE(b.VReihe(1)->ForeColor(), Hellgelb);
        for (int n = 2; n <= 12; ++n)
            QCOMPARE(b.VReihe(n)->ForeColor(), Braun);
        QVERIFY(!b.PositionsButton->isEnabled());
        QVERIFY(!b.MenueFunktionenPositionsauswahlfenster->isEnabled());
        QVERIFY(b.GrAuswertButton->isEnabled() && b.AuswertungsButton->isEnabled()
                && b.MenueFunktionenAuswertungZeile->isEnabled());
        QVERIFY(!tisch.picker().ButtonUebertrag->isEnabled());
        QVERIFY(!tisch.picker().MenueUebertrag->isEnabled());
        for (int n = 1; n <= 12; ++n) {
            for (int k = 1; k <= 5; ++k) {
                // FillColor 0 is an empty peg: no guess or key peg is set in any row.
                QCOMPARE(b.Testreihe(n)(k)->FillColor(), 0u);
                QCOMPARE(b.CircleInfo(n)(k)->FillColor(), 0u);
            }
        }
        for (int k = 1; k <= 30; ++k)
            QCOMPARE(b.Zaehler1(k)->FillColor() | b.Zaehler2(k)->FillColor(), 0u);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(b.Loesungsreihe(k)->FillStyle(), int(Figur::Durchsichtig));

        QCOMPARE(b.spiel.picker.ZahlaktiveReihe, 1);
        QCOMPARE(b.spiel.picker.FensterDicht, Falsch);
        QCOMPARE(b.spiel.NaechsterBlau, Wahr);
        // The stored solution text is expected with one leading space before its five digits.
        QCOMPARE(QString::fromStdString(b.spiel.geheim.Loesungstext), QStringLiteral(" 35127"));
        QVERIFY(tisch.picker().Visible());
        QVERIFY(b.FrageForm->Visible());
        QCOMPARE(b.spiel.frage.EinSpieler, Falsch);
        QVERIFY(tisch.picker().Spalte(0)->isChecked());

        // The clock is empty until the first tick.
        QVERIFY(b.Uhrzeit->Caption().isEmpty());
        QCOMPARE(b.Timer2->interval(), 1000);
        QCOMPARE(b.Timer1(1)->interval(), 500);
        QVERIFY(b.Timer1(1)->isActive() && b.Timer2->isActive());
        // The slot is called directly rather than waiting a second. The time comes from
        // Spieltisch's fixed clock.
        b.Timer2_Timer();
        QCOMPARE(b.Uhrzeit->Caption(), QStringLiteral("12:34:56"));
        // Start-up shows no message or input box.
        QVERIFY(tisch.dialoge.boxen.isEmpty());
    }

    // Points taken from the layout: a control at a wrong place shows the wrong colour here.
    void brettPixel_data()
    {
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("toolbar strip") << QPoint(300, 14) << QColor(255, 224, 192);
        QTest::newRow("strip's white top line") << QPoint(300, 0) << QColor(255, 255, 255);
        QTest::newRow("strip's black bottom line") << QPoint(300, 28) << QColor(0, 0, 0);
        QTest::newRow("guess peg row 1 column 1") << QPoint(236, 522) << QColor(0, 0, 0);
        QTest::newRow("guess peg row 12 column 5") << QPoint(369, 155) << QColor(0, 0, 0);
        QTest::newRow("guess peg row 3 column 4") << QPoint(335, 456) << QColor(0, 0, 0);
        QTest::newRow("key peg row 12 first") << QPoint(78, 155) << QColor(0, 0, 0);
        QTest::newRow("key peg row 1 fifth") << QPoint(184, 523) << QColor(0, 0, 0);
        QTest::newRow("frame row 1 left rim") << QPoint(67, 520) << QColor(128, 0, 0);
        QTest::newRow("frame row 12 top rim") << QPoint(200, 141) << QColor(128, 0, 0);
        QTest::newRow("bracket left bar") << QPoint(67, 110) << QColor(128, 64, 0);
        QTest::newRow("bracket bottom bar") << QPoint(200, 124) << QColor(128, 64, 0);
        QTest::newRow("bracket right bar") << QPoint(391, 110) << QColor(128, 64, 0);
        QTest::newRow("blue bar dot 1") << QPoint(444, 556) << QColor(0, 0, 0);
        QTest::newRow("blue bar dot 30") << QPoint(444, 131) << QColor(0, 0, 0);
        QTest::newRow("red bar dot 16") << QPoint(500, 351) << QColor(0, 0, 0);
        QTest::newRow("test button") << QPoint(466, 102) << QColor(192, 192, 192);
    }
    void brettPixel()
    {
        QFETCH(QPoint, punkt);
        QFETCH(QColor, farbe);
        // The default secret is used: the sampled pixels do not depend on it.
        Spieltisch tisch;
        QCOMPARE(brettbild(tisch.brett()).pixelColor(punkt), farbe);
    }

    void brettBeschriftungen()
    {
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        const QImage bild = brettbild(b);
        // Row number 1 shows light yellow, the others brown; the solution pegs are rings through
        // which the background shows.
        QVERIFY(anzahl(bild, b.VReihe(1)->rechteck(), QColor(255, 255, 128)) > 20);
        QCOMPARE(anzahl(bild, b.VReihe(2)->rechteck(), QColor(255, 255, 128)), 0);
        QVERIFY(anzahl(bild, b.VReihe(12)->rechteck(), QColor(128, 64, 0)) > 20);
        QVERIFY(anzahl(bild, b.HReihe(4)->rechteck(), QColor(128, 64, 0)) > 20);
        QVERIFY(bild.pixelColor(b.Loesungsreihe(1)->rechteck().center()) != QColor(0, 0, 0));
        QVERIFY(anzahl(bild, b.ZaehlerZahl(12)->rechteck(), QColor(0, 0, 0)) > 5);
        // "13" sits 20 twips lower than the even step.
        QCOMPARE(b.ZaehlerZahl(12)->rechteck().top() - b.ZaehlerZahl(13)->rechteck().top(), 16);
        // Here the step is 13, against 16 between "12" and "13".
        QCOMPARE(b.ZaehlerZahl(11)->rechteck().top() - b.ZaehlerZahl(12)->rechteck().top(), 13);
        QCOMPARE(b.ZaehlerZahl(0)->rechteck().left(), 470);
        QCOMPARE(b.ZaehlerZahl(9)->rechteck().left(), 466);
        QCOMPARE(b.ZaehlerZahl(11)->rechteck().left(), 465);
        // The solution row's column 4 stands 5 twips right of the guess rows'.
        QCOMPARE(b.Loesungsreihe(4)->rechteck().left(), 323);
        QCOMPARE(b.Testreihe(1)(4)->rechteck().left(), 323);
        QCOMPARE(b.Testreihe(1)(4)->rechteck(), QRect(323, 510, 25, 25));

        // The board's widgets at their places, in tab order.
        QCOMPARE(b.GrAuswertButton->geometry(), QRect(400, 144, 25, 389));
        QCOMPARE(b.TestButton->geometry(), QRect(464, 96, 5, 13));
        QCOMPARE(b.PictureFarb1->geometry(), QRect(408, 35, 65, 83));
        QCOMPARE(b.PositionsButton->geometry(), QRect(207, 0, 28, 28));
        QCOMPARE(b.PositionsButton->toolTip(), QStringLiteral("Positionsauswahlfenster starten"));
        QCOMPARE(b.HilfeButton->toolTip(), QStringLiteral("Hilfe/Spielregeln"));
        QVERIFY(b.TestButton->toolTip().isEmpty());
        QWidget *w = b.BeendenButton;
        QStringList folge;
        // The loop records ten focusable widgets, starting at BeendenButton. The inner while skips
        // widgets with NoFocus, and the increment moves on after each recorded one.
        for (int i = 0; i < 10; ++i, w = w->nextInFocusChain()) {
            while (w->focusPolicy() == Qt::NoFocus)
                w = w->nextInFocusChain();
            folge << w->objectName();
        }
        QCOMPARE(folge, (QStringList{"BeendenButton", "AuswertungsButton", "NeuesSpiel", "ResetZeile", "InfoButton",
                                     "HilfeButton", "PositionsButton", "GrAuswertButton", "PictureFarb1", "TestButton"}));
    }

    void menues()
    {
        Spieltisch tisch;
        QStringList texte;
        // Top-level menus and their entries go into one list. Entries are indented by two spaces
        // so the nesting shows in the comparison.
        for (QAction *menue : tisch.brett().Menueleiste().actions()) {
            texte << menue->text();
            for (QAction *eintrag : menue->menu()->actions())
                texte << QStringLiteral("  ") + eintrag->text();
        }
        QCOMPARE(texte, (QStringList{"&Datei", "  &Beenden", "&Funktionen", "  &Positionsauswahlfenster",
                                     "  &Auswertung Zeile", "  &Reset Zeile", "  &Neues Spiel", "&Hilfe", "  &Info",
                                     "  &Spielregeln"}));
        QStringList picker;
        for (QAction *menue : tisch.picker().Menueleiste().actions())
            picker << menue->text() << (menue->menu() ? menue->menu()->actions().first()->text() : QString());
        QCOMPARE(picker, (QStringList{"&Fenster", QStringLiteral("&Schließen"), QStringLiteral("&Übertrag"), QString()}));
    }

    void pickerLayout()
    {
        Spieltisch tisch;
        PositionsFarbenfenster &p = tisch.picker();
        QCOMPARE(p.windowTitle(), QStringLiteral("Positions-/Farbenauswahl"));
        QCOMPARE(p.flaeche().size(), QSize(274, 491));
        const QStringList spalten{"&1   ", "&2  ", "&3   ", "&4  ", "&5   "};
        for (int k = 0; k <= 4; ++k) {
            QCOMPARE(p.Spalte(k)->text(), spalten[k]);
            // Columns stand 40 pixels apart from y 251, so column 3 (k = 2) sits at 331.
            QCOMPARE(p.Spalte(k)->mapTo(&p.flaeche(), QPoint(0, 0)), QPoint(64, 251 + 40 * k));
        }
        const QStringList farben{"&rot", "&blau", "br&aun", "&gelb", "&weiss", "gra&u", "r&osa", QStringLiteral("grü&n")};
        for (int code = 1; code <= 8; ++code) {
            Knopf *knopf = p.Farbknopf(code);
            QCOMPARE(knopf->text(), farben[code - 1]);
            // Buttons stand 48 pixels apart from y 80, so code 8 sits at 80 + 7 * 48 = 416.
            QCOMPARE(knopf->mapTo(&p.flaeche(), QPoint(0, 0)), QPoint(168, 80 + 48 * (code - 1)));
            QCOMPARE(knopf->size(), QSize(73, 40));
            // Filled with its colour.
            QCOMPARE(knopf->grab().toImage().pixelColor(5, 5), ZuQColor(std::uint32_t(knopf->BackColor())));
        }
        // Only some buttons sit in the FrameFarben frame. ButtonGelb lies directly on the surface.
        QCOMPARE(p.ButtonRot(0)->parentWidget(), p.FrameFarben);
        QCOMPARE(p.ButtonGruen->parentWidget(), p.FrameFarben);
        QCOMPARE(p.ButtonGelb->parentWidget(), &p.flaeche());
        QCOMPARE(p.ButtonSchliessen->toolTip(), QStringLiteral("Fenster schließen"));
        QCOMPARE(p.ButtonUebertrag->toolTip(), QStringLiteral("Letzte Zeile übertragen"));
    }

    // The picker's own close commands only hide it: its column stays chosen.
    void pickerSchliessenMitKnopf_data()
    {
        QTest::addColumn<bool>("menue");
        QTest::newRow("button") << false;
        QTest::newRow("menu item") << true;
    }
    void pickerSchliessenMitKnopf()
    {
        QFETCH(bool, menue);
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        PositionsFarbenfenster *vorher = &tisch.picker();
        // Index 3 is column 4, a non-default choice whose survival across hiding can be checked.
        vorher->Spalte(3)->setChecked(true);
        if (menue)
            vorher->MenueFensterSchließen->trigger();
        else
            vorher->ButtonSchliessen->click();
        QCOMPARE(b.spiel.picker.FensterDicht, Wahr);
        QVERIFY(!vorher->Visible());

        // Noticed by the next tick; until then the open-picker commands stay disabled.
        QVERIFY(!b.PositionsButton->isEnabled());
        // Calls the 500 ms tick slot for timer 1 directly instead of waiting for it.
        b.Timer1_Timer(1);
        QVERIFY(b.PositionsButton->isEnabled() && b.MenueFunktionenPositionsauswahlfenster->isEnabled());

        b.PositionsButton->click();
        // Reopening shows the same object, and erzeugt stays at 1.
        QCOMPARE(&tisch.picker(), vorher);
        QCOMPARE(b.PositionsFarbenfensterForm.erzeugt(), 1);
        QVERIFY(vorher->Visible());
        QVERIFY(vorher->Spalte(3)->isChecked());
        QCOMPARE(b.spiel.picker.FensterDicht, Falsch);
        QVERIFY(!b.PositionsButton->isEnabled() && !b.MenueFunktionenPositionsauswahlfenster->isEnabled());
        QVERIFY(!vorher->ButtonUebertrag->isEnabled() && !vorher->MenueUebertrag->isEnabled());
        // While the picker is visible, a tick does not re-enable the open command.
        b.Timer1_Timer(1);
        QVERIFY(!b.PositionsButton->isEnabled());
    }

    // The close box destroys the window; its state lives on, and the next touch creates it
    // anew from its design values.
    void pickerSchliessfeld()
    {
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        // A non-default active row, to show the state outlives the destroyed window.
        b.spiel.picker.ZahlaktiveReihe = 7;
        tisch.picker().Spalte(2)->setChecked(true);
        b.ResetZeile->click(); // enables the transfer
        QVERIFY(tisch.picker().ButtonUebertrag->isEnabled());

        // close() goes through the close box, which destroys the window instead of hiding it.
        // FensterDicht stays Falsch.
        tisch.picker().close();
        QVERIFY(!b.PositionsFarbenfensterForm.existiert());
        QCOMPARE(b.spiel.picker.FensterDicht, Falsch);
        QCOMPARE(b.spiel.picker.ZahlaktiveReihe, 7);
        // Flushes the deferred deletion so the old window is gone before the tick.
        Spieltisch::aufraeumen();

        // The tick creates the window again, hidden and with design values: column 1 checked and
        // transfer disabled. Only the game state keeps row 7.
        b.Timer1_Timer(1);
        QVERIFY(b.PositionsFarbenfensterForm.existiert());
        QCOMPARE(b.PositionsFarbenfensterForm.erzeugt(), 2);
        PositionsFarbenfenster &neu = tisch.picker();
        QVERIFY(!neu.Visible());
        QVERIFY(b.PositionsButton->isEnabled());
        QCOMPARE(b.spiel.picker.ZahlaktiveReihe, 7);
        QVERIFY(neu.Spalte(0)->isChecked());
        QVERIFY(!neu.ButtonUebertrag->isEnabled() && !neu.MenueUebertrag->isEnabled());
        QCOMPARE(b.spiel.picker.FensterDicht, Falsch);

        b.PositionsButton->click();
        QVERIFY(neu.Visible());
        // Opening it now shows the recreated window without creating a third one.
        QCOMPARE(b.PositionsFarbenfensterForm.erzeugt(), 2);
    }

    // Closing and re-creating the picker many times leaves no window behind.
    void pickerTausendmal()
    {
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        Spieltisch::aufraeumen();
        // The baseline is taken after flushing deletions, so pending windows are not counted.
        const qsizetype fenster = QApplication::topLevelWidgets().size();
        for (int i = 0; i < 1000; ++i) {
            tisch.picker().close();
            Spieltisch::aufraeumen();
            b.Timer1_Timer(1);
            b.PositionsButton->click();
        }
        QCOMPARE(QApplication::topLevelWidgets().size(), fenster);
        // One creation at start plus one per round gives 1001.
        QCOMPARE(b.PositionsFarbenfensterForm.erzeugt(), 1001);
    }

    void gesperrterPickerBleibt()
    {
        Spieltisch tisch;
        // A disabled picker refuses the close and stays open.
        tisch.picker().setEnabled(false);
        tisch.picker().close();
        QVERIFY(tisch.brett().PositionsFarbenfensterForm.existiert());
        QVERIFY(tisch.picker().Visible());
    }

    // Alt+1 to Alt+5 only move the choice; nothing on the board changes.
    void spaltenwahlPerTastatur()
    {
        Spieltisch tisch;
        PositionsFarbenfenster &p = tisch.picker();
        p.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        for (int k = 5; k >= 1; --k) {
            // Key_0 + k gives Key_1 to Key_5. Going from 5 down means each press moves the choice
            // away from the column checked before.
            QTest::keyClick(&p, Qt::Key(Qt::Key_0 + k), Qt::AltModifier);
            // A mnemonic presses the button visibly for a moment before it takes effect.
            QTRY_VERIFY2(p.Spalte(k - 1)->isChecked(), qPrintable(QString::number(k)));
        }
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(tisch.brett().Testreihe(1)(k)->FillColor(), 0u);
            // S(k) stays Falsch: choosing a column sets no peg.
            QCOMPARE(tisch.zustand().S(k), Falsch);
        }
    }

    void frage_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("einSpieler");
        QTest::newRow("alleine") << "Alleine" << int(Wahr);
        // The object name is used as it stands for the lookup.
        QTest::newRow("zu zweit") << "Zuweit" << int(Falsch);
    }
    void frage()
    {
        QFETCH(QString, knopf);
        QFETCH(int, einSpieler);
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        Frage &frage = *b.FrageForm;
        QCOMPARE(frage.windowTitle(), QStringLiteral("Frage zu Farbfuchs "));
        QCOMPARE(frage.flaeche().size(), QSize(309, 285));
        QVERIFY(!(frage.windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(frage.Alleine(0)->toolTip(), QStringLiteral("Es spielt ein Spieler ?"));
        QCOMPARE(frage.Zuweit(0)->toolTip(), QStringLiteral("Es spelen 2 Spieler ?"));
        QCOMPARE(frage.Alleine(0)->parentWidget(), frage.Picture1);

        // Starts from the opposite value, so the click must change it.
        b.spiel.frage.EinSpieler = einSpieler == Wahr ? Falsch : Wahr;
        // The button is found by its object name from the table.
        frage.findChild<Knopf *>(knopf)->click();
        QCOMPARE(int(b.spiel.frage.EinSpieler), einSpieler);
        QVERIFY(!frage.Visible());

        // The close box keeps the answer, and a later Show brings back the same window.
        frage.Show();
        frage.close();
        QVERIFY(!frage.Visible());
        QCOMPARE(int(b.spiel.frage.EinSpieler), einSpieler);
        frage.Show();
        // The close box hid the window without destroying it, so no second one was created.
        QCOMPARE(b.FrageForm.erzeugt(), 1);
        QVERIFY(frage.Visible());
    }

    void beenden_data()
    {
        QTest::addColumn<int>("weg");
        QTest::newRow("button") << 0;
        QTest::newRow("menu item") << 1;
        QTest::newRow("close box") << 2;
    }
    void beenden()
    {
        QFETCH(int, weg);
        Spieltisch tisch;
        Farbfuchs &b = tisch.brett();
        if (weg == 0)
            b.BeendenButton->click();
        else if (weg == 1)
            b.MenueDateiBeenden->trigger();
        else
            b.close();
        // Each of the three ways of quitting calls End exactly once and asks no confirmation.
        QCOMPARE(tisch.dialoge.endAufrufe, 1);
        QVERIFY(tisch.dialoge.boxen.isEmpty());
    }
};

// Unlike the command-line test, this needs a QApplication for its widgets, which QTEST_MAIN
// creates.
QTEST_MAIN(TestBrett)
#include "test_brett.moc"
