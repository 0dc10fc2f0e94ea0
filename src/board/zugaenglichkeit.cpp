// What a screen reader hears of the board. The pegs, scores and tallies are painted items, not
// widgets; this source tells the board's surface what each of them means at the moment.
#include "zugaenglichkeit.h"

#include "brettfarben.h"
#include "farbfuchs.h"
#include "farbtabelle.h"
#include "zugang.h"

namespace farbfuchs {

namespace {

using namespace brettfarben;

QString farbname(std::uint32_t wert)
{
    for (const Farbe &farbe : Farbtabelle) {
        if (farbe.wert == wert)
            return QText(farbe.name);
    }
    return QStringLiteral("leer");
}

QString versuche(std::int64_t anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 Versuch") : QStringLiteral("%1 Versuche").arg(anzahl);
}

QRect umfang(const Feld<Figur *, 1, 5> &figuren)
{
    QRect r;
    for (int k = 1; k <= 5; ++k)
        r |= figuren(k)->rechteck();
    return r;
}

// A row is scored once the active row has moved past it.
QString wertungText(const Farbfuchs &b, int n)
{
    if (n >= b.picker.ZahlaktiveReihe)
        return QStringLiteral("nicht ausgewertet");
    int rot = 0, weiss = 0;
    for (int k = 1; k <= 5; ++k) {
        rot += b.CircleInfo(n)(k)->FillColor() == Rot;
        weiss += b.CircleInfo(n)(k)->FillColor() == Weiss;
    }
    if (rot == 0 && weiss == 0)
        return QStringLiteral("keine Treffer");
    return QStringLiteral("%1 rot, %2 weiß").arg(rot).arg(weiss);
}

// Hidden pegs are drawn without fill; their colours are the secret until then.
QString loesungText(const Farbfuchs &b)
{
    if (b.Loesungsreihe(1)->FillStyle() != Figur::Voll)
        return QStringLiteral("Lösung: verdeckt");
    QStringList farben;
    for (int k = 1; k <= 5; ++k)
        farben << farbname(b.Loesungsreihe(k)->FillColor());
    return QStringLiteral("Lösung: ") + farben.join(QStringLiteral(", "));
}

class BrettZugang final : public Zugangsquelle
{
public:
    explicit BrettZugang(const Farbfuchs &brett) : b(brett) {}

    // Row by row from row 1 (number, the five guess pegs, the score), then the solution and
    // the blue and red tallies.
    std::vector<ZugangsEintrag> zugangsEintraege() const override
    {
        std::vector<ZugangsEintrag> liste;
        liste.reserve(12 * 7 + 3);
        for (int n = 1; n <= 12; ++n) {
            const QString reihe = QStringLiteral("Reihe %1").arg(n);
            // The active row is the one whose number is lit, as the player sees it.
            const bool aktiv = b.VReihe(n)->ForeColor() == Hellgelb;
            liste.push_back({aktiv ? reihe + QStringLiteral(", aktiv") : reihe, b.VReihe(n)->rechteck(),
                             QAccessible::StaticText, {}, {}});
            for (int k = 1; k <= 5; ++k) {
                const Figur *peg = b.Testreihe(n)(k);
                liste.push_back({QStringLiteral("%1, Spalte %2: %3").arg(reihe).arg(k).arg(farbname(peg->FillColor())),
                                 peg->rechteck(), QAccessible::Graphic, {}, {}});
            }
            liste.push_back({reihe + QStringLiteral(": ") + wertung(n), umfang(b.CircleInfo(n)), QAccessible::Graphic, {}, {}});
        }
        liste.push_back({loesung(), b.Rahmen12_0->rechteck(), QAccessible::Graphic, {}, {}});
        liste.push_back({QStringLiteral("Blau: ") + versuche(b.VersucheBlau), leiste(b.Zaehler1), QAccessible::StaticText,
                         QVariant::fromValue<qlonglong>(b.VersucheBlau), hoechstwert(b.VersucheBlau)});
        liste.push_back({QStringLiteral("Rot: ") + versuche(b.VersucheRot), leiste(b.Zaehler2), QAccessible::StaticText,
                         QVariant::fromValue<qlonglong>(b.VersucheRot), hoechstwert(b.VersucheRot)});
        liste.push_back({QStringLiteral("Uhrzeit ") + b.Uhrzeit->Caption(), b.Uhrzeit->rechteck(), QAccessible::StaticText,
                         {}, {}});
        return liste;
    }

private:
    QString wertung(int n) const { return wertungText(b, n); }
    QString loesung() const { return loesungText(b); }

