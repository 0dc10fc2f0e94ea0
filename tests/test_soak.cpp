// A seeded random player drives whole series of games through the real buttons, menus and
// windows. It keeps its own model of what the board must show, built only from what it did and
// what the boxes asked, and compares board and model after every command.
//
// FARBFUCHS_SOAK_SEED and FARBFUCHS_SOAK_STEPS override the fixed seed and the number of
// commands; a failure prints both and the commands of the game series that failed.
#include "farbtabelle.h"
#include "hilfe.h"
#include "info.h"
#include "spieltisch.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <QMap>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>

using namespace farbfuchs;
using namespace farbfuchs::test;

namespace {

// The seed and number of commands used when the environment gives none; the closing check for deep
// states runs only for this seed with at least this many steps.
constexpr unsigned StandardSaat = 20240611;
constexpr int StandardSchritte = 20000;

// Colour values as FillColor reports them on the board; bildPruefen passes them through ZuQColor
// before comparing them with painted pixels.
constexpr std::uint32_t Blau = 0xFF0000;
constexpr std::uint32_t Rot = 0x0000FF;
constexpr std::uint32_t Weiss = 0xFFFFFF;
constexpr std::uint32_t Gelb = 0x00FFFF;
constexpr std::uint32_t Braun = 0x004080;
constexpr std::uint32_t Hellgelb = 0x80FFFF;

// The wrong answers the player tries at the hidden reveal; the empty one is Cancel.
const char *const FalschePasswoerter[] = {"", "BZV583", "bzv58", "bzv583 ", " bzv583", "passwort", "bzv5833"};

// Maps a colour code to its board value: 0, a column without colour, stays 0, and code c reads
// entry c - 1 of Farbtabelle, so code 3 reads Farbtabelle[2].wert.
std::uint32_t farbwert(int code)
{
    return code == 0 ? 0 : Farbtabelle[std::size_t(code - 1)].wert;
}

// The key pegs of one scored row: rot counts columns with the secret's digit in that column, weiss
// the further colour matches in other columns.
struct Treffer
{
    int rot = 0;
    int weiss = 0;
};

// Scores a guess (codes 1 to 8, 0 for a column without colour) against the secret digits,
// independently of the game's own scoring.
Treffer bewerten(const std::array<int, 5> &rate, const std::string &geheim)
{
    Treffer t;
    // Counts per colour code, indexed 1 to 8; empty columns are not counted in imRaten, so they
    // never pair with anything.
    std::array<int, 9> imRaten{}, imGeheimnis{};
    for (std::size_t k = 0; k < 5; ++k) {
        const int g = geheim[k] - '0';
        if (rate[k] == g)
            ++t.rot;
        if (rate[k] != 0)
            ++imRaten[std::size_t(rate[k])];
        ++imGeheimnis[std::size_t(g)];
    }
    // Matches per colour are the smaller of the two counts; taking away the exact hits leaves the
    // white pegs. Guess 1,1,2,0,0 against "12113": one red in column 1, colour 1 gives min(2, 3) =
    // 2, colour 2 gives min(1, 1) = 1, total 3, so 2 white.
    int gesamt = 0;
    for (std::size_t c = 1; c <= 8; ++c)
        gesamt += std::min(imRaten[c], imGeheimnis[c]);
    t.weiss = gesamt - t.rot;
    return t;
}

// What the board must show.
struct Modell
{
    // The active row as the game counts it: 1 to 12, and 13 after the last row was evaluated
    // without a win.
    int reihe = 1;
    // Guess pegs of rows 1 to 12 (index 0 unused), by column 0 to 4.
    std::array<std::array<int, 5>, 13> brett{};
    // The score of each evaluated row; empty for rows not yet evaluated, which pruefen reads as no
    // key pegs at all.
    std::array<std::optional<Treffer>, 13> wertungen{};
    // Columns set in the active row since the last reset or evaluation; the transfer counts
    // for all five.
    std::array<bool, 5> gesetzt{};
    // Set by a transfer; until the next evaluation or row reset the row then counts as complete
    // whatever gesetzt holds.
    bool uebertragen = false;
    // The code last set in each column, in any row or game of this run.
    std::array<int, 5> zuletzt{};
    // True from a win until the next new game; evaluation is ignored meanwhile.
    bool gewonnen = false;
    // Set when the picker is closed by its button or menu entry, not by its close box; evaluation
    // is refused until it is reopened.
    bool dicht = false;
    // Chosen in the question window; while set, every result is booked to blue.
    bool einSpieler = false;
    // In two-player mode, whether the next result goes to blue; it alternates, starting with blue.
    bool naechsterBlau = true;
    // The attempts summed per player over a series; only a confirmed series reset clears them.
    long long blau = 0;
    long long rot = 0;
    // The expected colour of tally dots 1 to 30, indexed by the sum at which each was coloured;
    // index 0 stays unused.
    std::array<std::uint32_t, 31> leisteBlau{};
    std::array<std::uint32_t, 31> leisteRot{};
    std::string geheimnis;
    // The expected visibility of the windows; the picker and the question window are shown when a
    // table is built.
    bool pickerSichtbar = true;
    bool frageSichtbar = true;
    bool hilfeSichtbar = false;
    bool infoSichtbar = false;

    // A row can be evaluated once each column was set in it or a transfer filled it.
    bool alleGesetzt() const
    {
        return uebertragen || std::all_of(gesetzt.begin(), gesetzt.end(), [](bool b) { return b; });
    }
};

// A box the next command must raise: its kind and the texts its prompt contains (or, when
// genau is set, equals).
struct ErwarteteBox
{
    // The kind of box: a message or an input.
    FakeDialoge::Box::Art art;
    // Texts the prompt must contain, or, with genau, equal.
    QStringList teile;
    bool genau = false;
};

} // namespace

