// The rules: drawing the secret and scoring guesses.
#include "fakedialoge.h"
#include "farbtabelle.h"
#include "geheimcode.h"
#include "wertung.h"

#include <QTest>

#include <vector>

using namespace farbfuchs;
using farbfuchs::test::FakeZufall;

namespace {

// Queues one value from BruchFuer for the given digits and draws once, so the digits must be ones
// a draw accepts: at least 11111 and only 1 to 8.
Geheimcode geheimnisAus(const char *ziffern)
{
    FakeZufall zufall;
    zufall.brueche.push_back(FakeZufall::BruchFuer(ziffern));
    Geheimcode g;
    g.NeuerFarbcode(zufall);
    return g;
}

// Column codes of a guess written like "1 2" with '.' for a column that never had a colour.
Feld<std::string, 1, 5> spalten(const char *codes)
{
    // Reads exactly five characters, so the text must hold at least five. For example, "1.2.."
    // gives column 1 "1", column 3 "2" and empty strings in columns 2, 4 and 5.
    Feld<std::string, 1, 5> feld;
    for (int k = 1; k <= 5; ++k)
        feld(k) = codes[k - 1] == '.' ? std::string() : std::string(1, codes[k - 1]);
    return feld;
}

} // namespace

class TestRegeln : public QObject
{
    Q_OBJECT

private slots:
    // Each list holds the count of codes 1 to 8 in order. For example, "35127" has one each of 1,
    // 2, 3, 5 and 7, which gives {1,1,1,0,1,0,1,0}.
    void ziehungAngenommen_data()
    {
        QTest::addColumn<QString>("ziffern");
        QTest::addColumn<QList<int>>("anzahlen"); // eins .. acht
        QTest::newRow("88888 five green") << "88888" << QList<int>{0, 0, 0, 0, 0, 0, 0, 5};
        QTest::newRow("11111 five red") << "11111" << QList<int>{5, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("35127") << "35127" << QList<int>{1, 1, 1, 0, 1, 0, 1, 0};
    }
    // The digits sit at Loesungsziffer 2 to 6, one past the column, because Loesungstext starts
    // with a space. Each colour must match the colour table's value for its digit.
    void ziehungAngenommen()
    {
        QFETCH(QString, ziffern);
        QFETCH(QList<int>, anzahlen);
        const Geheimcode g = geheimnisAus(ziffern.toLatin1().constData());
        QCOMPARE(g.Zufallszahl, ziffern.toFloat());
        QCOMPARE(QString::fromStdString(g.Loesungstext), QLatin1Char(' ') + ziffern);
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(QString::fromStdString(g.Loesungsziffer(k + 1)), ziffern.mid(k - 1, 1));
            QCOMPARE(g.Loesungsfarbe(k + 1), double(FarbeZumCode(g.Loesungsziffer(k + 1))->wert));
        }
        for (int code = 1; code <= 8; ++code)
            QCOMPARE(int(g.anzahl(code)), anzahlen[code - 1]);
    }

    // The five colours of this draw are given as literal values, so a changed colour table fails
    // here even though ziehungAngenommen would still agree with itself.
    void ziehungDreiFuenfEinsZweiSieben()
    {
        const Geheimcode g = geheimnisAus("35127");
        const double farben[] = {0x0040C0, 0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF80FF};
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(g.Loesungsfarbe(k + 1), farben[k - 1]);
    }

    // Numbers below 11111 and numbers with a 0 or 9 are drawn again, within one Randomize.
    void ziehungVerworfen_data()
    {
        QTest::addColumn<QStringList>("versuche");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("below 11111") << QStringList{"10527", "88888"} << "88888";
        QTest::newRow("nine in the middle") << QStringList{"23905", "35127"} << "35127";
        QTest::newRow("several") << QStringList{"00001", "12390", "81818"} << "81818";
    }
    // Randomize runs once for the whole draw, and one value is taken per attempt. The final counts
    // must sum to 5, so the counts of rejected attempts do not carry over.
    void ziehungVerworfen()
    {
        QFETCH(QStringList, versuche);
        QFETCH(QString, ergebnis);
        FakeZufall zufall;
        for (const QString &v : versuche)
            zufall.brueche.push_back(FakeZufall::BruchFuer(v.toLatin1().constData()));
        Geheimcode g;
        g.NeuerFarbcode(zufall);
        QCOMPARE(zufall.randomizeAufrufe, 1);
        QCOMPARE(zufall.ziehungen, versuche.size());
        QCOMPARE(QString::fromStdString(g.Loesungstext), QLatin1Char(' ') + ergebnis);
        // The rejected attempt's digits were overwritten by the accepted one.
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(QString::fromStdString(g.Loesungsziffer(k + 1)), ergebnis.mid(k - 1, 1));
        int summe = 0;
        for (int code = 1; code <= 8; ++code)
            summe += g.anzahl(code);
        QCOMPARE(summe, 5);
    }

