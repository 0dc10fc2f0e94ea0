// Whole games on the game's state alone, without any window: scripted moves against chosen
// secrets, checked on the rows, the tallies, the boxes and the order of the changes told.
#include "spiel.h"

#include <QTest>

#include <deque>
#include <sstream>

using namespace farbfuchs;

namespace {

// Answers boxes from a queue (OK, or No for a question, when it runs dry) and keeps what they
// said, with how many changes had been told when each came up.
class Boxen final : public Spielumgebung
{
public:
    int MsgBox(const std::string &prompt, int stil, const std::string &titel) override
    {
        prompts.push_back(prompt);
        titel_.push_back(titel);
        aenderungenDavor.push_back(gezaehlt ? *gezaehlt : 0);
        if (!antworten.empty()) {
            const int antwort = antworten.front();
            antworten.pop_front();
            return antwort;
        }
        return (stil & 7) == MsgStil::JaNein ? MsgAntwort::Nein : MsgAntwort::OK;
    }
    void End() override { ++ende; }

    std::deque<int> antworten;
    std::vector<std::string> prompts;
    std::vector<std::string> titel_;
    std::vector<std::size_t> aenderungenDavor;
    const std::size_t *gezaehlt = nullptr;
    int ende = 0;
};

// Hands out the fractions that draw the chosen secrets, the last one again and again.
class Geheimnisse final : public Zufallsquelle
{
public:
    void Randomize() override {}
    double RandomNext() override
    {
        const std::string ziffern = folge.size() > 1 ? folge.front() : folge.back();
        if (folge.size() > 1)
            folge.pop_front();
        // floor(f * 88888) + 1 == zahl for f in the middle of its interval.
        return (std::stod(ziffern) - 0.5) / 88888.0;
    }
    std::deque<std::string> folge;
};

// The game as the board starts it, with everything it tells recorded.
struct Tisch
{
    explicit Tisch(const std::string &geheimnisse)
    {
        std::istringstream ein(geheimnisse);
        for (std::string g; ein >> g;)
            zufall.folge.push_back(g);
        boxen.gezaehlt = &anzahl;
        spiel.hoeren([this](const Aenderung &a) {
            protokoll.push_back(a);
            anzahl = protokoll.size();
        });
        spiel.NaechsterBlau = Wahr;
        spiel.PickerLaden();
        spiel.ReiheHervorheben(1);
        spiel.NeuerFarbcode();
    }

    // Moves, separated by blanks: five digits set columns 1 to 5 in turn, "a" evaluates, five
    // digits and "a" do both, "k3:4" sets column 3 to colour 4, "u" transfers, "z" resets the
    // row, "n" is the new-game command, "e1" and "e2" answer the question: alone, two players.
    void spielen(const std::string &skript)
    {
        std::istringstream ein(skript);
        for (std::string zug; ein >> zug;) {
            if (zug.size() >= 5 && std::isdigit(static_cast<unsigned char>(zug[0]))) {
                for (int k = 1; k <= 5; ++k) {
                    spiel.SpalteWaehlen(k);
                    spiel.FarbeSetzen(zug[std::size_t(k - 1)] - '0');
                }
                if (zug.size() == 6 && zug[5] == 'a')
                    spiel.AuswertungStarten();
            } else if (zug == "a") {
                spiel.AuswertungStarten();
            } else if (zug[0] == 'k') {
                spiel.SpalteWaehlen(zug[1] - '0');
                spiel.FarbeSetzen(zug[3] - '0');
            } else if (zug == "u") {
                spiel.Uebertrag();
            } else if (zug == "z") {
                spiel.ResetZeile();
            } else if (zug == "n") {
                spiel.NeuesSpielBefehl();
            } else if (zug == "e1" || zug == "e2") {
                spiel.frage.EinSpieler = zug == "e1" ? Wahr : Falsch;
            } else {
                QFAIL(("unknown move " + zug).c_str());
            }
        }
    }

    // "r/w" of every evaluated row of the game, from row 1, blank-separated.
    std::string schluessel() const
    {
        std::string text;
        for (int n = 1; n < std::min(13, int(spiel.picker.ZahlaktiveReihe)); ++n)
            text += (text.empty() ? "" : " ") + std::to_string(spiel.Reihen(n).Rot) + "/" + std::to_string(spiel.Reihen(n).Weiss);
        return text;
    }