// Runs the random player. It owns the game table, the model of what the board must show, the
// random engine and the log of commands since the table was built; each step picks a command,
// updates the model, clicks, then compares.
class Dauerlauf
{
public:
    // Seeding the engine with saat makes a run with the same seed and steps repeat the same
    // commands as long as the game reacts the same.
    Dauerlauf(unsigned saat, int schritte) : m_saat(saat), m_schritte(schritte), m_zufall(saat) {}

    // Runs all commands; answers an empty text when every check held, otherwise what failed
    // and how to get there again.
    QString laufen()
    {
        // The first failing step ends the run; exceptions from a step become failure text, so the
        // report still names seed and step.
        neuerTisch();
        for (m_nr = 1; m_nr <= m_schritte; ++m_nr) {
            QString fehler;
            try {
                fehler = schritt();
            } catch (const std::out_of_range &e) {
                fehler = QStringLiteral("index out of range: ") + QString::fromUtf8(e.what());
            } catch (const std::exception &e) {
                fehler = QStringLiteral("exception: ") + QString::fromUtf8(e.what());
            }
            if (!fehler.isEmpty())
                return bericht(fehler);
        }
        return {};
    }

    // How often each command ran with an effect, and what the games came to.
    QMap<QString, int> zaehler;

private:
    // ---- Tables and games ----------------------------------------------------------------

    std::string zufallsGeheimnis()
    {
        // Five digits, each '1' to '8', drawn from the run's engine so the secrets repeat with the
        // seed.
        std::string s;
        for (int k = 0; k < 5; ++k)
            s += char('1' + wuerfel(8));
        return s;
    }

