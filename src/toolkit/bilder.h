#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace farbfuchs {

// A picture compiled into the program (":/bilder/<name>.png"), decoded once and shared by
// every window that shows it. A missing picture gives a null pixmap.
QPixmap Bild(const QString &name);

// The program's icon: the box picture, with the smaller and larger sizes desktops ask for.
QIcon Programmsymbol();

} // namespace farbfuchs
