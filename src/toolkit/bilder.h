#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace farbfuchs {

// A picture compiled into the program, shared by every window that shows it. The build stores
// each one as raw pixels (":/bilder/<name>.rgb", see tools/rohbild), so showing it decodes
// nothing: the pixmap reads the program's own read-only data. A missing picture gives a null
// pixmap.
QPixmap Bild(const QString &name);

// The same picture as an image over the program's data, without a copy; null if missing.
QImage Rohbild(const QString &name);

// The windows' icon: the box picture, with the smaller sizes title bars and task bars ask for.
QIcon Programmsymbol();

} // namespace farbfuchs