    // The marked dots of a bar: "B3 B7" for blue dots 3 and 7, "Y30" for an overflow.
    static std::string punkte(const Feld<Punkt, 1, 30> &leiste)
    {
        std::string text;
        for (int i = 1; i <= 30; ++i) {
            const char *marke = leiste(i) == Punkt::Blau ? "B" : leiste(i) == Punkt::Rot ? "R" : leiste(i) == Punkt::Gelb ? "Y" : nullptr;
            if (marke)
                text += (text.empty() ? "" : " ") + std::string(marke) + std::to_string(i);
        }
        return text;
    }

    std::vector<Aenderung::Art> arten() const
    {
        std::vector<Aenderung::Art> liste;
        for (const Aenderung &a : protokoll)
            liste.push_back(a.art);
        return liste;
    }

    Boxen boxen;
    Geheimnisse zufall;
    Spiel spiel{boxen, zufall};
    std::vector<Aenderung> protokoll;
    std::size_t anzahl = 0;
};

std::string wiederholt(const std::string &zug, int mal)
{
    std::string text;
    for (int i = 0; i < mal; ++i)
        text += zug + " ";
    return text;
}

const std::string Sieg = "          GLÜCKWUNSCH!!!\n\rSie haben die Farbkombination geknackt!";
const std::string Verlust = "Die Farbkombination wurde NICHT gefunden!\n\rWünschen Sie ein neues Spiel?";
const std::string Zuruecksetzen = "ALLE Werte werden zurückgesetzt!\n\rWollen Sie wirklich das laufende Spiel beenden?";
const std::string Unvollstaendig =
    "Sie haben noch nicht alle Spalten (1-5) gesetzt!\n\rHolen Sie das bitte nach, damit die Auswertung\n\rerfolgen kann!";

std::string ueberlauf(const char *spieler, int summe)
{
    return std::string(spieler) + "\n\rIhr aktueller Spielstand beträgt\n\rnun  " + std::to_string(summe) + "  Versuche !";
}

} // namespace

Q_DECLARE_METATYPE(std::string)

