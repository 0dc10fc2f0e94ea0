/*
 * Test doubles for the program's dialog and random-number interfaces. Message and input boxes
 * record each request in boxen, then answer from the front of their queues. FakeZufall hands out
 * queued fractions first and seeded pseudo-random ones after that. BruchFuer turns a five-digit
 * code into the fraction that makes the game draw it.
 */
#include "fakedialoge.h"

#include <cstdlib>

namespace farbfuchs::test {

int FakeDialoge::MsgBox(const QString &prompt, int stil, const QString &titel)
{
    boxen.append({Box::Meldung, prompt, stil, titel, false});
    if (!antworten.empty()) {
        const int antwort = antworten.front();
        antworten.pop_front();
        return antwort;
    }
    // With no queued answer, the low three bits of the style pick the button set. A yes/no box
    // answers No and any other box answers OK.
    return (stil & 7) == MsgStil::JaNein ? MsgAntwort::Nein : MsgAntwort::OK;
}

QString FakeDialoge::InputBox(const QString &prompt, Eingabe art)
{
    // Only the prompt and whether the input is hidden are recorded. The style is stored as 0 and
    // the title as empty.
    boxen.append({Box::Eingabe, prompt, 0, QString(), art == Eingabe::Verdeckt});
    if (eingaben.empty())
        return {};
    QString antwort = eingaben.front();
    eingaben.pop_front();
    return antwort;
}

double FakeZufall::RandomNext()
{
    // The counter goes up for queued and generated draws alike.
    ++ziehungen;
    if (!brueche.empty()) {
        const double f = brueche.front();
        brueche.pop_front();
        return f;
    }
    // The scale keeps the generated fraction strictly below 1.
    return std::generate_canonical<double, 53>(m_generator) * 0.999999;
}

double FakeZufall::BruchFuer(const char *ziffern)
{
    // floor(f * 88888) + 1 == zahl for f in the middle of its interval.
    const double zahl = std::atof(ziffern);
    // Example: "35127" gives f = 35126.5 / 88888. Then f * 88888 = 35126.5, its floor is 35126,
    // and +1 gives 35127.
    return (zahl - 1.0 + 0.5) / 88888.0;
}

} // namespace farbfuchs::test