    // Each attempt stores its digits up to the bad one, which the next attempt overwrites.
    void verworfeneZiffernStehenBisZumNaechstenVersuch()
    {
        // The first call returns "23905". The second call (n is 1 before the increment) records
        // positions 2 to 5 before returning "35127". At that point 2, 3 and the 9 are stored and
        // the fourth digit is still empty, so the record reads "239".
        class Beobachter final : public Zufallsquelle
        {
        public:
            Geheimcode *g = nullptr;
            int n = 0;
            std::string gesehen;
            void Randomize() override {}
            double RandomNext() override
            {
                if (n++ == 1)
                    gesehen = g->Loesungsziffer(2) + g->Loesungsziffer(3) + g->Loesungsziffer(4) + g->Loesungsziffer(5);
                return FakeZufall::BruchFuer(n == 1 ? "23905" : "35127");
            }
        } quelle;
        Geheimcode g;
        quelle.g = &g;
        g.NeuerFarbcode(quelle);
        QCOMPARE(QString::fromStdString(quelle.gesehen), QStringLiteral("239"));
        QCOMPARE(QString::fromStdString(g.Loesungstext), QStringLiteral(" 35127"));
    }

    // With a fixed seed, the draws spread evenly over all 32768 codes.
    void ziehungGleichverteilt()
    {
        // There are 8^5 = 32768 codes and eight draws each, 262144 in all. ZaehlerLoeschen runs
        // before every draw.
        FakeZufall zufall(20261213);
        constexpr int Codes = 32768;
        constexpr int ProCode = 8;
        std::vector<int> haeufigkeit(Codes, 0);
        Geheimcode g;
        for (int i = 0; i < Codes * ProCode; ++i) {
            g.ZaehlerLoeschen();
            g.NeuerFarbcode(zufall);
            // The digits are read as base 8 with '1' as 0, so "11111" maps to 0 and "88888" to
            // 32767.
            int index = 0;
            for (int k = 1; k <= 5; ++k)
                index = index * 8 + (g.Loesungsziffer(k + 1)[0] - '1');
            ++haeufigkeit[std::size_t(index)];
        }
        // This is the chi-square sum of (h - 8)^2 / 8 over all codes. Its variance is 2 x 32767,
        // so the standard deviation is about 256.
        double chiQuadrat = 0;
        for (int h : haeufigkeit)
            chiQuadrat += double(h - ProCode) * (h - ProCode) / ProCode;
        // 32767 degrees of freedom: mean 32767, standard deviation 256. Six deviations either way.
        QVERIFY2(chiQuadrat > 32767 - 6 * 256 && chiQuadrat < 32767 + 6 * 256, qPrintable(QString::number(chiQuadrat)));
    }

