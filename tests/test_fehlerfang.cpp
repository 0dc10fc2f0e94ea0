// The catch-all for internal errors: an exception that escapes a handler is written to
// standard error, shown in a box with its detail, and ends the program with
// Anwendung::Fehlerstatus. The faults come from a widget of this test, never from the game.
#include "anwendung.h"
#include "fakedialoge.h"

#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

using namespace farbfuchs;
using farbfuchs::test::FakeDialoge;

namespace {

using Fehlerquelle = std::function<void()>;

// A widget whose handler of one event type runs the fault it was given.
class Stoerer final : public QWidget
{
public:
    static constexpr QEvent::Type Ereignis = QEvent::Type(QEvent::User + 16);

    explicit Stoerer(Fehlerquelle fehler) : m_fehler(std::move(fehler)) { setObjectName(QStringLiteral("Stoerer")); }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != Ereignis)
            return QWidget::event(e);
        m_fehler();
        return true;
    }

private:
    Fehlerquelle m_fehler;
};

// Thrown as something that is no std::exception.
struct Kaputt
{
};

// A range-checked read past the end, as a wrong peg index would do.
int stift(std::size_t index)
{
    const std::array<int, 5> stifte{};
    return stifte.at(index);
}

} // namespace

Q_DECLARE_METATYPE(Fehlerquelle)

class TestFehlerfang : public QObject
{
    Q_OBJECT

    FakeDialoge m_dialoge;
    std::optional<int> m_status;

    static Anwendung &anwendung() { return static_cast<Anwendung &>(*QCoreApplication::instance()); }

    // Runs the event loop until the catch-all ends it; a watchdog ends it after 10 s.
    int laufen()
    {
        QTimer wache;
        wache.setSingleShot(true);
        QObject::connect(&wache, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        wache.start(10000);
        return QCoreApplication::exec();
    }

private slots:
    void init()
    {
        m_dialoge.boxen.clear();
        m_status.reset();
        anwendung().FehlerZeigenMit(m_dialoge);
        anwendung().FehlerBeendenMit([this](int status) {
            m_status = status;
            QCoreApplication::exit(status);
        });
    }

    void ausnahmeImHandler_data()
    {
        QTest::addColumn<Fehlerquelle>("fehler");
        QTest::addColumn<QStringList>("detail");
        QTest::newRow("index past the end") << Fehlerquelle([] { stift(13); })
                                            << QStringList{QStringLiteral("std::out_of_range: "), QStringLiteral("13")};
        QTest::newRow("runtime error") << Fehlerquelle([] { throw std::runtime_error("Zustand verloren"); })
                                       << QStringList{QStringLiteral("std::runtime_error: Zustand verloren")};
        QTest::newRow("no std::exception") << Fehlerquelle([] { throw Kaputt{}; })
                                           << QStringList{QStringLiteral("Ausnahme vom Typ"), QStringLiteral("Kaputt")};
        QTest::newRow("int") << Fehlerquelle([] { throw 13; }) << QStringList{QStringLiteral("Ausnahme vom Typ int")};
    }
    void ausnahmeImHandler()
    {
        QFETCH(Fehlerquelle, fehler);
        QFETCH(QStringList, detail);
        Stoerer stoerer(fehler);
        QCoreApplication::postEvent(&stoerer, new QEvent(Stoerer::Ereignis));

        QCOMPARE(laufen(), Anwendung::Fehlerstatus);
        QCOMPARE(m_status.value_or(-1), Anwendung::Fehlerstatus);
        QCOMPARE(m_dialoge.boxen.size(), 1);
        const FakeDialoge::Box &box = m_dialoge.boxen[0];
        QCOMPARE(box.art, FakeDialoge::Box::Meldung);
        QCOMPARE(box.stil, MsgStil::Stopp);
        QCOMPARE(box.titel, Programmtitel);
        QVERIFY2(box.prompt.startsWith(QStringLiteral("Im Programm ist ein interner Fehler aufgetreten.\r\n"
                                                      "Farbfuchs wird beendet.\r\n\r\nTechnische Angaben:\r\n")),
                 qPrintable(box.prompt));
        for (const QString &teil : detail)
            QVERIFY2(box.prompt.contains(teil), qPrintable(box.prompt));
        // Where it happened: the receiver's class and name.
        QVERIFY2(box.prompt.endsWith(QStringLiteral("(bei 1016 an QWidget \"Stoerer\")")), qPrintable(box.prompt));
    }

    // The usual path: a slot throws while a signal is delivered, here the tick of a timer as
    // the board's clock has one. (A click would unwind through Qt's input handling, which
    // leaks what it holds: the program ends right after, a test's leak check would not.)
    void ausnahmeImSlot()
    {
        QTimer uhr;
        uhr.setObjectName(QStringLiteral("Uhr"));
        uhr.setSingleShot(true);
        QObject::connect(&uhr, &QTimer::timeout, [] { stift(13); });
        uhr.start(0);

        QCOMPARE(laufen(), Anwendung::Fehlerstatus);
        QCOMPARE(m_dialoge.boxen.size(), 1);
        const QString &text = m_dialoge.boxen[0].prompt;
        QVERIFY2(text.contains(QStringLiteral("std::out_of_range"))
                     && text.endsWith(QStringLiteral("(bei Timer an QTimer \"Uhr\")")),
                 qPrintable(text));
    }

    // A second fault before the box shows gives no second box: one report, one end.
    void zweiterFehlerKeineZweiteBox()
    {
        Stoerer stoerer([] { throw std::runtime_error("einmal"); });
        QCoreApplication::postEvent(&stoerer, new QEvent(Stoerer::Ereignis));
        QCoreApplication::postEvent(&stoerer, new QEvent(Stoerer::Ereignis));

        QCOMPARE(laufen(), Anwendung::Fehlerstatus);
        QCOMPARE(m_dialoge.boxen.size(), 1);
    }

    // Events without a fault pass through untouched.
    void ohneFehler()
    {
        int gelaufen = 0;
        Stoerer stoerer([&gelaufen] { ++gelaufen; });
        QCoreApplication::postEvent(&stoerer, new QEvent(Stoerer::Ereignis));
        QTRY_COMPARE(gelaufen, 1);
        QVERIFY(m_dialoge.boxen.isEmpty());
        QVERIFY(!m_status);
    }
};

int main(int argc, char *argv[])
{
    Anwendung anwendung(argc, argv);
    TestFehlerfang test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fehlerfang.moc"