    // A uniform draw from 0 to n - 1; n must be at least 1.
    int wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_zufall); }
    // True with probability p.
    bool chance(double p) { return std::bernoulli_distribution(p)(m_zufall); }

    // Builds a fresh table at the start and after each program end: the old table is destroyed
    // before the new one exists, the model goes back to its defaults including empty tallies, and
    // the log restarts, so a report lists only the commands on the table that failed.
    void neuerTisch()
    {
        m_tisch.reset();
        Spieltisch::aufraeumen();
        const std::string geheimnis = zufallsGeheimnis();
        m_protokoll.clear();
        m_protokoll << QStringLiteral("(step %1) new game table, secret %2").arg(m_nr).arg(QString::fromStdString(geheimnis));
        m_tisch = std::make_unique<Spieltisch>(geheimnis.c_str());
        // The player runs the timers' handlers itself, so that a run does not depend on the clock.
        brett().Timer1(1)->stop();
        brett().Timer2->stop();
        m = Modell{};
        m.geheimnis = geheimnis;
        // The next game's secret is queued only after the new table exists, since it goes into
        // that table's queue.
        neueTreffsicherheit();
        naechstesGeheimnisBereitstellen();
        ++zaehler[QStringLiteral("~ game tables")];
    }

    // How often the player picks the secret's colour for a column: some games are lost for sure,
    // others won in a few rows.
    void neueTreffsicherheit()
    {
        const double stufen[] = {0.0, 0.3, 0.7};
        // 0.0 means the player never aims, so its games are won only by chance.
        m_treffsicherheit = stufen[wuerfel(3)];
    }

    // Keeps exactly one chosen secret queued for the next new game.
    void naechstesGeheimnisBereitstellen()
    {
        // A secret is queued only when the table's queue is empty, so calling this after every
        // step never adds a second one; m_naechstes keeps it for the model's next game.
        if (m_tisch->zufall.brueche.empty()) {
            m_naechstes = zufallsGeheimnis();
            m_tisch->naechstesGeheimnis(m_naechstes.c_str());
        }
    }

    Farbfuchs &brett() { return m_tisch->brett(); }
    // Whether the picker form exists at all; its close box discards it.
    bool pickerDa() { return brett().PositionsFarbenfensterForm.existiert(); }
    PositionsFarbenfenster &picker() { return *brett().PositionsFarbenfensterForm; }
    // The player can use the picker's controls only while it is shown and not disabled.
    bool pickerBedienbar() { return pickerDa() && picker().isVisible() && picker().isEnabled(); }

    // ---- What the model expects from the game --------------------------------------------

    int antwort()
    {
        // Takes the answers in the same order as the fake dialogs hand them to the boxes, so each
        // expected box consumes the answer the game received.
        if (m_antworten.empty())
            return 0; // no queued answer: the box is just closed (No or OK)
        const int a = m_antworten.front();
        m_antworten.pop_front();
        return a;
    }

    // Expects a message box whose prompt contains all the given texts.
    void erwarteMeldung(QStringList teile)
    {
        m_erwartet.push_back({FakeDialoge::Box::Meldung, std::move(teile)});
    }

    // Starts the model's next game: board, scores, row flags and win clear, the queued secret
    // becomes current and a new aim is drawn; tallies, player mode, zuletzt and window states
    // carry over.
    void neuesSpielModell()
    {
        m.reihe = 1;
        m.brett = {};
        m.wertungen = {};
        m.gesetzt = {};
        m.uebertragen = false;
        m.gewonnen = false;
        m.geheimnis = m_naechstes;
        neueTreffsicherheit();
        ++zaehler[QStringLiteral("~ new games")];
    }

    // Books a game's attempts. In one-player mode they always go to blue; in two-player mode blue
    // and red take turns, blue first.
    void gutschreiben(int versuche)
    {
        bool blau = true;
        if (m.einSpieler) {
            blau = true;
        } else if (!m.naechsterBlau) {
            blau = false;
            m.naechsterBlau = true;
        } else {
            m.naechsterBlau = false;
        }
        long long &summe = blau ? m.blau : m.rot;
        auto &leiste = blau ? m.leisteBlau : m.leisteRot;
        summe += versuche;
        // Only the dot at the new sum changes; blue sums of 4 and then 9 leave dots 4 and 9 blue.
        // A sum past 30 colours dot 30 yellow and expects a message naming the player and the new
        // sum, such as 32 after 27 plus 5.
        if (summe <= 30) {
            leiste[std::size_t(summe)] = blau ? Blau : Rot;
        } else {
            leiste[30] = Gelb;
            erwarteMeldung({blau ? QStringLiteral("Spieler BLAU") : QStringLiteral("Spieler ROT"),
                            QStringLiteral("nun ") + QStr(summe) + QStringLiteral("  Versuche !")});
            // The overflow message consumes one answer.
            antwort();
            ++zaehler[QStringLiteral("~ tally overflows")];
        }
    }

    // Mirrors an evaluation click. A won game ignores it without a box; otherwise a closed picker
    // is refused before an incomplete row, so only the first refusal's box is expected.
    void auswertenModell()
    {
        if (m.gewonnen)
            return; // the commands are disabled; the click does nothing
        if (m.dicht) {
            ++zaehler[QStringLiteral("~ refused: picker closed")];
            erwarteMeldung({QStringLiteral("Öffnen Sie das Positionsauswahlenfenster")});
            antwort();
            return;
        }
        if (!m.alleGesetzt()) {
            ++zaehler[QStringLiteral("~ refused: row incomplete")];
            erwarteMeldung({QStringLiteral("noch nicht alle Spalten")});
            antwort();
            return;
        }
        // Scores the active row against the secret, moves to the next row and clears the set flags
        // before the outcome is decided.
        const int r = m.reihe;
        const Treffer t = bewerten(m.brett[std::size_t(r)], m.geheimnis);
        m.wertungen[std::size_t(r)] = t;
        ++m.reihe;
        m.gesetzt = {};
        m.uebertragen = false;
        ++zaehler[QStringLiteral("~ rows evaluated")];
        // After row 12 without five reds the game is lost: Yes books 12 attempts and starts a new
        // game, any other answer ends the program.
        if (m.reihe > 12 && t.rot < 5) {
            erwarteMeldung({QStringLiteral("NICHT gefunden")});
            ++zaehler[QStringLiteral("~ games lost")];
            if (antwort() == MsgAntwort::Ja) {
                gutschreiben(12);
                neuesSpielModell();
            } else {
                m_endeErwartet = true;
            }
            return;
        }
        // A win books the number of the winning row, so a win in row 4 books 4, and locks the game
        // until a new one.
        if (t.rot == 5) {
            erwarteMeldung({QStringLiteral("GLÜCKWUNSCH")});
            antwort();
            gutschreiben(r);
            m.gewonnen = true;
            ++zaehler[QStringLiteral("~ games won")];
        }
    }

    // After a win a new game starts without a question. Otherwise the reset must be confirmed: Yes
    // clears tallies, dots and turn, shows the question window again and starts a new game; any
    // other answer changes nothing.
    void neuesSpielBefehlModell()
    {
        if (m.gewonnen) {
            neuesSpielModell();
            return;
        }
        erwarteMeldung({QStringLiteral("ALLE Werte werden zurückgesetzt")});
        if (antwort() != MsgAntwort::Ja)
            return;
        m.blau = m.rot = 0;
        m.leisteBlau = {};
        m.leisteRot = {};
        m.naechsterBlau = true;
        m.frageSichtbar = true;
        ++zaehler[QStringLiteral("~ series reset")];
        neuesSpielModell();
    }

    // Records the colour in zuletzt for later transfers and puts it into the active row; with the
    // row at 13 only zuletzt and gesetzt change.
    void farbeModell(int spalte, int code)
    {
        m.zuletzt[std::size_t(spalte - 1)] = code;
        if (m.reihe >= 1 && m.reihe <= 12)
            m.brett[std::size_t(m.reihe)][std::size_t(spalte - 1)] = code;
        m.gesetzt[std::size_t(spalte - 1)] = true;
    }

    // Copies the last colour of each column into the active row, skipping columns never coloured
    // in this run, and counts the row as complete.
    void uebertragModell()
    {
        for (std::size_t k = 0; k < 5; ++k) {
            if (m.zuletzt[k] != 0 && m.reihe >= 1 && m.reihe <= 12)
                m.brett[std::size_t(m.reihe)][k] = m.zuletzt[k];
        }
        m.uebertragen = true;
    }

    // Clears the active row's pegs and flags; zuletzt keeps its colours for later transfers.
    void zeileLoeschenModell()
    {
        if (m.reihe >= 1 && m.reihe <= 12)
            m.brett[std::size_t(m.reihe)] = {};
        m.gesetzt = {};
        m.uebertragen = false;
    }

    // ---- The commands ----------------------------------------------------------------------

    struct Befehl
    {
        // Logged name; gewicht is the relative chance of being drawn; moeglich tells whether the
        // command can be used now.
        const char *name;
        int gewicht;
        std::function<bool()> moeglich;
        // Runs the command and tells the model what it must do; answers the step's log line.
        std::function<QString()> ausfuehren;
    };

    // Shown and enabled.
    static bool an(const QWidget *w) { return w->isVisible() && w->isEnabled(); }

    // Builds the command list. Each command updates the model before it clicks, since the model
    // decides from the state before the command, for example whether the game was already won.
    std::vector<Befehl> befehle()
    {
        auto immer = [] { return true; };
        // Clicks a button and adds nothing to the log line.
        auto knopf = [](QAbstractButton *b) {
            b->click();
            return QString();
        };
        std::vector<Befehl> liste;
        // Wraps an evaluation click so the model is told first.
        auto auswerten = [this](std::function<void()> klick) {
            return [this, klick] {
                auswertenModell();
                klick();
                return QString();
            };
        };
        liste.push_back({"choose column", 3000, [this] { return pickerBedienbar(); }, [this] {
                             // Mostly a column still empty in this row, so that rows get complete.
                             int k = wuerfel(5);
                             // Up to three redraws look for a column not yet set; after that the
                             // drawn column is taken as it is.
                             for (int versuch = 0; versuch < 3 && m.gesetzt[std::size_t(k)]; ++versuch)
                                 k = wuerfel(5);
                             picker().Spalte(k)->click();
                             return QStringLiteral(" %1").arg(k + 1);
                         }});
        liste.push_back({"click colour", 3000, [this] { return pickerBedienbar(); }, [this] {
                             int spalte = 0;
                             // The checked column decides where the colour goes; with none checked
                             // the colour is still clicked but the model records nothing.
                             for (int k = 0; k <= 4; ++k) {
                                 if (picker().Spalte(k)->isChecked())
                                     spalte = k + 1;
                             }
                             // Often the right colour, so that games are won as well as lost.
                             int code = 1 + wuerfel(8);
                             // With probability m_treffsicherheit the colour is the secret's digit
                             // for that column.
                             if (spalte != 0 && chance(m_treffsicherheit))
                                 code = m.geheimnis[std::size_t(spalte - 1)] - '0';
                             if (spalte != 0)
                                 farbeModell(spalte, code);
                             picker().Farbknopf(code)->click();
                             return QStringLiteral(" %1 in column %2").arg(code).arg(spalte);
                         }});
        // Transfers are drawn only while their control is enabled.
        liste.push_back({"transfer button", 300,
                         [this] { return pickerBedienbar() && picker().ButtonUebertrag->isEnabled(); }, [this] {
                             uebertragModell();
                             picker().ButtonUebertrag->click();
                             return QString();
                         }});
        liste.push_back({"transfer menu", 150,
                         [this] { return pickerBedienbar() && picker().MenueUebertrag->isEnabled(); }, [this] {
                             uebertragModell();
                             picker().MenueUebertrag->trigger();
                             return QString();
                         }});
        liste.push_back({"evaluate strip", 300, immer, auswerten([this] { brett().GrAuswertButton->click(); })});
        liste.push_back({"evaluate toolbar", 100, immer, auswerten([this] { brett().AuswertungsButton->click(); })});
        liste.push_back(
            {"evaluate menu", 100, immer, auswerten([this] { brett().MenueFunktionenAuswertungZeile->trigger(); })});
        auto zeileLoeschen = [this](std::function<void()> klick) {
            return [this, klick] {
                zeileLoeschenModell();
                klick();
                return QString();
            };
        };
        liste.push_back({"reset row toolbar", 20, immer, zeileLoeschen([this] { brett().ResetZeile->click(); })});
        liste.push_back(
            {"reset row menu", 20, immer, zeileLoeschen([this] { brett().MenueFunktionenResetZeile->trigger(); })});
        auto neuesSpiel = [this](std::function<void()> klick) {
            return [this, klick] {
                neuesSpielBefehlModell();
                klick();
                return QString();
            };
        };
        // The weights 2 and 1 keep plain new-game commands rare, as each confirmed one resets the
        // whole series.
        liste.push_back({"new game toolbar", 2, immer, neuesSpiel([this] { brett().NeuesSpiel->click(); })});
        // After a win a new game is the only way on, so the player asks for one soon.
        liste.push_back({"new game after a win", 300, [this] { return m.gewonnen; },
                         neuesSpiel([this] { brett().NeuesSpiel->click(); })});
        liste.push_back(
            {"new game menu", 1, immer, neuesSpiel([this] { brett().MenueFunktionenNeuesSpiel->trigger(); })});
        liste.push_back({"picker close button", 20, [this] { return pickerBedienbar(); }, [this] {
                             m.dicht = true;
                             m.pickerSichtbar = false;
                             picker().ButtonSchliessen->click();
                             return QString();
                         }});
        liste.push_back({"picker close menu", 20, [this] { return pickerBedienbar(); }, [this] {
                             m.dicht = true;
                             m.pickerSichtbar = false;
                             picker().MenueFensterSchließen->trigger();
                             return QString();
                         }});
        // Possible even while the picker is disabled; the model then keeps it shown. The close box
        // does not set dicht.
        liste.push_back({"picker close box", 40, [this] { return pickerDa() && picker().isVisible(); }, [this] {
                             // A disabled window ignores its close box.
                             const bool zu = picker().isEnabled();
                             if (zu)
                                 m.pickerSichtbar = false;
                             picker().close();
                             Spieltisch::aufraeumen();
                             return zu ? QString() : QStringLiteral(" (disabled, ignored)");
                         }});
        // Reopening clears the closed flag and shows the picker.
        auto oeffnen = [this](std::function<void()> klick) {
            return [this, klick] {
                m.dicht = false;
                m.pickerSichtbar = true;
                klick();
                return QString();
            };
        };
        liste.push_back({"reopen toolbar", 150, [this] { return brett().PositionsButton->isEnabled(); },
                         oeffnen([this] { brett().PositionsButton->click(); })});
        liste.push_back({"reopen menu", 150, [this] { return brett().MenueFunktionenPositionsauswahlfenster->isEnabled(); },
                         oeffnen([this] { brett().MenueFunktionenPositionsauswahlfenster->trigger(); })});
        // The question window exists, is shown and is enabled.
        auto frageDa = [this] { return brett().FrageForm.existiert() && an(brett().FrageForm.operator->()); };
        liste.push_back({"question: alone", 60, frageDa, [this, knopf] {
                             m.einSpieler = true;
                             m.frageSichtbar = false;
                             return knopf(brett().FrageForm->Alleine(0));
                         }});
        liste.push_back({"question: two", 60, frageDa, [this, knopf] {
                             m.einSpieler = false;
                             m.frageSichtbar = false;
                             return knopf(brett().FrageForm->Zuweit(0));
                         }});
        liste.push_back({"question close box", 20, frageDa, [this] {
                             m.frageSichtbar = false;
                             brett().FrageForm->close();
                             return QString();
                         }});
        liste.push_back({"help toolbar", 30, immer, [this, knopf] {
                             m.hilfeSichtbar = true;
                             return knopf(brett().HilfeButton);
                         }});
        liste.push_back({"help menu", 30, immer, [this] {
                             m.hilfeSichtbar = true;
                             brett().MenueHilfeSpielregeln->trigger();
                             return QString();
                         }});
        auto hilfeDa = [this] { return brett().HilfeForm.existiert() && an(brett().HilfeForm.operator->()); };
        liste.push_back({"help ok", 50, hilfeDa, [this, knopf] {
                             m.hilfeSichtbar = false;
                             return knopf(brett().HilfeForm->OKButton);
                         }});
        liste.push_back({"help close box", 30, hilfeDa, [this] {
                             m.hilfeSichtbar = false;
                             brett().HilfeForm->close();
                             Spieltisch::aufraeumen();
                             return QString();
                         }});
        liste.push_back({"about toolbar", 30, immer, [this, knopf] {
                             m.infoSichtbar = true;
                             return knopf(brett().InfoButton);
                         }});
        liste.push_back({"about menu", 30, immer, [this] {
                             m.infoSichtbar = true;
                             brett().MenueHilfeInfo->trigger();
                             return QString();
                         }});
        auto infoDa = [this] { return brett().InfoForm.existiert() && an(brett().InfoForm.operator->()); };
        liste.push_back({"about ok", 50, infoDa, [this, knopf] {
                             m.infoSichtbar = false;
                             return knopf(brett().InfoForm->ButtonOK);
                         }});
        liste.push_back({"about close box", 30, infoDa, [this] {
                             m.infoSichtbar = false;
                             brett().InfoForm->close();
                             Spieltisch::aufraeumen();
                             return QString();
                         }});
        // The handlers are called directly, as the timers were stopped when the table was built.
        liste.push_back({"timer 1", 400, immer, [this] {
                             brett().Timer1_Timer(1);
                             return QString();
                         }});
        liste.push_back({"timer 2", 100, immer, [this] {
                             brett().Timer2_Timer();
                             return QString();
                         }});
        // Mostly the right password. Both outcomes expect a hidden input box containing "Passwort"
        // first; then either a box exactly equal to a blank plus the secret, or the warning and
        // one End call.
        liste.push_back({"reveal", 4, immer, [this] {
                             const bool richtig = chance(0.85);
                             const QString passwort = richtig ? QStringLiteral(FARBFUCHS_PASSWORT)
                                                              : QString::fromLatin1(FalschePasswoerter[wuerfel(
                                                                    int(std::size(FalschePasswoerter)))]);
                             m_tisch->dialoge.eingaben.push_back(passwort);
                             m_erwartet.push_back({FakeDialoge::Box::Eingabe, {QStringLiteral("Passwort")}});
                             if (richtig) {
                                 m_erwartet.push_back({FakeDialoge::Box::Meldung,
                                                       {QString::fromStdString(" " + m.geheimnis)}, true});
                                 antwort();
                             } else {
                                 erwarteMeldung({QStringLiteral("FALSCHES Passwort")});
                                 antwort();
                                 m_endeErwartet = true;
                             }
                             brett().TestButton->click();
                             return QStringLiteral(" with \"%1\"").arg(passwort);
                         }});
        // Quit commands expect exactly one End call.
        auto beenden = [this](std::function<void()> klick) {
            return [this, klick] {
                m_endeErwartet = true;
                klick();
                return QString();
            };
        };
        liste.push_back({"quit toolbar", 1, immer, beenden([this] { brett().BeendenButton->click(); })});
        liste.push_back({"quit menu", 1, immer, beenden([this] { brett().MenueDateiBeenden->trigger(); })});
        liste.push_back({"board close box", 1, immer, beenden([this] { brett().close(); })});
        return liste;
    }

    // ---- One step ---------------------------------------------------------------------------

    QString schritt()
    {
        // The command list is built on first use, once per run.
        if (m_befehle.empty())
            m_befehle = befehle();
        int summe = 0;
        for (const Befehl &b : m_befehle)
            summe += b.gewicht;
        // Weighted draw: the roll walks down the weights until it goes below zero; weights 3000,
        // 3000, 300 and roll 6100 land on the third. A command not possible now makes the loop
        // roll again; the timer commands are always possible, so the loop ends.
        const Befehl *gewaehlt = nullptr;
        while (!gewaehlt) {
            int wurf = wuerfel(summe);
            for (const Befehl &b : m_befehle) {
                wurf -= b.gewicht;
                if (wurf < 0) {
                    if (b.moeglich())
                        gewaehlt = &b;
                    break;
                }
            }
        }

        // Two random answers for whatever boxes the command raises; the model takes them in
        // the same order.
        m_tisch->dialoge.antworten.clear();
        m_tisch->dialoge.eingaben.clear();
        // Mostly Yes, so that series grow long enough to overflow a tally bar.
        const int moegliche[] = {MsgAntwort::Ja, MsgAntwort::Ja, MsgAntwort::Ja, MsgAntwort::Ja, MsgAntwort::Ja,
                                 MsgAntwort::Ja, MsgAntwort::Ja, MsgAntwort::Nein, MsgAntwort::OK};
        for (int i = 0; i < 2; ++i)
            m_tisch->dialoge.antworten.push_back(moegliche[wuerfel(int(std::size(moegliche)))]);
        m_antworten = m_tisch->dialoge.antworten;
        m_erwartet.clear();
        m_endeErwartet = false;
        // Boxes raised before this step are skipped in the check.
        const qsizetype boxenVorher = m_tisch->dialoge.boxen.size();

        QStringList antworten;
        for (int a : m_antworten)
            antworten << QString::number(a);
        m_protokoll << QStringLiteral("%1 %2").arg(m_nr).arg(QString::fromLatin1(gewaehlt->name));
        const QString zusatz = gewaehlt->ausfuehren();
        m_protokoll.last() += zusatz + QStringLiteral("   [box answers %1]").arg(antworten.join(QLatin1Char(' ')));
        ++zaehler[QString::fromLatin1(gewaehlt->name)];

        if (QString f = boxenPruefen(boxenVorher); !f.isEmpty())
            return f;
        // End must have been called once exactly when expected; the count starts fresh with each
        // table.
        if (m_tisch->dialoge.endAufrufe != (m_endeErwartet ? 1 : 0))
            return QStringLiteral("End called %1 times, expected %2").arg(m_tisch->dialoge.endAufrufe).arg(m_endeErwartet);
        // After an expected end the table is replaced and the ended board is not checked.
        if (m_endeErwartet) {
            ++zaehler[QStringLiteral("~ program ends by ") + QString::fromLatin1(gewaehlt->name)];
            neuerTisch();
            return {};
        }
        // The queue is refilled before the checks, so a new game started by the next command has a
        // known secret.
        naechstesGeheimnisBereitstellen();
        if (QString f = pruefen(); !f.isEmpty())
            return f;
        // Now and then let the windows paint and compare the painted pegs and dots.
        if (m_nr % 25 == 0) {
            QCoreApplication::processEvents();
            if (QString f = bildPruefen(); !f.isEmpty())
                return f;
        }
        return {};
    }

    // The new boxes must match the expected ones in number, order and kind, each prompt containing
    // every part, or equal to it with genau, and every input box must be hidden. The listing puts
    // each prompt on one line by turning line breaks into blanks.
    QString boxenPruefen(qsizetype vorher)
    {
        const QList<FakeDialoge::Box> &boxen = m_tisch->dialoge.boxen;
        const qsizetype neu = boxen.size() - vorher;
        auto liste = [&] {
            QStringList l;
            for (qsizetype i = vorher; i < boxen.size(); ++i)
                l << QString(boxen[i].prompt).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
            return l.join(QStringLiteral(" | "));
        };
        if (neu != qsizetype(m_erwartet.size()))
            return QStringLiteral("%1 boxes shown, expected %2: %3").arg(neu).arg(m_erwartet.size()).arg(liste());
        for (std::size_t i = 0; i < m_erwartet.size(); ++i) {
            const FakeDialoge::Box &box = boxen[vorher + qsizetype(i)];
            const ErwarteteBox &e = m_erwartet[i];
            bool passt = box.art == e.art;
            for (const QString &teil : e.teile)
                passt = passt && (e.genau ? box.prompt == teil : box.prompt.contains(teil));
            if (box.art == FakeDialoge::Box::Eingabe)
                passt = passt && box.verdeckt;
            if (!passt)
                return QStringLiteral("box %1 is not the expected one (%2): %3").arg(i + 1).arg(e.teile.join(QStringLiteral(", "))).arg(liste());
        }
        return {};
    }

    // ---- The checks ----------------------------------------------------------------------

    QString pruefen()
    {
        // Compares board and model in a fixed order and returns the first difference.
        Farbfuchs &b = brett();
        const PickerZustand &z = b.spiel.picker;
        if (z.ZahlaktiveReihe < 1 || z.ZahlaktiveReihe > 13)
            return QStringLiteral("active row %1 outside 1 to 13").arg(z.ZahlaktiveReihe);
        if (z.ZahlaktiveReihe != m.reihe)
            return QStringLiteral("active row %1, expected %2").arg(z.ZahlaktiveReihe).arg(m.reihe);

        // The secret: the one drawn for this game, its digits and its counters agree.
        const Geheimcode &g = b.spiel.geheim;
        // The secret's text is the number as Str makes it: a blank, then the five digits.
        if (g.Loesungstext != " " + m.geheimnis)
            return QStringLiteral("secret %1, expected %2").arg(QString::fromStdString(g.Loesungstext), QString::fromStdString(m.geheimnis));
        // Each colour counter must equal how often its digit occurs in the secret, and the
        // counters must sum to 5.
        int summe = 0;
        for (int code = 1; code <= 8; ++code) {
            summe += g.anzahl(code);
            const auto soll = std::count(m.geheimnis.begin(), m.geheimnis.end(), char('0' + code));
            if (g.anzahl(code) != soll)
                return QStringLiteral("secret counter of colour %1 is %2, expected %3").arg(code).arg(g.anzahl(code)).arg(soll);
        }
        if (summe != 5)
            return QStringLiteral("secret counters sum to %1").arg(summe);
        // Loesungsziffer and Loesungsfarbe take column k as k + 1.
        for (int k = 1; k <= 5; ++k) {
            if (g.Loesungsziffer(k + 1) != m.geheimnis.substr(std::size_t(k - 1), 1))
                return QStringLiteral("secret digit of column %1 is wrong").arg(k);
            if (Farbzahl(g.Loesungsfarbe(k + 1)) != farbwert(m.geheimnis[std::size_t(k - 1)] - '0'))
                return QStringLiteral("secret colour of column %1 is wrong").arg(k);
        }

        // Guess pegs and key pegs of all twelve rows.
        for (int r = 1; r <= 12; ++r) {
            for (int k = 1; k <= 5; ++k) {
                const std::uint32_t ist = b.Testreihe(r)(k)->FillColor();
                const std::uint32_t soll = farbwert(m.brett[std::size_t(r)][std::size_t(k - 1)]);
                if (ist != soll)
                    return QStringLiteral("guess peg row %1 column %2 shows %3, expected %4").arg(r).arg(k).arg(ist, 6, 16, QLatin1Char('0')).arg(soll, 6, 16, QLatin1Char('0'));
            }
            // The first rot key pegs are red, the next weiss white, the rest 0; a score of 2 red
            // and 1 white gives red, red, white, 0, 0.
            const Treffer t = m.wertungen[std::size_t(r)].value_or(Treffer{});
            int nichtSchwarz = 0;
            for (int i = 1; i <= 5; ++i) {
                const std::uint32_t ist = b.CircleInfo(r)(i)->FillColor();
                nichtSchwarz += ist != 0;
                const std::uint32_t soll = i <= t.rot ? Rot : (i <= t.rot + t.weiss ? Weiss : 0);
                if (ist != soll)
                    return QStringLiteral("key peg %1 of row %2 shows %3, expected %4 (score %5 red %6 white)").arg(i).arg(r).arg(ist, 6, 16, QLatin1Char('0')).arg(soll, 6, 16, QLatin1Char('0')).arg(t.rot).arg(t.weiss);
            }
            if (nichtSchwarz > 5)
                return QStringLiteral("row %1 has %2 key pegs").arg(r).arg(nichtSchwarz);
        }

        // Tallies and their dots.
        if (b.spiel.VersucheBlau != m.blau || b.spiel.VersucheRot != m.rot)
            return QStringLiteral("tallies blue %1 red %2, expected %3 and %4").arg(b.spiel.VersucheBlau).arg(b.spiel.VersucheRot).arg(m.blau).arg(m.rot);
        for (int i = 1; i <= 30; ++i) {
            if (b.Zaehler1(i)->FillColor() != m.leisteBlau[std::size_t(i)])
                return QStringLiteral("blue tally dot %1 is %2, expected %3").arg(i).arg(b.Zaehler1(i)->FillColor(), 6, 16, QLatin1Char('0')).arg(m.leisteBlau[std::size_t(i)], 6, 16, QLatin1Char('0'));
            if (b.Zaehler2(i)->FillColor() != m.leisteRot[std::size_t(i)])
                return QStringLiteral("red tally dot %1 is %2, expected %3").arg(i).arg(b.Zaehler2(i)->FillColor(), 6, 16, QLatin1Char('0')).arg(m.leisteRot[std::size_t(i)], 6, 16, QLatin1Char('0'));
        }

        // A won game: evaluation and picker are locked and the solution is shown.
        const bool befehleAn = b.GrAuswertButton->isEnabled();
        if (b.AuswertungsButton->isEnabled() != befehleAn || b.MenueFunktionenAuswertungZeile->isEnabled() != befehleAn)
            return QStringLiteral("the three evaluation commands disagree");
        if (befehleAn == m.gewonnen)
            return QStringLiteral("evaluation commands %1 in a %2 game").arg(befehleAn ? "enabled" : "disabled", m.gewonnen ? "won" : "running");
        if ((b.spiel.SpielGewonnen == Wahr) != m.gewonnen)
            return QStringLiteral("the game does not know it is won");
        // An existing picker is enabled exactly while the game runs.
        if (pickerDa() && picker().isEnabled() == m.gewonnen)
            return QStringLiteral("picker %1 in a %2 game").arg(picker().isEnabled() ? "enabled" : "disabled", m.gewonnen ? "won" : "running");
        // The solution pegs are filled only after a win, and then show the secret's colours.
        for (int k = 1; k <= 5; ++k) {
            const Figur *peg = b.Loesungsreihe(k);
            if ((peg->FillStyle() == Figur::Voll) != m.gewonnen)
                return QStringLiteral("solution peg %1 %2").arg(k).arg(m.gewonnen ? "hidden after a win" : "shown while playing");
            if (m.gewonnen && peg->FillColor() != farbwert(m.geheimnis[std::size_t(k - 1)] - '0'))
                return QStringLiteral("solution peg %1 shows the wrong colour").arg(k);
        }
        // Row numbers: the active row's is light yellow while the game runs, all others brown.
        for (int r = 1; r <= 12; ++r) {
            const bool aktiv = !m.gewonnen && r == m.reihe;
            if (b.VReihe(r)->ForeColor() != (aktiv ? Hellgelb : Braun))
                return QStringLiteral("row number %1 is %2").arg(r).arg(aktiv ? "not highlighted" : "highlighted");
        }

        // Flags and windows.
        if ((z.FensterDicht == Wahr) != m.dicht)
            return QStringLiteral("picker closed flag %1, expected %2").arg(z.FensterDicht).arg(m.dicht);
        if ((b.spiel.frage.EinSpieler == Wahr) != m.einSpieler)
            return QStringLiteral("one-player flag wrong");
        if ((pickerDa() && picker().isVisible()) != m.pickerSichtbar)
            return QStringLiteral("picker %1").arg(m.pickerSichtbar ? "not shown" : "shown");
        if (b.FrageForm->isVisible() != m.frageSichtbar)
            return QStringLiteral("question window %1").arg(m.frageSichtbar ? "not shown" : "shown");
        if ((b.HilfeForm.existiert() && b.HilfeForm->isVisible()) != m.hilfeSichtbar)
            return QStringLiteral("help window %1").arg(m.hilfeSichtbar ? "not shown" : "shown");
        if ((b.InfoForm.existiert() && b.InfoForm->isVisible()) != m.infoSichtbar)
            return QStringLiteral("about window %1").arg(m.infoSichtbar ? "not shown" : "shown");
        if (pickerDa()) {
            for (int k = 0; k <= 4; ++k)
                (void)picker().Spalte(k);
        }
        return {};
    }

    // The painted board: the middle of every guess peg, key peg and tally dot shows its colour.
    QString bildPruefen()
    {
        // Grabs the board's surface and compares the pixel at the middle of each figure, with
        // alpha masked off, against its fill colour converted by ZuQColor.
        Farbfuchs &b = brett();
        const QImage bild = b.flaeche().grab().toImage();
        auto mitte = [&](const Figur *f) { return bild.pixel(f->rechteck().center()) & 0xFFFFFF; };
        auto rgb = [](std::uint32_t bbggrr) { return ZuQColor(bbggrr).rgb() & 0xFFFFFF; };
        for (int r = 1; r <= 12; ++r) {
            for (int k = 1; k <= 5; ++k) {
                if (mitte(b.Testreihe(r)(k)) != rgb(b.Testreihe(r)(k)->FillColor()))
                    return QStringLiteral("guess peg row %1 column %2 painted wrongly").arg(r).arg(k);
                if (mitte(b.CircleInfo(r)(k)) != rgb(b.CircleInfo(r)(k)->FillColor()))
                    return QStringLiteral("key peg %2 of row %1 painted wrongly").arg(r).arg(k);
            }
        }
        for (int i = 1; i <= 30; ++i) {
            if (mitte(b.Zaehler1(i)) != rgb(b.Zaehler1(i)->FillColor()))
                return QStringLiteral("blue tally dot %1 painted wrongly").arg(i);
            if (mitte(b.Zaehler2(i)) != rgb(b.Zaehler2(i)->FillColor()))
                return QStringLiteral("red tally dot %1 painted wrongly").arg(i);
        }
        return {};
    }

    // The failure, the environment settings that repeat the run up to this step, and the log of
    // the current table.
    QString bericht(const QString &fehler) const
    {
        QString text = QStringLiteral("%1\nat step %2; run again with FARBFUCHS_SOAK_SEED=%3 FARBFUCHS_SOAK_STEPS=%2\n"
                                      "commands since this game table was set up:\n")
                           .arg(fehler)
                           .arg(m_nr)
                           .arg(m_saat);
        return text + m_protokoll.join(QLatin1Char('\n'));
    }

    unsigned m_saat;
    int m_schritte;
    // The current step, 1-based; also written into the log and the report.
    int m_nr = 0;
    std::mt19937 m_zufall;
    std::unique_ptr<Spieltisch> m_tisch;
    // Built once; the commands capture this, so a Dauerlauf must stay where it is once they exist.
    std::vector<Befehl> m_befehle;
    Modell m;
    std::string m_naechstes;
    // The chance of aiming at the secret's colour, drawn anew for each game.
    double m_treffsicherheit = 0.5;
    // The model's copy of this step's box answers, consumed front first.
    std::deque<int> m_antworten;
    // The boxes this step must raise, in order.
    std::vector<ErwarteteBox> m_erwartet;
    bool m_endeErwartet = false;
    QStringList m_protokoll;
};

