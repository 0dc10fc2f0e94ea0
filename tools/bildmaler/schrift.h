// Schriften und Textsatz für den Bildmaler: Schriften werden streng geprüft
// (fehlt eine, bricht der Bildmaler ab, statt still eine Ersatzschrift zu nehmen),
// und Text wird nach seiner tatsächlichen Tinte gesetzt, nicht nach Schriftmetriken.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;

namespace bildmaler {

struct SchriftWunsch {
    QString familie;
    bool fett = false;
    bool kursiv = false;
};

// Liefert die Schrift in der Pixelgröße; bricht ab, wenn die Familie nicht installiert ist.
QFont schrift(const SchriftWunsch &wunsch, int pixel, int dehnung = 100);

// Rahmen der Tinte (Deckung ab 30 %) relativ zum Grundlinienursprung.
QRect tintenRahmen(const QString &text, const QFont &font);

// Kleinste Pixelgröße, deren Tinte für `text` genau `hoehe` Zeilen hoch ist
// (oder die nächstliegende). Mit `breite` > 0 wird die Schrift danach waagerecht
// gedehnt oder gestaucht, bis die Tinte so breit ist.
QFont passendeSchrift(const SchriftWunsch &wunsch, const QString &text, int hoehe, int breite = 0);

// Zeichnet `text` so, dass die linke obere Ecke seiner Tinte bei (links, oben) liegt.
// Gibt den Tintenrahmen im Bild zurück.
QRect setzeText(QPainter &maler, const QString &text, const QFont &font, const QColor &farbe,
                int links, int oben);

// Zeichnet `text` auf der Grundlinie `grundlinie`, waagerecht ab Tintenspalte `links`.
QRect setzeTextAufGrundlinie(QPainter &maler, const QString &text, const QFont &font,
                             const QColor &farbe, int links, int grundlinie);

// Rahmen aller Pixel in `bereich`, die `gehoertDazu` erfüllen (leer, wenn keine).
QRect pixelRahmen(const QImage &bild, const QRect &bereich,
                  const std::function<bool(QRgb)> &gehoertDazu);

} // namespace bildmaler
