#include "umgebung.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace farbfuchs {

QString Uhrzeit()
{
    const QLocale locale;
    // The long format carries seconds; the time zone it may add is no part of a clock.
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return locale.toString(QTime::currentTime(), format.trimmed());
}

} // namespace farbfuchs