    // A bar has thirty dots; a total past them is still told, so the range grows with it.
    static QVariant hoechstwert(std::int64_t summe)
    {
        return QVariant::fromValue<qlonglong>(std::max<std::int64_t>(30, summe));
    }

    static QRect leiste(const Feld<Figur *, 1, 30> &punkte)
    {
        return punkte(1)->rechteck() | punkte(30)->rechteck();
    }

    const Farbfuchs &b;
};

} // namespace

void BrettZugaenglichMachen(Farbfuchs &b)
{
    b.flaeche().setAccessibleName(QStringLiteral("Spielbrett"));
    Benennen(*b.BeendenButton, QStringLiteral("Beenden"));
    Benennen(*b.AuswertungsButton, QStringLiteral("Auswertung Zeile"));
    Benennen(*b.NeuesSpiel, QStringLiteral("Neues Spiel"));
    Benennen(*b.ResetZeile, QStringLiteral("Reset Zeile"));
    Benennen(*b.InfoButton, QStringLiteral("Info"));
    Benennen(*b.HilfeButton, QStringLiteral("Hilfe"));
    Benennen(*b.PositionsButton, QStringLiteral("Positionsauswahlfenster"));
    Benennen(*b.GrAuswertButton, QStringLiteral("Auswertung"));
    Benennen(*b.PictureFarb1, QStringLiteral("Schachtelbild"));
    // A small plain button like any other; what it does is the maker's business.
    Benennen(*b.TestButton, QStringLiteral("Taste"));
    b.flaeche().setZugangsquelle(std::make_unique<BrettZugang>(b));
    AnsagestelleEinrichten(b.flaeche());
}

void FarbeGesetztAnsagen(const Farbfuchs &b, int reihe, int spalte)
{
    if (reihe >= 1 && reihe <= 12)
        Ansagen(QStringLiteral("Reihe %1, Spalte %2: %3").arg(reihe).arg(spalte).arg(farbname(b.Testreihe(reihe)(spalte)->FillColor())));
}

void ZeileUebertragenAnsagen(const Farbfuchs &b, int reihe)
{
    if (reihe < 1 || reihe > 12)
        return;
    QStringList farben;
    for (int k = 1; k <= 5; ++k)
        farben << farbname(b.Testreihe(reihe)(k)->FillColor());
    Ansagen(QStringLiteral("Übertrag in Reihe %1: ").arg(reihe) + farben.join(QStringLiteral(", ")));
}

void ZeileGeleertAnsagen(int reihe)
{
    if (reihe >= 1 && reihe <= 12)
        Ansagen(QStringLiteral("Reihe %1 geleert").arg(reihe));
}

void WertungAnsagen(const Farbfuchs &b, int reihe)
{
    Ansagen(QStringLiteral("Reihe %1: ").arg(reihe) + wertungText(b, reihe));
}

void LoesungAnsagen(const Farbfuchs &b)
{
    Ansagen(loesungText(b));
}

void VersucheAnsagen(bool blau, std::int64_t neu, std::int64_t summe)
{
    Ansagen(QStringLiteral("%1 bekommt %2, zusammen %3")
                .arg(blau ? QStringLiteral("Blau") : QStringLiteral("Rot"), versuche(neu), versuche(summe)));
}

void NeuesSpielAnsagen()
{
    Ansagen(QStringLiteral("Neues Spiel, Reihe 1"));
}

void BrettZugangAbbauen(Farbfuchs &b)
{
    b.flaeche().setZugangsquelle(nullptr);
}

} // namespace farbfuchs
