#pragma once

#include "dialoge.h"

#include <QApplication>

#include <atomic>
#include <functional>
#include <memory>

namespace farbfuchs {

// The program's application object. An exception that escapes an event handler or a slot
// arrives here, in one place, instead of ending the program without a word: it is written to
// standard error, shown to the player in a box with the technical detail, and the program
// then ends with Fehlerstatus.
class Anwendung final : public QApplication
{
public:
    // EX_SOFTWARE: an internal software error.
    static constexpr int Fehlerstatus = 70;

    Anwendung(int &argc, char **argv);
    ~Anwendung() override;

    bool notify(QObject *empfaenger, QEvent *ereignis) override;

    // Where the box is shown: the real boxes unless a test puts its fake here.
    void FehlerZeigenMit(Dialoge &dialoge) { m_dialoge = &dialoge; }
    // How the program ends after the box. By default at once: after an internal error the
    // windows' state is unknown, and nothing of it must run on. Tests leave the event loop.
    void FehlerBeendenMit(std::function<void(int)> beenden) { m_beenden = std::move(beenden); }

    // The box's text around the technical detail.
    static QString Fehlertext(const QString &detail);

private:
    void Melden(const QString &detail);
    void Anzeigen(const QString &detail);

    std::unique_ptr<Dialoge> m_eigeneDialoge;
    Dialoge *m_dialoge;
    std::function<void(int)> m_beenden;
    // Set while an error is reported: further ones are only written to standard error.
    std::atomic<bool> m_gemeldet{false};
};

} // namespace farbfuchs
