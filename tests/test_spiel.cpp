// Playing: guess entry, evaluation, winning and losing, new games, series and tallies.
#include "farbtabelle.h"
#include "spieltisch.h"

#include <QTest>

using namespace farbfuchs;
using farbfuchs::test::FakeDialoge;
using farbfuchs::test::Spieltisch;

namespace {

// Expected colour values, compared with the FillColor and ForeColor the board reports; farbenAus
// also uses Schwarz for an empty peg. Braun and Hellgelb are the row-number colours: Hellgelb for
// the active row, Braun for the others.
constexpr std::uint32_t Schwarz = 0x000000;
constexpr std::uint32_t Rot = 0x0000FF;
constexpr std::uint32_t Weiss = 0xFFFFFF;
constexpr std::uint32_t Blau = 0xFF0000;
constexpr std::uint32_t Gelb = 0x00FFFF;
constexpr std::uint32_t Braun = 0x004080;
constexpr std::uint32_t Hellgelb = 0x80FFFF;

// The messages as the player must see them, character by character: a line feed, then a
// carriage return between the lines.
const QString LfCr = QString(QChar(10)) + QChar(13);
// Every box that pruefeBox checks must carry this title.
const QString Titel = QStringLiteral("Farbfuchs Information");
// Shown when an evaluation is asked for while the picker is closed. It takes precedence over the
// incomplete-row message, as the second row of auswertungVerweigert_data shows.
const QString Geschlossen =
    QStringLiteral("Öffnen Sie das Positionsauswahlenfenster.") + LfCr + QStringLiteral("Nur dann kann eine Auswertung erfolgen !");
// Shown when an evaluation is asked for before all five columns of the active row are set; the
// active row then stays where it is.
const QString Unvollstaendig = QStringLiteral("Sie haben noch nicht alle Spalten (1-5) gesetzt!") + LfCr
    + QStringLiteral("Holen Sie das bitte nach, damit die Auswertung") + LfCr + QStringLiteral("erfolgen kann!");
// Asked after the twelfth miss; the queued answer decides between ending the program and starting
// a new game.
const QString Verloren =
    QStringLiteral("Die Farbkombination wurde NICHT gefunden!") + LfCr + QStringLiteral("Wünschen Sie ein neues Spiel?");
// The leading spaces are part of the text the player sees, so they must match exactly.
const QString Gewonnen =
    QStringLiteral("          GLÜCKWUNSCH!!!") + LfCr + QStringLiteral("Sie haben die Farbkombination geknackt!");
// Asked when a new game is requested while a game is still running.
const QString NeuesSpielFrage =
    QStringLiteral("ALLE Werte werden zurückgesetzt!") + LfCr + QStringLiteral("Wollen Sie wirklich das laufende Spiel beenden?");

// Builds the expected overflow message. summe is passed with the leading space the code under test
// puts in front of the number, so " 34" yields "nun  34  Versuche !" with two spaces before the
// number.
QString ueberlauf(const char *spieler, const char *summe)
{
    return QString::fromLatin1(spieler) + LfCr + QStringLiteral("Ihr aktueller Spielstand beträgt") + LfCr + QStringLiteral("nun ")
        + QString::fromLatin1(summe) + QStringLiteral("  Versuche !");
}

// A failing QCOMPARE here returns only from this helper. The failure is still recorded, but the
// calling test goes on running.
void pruefeBox(const FakeDialoge::Box &box, const QString &prompt, int stil)
{
    QCOMPARE(box.prompt, prompt);
    QCOMPARE(box.stil, stil);
    QCOMPARE(box.titel, Titel);
}

// The colours of a row's guess pegs or key pegs.
QList<std::uint32_t> farben(const Feld<Figur *, 1, 5> &pegs)
{
    QList<std::uint32_t> liste;
    // Feld is indexed from 1, so the columns run 1 to 5 and not 0 to 4.
    for (int k = 1; k <= 5; ++k)
        liste << pegs(k)->FillColor();
    return liste;
}

// Turns a five-character pattern into colours: '.' gives black, and any other character is looked
// up as a one-character colour code. For example, "83265" gives the colours of codes 8, 3, 2, 6
// and 5. The string must have at least five characters.
QList<std::uint32_t> farbenAus(const char *ziffern)
{
    QList<std::uint32_t> liste;
    for (int k = 0; k < 5; ++k)
        liste << (ziffern[k] == '.' ? Schwarz : FarbeZumCode(std::string_view(ziffern + k, 1))->wert);
    return liste;
}

// Plays a game of the given number of tries against the secret "12345": tries - 1 misses, then
// the secret; 13 means a lost game (twelve misses).
void spiele(Spieltisch &tisch, int versuche, int antwortNachVerlust = MsgAntwort::Ja)
{
    // Runs min(versuche, 13) - 1 misses: 5 tries give four misses, and 13 gives twelve. "66666" is
    // a miss as long as the secret contains no 6.
    for (int i = 1; i < std::min(versuche, 13); ++i)
        tisch.raten("66666");
    if (versuche <= 12) {
        // Loesungstext starts with a space (see " 88888" in sieg), so substr(1) yields the five
        // codes. Because it reads the current secret, this also works after naechstesGeheimnis has
        // changed it.
        tisch.raten(tisch.brett().spiel.geheim.Loesungstext.substr(1).c_str());
        // After a win, "Neues Spiel" starts the next game without asking, so no answer needs to be
        // queued.
        tisch.brett().NeuesSpiel->click();
    } else {
        // The loss question takes the next queued answer; Ja goes straight into a new game.
        tisch.dialoge.antworten.push_back(antwortNachVerlust);
        tisch.raten("66666");
    }
}

} // namespace