class TestSpielmodell : public QObject
{
    Q_OBJECT

private slots:
    void ganzeSpiele_data()
    {
        QTest::addColumn<std::string>("geheimnisse");
        QTest::addColumn<std::string>("skript");
        QTest::addColumn<QList<int>>("antworten");
        QTest::addColumn<int>("reihe");           // ZahlaktiveReihe at the end
        QTest::addColumn<std::string>("schluessel"); // key pegs of the game on the board
        QTest::addColumn<std::string>("blau");       // marked dots of the blue bar
        QTest::addColumn<std::string>("rot");
        QTest::addColumn<bool>("gewonnen");
        QTest::addColumn<QList<QString>>("boxen");   // the boxes' prompts, in order
        QTest::addColumn<int>("ende");

        const auto boxen = [](std::initializer_list<std::string> prompts) {
            QList<QString> liste;
            for (const std::string &p : prompts)
                liste << QString::fromStdString(p);
            return liste;
        };
        QTest::newRow("win in row 1") << std::string("12345") << std::string("12345a") << QList<int>{} << 2
                                      << std::string("5/0") << std::string("B1") << std::string() << true << boxen({Sieg}) << 0;
        QTest::newRow("win in row 3") << std::string("12345") << std::string("66666a 12344a 12345a") << QList<int>{} << 4
                                      << std::string("0/0 4/0 5/0") << std::string("B3") << std::string() << true
                                      << boxen({Sieg}) << 0;
        QTest::newRow("win in row 12 is a win")
            << std::string("12345") << wiederholt("54321a", 11) + "12345a" << QList<int>{} << 13
            << wiederholt("1/4", 11) + "5/0" << std::string("B12") << std::string() << true << boxen({Sieg}) << 0;
        QTest::newRow("loss, new game wanted")
            << std::string("12345 88888") << wiederholt("54321a", 12) << QList<int>{MsgAntwort::Ja} << 1 << std::string()
            << std::string("B12") << std::string() << false << boxen({Verlust}) << 0;
        QTest::newRow("loss, no new game")
            << std::string("12345") << wiederholt("54321a", 12) << QList<int>{MsgAntwort::Nein} << 13
            << wiederholt("1/4", 11) + "1/4" << std::string() << std::string() << false << boxen({Verlust}) << 1;
        QTest::newRow("incomplete row refused")
            << std::string("12345") << std::string("k1:1 k2:2 a") << QList<int>{} << 1 << std::string() << std::string()
            << std::string() << false << boxen({Unvollstaendig}) << 0;
        // Column 2 set to rosa in row 2, the row reset, then the transfer: rosa comes back.
        QTest::newRow("transfer after reset")
            << std::string("12345") << std::string("13265a k2:7 z u a") << QList<int>{} << 3 << std::string("2/2 2/1")
            << std::string() << std::string() << false << boxen({}) << 0;
        QTest::newRow("transfer right after an evaluation")
            << std::string("12345") << std::string("12354a u a") << QList<int>{} << 3 << std::string("3/2 3/2")
            << std::string() << std::string() << false << boxen({}) << 0;
        // One player: 12 + 12 + 7 tries pass the bar's 30 dots.
        QTest::newRow("tally overflow")
            << std::string("12345") << "e1 " + wiederholt("54321a", 12) + wiederholt("54321a", 12) + wiederholt("54321a", 6) + "12345a"
            << QList<int>{MsgAntwort::Ja, MsgAntwort::Ja} << 8 << wiederholt("1/4", 6) + "5/0" << std::string("B12 B24 Y30")
            << std::string() << true << boxen({Verlust, Verlust, Sieg, ueberlauf("-  Spieler BLAU  -", 31)}) << 0;
        // Never answered: the games alternate blue, red, blue.
        QTest::newRow("two players")
            << std::string("12345") << std::string("12345a n 66666a 12345a n 12345a") << QList<int>{} << 2 << std::string("5/0")
            << std::string("B1 B2") << std::string("R2") << true << boxen({Sieg, Sieg, Sieg}) << 0;
        QTest::newRow("series reset in a running game")
            << std::string("12345") << std::string("12345a n 12345a n 66666a n")
            << QList<int>{MsgAntwort::OK, MsgAntwort::OK, MsgAntwort::Ja} << 1
            << std::string() << std::string() << std::string() << false << boxen({Sieg, Sieg, Zuruecksetzen}) << 0;
        QTest::newRow("series reset declined")
            << std::string("12345") << std::string("66666a n") << QList<int>{MsgAntwort::Nein} << 2 << std::string("0/0")
            << std::string() << std::string() << false << boxen({Zuruecksetzen}) << 0;
    }

    void ganzeSpiele()
    {
        QFETCH(std::string, geheimnisse);
        QFETCH(std::string, skript);
        QFETCH(QList<int>, antworten);
        QFETCH(int, reihe);
        QFETCH(std::string, schluessel);
        QFETCH(std::string, blau);
        QFETCH(std::string, rot);
        QFETCH(bool, gewonnen);
        QFETCH(QList<QString>, boxen);
        QFETCH(int, ende);

        Tisch tisch(geheimnisse);
        tisch.boxen.antworten.assign(antworten.begin(), antworten.end());
        tisch.spielen(skript);

        QCOMPARE(int(tisch.spiel.picker.ZahlaktiveReihe), reihe);
        QCOMPARE(tisch.schluessel(), schluessel);
        QCOMPARE(Tisch::punkte(tisch.spiel.Zaehler1), blau);
        QCOMPARE(Tisch::punkte(tisch.spiel.Zaehler2), rot);
        QCOMPARE(tisch.spiel.SpielGewonnen == Wahr, gewonnen);
        QCOMPARE(tisch.spiel.picker.FensterAn, !gewonnen);
        QCOMPARE(tisch.spiel.AuswertungAn, !gewonnen);
        QList<QString> gezeigt;
        for (const std::string &p : tisch.boxen.prompts)
            gezeigt << QString::fromStdString(p);
        QCOMPARE(gezeigt, boxen);
        for (const std::string &t : tisch.boxen.titel_)
            QCOMPARE(t, std::string("Farbfuchs Information"));
        QCOMPARE(tisch.boxen.ende, ende);
        QCOMPARE(tisch.spiel.beendet(), ende > 0);
        // The lit number is the active row's while a game runs, none after a win; after the end
        // the last row's stays lit.
        const int hell = gewonnen ? 0 : (ende > 0 ? reihe - 1 : reihe);
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(tisch.spiel.Reihen(n).Hervorgehoben, n == hell);
    }