    // The total credits each code min(secret count, guess count) times, and white is the total
    // minus red. For "11223" against "12111": code 1 gives min(2,4)=2 and code 2 gives min(2,1)=1,
    // a total of 3. Only column 1 matches, so red is 1 and white is 2.
    void wertung_data()
    {
        QTest::addColumn<QString>("geheimnis");
        QTest::addColumn<QString>("vorschlag");
        QTest::addColumn<int>("gesamt");
        QTest::addColumn<int>("rot");
        QTest::addColumn<int>("weiss");
        QTest::newRow("two in place, two elsewhere") << "12345" << "13265" << 4 << 2 << 2;
        QTest::newRow("repeats credited as often as the secret holds them") << "11223" << "12111" << 3 << 1 << 2;
        QTest::newRow("reversed") << "12345" << "54321" << 5 << 1 << 4;
        QTest::newRow("solved") << "88447" << "88447" << 5 << 5 << 0;
        QTest::newRow("nothing") << "11111" << "22222" << 0 << 0 << 0;
        // Columns that never had a colour count for nothing.
        QTest::newRow("empty columns 2, 4, 5") << "21234" << "1.2.." << 2 << 1 << 1;
        QTest::newRow("empty first column") << "33333" << ".3333" << 4 << 4 << 0;
        QTest::newRow("never set") << "12345" << "....." << 0 << 0 << 0;
    }
    // The guess is counted first, and then TrefferZaehlen scores those counts against the secret.
    void wertung()
    {
        QFETCH(QString, geheimnis);
        QFETCH(QString, vorschlag);
        const Geheimcode g = geheimnisAus(geheimnis.toLatin1().constData());
        Vorschlagszaehlung v;
        v.VorschlagZaehlen(spalten(vorschlag.toLatin1().constData()));
        Wertung w;
        w.TrefferZaehlen(v, g);
        QTEST(int(w.Gesamttreffer), "gesamt");
        QTEST(int(w.RotePunkte), "rot");
        QTEST(int(w.WeissePunkte), "weiss");
    }

    // tester joins the non-empty columns in order, and tes1 to tes3 hold the single columns, which
    // are empty where no colour was set.
    void vorschlagZaehlen()
    {
        Vorschlagszaehlung v;
        v.VorschlagZaehlen(spalten("1.2.."));
        QCOMPARE(QString::fromStdString(v.tester), QStringLiteral("12"));
        QCOMPARE(QString::fromStdString(v.tes1), QStringLiteral("1"));
        QVERIFY(v.tes2.empty());
        QCOMPARE(QString::fromStdString(v.tes3), QStringLiteral("2"));
        QCOMPARE(int(v.einser), 1);
        QCOMPARE(int(v.zweier), 1);
        // A recount starts from zero.
        v.VorschlagZaehlen(spalten("88888"));
        QCOMPARE(int(v.einser), 0);
        QCOMPARE(int(v.achter), 5);
    }

    // Every one of the 32768 full guesses against a secret: plain counts, never above 5.
    void alleVorschlaege()
    {
        const Geheimcode g = geheimnisAus("11223");
        Vorschlagszaehlung v;
        Wertung w;
        for (int index = 0; index < 32768; ++index) {
            // The sixth byte stays zero and ends the string, but spalten reads only the first
            // five.
            char codes[6] = {};
            int anzahl[9] = {};
            // Writes the base-8 digits of the index from the last column backwards. For example,
            // index 9 yields "11122". anzahl is indexed by code, so rest % 8 + 1 falls in 1 to 8.
            for (int k = 4, rest = index; k >= 0; --k, rest /= 8) {
                codes[k] = char('1' + rest % 8);
                ++anzahl[rest % 8 + 1];
            }
            v.VorschlagZaehlen(spalten(codes));
            for (int code = 1; code <= 8; ++code)
                QCOMPARE(int(v.anzahl(code)), anzahl[code]);
            w.TrefferZaehlen(v, g);
            QVERIFY(w.Gesamttreffer <= 5 && w.WeissePunkte >= 0);
        }
    }

    // Non-negative numbers get a leading space and negative ones a minus sign in its place.
    void str_data()
    {
        QTest::addColumn<qlonglong>("zahl");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0LL << " 0";
        QTest::newRow("31") << 31LL << " 31";
        QTest::newRow("88888") << 88888LL << " 88888";
        QTest::newRow("negative") << -1LL << "-1";
        // A number above 32767 is still written in full.
        QTest::newRow("wide") << 40000LL << " 40000";
    }
    void str()
    {
        QFETCH(qlonglong, zahl);
        QTEST(QString::fromStdString(Str(zahl)), "text");
    }

    // Feld is indexed from its lower to its upper bound inclusive. Any index outside throws
    // std::out_of_range, including 0 when the lower bound is 1.
    void feldPrueftIndex()
    {
        Feld<int, 1, 5> feld;
        feld(1) = 7;
        feld(5) = 9;
        QCOMPARE(feld(1), 7);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, feld(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, feld(6));
        Feld<int, 0, 29> zahlen;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, zahlen(30));
    }
};

// No QApplication is created, since these tests use no widgets or event loop.
QTEST_APPLESS_MAIN(TestRegeln)
#include "test_regeln.moc"