// The offscreen platform warns on every raise(); thousands of those would drown the report.
QtMessageHandler vorherigerHandler = nullptr;
// Drops only the raise() warnings and forwards every other message to the handler installed
// before; initTestCase sets that handler before any message arrives.
void ohneRaiseWarnung(QtMsgType typ, const QMessageLogContext &kontext, const QString &text)
{
    if (typ == QtWarningMsg && text.contains(QLatin1String("does not support raise()")))
        return;
    vorherigerHandler(typ, kontext, text);
}

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vorherigerHandler = qInstallMessageHandler(ohneRaiseWarnung); }
    void cleanupTestCase() { qInstallMessageHandler(vorherigerHandler); }

    // A seed that is not an unsigned number falls back to the fixed one; a step count that is
    // missing, not a number or not positive falls back to the default.
    void zufallsspieler()
    {
        bool ok = false;
        unsigned saat = qEnvironmentVariable("FARBFUCHS_SOAK_SEED").toUInt(&ok);
        if (!ok)
            saat = StandardSaat;
        int schritte = qEnvironmentVariableIntValue("FARBFUCHS_SOAK_STEPS", &ok);
        if (!ok || schritte <= 0)
            schritte = StandardSchritte;

        Dauerlauf lauf(saat, schritte);
        const QString fehler = lauf.laufen();
        QStringList zusammenfassung;
        for (auto it = lauf.zaehler.cbegin(); it != lauf.zaehler.cend(); ++it)
            zusammenfassung << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
        // The summary of counters is printed before the failure, so a failing run still shows what
        // it reached.
        qInfo().noquote() << "seed" << saat << "steps" << schritte << "\n " << zusammenfassung.join(QStringLiteral("\n  "));
        if (!fehler.isEmpty())
            QFAIL(qPrintable(fehler));

        // The full run with the fixed seed must have reached the deep states as well.
        if (saat == StandardSaat && schritte >= StandardSchritte) {
            for (const char *ziel : {"~ games won", "~ games lost", "~ series reset", "~ tally overflows"})
                QVERIFY2(lauf.zaehler.value(QString::fromLatin1(ziel)) > 0, ziel);
        }
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
