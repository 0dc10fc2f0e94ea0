// What a screen reader hears of the board. The pegs, scores and tallies are painted items, not
// widgets; this source tells the board's surface what each of them means at the moment.
#include "zugaenglichkeit.h"

#include "farbfuchs.h"
#include "farbtabelle.h"
#include "zugang.h"

namespace farbfuchs {

namespace {

QString farben(const Feld<int, 1, 5> &codes)
{
    QStringList namen;
    for (int k = 1; k <= 5; ++k)
        namen << Farbname(codes(k));
    return namen.join(QStringLiteral(", "));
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
QString wertungText(const Spiel &s, int n)
{
    if (n >= s.picker.ZahlaktiveReihe)
        return QStringLiteral("nicht ausgewertet");
    const Reihe &r = s.Reihen(n);
    if (r.Rot == 0 && r.Weiss == 0)
        return QStringLiteral("keine Treffer");
    return QStringLiteral("%1 rot, %2 weiß").arg(r.Rot).arg(r.Weiss);
}

// The solution's colours are the secret until they are shown.
QString loesungText(const Spiel &s)
{
    if (!s.LoesungSichtbar)
        return QStringLiteral("Lösung: verdeckt");
    return QStringLiteral("Lösung: ") + farben(s.Loesung);
}

class BrettZugang final : public Zugangsquelle
{
public:
    explicit BrettZugang(const Farbfuchs &brett) : b(brett), s(brett.spiel) {}

    // Row by row from row 1 (number, the five guess pegs, the score), then the solution and
    // the blue and red tallies.
    std::vector<ZugangsEintrag> zugangsEintraege() const override
    {
        std::vector<ZugangsEintrag> liste;
        liste.reserve(12 * 7 + 3);
        for (int n = 1; n <= 12; ++n) {
            const QString reihe = QStringLiteral("Reihe %1").arg(n);
            // The active row is the one whose number is lit, as the player sees it.
            const bool aktiv = s.Reihen(n).Hervorgehoben;
            liste.push_back({aktiv ? reihe + QStringLiteral(", aktiv") : reihe, b.VReihe(n)->rechteck(),
                             QAccessible::StaticText, {}, {}});
            for (int k = 1; k <= 5; ++k) {
                liste.push_back({QStringLiteral("%1, Spalte %2: %3").arg(reihe).arg(k).arg(Farbname(s.Reihen(n).Farben(k))),
                                 b.Testreihe(n)(k)->rechteck(), QAccessible::Graphic, {}, {}});
            }
            liste.push_back({reihe + QStringLiteral(": ") + wertungText(s, n), umfang(b.CircleInfo(n)), QAccessible::Graphic,
                             {}, {}});
        }
        liste.push_back({loesungText(s), b.Rahmen12_0->rechteck(), QAccessible::Graphic, {}, {}});
        liste.push_back({QStringLiteral("Blau: ") + versuche(s.VersucheBlau), leiste(b.Zaehler1), QAccessible::StaticText,
                         QVariant::fromValue<qlonglong>(s.VersucheBlau), hoechstwert(s.VersucheBlau)});
        liste.push_back({QStringLiteral("Rot: ") + versuche(s.VersucheRot), leiste(b.Zaehler2), QAccessible::StaticText,
                         QVariant::fromValue<qlonglong>(s.VersucheRot), hoechstwert(s.VersucheRot)});
        liste.push_back({QStringLiteral("Uhrzeit ") + b.Uhrzeit->Caption(), b.Uhrzeit->rechteck(), QAccessible::StaticText,
                         {}, {}});
        return liste;
    }

private:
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
    const Spiel &s;
};

} // namespace

void AenderungAnsagen(const Spiel &s, const Aenderung &a)
{
    const bool reihe = a.reihe >= 1 && a.reihe <= 12;
    switch (a.art) {
    case Aenderung::Rateplatz:
        // A transfer is told once it has filled the row.
        if (s.picker.UebertragLaeuft != Wahr)
            Ansagen(QStringLiteral("Reihe %1, Spalte %2: %3").arg(a.reihe).arg(a.spalte).arg(Farbname(s.Reihen(a.reihe).Farben(a.spalte))));
        break;
    case Aenderung::Uebertragen:
        if (reihe)
            Ansagen(QStringLiteral("Übertrag in Reihe %1: ").arg(a.reihe) + farben(s.Reihen(a.reihe).Farben));
        break;
    case Aenderung::Rateplaetze:
        if (reihe)
            Ansagen(QStringLiteral("Reihe %1 geleert").arg(a.reihe));
        break;
    case Aenderung::Schluessel:
        if (reihe)
            Ansagen(QStringLiteral("Reihe %1: ").arg(a.reihe) + wertungText(s, a.reihe));
        break;
    case Aenderung::Loesung:
        if (s.LoesungSichtbar)
            Ansagen(loesungText(s));
        break;
    case Aenderung::Zaehler:
        if (a.leiste == 0)
            Ansagen(QStringLiteral("Versuche gelöscht: Blau 0, Rot 0"));
        break;
    case Aenderung::Gutschrift:
        Ansagen(QStringLiteral("%1 bekommt %2, zusammen %3")
                    .arg(a.leiste == 1 ? QStringLiteral("Blau") : QStringLiteral("Rot"), versuche(a.versuche), versuche(a.summe)));
        break;
    case Aenderung::NeuesSpiel:
        Ansagen(QStringLiteral("Neues Spiel, Reihe 1"));
        // With two players, the game just begun is credited to this one.
        if (s.frage.EinSpieler != Wahr)
            Ansagen(s.NaechsterBlau == Wahr ? QStringLiteral("Blau ist dran") : QStringLiteral("Rot ist dran"));
        break;
    default:
        break;
    }
}

QString Farbname(int code)
{
    const Farbe *farbe = FarbeZurNummer(code);
    return farbe ? QText(farbe->name) : QStringLiteral("leer");
}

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

void BrettZugangAbbauen(Farbfuchs &b)
{
    b.flaeche().setZugangsquelle(nullptr);
}

} // namespace farbfuchs