    // A transfer fills the active row with the colours last set per column; a column never set
    // since the start stays empty, and the row still counts as complete.
    void uebertragLuecken()
    {
        Tisch tisch("21234");
        tisch.spielen("k1:1 k3:2 z u");
        const Feld<int, 1, 5> &farben = tisch.spiel.Reihen(1).Farben;
        QCOMPARE(farben(1), 1);
        QCOMPARE(farben(2), 0);
        QCOMPARE(farben(3), 2);
        QCOMPARE(farben(4), 0);
        QCOMPARE(tisch.spiel.picker.AlleGesetzt, Wahr);
        tisch.spielen("a");
        QCOMPARE(tisch.schluessel(), std::string("1/1"));
    }

    // Everything a win changes is told before the box that congratulates, in the order it
    // happens, and the credit follows the box.
    void siegInReihenfolge()
    {
        Tisch tisch("12345");
        tisch.spielen("12345");
        const std::size_t vorher = tisch.protokoll.size();
        tisch.spielen("a");
        const std::vector<Aenderung::Art> alle = tisch.arten();
        const std::vector<Aenderung::Art> sieg(alle.begin() + std::ptrdiff_t(vorher), alle.end());
        using A = Aenderung;
        const std::vector<A::Art> soll{A::PickerFenster, A::Uebertragsbefehle, A::Schluessel,      A::PickerFenster,
                                       A::Uebertragsbefehle, A::Auswertungsbefehle, A::Loesung,   A::Gutschrift,
                                       A::Zaehler,           A::PickerFenster,      A::PickerFreigabe, A::Reihennummern};
        QCOMPARE(sieg, soll);
        QCOMPARE(tisch.boxen.aenderungenDavor.size(), std::size_t(1));
        QCOMPARE(tisch.boxen.aenderungenDavor[0], vorher + 7);
        QVERIFY(tisch.spiel.LoesungSichtbar);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(tisch.spiel.Loesung(k), k);
    }

    // A lost game shows the solution and the last row's key pegs before it asks; answered
    // yes, the tries are credited and the next game starts at row 1 with the board cleared.
    void verlustInReihenfolge()
    {
        Tisch tisch("12345 88888");
        tisch.boxen.antworten = {MsgAntwort::Ja};
        tisch.spielen(wiederholt("54321a", 11) + "54321");
        const std::size_t vorher = tisch.protokoll.size();
        tisch.spielen("a");
        QCOMPARE(tisch.boxen.aenderungenDavor.at(0), vorher + 4); // transfer on, key pegs, solution
        QCOMPARE(tisch.protokoll.at(vorher + 3).art, Aenderung::Loesung);
        QCOMPARE(tisch.protokoll.back().art, Aenderung::Reihennummern);
        QCOMPARE(tisch.protokoll.at(tisch.protokoll.size() - 2).art, Aenderung::NeuesSpiel);
        QCOMPARE(tisch.spiel.geheim.Loesungstext, std::string(" 88888"));
        QVERIFY(!tisch.spiel.LoesungSichtbar);
        QCOMPARE(tisch.spiel.VersucheBlau, 12);
        QCOMPARE(tisch.spiel.picker.UebertragAn, false);
        for (int n = 1; n <= 12; ++n) {
            QCOMPARE(tisch.spiel.Reihen(n).Rot, 0);
            for (int k = 1; k <= 5; ++k)
                QCOMPARE(tisch.spiel.Reihen(n).Farben(k), 0);
        }
    }

    // Totals wider than 16 bits: a series never wraps, however long.
    void langeSerie()
    {
        Tisch tisch("12345");
        tisch.spielen("e1");
        tisch.spiel.VersucheBlau = 32760;
        tisch.spielen(wiederholt("54321a", 11) + "12345a");
        QCOMPARE(tisch.spiel.VersucheBlau, std::int64_t(32772));
        QCOMPARE(QString::fromStdString(tisch.boxen.prompts.back()), QString::fromStdString(ueberlauf("-  Spieler BLAU  -", 32772)));
    }
};

QTEST_APPLESS_MAIN(TestSpielmodell)
#include "test_spielmodell.moc"
