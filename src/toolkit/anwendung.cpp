#include "anwendung.h"

#include "qtdialoge.h"

#include <QEvent>
#include <QMetaEnum>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

namespace farbfuchs {

namespace {

// The readable name of a C++ type, such as std::out_of_range.
QString Typname(const std::type_info *typ)
{
    if (typ == nullptr)
        return QStringLiteral("?");
    int status = 0;
    char *lesbar = abi::__cxa_demangle(typ->name(), nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && lesbar != nullptr ? lesbar : typ->name());
    std::free(lesbar);
    return name;
}

QString Ereignisname(QEvent::Type typ)
{
    const char *name = QMetaEnum::fromType<QEvent::Type>().valueToKey(typ);
    return name != nullptr ? QString::fromLatin1(name) : QString::number(int(typ));
}

// What escaped, as precisely as the exception tells: its type and message.
QString Ausnahme()
{
    const QString typ = Typname(abi::__cxa_current_exception_type());
    try {
        throw;
    } catch (const std::exception &e) {
        return QStringLiteral("%1: %2").arg(typ, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return QStringLiteral("Ausnahme vom Typ %1").arg(typ);
    }
}

} // namespace

Anwendung::Anwendung(int &argc, char **argv)
    : QApplication(argc, argv), m_eigeneDialoge(std::make_unique<QtDialoge>()), m_dialoge(m_eigeneDialoge.get()),
      m_beenden([](int status) {
          std::fflush(nullptr);
          std::_Exit(status);
      })
{
}

Anwendung::~Anwendung() = default;

bool Anwendung::notify(QObject *empfaenger, QEvent *ereignis)
{
    // Taken beforehand: the handler may have destroyed the receiver before it threw.
    const char *klasse = empfaenger != nullptr ? empfaenger->metaObject()->className() : "?";
    const QString name = empfaenger != nullptr ? empfaenger->objectName() : QString();
    const QEvent::Type typ = ereignis != nullptr ? ereignis->type() : QEvent::None;
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        QString ziel = QString::fromLatin1(klasse);
        if (!name.isEmpty())
            ziel += QStringLiteral(" \"%1\"").arg(name);
        Melden(QStringLiteral("%1\n(bei %2 an %3)").arg(Ausnahme(), Ereignisname(typ), ziel));
    }
    return false;
}

QString Anwendung::Fehlertext(const QString &detail)
{
    return QStringLiteral("Im Programm ist ein interner Fehler aufgetreten.\r\nFarbfuchs wird beendet.\r\n\r\n"
                          "Technische Angaben:\r\n")
           + detail;
}

void Anwendung::Melden(const QString &detail)
{
    const bool schonGemeldet = m_gemeldet.exchange(true);
    std::fprintf(stderr, "farbfuchs: %s: %s\n", schonGemeldet ? "weiterer interner Fehler" : "interner Fehler",
                 QString(detail).replace(QLatin1Char('\n'), QLatin1Char(' ')).toLocal8Bit().constData());
    std::fflush(stderr);
    if (schonGemeldet)
        return;
    if (QThread::currentThread() != thread()) {
        // No box outside the windows' thread.
        m_beenden(Fehlerstatus);
        return;
    }
    // Shown from the event loop, not from inside the handler that failed (a paint, say).
    QTimer::singleShot(0, this, [this, detail] { Anzeigen(detail); });
}

void Anwendung::Anzeigen(const QString &detail)
{
    m_dialoge->MsgBox(Fehlertext(detail), MsgStil::Stopp, Programmtitel);
    m_beenden(Fehlerstatus);
    // Only reached where a test ends the event loop instead of the program.
    m_gemeldet = false;
}

} // namespace farbfuchs
