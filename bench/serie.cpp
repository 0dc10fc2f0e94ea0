// In-process benchmarks on the real windows with scripted boxes (the test fixture): resident
// memory over a long series of games and over many close-box destructions of the picker, and
// the time from a click on the evaluation strip to the end of the board's next paint.
// Prints "name value" lines for bench/bench.py; it judges nothing itself.
//
// Usage: farbfuchs_bench serie [games, 200] [destructions, 1000] | antwort | anlauf   (on whatever platform QT_QPA_PLATFORM names)
#include "bilder.h"
#include "schriften.h"
#include "spieltisch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace farbfuchs;
using namespace farbfuchs::test;

namespace {

// A "name: value kB" line of /proc/self/status, such as VmRSS (all resident memory), RssAnon
// (heap and other private memory) or RssFile (mapped files: program and libraries).
long statusKb(const QByteArray &name)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : f.readAll().split('\n')) {
        if (zeile.startsWith(name + ':'))
            return zeile.mid(name.size() + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

long vmRssKb()
{
    return statusKb("VmRSS");
}

// Lets the windows paint what the last command changed.
void malen()
{
    QCoreApplication::processEvents();
}

std::string secret(const Farbfuchs &b)
{
    return b.spiel.geheim.Loesungstext.substr(1);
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

// Resident memory split up, next to what malloc has handed out and holds: resident memory that
// grows while the allocated bytes stay flat is the allocator touching more of its own heap.
void verlauf(int spiele)
{
    const struct mallinfo2 m = mallinfo2();
    std::fprintf(stderr,
                 "after %d games: %ld kB resident (%ld anonymous, %ld files, %ld shared); malloc: %zu kB allocated, "
                 "%zu kB heap, %zu kB free in it, %zu kB mmapped\n",
                 spiele, vmRssKb(), statusKb("RssAnon"), statusKb("RssFile"), statusKb("RssShmem"), m.uordblks / 1024,
                 m.arena / 1024, m.fordblks / 1024, m.hblkhd / 1024);
}

void serie(int spiele, int zerstoerungen)
{
    Spieltisch t;
    std::mt19937 zufall(7);
    malen();
    int nr = 0;
    for (; nr < 5; ++nr)
        spiel(t, zufall, nr);
    const long nach5 = vmRssKb();
    for (; nr < spiele; ++nr) {
        spiel(t, zufall, nr);
        // The course, for finding where memory grows; the driver reads only stdout.
        if ((nr + 1) % 50 == 0)
            verlauf(nr + 1);
    }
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
    // A few to start with, as a player does; then the measured ones, and as many again, which
    // tells a cache that fills up (growth in the first round only) from a leak (in both).
    for (int i = 0; i < 100; ++i)
        zerstoeren();
    const long vorher = vmRssKb();
    for (int i = 0; i < zerstoerungen; ++i) {
        zerstoeren();
        if ((i + 1) % 250 == 0)
            std::fprintf(stderr, "after %d destructions: %ld kB resident (%ld anonymous), %zu kB allocated\n", i + 1,
                         vmRssKb(), statusKb("RssAnon"), mallinfo2().uordblks / 1024);
    }
    const long nachher = vmRssKb();
    for (int i = 0; i < zerstoerungen; ++i)
        zerstoeren();
    const long nachZweiter = vmRssKb();
    std::printf("rss_vor_zerstoerungen_kb %ld\nrss_nach_1000_zerstoerungen_kb %ld\nrss_nach_2000_zerstoerungen_kb %ld\n"
                "erzeugt %d\n",
                vorher, nachher, nachZweiter, b.PositionsFarbenfensterForm.erzeugt());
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
            if (b.CircleInfo(r)(1)->FillColor() == 0 && b.spiel.wertung.Gesamttreffer > 0)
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

// Where the start-up time goes: the program's own steps, each timed on its own. Pictures and
// fonts are loaded first, by themselves, so that the windows' construction times leave them out.
void anlauf(QElapsedTimer &seitStart)
{
    auto schritt = [&seitStart](const char *name, QElapsedTimer &uhr) {
        std::printf("anlauf_%s_ms %.2f\n", name, double(uhr.nsecsElapsed()) / 1e6);
        uhr.restart();
        (void)seitStart;
    };
    QElapsedTimer uhr;
    uhr.start();
    QApplication::setFont(Standardschrift());
    QApplication::setWindowIcon(Programmsymbol());
    schritt("schrift_symbol", uhr);
    for (const char *name : {"Hintergrund", "Fragetafel", "Auswertungsstreifen", "AuswertungsstreifenGedrueckt",
                             "Schachtelbild", "SchachtelbildKlein", "KachelA", "KachelB", "KachelF", "KachelH",
                             "KachelI", "KachelN", "KachelP", "KachelR", "KachelZ"}) {
        Bild(QString::fromLatin1(name));
        if (qstrcmp(name, "Hintergrund") == 0 || qstrcmp(name, "Fragetafel") == 0)
            schritt(name, uhr);
    }
    schritt("uebrige_bilder", uhr);
    // Every face and size the start-up windows use, its metrics loaded.
    const QFont schriften[] = {Schrift(Schriftart::ArialBlack, 39.75, true), Schrift(Schriftart::MsSansSerif, 9.75, true),
                               Schrift(Schriftart::MsSansSerif, 13.5, true, true),
                               Schrift(Schriftart::ArialNarrow, 15.75, true, true), Schrift(Schriftart::ArialBlack, 18, true),
                               Schrift(Schriftart::MsSansSerif, 8.25, true), Schrift(Schriftart::Arial, 9.75, true),
                               Standardschrift()};
    for (const QFont &f : schriften)
        (void)QFontMetrics(f).ascent();
    schritt("schriften", uhr);

    FakeDialoge dialoge;
    FakeZufall zufall;
    Umgebung umgebung{dialoge, zufall, [] { return QStringLiteral("12:34:56"); }};
    Farbfuchs brett(umgebung);
    schritt("brett_bauen", uhr);
    brett.Starten();
    schritt("starten", uhr);
    Malzaehler zaehler;
    brett.flaeche().installEventFilter(&zaehler);
    while (zaehler.paints == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    schritt("erstes_malen", uhr);
    std::printf("anlauf_gesamt_seit_main_ms %.2f\n", double(seitStart.nsecsElapsed()) / 1e6);
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer seitStart;
    seitStart.start();
    QApplication app(argc, argv);
    std::printf("anlauf_qapplication_ms %.2f\n", double(seitStart.nsecsElapsed()) / 1e6);
    const QByteArray was = argc > 1 ? QByteArray(argv[1]) : QByteArray("serie");
    if (was == "serie")
        serie(argc > 2 ? std::atoi(argv[2]) : 200, argc > 3 ? std::atoi(argv[3]) : 1000);
    else if (was == "antwort")
        antwort();
    else if (was == "anlauf")
        anlauf(seitStart);
    else
        return 2;
    std::fflush(stdout);
    return 0;
}