// Each slot builds its own Spieltisch, so no state carries over from one test to the next.
class TestSpiel : public QObject
{
    Q_OBJECT

private slots:
    // ---- Guess entry ----------------------------------------------------------------------

    void farbeSetzen()
    {
        // Three evaluated rows move the active row to 4.
        Spieltisch tisch;
        for (int i = 0; i < 3; ++i)
            tisch.raten("66666");
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, 4);
        // setzen takes the column first and the colour code second.
        tisch.setzen(3, 4);
        QCOMPARE(tisch.brett().Testreihe(4)(3)->FillColor(), std::uint32_t(0x00FFFF));
        QCOMPARE(QString::fromStdString(tisch.zustand().SpaltenZiffer(3)), QStringLiteral("4"));
        QCOMPARE(tisch.zustand().S3, Wahr);
        QCOMPARE(int(tisch.zustand().vorschlag.vierer), 1);

        // The same column again: the last colour wins, only that column counts as set.
        tisch.setzen(3, 2);
        // Setting the same column twice keeps only the last code. S3 stays the only flag that is
        // set.
        tisch.setzen(3, 7);
        QCOMPARE(tisch.brett().Testreihe(4)(3)->FillColor(), std::uint32_t(0xFF80FF));
        QCOMPARE(QString::fromStdString(tisch.zustand().SpaltenZiffer(3)), QStringLiteral("7"));
        for (int k : {1, 2, 4, 5})
            QCOMPARE(tisch.zustand().S(k), Falsch);
        QCOMPARE(tisch.zustand().AlleGesetzt, Falsch);
        // With four columns still unset, the evaluation is refused with the incomplete-row message
        // and the active row does not advance.
        tisch.auswerten();
        QCOMPARE(tisch.dialoge.boxen.size(), 1);
        pruefeBox(tisch.dialoge.boxen.last(), Unvollstaendig, 16);
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, 4);

        // Complete in any order; changing a colour afterwards keeps the row complete.
        for (int k : {5, 1, 4, 2})
            tisch.setzen(k, 1);
        QCOMPARE(tisch.zustand().AlleGesetzt, Wahr);
        // Recolouring an already set column does not clear AlleGesetzt.
        tisch.setzen(2, 8);
        QCOMPARE(tisch.zustand().AlleGesetzt, Wahr);
    }

    // What the transfer brings into the active row.
    void uebertrag_data()
    {
        QTest::addColumn<QString>("vorher"); // steps before the transfer
        QTest::addColumn<QString>("reihe");  // the row's pegs afterwards ('.' black)
        QTest::addColumn<int>("aktiveReihe");
        // e: evaluate "13265"; r: row reset; c<col><code>: set a colour
        QTest::newRow("right after an evaluation") << "e" << "13265" << 2;
        QTest::newRow("after a partial row") << "e c28 c41" << "18215" << 2;
        QTest::newRow("after a reset") << "e c28 c41 r" << "18215" << 2;
        QTest::newRow("before any colour was set") << "r" << "....." << 1;
        QTest::newRow("some columns never set") << "c22 c44 r" << ".2.4." << 1;
    }
    void uebertrag()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, reihe);
        QFETCH(int, aktiveReihe);
        Spieltisch tisch("12345");
        // Steps are separated by single spaces; "c28" means column 2, code 8.
        for (const QString &schritt : vorher.split(QLatin1Char(' '))) {
            if (schritt == QLatin1String("e"))
                tisch.raten("13265");
            else if (schritt == QLatin1String("r"))
                tisch.brett().ResetZeile->click();
            else
                tisch.setzen(schritt[1].digitValue(), schritt[2].digitValue());
        }
        PositionsFarbenfenster &p = tisch.picker();
        // The transfer must be offered before it is used, both as a button and as a menu entry.
        QVERIFY(p.ButtonUebertrag->isEnabled() && p.MenueUebertrag->isEnabled());
        p.ButtonUebertrag->click();
        // The transfer fills the row that is already active and does not advance it.
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, aktiveReihe);
        QCOMPARE(farben(tisch.brett().Testreihe(aktiveReihe)), farbenAus(reihe.toLatin1().constData()));
        // A transferred row counts as complete even when some of its pegs are black.
        QCOMPARE(tisch.zustand().AlleGesetzt, Wahr);
        QCOMPARE(tisch.zustand().AktiveSpalte, 5);
        QCOMPARE(tisch.zustand().UebertragLaeuft, Falsch);
        QVERIFY(!p.ButtonUebertrag->isEnabled() && !p.MenueUebertrag->isEnabled());

        // The transferred row may be evaluated at once.
        const int boxen = int(tisch.dialoge.boxen.size());
        // No new box and an advanced row show that the evaluation was accepted.
        tisch.auswerten();
        QCOMPARE(tisch.dialoge.boxen.size(), boxen);
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, aktiveReihe + 1);
    }

    void uebertragPerMenue()
    {
        Spieltisch tisch("12345");
        tisch.raten("13265");
        tisch.picker().MenueUebertrag->trigger();
        QCOMPARE(farben(tisch.brett().Testreihe(2)), farbenAus("13265"));
        QVERIFY(!tisch.picker().ButtonUebertrag->isEnabled());
        // A disabled transfer does nothing.
        tisch.setzen(1, 8);
        tisch.picker().MenueUebertrag->trigger();
        tisch.picker().ButtonUebertrag->click();
        QCOMPARE(farben(tisch.brett().Testreihe(2)), farbenAus("83265"));
    }

    void resetZeile()
    {
        Spieltisch tisch;
        // zeileSetzen fills all five columns, which enables the transfer after a reset.
        tisch.zeileSetzen("12345");
        tisch.brett().MenueFunktionenResetZeile->trigger();
        // The reset paints the whole row black and clears every column flag.
        QCOMPARE(farben(tisch.brett().Testreihe(1)), farbenAus("....."));
        QCOMPARE(tisch.zustand().AlleGesetzt, Falsch);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(tisch.zustand().S(k), Falsch);
        QVERIFY(tisch.picker().ButtonUebertrag->isEnabled() && tisch.picker().MenueUebertrag->isEnabled());
        // The codes last set stay for the transfer.
        QCOMPARE(QString::fromStdString(tisch.zustand().SpaltenZiffer(5)), QStringLiteral("5"));
    }

    // A game won in row 12 leaves row 13 active: a reset paints nothing but still clears the
    // flags and offers the transfer.
    void resetNachSiegInZeile12()
    {
        Spieltisch tisch("12345");
        for (int i = 0; i < 11; ++i)
            tisch.raten("66666");
        tisch.raten("12345");
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, 13);
        // Set by hand so that the reset can be seen clearing it.
        tisch.zustand().AlleGesetzt = Wahr;
        tisch.brett().ResetZeile->click();
        QCOMPARE(tisch.zustand().AlleGesetzt, Falsch);
        // The reset works on row 13, which has no pegs, so the winning row 12 keeps its colours.
        QCOMPARE(farben(tisch.brett().Testreihe(12)), farbenAus("12345"));
        // Enabled, though unusable while the whole picker stays disabled after the win.
        QVERIFY(tisch.picker().ButtonUebertrag->isEnabledTo(&tisch.picker()));
        QVERIFY(tisch.picker().MenueUebertrag->isEnabled());
    }

    // ---- Evaluation ------------------------------------------------------------------------

    void auswertungVerweigert_data()
    {
        QTest::addColumn<bool>("pickerZu");
        QTest::addColumn<bool>("vollstaendig");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("picker closed, row complete") << true << true << Geschlossen;
        QTest::newRow("picker closed, row incomplete") << true << false << Geschlossen;
        QTest::newRow("row incomplete") << false << false << Unvollstaendig;
    }
    void auswertungVerweigert()
    {
        QFETCH(bool, pickerZu);
        QFETCH(bool, vollstaendig);
        QFETCH(QString, meldung);
        Spieltisch tisch("12345");
        if (vollstaendig)
            tisch.zeileSetzen("13265");
        else
            tisch.setzen(1, 1);
        if (pickerZu)
            tisch.picker().ButtonSchliessen->click();
        // Each pass uses one of the three ways to ask for an evaluation, and each must produce
        // exactly one more refusal box.
        for (int weg = 0; weg < 3; ++weg) {
            Farbfuchs &b = tisch.brett();
            if (weg == 0)
                b.GrAuswertButton->click();
            else if (weg == 1)
                b.AuswertungsButton->click();
            else
                b.MenueFunktionenAuswertungZeile->trigger();
            QCOMPARE(tisch.dialoge.boxen.size(), weg + 1);
            pruefeBox(tisch.dialoge.boxen.last(), meldung, 16);
            QCOMPARE(tisch.zustand().ZahlaktiveReihe, 1);
            // Nothing may be painted: the key pegs stay black and row 1 keeps the active-row
            // colour.
            QCOMPARE(farben(b.CircleInfo(1)), farbenAus("....."));
            QCOMPARE(b.VReihe(1)->ForeColor(), Hellgelb);
        }
        // Reopened, the same complete row is accepted.
        if (pickerZu && vollstaendig) {
            // Enabled by hand so that the click reaches the button whatever state closing the
            // picker left it in.
            tisch.brett().PositionsButton->setEnabled(true);
            tisch.brett().PositionsButton->click();
            // The row set before the picker was closed is evaluated once it is open again.
            tisch.auswerten();
            QCOMPARE(tisch.zustand().ZahlaktiveReihe, 2);
        }
    }

    // The close box leaves evaluations allowed.
    void auswertungNachSchliessfeld()
    {
        Spieltisch tisch("12345");
        tisch.zeileSetzen("13265");
        // Closing the window directly, unlike ButtonSchliessen, does not block later evaluations.
        tisch.picker().close();
        tisch.auswerten();
        QVERIFY(tisch.dialoge.boxen.isEmpty());
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, 2);
        QVERIFY(tisch.picker().ButtonUebertrag->isEnabled()); // the re-created window's, enabled
    }

    void gewoehnlicheReihe()
    {
        Spieltisch tisch("12345");
        Farbfuchs &b = tisch.brett();
        tisch.raten("66666");
        tisch.raten("66666");
        tisch.raten("13265");
        QVERIFY(tisch.dialoge.boxen.isEmpty());
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, 4);
        // Two red, then two white, from the left.
        QCOMPARE(farben(b.CircleInfo(3)), (QList<std::uint32_t>{Rot, Rot, Weiss, Weiss, Schwarz}));
        // Row 2 held "66666", which shares no code with the secret, so all its key pegs stay
        // black.
        QCOMPARE(farben(b.CircleInfo(2)), farbenAus("....."));
        QCOMPARE(b.VReihe(3)->ForeColor(), Braun);
        QCOMPARE(b.VReihe(4)->ForeColor(), Hellgelb);
        QCOMPARE(b.spiel.AuswertungGesetzt, Wahr);
        QVERIFY(tisch.picker().ButtonUebertrag->isEnabled() && tisch.picker().MenueUebertrag->isEnabled());
        // The solution stays hidden while the game runs.
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(b.Loesungsreihe(k)->FillStyle(), int(Figur::Durchsichtig));

        // Evaluating again at once: the new row has no column set.
        tisch.auswerten();
        pruefeBox(tisch.dialoge.boxen.last(), Unvollstaendig, 16);
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, 4);
    }

    void schluesselsteckerInReihe3()
    {
        Spieltisch tisch("12345");
        tisch.raten("66666");
        tisch.raten("66666");
        tisch.raten("12666");
        tisch.raten("66666");
        // 12666 against 12345 gives exactly two red. The fourth guess goes into row 4 and must not
        // change the row 3 pegs.
        QCOMPARE(farben(tisch.brett().CircleInfo(3)), (QList<std::uint32_t>{Rot, Rot, Schwarz, Schwarz, Schwarz}));
        Spieltisch zweiter("12345");
        zweiter.raten("66666");
        zweiter.raten("66666");
        zweiter.raten("12636");
        // 12636 against 12345: the 1 and the 2 are in place, and the 3 in column 4 matches the 3
        // in column 3, which gives one white.
        QCOMPARE(farben(zweiter.brett().CircleInfo(3)), (QList<std::uint32_t>{Rot, Rot, Weiss, Schwarz, Schwarz}));
    }

    // A row whose columns were partly never set scores the true counts of what it shows.
    void leereSpaltenZaehlenNicht()
    {
        Spieltisch tisch("33333");
        // Column 1 is never set, so after the reset the transfer gives ".3333". The black column
        // matches nothing, which leaves four red against the secret 33333.
        for (int k = 2; k <= 5; ++k)
            tisch.setzen(k, 3);
        tisch.brett().ResetZeile->click();
        tisch.picker().ButtonUebertrag->click();
        tisch.auswerten();
        QCOMPARE(farben(tisch.brett().CircleInfo(1)), (QList<std::uint32_t>{Rot, Rot, Rot, Rot, Schwarz}));
    }

    void sieg_data()
    {
        QTest::addColumn<int>("reihe");
        QTest::newRow("row 1") << 1;
        QTest::newRow("row 7") << 7;
        QTest::newRow("row 12") << 12;
    }
    void sieg()
    {
        QFETCH(int, reihe);
        Spieltisch tisch("35127");
        Farbfuchs &b = tisch.brett();
        for (int i = 1; i < reihe; ++i)
            tisch.raten("66666");
        tisch.raten("35127");
        QCOMPARE(tisch.dialoge.boxen.size(), 1);
        // Exactly one box, the win message, with the style number the board passes for it.
        pruefeBox(tisch.dialoge.boxen[0], Gewonnen, 64);
        QCOMPARE(farben(b.CircleInfo(reihe)), (QList<std::uint32_t>{Rot, Rot, Rot, Rot, Rot}));
        // A win uncovers the solution and shows it filled.
        QCOMPARE(farben(b.Loesungsreihe), farbenAus("35127"));
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(b.Loesungsreihe(k)->FillStyle(), int(Figur::Voll));
        // No row stays marked as active after a win.
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(b.VReihe(n)->ForeColor(), Braun);
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, reihe + 1);
        QCOMPARE(b.spiel.SpielGewonnen, Wahr);
        QCOMPARE(b.spiel.AuswertungGesetzt, Wahr);
        // All three ways to evaluate are switched off after the win.
        QVERIFY(!b.GrAuswertButton->isEnabled() && !b.AuswertungsButton->isEnabled()
                && !b.MenueFunktionenAuswertungZeile->isEnabled());
        QVERIFY(!tisch.picker().isEnabled());
        QVERIFY(!tisch.picker().ButtonUebertrag->isEnabled() && !tisch.picker().MenueUebertrag->isEnabled());
        // Credited to blue at the number of tries.
        QCOMPARE(b.spiel.VersucheBlau, reihe);
        QCOMPARE(b.Zaehler1(reihe)->FillColor(), Blau);
        // A win never ends the program.
        QCOMPARE(tisch.dialoge.endAufrufe, 0);

        // "Neues Spiel" after a win starts the next game at once, without a question.
        tisch.naechstesGeheimnis("88888");
        b.NeuesSpiel->click();
        // No question box is added: a new game after a win is started without asking.
        QCOMPARE(tisch.dialoge.boxen.size(), 1);
        QCOMPARE(b.spiel.SpielGewonnen, Falsch);
        QVERIFY(tisch.picker().isEnabled());
        QVERIFY(b.GrAuswertButton->isEnabled());
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, 1);
        QCOMPARE(QString::fromStdString(b.spiel.geheim.Loesungstext), QStringLiteral(" 88888"));
        QCOMPARE(b.VReihe(1)->ForeColor(), Hellgelb);
        // A new game keeps the tally bars; only a confirmed new game during play clears them, as
        // in neuesSpielBestaetigt.
        QCOMPARE(b.Zaehler1(reihe)->FillColor(), Blau); // the bar keeps its mark
    }

    void verlust_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::newRow("yes") << int(MsgAntwort::Ja);
        QTest::newRow("no") << int(MsgAntwort::Nein);
    }
    void verlust()
    {
        QFETCH(int, antwort);
        Spieltisch tisch("12345");
        Farbfuchs &b = tisch.brett();
        // Ten misses and one partial match fill rows 1 to 11 without any message.
        for (int i = 0; i < 10; ++i)
            tisch.raten("66666");
        tisch.raten("13265");
        QVERIFY(tisch.dialoge.boxen.isEmpty());
        tisch.naechstesGeheimnis("77777");
        // Queued before the twelfth guess, because the loss question is asked inside that
        // evaluation.
        tisch.dialoge.antworten.push_back(antwort);
        // The question comes over the painted key pegs and the shown solution.
        tisch.raten("13265");
        QCOMPARE(tisch.dialoge.boxen.size(), 1);
        pruefeBox(tisch.dialoge.boxen[0], Verloren, 4132);
        // On Nein the program is ended, nothing is credited, and the board stays as it was painted
        // before the question.
        if (antwort == MsgAntwort::Nein) {
            QCOMPARE(tisch.dialoge.endAufrufe, 1);
            QVERIFY(b.beendet());
            QCOMPARE(b.spiel.VersucheBlau + b.spiel.VersucheRot, 0);
            QCOMPARE(farben(b.CircleInfo(12)), (QList<std::uint32_t>{Rot, Rot, Weiss, Weiss, Schwarz}));
            QCOMPARE(farben(b.Loesungsreihe), farbenAus("12345"));
            QCOMPARE(b.VReihe(12)->ForeColor(), Hellgelb); // nothing of the handler ran after End
            return;
        }
        QCOMPARE(tisch.dialoge.endAufrufe, 0);
        // On Ja the lost game is credited with all 12 tries to blue, and a new game with the next
        // secret starts.
        QCOMPARE(b.spiel.VersucheBlau, 12);
        QCOMPARE(b.Zaehler1(12)->FillColor(), Blau);
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, 1);
        QCOMPARE(QString::fromStdString(b.spiel.geheim.Loesungstext), QStringLiteral(" 77777"));
        // The new game clears every guess row and key row. Only row 1 is marked active; all other
        // rows show the inactive colour.
        for (int n = 1; n <= 12; ++n) {
            QCOMPARE(farben(b.Testreihe(n)), farbenAus("....."));
            QCOMPARE(farben(b.CircleInfo(n)), farbenAus("....."));
            QCOMPARE(b.VReihe(n)->ForeColor(), n == 1 ? Hellgelb : Braun);
        }
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(b.Loesungsreihe(k)->FillStyle(), int(Figur::Durchsichtig));
        // The transfer is not offered in the new game until a row has been set.
        QVERIFY(!tisch.picker().ButtonUebertrag->isEnabled() && !tisch.picker().MenueUebertrag->isEnabled());
        QVERIFY(b.GrAuswertButton->isEnabled());
        QCOMPARE(b.spiel.AuswertungGesetzt, Falsch);
        QCOMPARE(b.spiel.SpielGewonnen, Falsch);
    }

    // ---- New games, series and tallies -----------------------------------------------------

    void neuesSpielAbgelehnt()
    {
        Spieltisch tisch("12345");
        Farbfuchs &b = tisch.brett();
        tisch.raten("13265");
        tisch.zeileSetzen("11111");
        // No answer is queued. The test expects the question to count as declined and the running
        // game to stay exactly as it was, including its pegs and its secret.
        b.MenueFunktionenNeuesSpiel->trigger();
        QCOMPARE(tisch.dialoge.boxen.size(), 1);
        pruefeBox(tisch.dialoge.boxen[0], NeuesSpielFrage, 4132);
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, 2);
        QCOMPARE(farben(b.Testreihe(2)), farbenAus("11111"));
        QCOMPARE(farben(b.CircleInfo(1)), (QList<std::uint32_t>{Rot, Rot, Weiss, Weiss, Schwarz}));
        QCOMPARE(QString::fromStdString(b.spiel.geheim.Loesungstext), QStringLiteral(" 12345"));
        QCOMPARE(tisch.zustand().AlleGesetzt, Wahr);
    }

    void neuesSpielBestaetigt()
    {
        Spieltisch tisch("12345");
        Farbfuchs &b = tisch.brett();
        // Chooses playing alone before the first game.
        tisch.brett().FrageForm->AlleineClick(0);
        tisch.raten("12345");
        b.NeuesSpiel->click(); // after the win: next game, no question
        // The first win, in one try, puts the blue dot at position 1.
        QCOMPARE(b.Zaehler1(1)->FillColor(), Blau);
        tisch.raten("13265");
        tisch.zeileSetzen("11111");
        // The question window is hidden while a game is running.
        QVERIFY(!b.FrageForm->Visible());

        tisch.naechstesGeheimnis("54321");
        tisch.dialoge.antworten.push_back(MsgAntwort::Ja);
        b.NeuesSpiel->click();
        // Two boxes: the earlier win message and now the new-game question.
        QCOMPARE(tisch.dialoge.boxen.size(), 2);
        QCOMPARE(b.spiel.VersucheBlau + b.spiel.VersucheRot, 0);
        // OR-ing the two colours gives black only if both dots are black, so both bars are cleared
        // at all 30 positions.
        for (int k = 1; k <= 30; ++k)
            QCOMPARE(b.Zaehler1(k)->FillColor() | b.Zaehler2(k)->FillColor(), Schwarz);
        QVERIFY(b.FrageForm->Visible());
        QCOMPARE(b.spiel.frage.EinSpieler, Wahr); // the earlier answer holds until the next one
        // After the confirmed reset the series starts again with blue.
        QCOMPARE(b.spiel.NaechsterBlau, Wahr);
        QCOMPARE(QString::fromStdString(b.spiel.geheim.Loesungstext), QStringLiteral(" 54321"));
        QCOMPARE(tisch.zustand().ZahlaktiveReihe, 1);
        QCOMPARE(farben(b.Testreihe(1)), farbenAus("....."));
        QCOMPARE(farben(b.CircleInfo(1)), farbenAus("....."));
        QCOMPARE(tisch.zustand().AlleGesetzt, Falsch);
        QVERIFY(!tisch.picker().ButtonUebertrag->isEnabled());
        // The first row of the new game must be filled again.
        tisch.auswerten();
        pruefeBox(tisch.dialoge.boxen.last(), Unvollstaendig, 16);
    }

    // Who is credited: blue and red take turns game by game unless one player plays.
    void wechsel_data()
    {
        // The "alone, then two" row, "a-z-" giving "bbbb" then "bbbr", shows the rule: while one
        // player plays, every game goes to blue. After switching back to two players, the first
        // game is blue again and then the turns alternate.
        QTest::addColumn<QString>("antworten"); // per game: 'a' alone, 'z' two, '-' unchanged
        QTest::addColumn<QString>("spieler");   // per game: 'b' blue, 'r' red
        QTest::newRow("never answered") << "---" << "brb";
        QTest::newRow("two players") << "z--" << "brb";
        QTest::newRow("one player") << "a---" << "bbbb";
        QTest::newRow("alone, then two") << "a-z-" << "bbbr";
        QTest::newRow("two, then alone, then two again") << "z-a-z" << "brbbb";
    }
    void wechsel()
    {
        QFETCH(QString, antworten);
        QFETCH(QString, spieler);
        Spieltisch tisch("12345");
        Farbfuchs &b = tisch.brett();
        std::int64_t blau = 0, rot = 0;
        for (qsizetype i = 0; i < antworten.size(); ++i) {
            if (antworten[i] == QLatin1Char('a'))
                b.FrageForm->Alleine(0)->click();
            else if (antworten[i] == QLatin1Char('z'))
                b.FrageForm->Zuweit(0)->click();
            // Each game is won on the first try, so every credit adds exactly 1 to the tally of
            // one player.
            spiele(tisch, 1);
            (spieler[i] == QLatin1Char('b') ? blau : rot) += 1;
            QCOMPARE(b.spiel.VersucheBlau, blau);
            QCOMPARE(b.spiel.VersucheRot, rot);
        }
        // Red was credited at most one game of one try, so red's dot sits at position 1 whenever
        // red played at all.
        QCOMPARE(b.Zaehler2(1)->FillColor(), rot ? Rot : Schwarz);

        // A series reset starts again with blue.
        b.FrageForm->Zuweit(0)->click();
        tisch.raten("66666");
        tisch.dialoge.antworten.push_back(MsgAntwort::Ja);
        b.NeuesSpiel->click();
        // A win in 2 tries goes to blue, and the next game, in 3 tries, goes to red with its dot
        // at 3.
        spiele(tisch, 2);
        QCOMPARE(b.spiel.VersucheBlau, 2);
        QCOMPARE(b.spiel.VersucheRot, 0);
        spiele(tisch, 3);
        QCOMPARE(b.spiel.VersucheRot, 3);
        QCOMPARE(b.Zaehler2(3)->FillColor(), Rot);
    }

    // One dot per game at the running total; past 30 the last dot turns yellow and a message
    // reports the total.
    void leiste()
    {
        Spieltisch tisch("12345");
        Farbfuchs &b = tisch.brett();
        b.FrageForm->Alleine(0)->click();
        // With one player, all games go to blue: 12 + 12 + 1 = 25, with dots at the running totals
        // 12, 24 and 25, and nothing at 13.
        for (int versuche : {12, 12, 1})
            spiele(tisch, versuche);
        QCOMPARE(b.spiel.VersucheBlau, 25);
        QCOMPARE(b.Zaehler1(12)->FillColor(), Blau);
        QCOMPARE(b.Zaehler1(24)->FillColor(), Blau);
        QCOMPARE(b.Zaehler1(25)->FillColor(), Blau);
        QCOMPARE(b.Zaehler1(13)->FillColor(), Schwarz);
        const qsizetype siege = tisch.dialoge.boxen.size();

        // 25 + 5 reaches exactly 30, which is not past the bar, so only the win message appears.
        spiele(tisch, 5);
        QCOMPARE(b.Zaehler1(30)->FillColor(), Blau);
        QCOMPARE(tisch.dialoge.boxen.size(), siege + 1); // the win message alone

        // 30 + 4 = 34 is past 30. The last dot turns yellow, and the win message and the overflow
        // message add two more boxes.
        spiele(tisch, 4);
        QCOMPARE(b.spiel.VersucheBlau, 34);
        QCOMPARE(b.Zaehler1(30)->FillColor(), Gelb);
        QCOMPARE(tisch.dialoge.boxen.size(), siege + 3);
        pruefeBox(tisch.dialoge.boxen.last(), ueberlauf("-  Spieler BLAU  -", " 34"), 64);
        // The overflow of blue leaves red's bar alone.
        QCOMPARE(b.Zaehler2(30)->FillColor(), Schwarz);
    }

    void ueberlaufRot()
    {
        Spieltisch tisch("12345");
        Farbfuchs &b = tisch.brett();
        spiele(tisch, 1); // blue
        // Red is preset near the end of the bar so that one lost game takes it past 30.
        b.spiel.VersucheRot = 29;
        // Replaces the whole queue, so the loss question is answered Ja.
        tisch.dialoge.antworten = {MsgAntwort::Ja};
        spiele(tisch, 13); // lost, a new game asked for: red
        // The lost game is the second of the series and goes to red with all 12 tries: 29 + 12 =
        // 41.
        QCOMPARE(b.spiel.VersucheRot, 41);
        QCOMPARE(b.Zaehler2(30)->FillColor(), Gelb);
        // The loss question, then the overflow message.
        pruefeBox(tisch.dialoge.boxen.last(), ueberlauf("-  Spieler ROT  -", " 41"), 64);
        // Checks the double space before the number and the two spaces after it.
        QCOMPARE(tisch.dialoge.boxen.last().prompt.right(19), QStringLiteral("nun  41  Versuche !"));

        // Every later game of that player repaints the dot and reports again.
        spiele(tisch, 2); // blue
        spiele(tisch, 3); // red
        QCOMPARE(b.spiel.VersucheRot, 44);
        pruefeBox(tisch.dialoge.boxen.last(), ueberlauf("-  Spieler ROT  -", " 44"), 64);
    }

    // The totals are wide enough that no series makes them wrap.
    void breiteSummen()
    {
        Spieltisch tisch("12345");
        Farbfuchs &b = tisch.brett();
        // One past the largest 16-bit signed value must still add correctly and show in the
        // message.
        b.spiel.VersucheBlau = 32767;
        spiele(tisch, 1);
        QCOMPARE(b.spiel.VersucheBlau, 32768);
        pruefeBox(tisch.dialoge.boxen.last(), ueberlauf("-  Spieler BLAU  -", " 32768"), 64);
    }
};

// Generates main, which runs every private slot of TestSpiel. The moc include is required because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSpiel)
#include "test_spiel.moc"
