#pragma once

#include "dialoge.h"
#include "zufallsquelle.h"

#include <QList>
#include <QString>

#include <deque>
#include <random>

namespace farbfuchs::test {

// Stands in for the modal boxes: answers from a queue, records every box it was asked to show.
class FakeDialoge final : public Dialoge
{
public:
    struct Box
    {
        enum Art { Meldung, Eingabe } art;
        QString prompt;
        int stil = 0;
        QString titel;
        bool verdeckt = false;
    };

    int MsgBox(const QString &prompt, int stil, const QString &titel = {}) override;
    QString InputBox(const QString &prompt, Eingabe art = Eingabe::Offen) override;
    void End() override { ++endAufrufe; }

    // The next answers to message boxes (MsgAntwort) and input boxes. A box without a queued
    // answer gets OK, No, or the empty text, as when it is just closed.
    std::deque<int> antworten;
    std::deque<QString> eingaben;

    QList<Box> boxen;
    int endAufrufe = 0;
};

// A random source that hands out chosen fractions first, then seeded pseudo-random ones.
class FakeZufall final : public Zufallsquelle
{
public:
    explicit FakeZufall(unsigned saat = 1) : m_generator(saat) {}
    void Randomize() override { ++randomizeAufrufe; }
    double RandomNext() override;

    std::deque<double> brueche;
    int randomizeAufrufe = 0;
    int ziehungen = 0;

    // The fraction that draws the code with these five digits, e.g. "35127".
    static double BruchFuer(const char *ziffern);

private:
    std::mt19937_64 m_generator;
};

} // namespace farbfuchs::test
