// The game's pictures. Each function returns a finished, opaque picture
// in exactly the size the game uses it at.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;

namespace bildmaler {

// Colours shared by several pictures.
inline const QColor kSchachtelGrund(46, 12, 78);     // the box's deep violet
inline const QColor kKarmin(0x99, 0x00, 0x33);       // lettering on the evaluation strip

// Mottled ochre/golden-brown texture (suede, old parchment).
QImage wildleder(int breite, int hoehe, quint64 saat);

QImage hintergrund();
QImage auswertungsstreifen();
QImage auswertungsstreifenGedrueckt();

// Letter tile: face colour, letter colour and picture width.
QImage kachel(QChar buchstabe, const QColor &flaeche, const QColor &schrift, int breite = 27);

QImage infotafel();
QImage herstellerbanner();
QImage herstellerlogo();
QImage fragetafel();

// The box at its size of 106 x 136, drawn onto `maler` at whatever scale it has.
void maleSchachtel(QPainter &maler);
QImage schachtelbild();
// Square program icon: the box centred, the margins in the background violet.
QImage programmsymbol(int kante);
// The program icon for sizes up to 48 pixels, where the box cannot be made out: code pegs
// in the game's colours on the box's violet, drawn for the size.
QImage kleinesProgrammsymbol(int kante);

} // namespace bildmaler
