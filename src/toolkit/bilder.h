#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace farbfuchs {

// A picture compiled into the program (":/bilder/<name>.png"), decoded once and shared by
// every window that shows it. A missing picture gives a null pixmap.
QPixmap Bild(const QString &name);

// Starts decoding these pictures on a worker thread, so that decoding overlaps with the rest
// of the start-up; Bild() takes each one over when it is first asked for.
void BilderVorladen(const QStringList &namen);

// The windows' icon: the box picture, with the smaller sizes title bars and task bars ask for.
QIcon Programmsymbol();

} // namespace farbfuchs
