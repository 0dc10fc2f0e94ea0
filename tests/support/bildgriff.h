#pragma once

#include <QImage>
#include <QWidget>

namespace farbfuchs::test {

// The widget as the screen shows it, at the device's pixel ratio.
inline QImage bild(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The widget drawn at ratio 1 in the same process, for comparing places.
inline QImage einfach(QWidget &w)
{
    QImage b(w.size(), QImage::Format_RGB32);
    b.setDevicePixelRatio(1);
    w.render(&b);
    return b;
}

} // namespace farbfuchs::test
