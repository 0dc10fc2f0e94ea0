// In-process benchmarks on the real windows with scripted boxes (the test fixture): resident
// memory over a long series of games and over many close-box destructions of the picker, and
// the time from a click on the evaluation strip to the end of the board's next paint.
// Prints "name value" lines for bench/bench.py; it judges nothing itself.
//
// Usage: farbfuchs_bench serie|antwort   (on whatever platform QT_QPA_PLATFORM names)
#include "spieltisch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace farbfuchs;
using namespace farbfuchs::test;

namespace {

// Resident memory in kB, from /proc/self/status.
long vmRssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : f.readAll().split('\n')) {
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Lets the windows paint what the last command changed.
void malen()
{
    QCoreApplication::processEvents();
}

std::string secret(const Farbfuchs &b)
{
    return b.geheim.Loesungstext.substr(1);
}

// A guess that is not the secret: the secret with its first column moved on by one colour.
std::string daneben(const std::string &geheim, std::mt19937 &zufall)
{
    std::string s;
    for (int k = 0; k < 5; ++k)
        s += char('1' + zufall() % 8);
    if (s == geheim)
        s[0] = s[0] == '8' ? '1' : char(s[0] + 1);
    return s;
}

void zeileSetzen(Spieltisch &t, const std::string &ziffern)
{
    for (int k = 1; k <= 5; ++k) {
        t.setzen(k, ziffern[std::size_t(k - 1)] - '0');
        malen();
    }
}

// One whole game as a player plays it: a few wrong rows, then either the secret (won, then
// "Neues Spiel") or twelve wrong rows answered with "Ja, neues Spiel".
void spiel(Spieltisch &t, std::mt19937 &zufall, int nr)
{
    Farbfuchs &b = t.brett();
    const std::string geheim = secret(b);
    const bool verlieren = nr % 4 == 3;
    const int falsche = verlieren ? 12 : int(zufall() % 8);
    for (int r = 1; r <= falsche; ++r) {
        zeileSetzen(t, daneben(geheim, zufall));
        if (r == 12)
            t.dialoge.antworten = {MsgAntwort::Ja};
        t.auswerten();
        malen();
    }
    if (!verlieren) {
        zeileSetzen(t, geheim);
        t.auswerten();
        malen();
        b.NeuesSpiel->click();
        malen();
    }
    // The fixture keeps every box it was shown; a long series must not measure that list.
    t.dialoge.boxen.clear();
    t.dialoge.antworten.clear();
}

void serie()
{
    Spieltisch t;
    std::mt19937 zufall(7);
    malen();
    int nr = 0;
    for (; nr < 5; ++nr)
        spiel(t, zufall, nr);
    const long nach5 = vmRssKb();
    for (; nr < 200; ++nr)
        spiel(t, zufall, nr);
    const long nach200 = vmRssKb();
    std::printf("rss_5_spiele_kb %ld\nrss_200_spiele_kb %ld\n", nach5, nach200);

    // The picker's close box destroys it; the timer's touch makes it anew, the toolbar shows it.
    Farbfuchs &b = t.brett();
    auto zerstoeren = [&] {
        t.picker().close();
        Spieltisch::aufraeumen();
        b.Timer1_Timer(1);
        b.PositionsButton->click();
        malen();
    };
    for (int i = 0; i < 20; ++i)
        zerstoeren();
    const long vorher = vmRssKb();
    for (int i = 0; i < 1000; ++i)
        zerstoeren();
    const long nachher = vmRssKb();
    std::printf("rss_vor_zerstoerungen_kb %ld\nrss_nach_1000_zerstoerungen_kb %ld\nerzeugt %d\n", vorher, nachher,
                b.PositionsFarbenfensterForm.erzeugt());
}

// Counts the paints of the board's surface.
class Malzaehler final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(o, e);
    }
};

void antwort()
{
    Spieltisch t;
    Farbfuchs &b = t.brett();
    Malzaehler zaehler;
    b.flaeche().installEventFilter(&zaehler);
    std::mt19937 zufall(11);
    std::vector<double> zeiten;
    malen();
    for (int spiel = 0; spiel < 10; ++spiel) {
        const std::string geheim = secret(b);
        for (int r = 1; r <= 11; ++r) {
            zeileSetzen(t, daneben(geheim, zufall));
            malen();
            const int vorher = zaehler.paints;
            QElapsedTimer uhr;
            uhr.start();
            b.GrAuswertButton->click();
            // The key pegs are on screen once the board's next paint has run and been flushed,
            // both inside the event processing that delivers the window's update request.
            while (zaehler.paints == vorher)
                QCoreApplication::processEvents();
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
            if (b.CircleInfo(r)(1)->FillColor() == 0 && b.wertung.Gesamttreffer > 0)
                std::fprintf(stderr, "key pegs of row %d not set\n", r);
        }
        t.dialoge.antworten = {MsgAntwort::Ja};
        b.NeuesSpiel->click();
        malen();
        t.dialoge.boxen.clear();
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("antwort_n %zu\nantwort_median_ms %.3f\nantwort_p95_ms %.3f\nantwort_max_ms %.3f\n", zeiten.size(),
                zeiten[zeiten.size() / 2], zeiten[zeiten.size() * 95 / 100], zeiten.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QByteArray was = argc > 1 ? QByteArray(argv[1]) : QByteArray("serie");
    if (was == "serie")
        serie();
    else if (was == "antwort")
        antwort();
    else
        return 2;
    std::fflush(stdout);
    return 0;
}
