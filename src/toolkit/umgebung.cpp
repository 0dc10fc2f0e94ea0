#include "umgebung.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace farbfuchs {

QString Uhrzeit()
{
    const QLocale locale;
    // The long format carries seconds; the time zone it may add is no part of a clock. The
    // clock asks every second: the format is worked out once.
    static const QString format = [&locale] {
        QString lang = locale.timeFormat(QLocale::LongFormat);
        lang.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
        return lang.trimmed();
    }();
    return locale.toString(QTime::currentTime(), format);
}

} // namespace farbfuchs
