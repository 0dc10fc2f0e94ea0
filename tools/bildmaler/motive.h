// Die Motive des Spiels. Jede Funktion liefert ein fertiges, deckendes Bild
// in genau der Größe, in der das Spiel es verwendet.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;

namespace bildmaler {

// Farben, die mehrere Motive teilen.
inline const QColor kSchachtelGrund(46, 12, 78);     // tiefes Violett der Schachtel
inline const QColor kKarmin(0x99, 0x00, 0x33);       // Schrift auf dem Auswertungsstreifen

// Fleckige Ocker-/Goldbraun-Textur (Wildleder, altes Pergament).
QImage wildleder(int breite, int hoehe, quint64 saat);

QImage hintergrund();
QImage auswertungsstreifen();
QImage auswertungsstreifenGedrueckt();

// Buchstabenkachel: Fläche, Buchstabe und Bildbreite.
QImage kachel(QChar buchstabe, const QColor &flaeche, const QColor &schrift, int breite = 27);

QImage infotafel();
QImage herstellerbanner();
QImage herstellerlogo();
QImage fragetafel();

// Die Schachtel in ihrem Maß 106 x 136, beliebig skaliert auf `maler` gezeichnet.
void maleSchachtel(QPainter &maler);
QImage schachtelbild();
// Quadratisches Programmsymbol: Schachtel mittig, Rand im Grundviolett.
QImage programmsymbol(int kante);

} // namespace bildmaler
