// The picker window's look, its Load and its own close commands.
#include "positionsfarbenfenster.h"

#include "aussehen.h"
#include "bilder.h"
#include "farben.h"
#include "farbtabelle.h"
#include "zugang.h"

#include <QMenu>

namespace farbfuchs {

namespace {
using namespace farben;

// What a screen reader says for the picker's controls: the colours by name without the
// accelerator mark, the columns by number.
void benennen(PositionsFarbenfenster &f)
{
    // The name field is used rather than the caption, so the "&" is not read out.
    for (int code = 1; code <= 8; ++code)
        Benennen(*f.Farbknopf(code), QText(Farbtabelle[std::size_t(code - 1)].name));
    for (int k = 0; k <= 4; ++k)
        Benennen(*f.Spalte(k), QStringLiteral("Spalte %1").arg(k + 1));
    // A tool window beside the board, used all through the game, not a passing dialog.
    FensterrolleSetzen(f, QAccessible::Window);
    Benennen(*f.ButtonSchliessen, QStringLiteral("Fenster schließen"));
    Benennen(*f.ButtonUebertrag, QStringLiteral("Übertrag"));
    Benennen(*f.PosiFarbBild, QStringLiteral("Schachtelbild"));
}
} // namespace

// The window keeps only a reference to the game, which must outlive it. It starts from the game's
// picker state and registers as a listener; the destructor removes it again.
PositionsFarbenfenster::PositionsFarbenfenster(QWidget *besitzer, Spiel &spiel, bool farbsymbole)
    : Formular(besitzer, {QStringLiteral("Positions-/Farbenauswahl"), {4110, 7365}, {8220, 720}, true}),
      m_spiel(spiel)
{
    setObjectName(QStringLiteral("PositionsFarbenfenster"));
    Flaeche &f = flaeche();
    f.setHintergrund(Fenstergrau, Bild(QStringLiteral("Hintergrund")));

    QMenuBar &leiste = Menueleiste();
    QMenu *fenster = leiste.addMenu(QStringLiteral("&Fenster"));
    fenster->setObjectName(QStringLiteral("MenueFenster"));
    MenueFensterSchließen = fenster->addAction(QStringLiteral("&Schließen"));
    connect(MenueFensterSchließen, &QAction::triggered, this, &PositionsFarbenfenster::Schliessen);
    MenueUebertrag = leiste.addAction(QStringLiteral("&Übertrag"));
    connect(MenueUebertrag, &QAction::triggered, this, &PositionsFarbenfenster::Uebertrag);

    Shape1 = &f.neu<Figur>(Figur::Rechteck, QRect(0, 0, 4120, 420));
    Shape1->setFillStyle(Figur::Voll);
    Shape1->setFillColor(Pfirsich);
    Line1 = &f.neu<Linie>(QPoint(0, 0), QPoint(4120, 0), Weiss);
    Line2 = &f.neu<Linie>(QPoint(0, 420), QPoint(4120, 420), Schwarz);

    // Frames first, so that the colour buttons that belong to the window lie in front of them.
    FrameFarben = new QGroupBox(QStringLiteral("Farben"), &f);
    FrameFarben->setGeometry(TwipsRechteck(2400, 840, 1335, 6255));
    FesteFarben(*FrameFarben, Hellorange);

    FrameSpalte = new QGroupBox(QStringLiteral("Spalte"), &f);
    FrameSpalte->setGeometry(TwipsRechteck(360, 3360, 1620, 3740));
    FesteFarben(*FrameSpalte, Hellorange);
    // Each caption marks its digit as the accelerator, so Alt+1 to Alt+5 choose a column.
    const char *spalten[] = {"&1   ", "&2  ", "&3   ", "&4  ", "&5   "};
    for (int k = 0; k <= 4; ++k) {
        auto *knopf = new Optionsknopf(QString::fromLatin1(spalten[k]), FrameSpalte);
        // The buttons stand 600 apart from 400 down, and the last is 520 high; k = 2, for example,
        // starts at 1600.
        knopf->setGeometry(TwipsRechteck(600, 400 + 600 * k, 495, k == 4 ? 520 : 600));
        knopf->setObjectName(QStringLiteral("Spalte%1").arg(k));
        FesteFarben(*knopf, Hellorange);
        Spalte(k) = knopf;
        // Only the button that turns on passes its column (1 to 5) to the game; the one turning
        // off is ignored.
        connect(knopf, &QAbstractButton::toggled, this, [this, k](bool an) {
            if (an)
                m_spiel.SpalteWaehlen(k + 1);
        });
    }
    // Spaltenwahl 1 to 5 maps to index 0 to 4. Checking emits toggled, so the game's SpalteWaehlen
    // is passed the column it already holds.
    Spalte(m_spiel.picker.Spaltenwahl - 1)->setChecked(true);

    for (int code = 1; code <= 8; ++code) {
        const Farbe &farbe = Farbtabelle[std::size_t(code - 1)];
        // Code 1 starts at 1200 and code 8 at 1200 + 7 × 720 = 6240.
        const int oben = 1200 + 720 * (code - 1);
        // Red and green belong to the frame, the six others to the window.
        const bool imRahmen = code == 1 || code == 8;
        QWidget *eltern = imRahmen ? static_cast<QWidget *>(FrameFarben) : &f;
        // Frame children are placed relative to the frame at 2400, 840. For code 8, left 120 and
        // top 5400 in the frame put it at 2520, 6240, the same column as the others.
        const QRect platz = imRahmen ? QRect(120, oben - 840, 1095, 600) : QRect(2520, oben, 1095, 600);
        auto *knopf = new Knopf(eltern, platz, farbe.wert, QText(farbe.beschriftung));
        if (farbsymbole)
            knopf->setFarbmarke(QText(farbe.code));
        connect(knopf, &QAbstractButton::clicked, this, [this, code] { FarbeSetzen(code); });
        // The array is indexed by code - 1, as Farbtabelle is.
        m_farbknoepfe[std::size_t(code - 1)] = knopf;
    }
    // This order must match Farbtabelle's (rot, blau, braun, gelb, weiss, grau, rosa, grün) for
    // each named member to get the right button.
    Knopf **namen[] = {&ButtonRot(0), &ButtonBlau, &ButtonBraun, &ButtonGelb,
                       &ButtonWeiss,  &ButtonGrau, &ButtonRosa,  &ButtonGruen};
    const char *objektnamen[] = {"ButtonRot",   "ButtonBlau", "ButtonBraun", "ButtonGelb",
                                 "ButtonWeiss", "ButtonGrau", "ButtonRosa",  "ButtonGruen"};
    for (std::size_t i = 0; i < 8; ++i) {
        *namen[i] = m_farbknoepfe[i];
        m_farbknoepfe[i]->setObjectName(QString::fromLatin1(objektnamen[i]));
    }

    PosiFarbBild = new Bildfeld(&f, QRect(360, 840, 1620, 2055), Bild(QStringLiteral("Schachtelbild")), Bildfeld::Versenkt);
    PosiFarbBild->setObjectName(QStringLiteral("PosiFarbBild"));

    ButtonSchliessen = new Knopf(&f, QRect(0, 0, 420, 420), Knopfgrau);
    ButtonSchliessen->setObjectName(QStringLiteral("ButtonSchliessen"));
    ButtonSchliessen->setPicture(Bild(QStringLiteral("KachelF")));
    ButtonSchliessen->setToolTip(QStringLiteral("Fenster schließen"));
    connect(ButtonSchliessen, &QAbstractButton::clicked, this, &PositionsFarbenfenster::Schliessen);
    ButtonUebertrag = new Knopf(&f, QRect(430, 0, 420, 420), Knopfgrau);
    ButtonUebertrag->setObjectName(QStringLiteral("ButtonUebertrag"));
    ButtonUebertrag->setPicture(Bild(QStringLiteral("KachelZ")));
    ButtonUebertrag->setToolTip(QStringLiteral("Letzte Zeile übertragen"));
    connect(ButtonUebertrag, &QAbstractButton::clicked, this, &PositionsFarbenfenster::Uebertrag);

    // Each control is chained to the next, from the column choice through the colours to the two
    // tool buttons.
    QWidget *const folge[] = {Spalte(0),   Spalte(1),   Spalte(2),  Spalte(3),  Spalte(4),        ButtonRot(0),
                              ButtonBlau,  ButtonBraun, ButtonGelb, ButtonWeiss, ButtonGrau,      ButtonRosa,
                              ButtonGruen, PosiFarbBild, ButtonSchliessen, ButtonUebertrag};
    for (std::size_t i = 0; i + 1 < std::size(folge); ++i)
        setTabOrder(folge[i], folge[i + 1]);
    // The frames take no focus, so Tab stops only at their buttons.
    FrameSpalte->setFocusPolicy(Qt::NoFocus);
    FrameFarben->setFocusPolicy(Qt::NoFocus);

    benennen(*this);
    // A window made anew shows the picker as the game has it.
    ButtonUebertrag->setEnabled(m_spiel.picker.UebertragAn);
    MenueUebertrag->setEnabled(m_spiel.picker.UebertragAn);
    setEnabled(m_spiel.picker.FensterAn);
    // The number hoeren returns is kept so that the destructor can unsubscribe.
    m_hoerer = m_spiel.hoeren([this](const Aenderung &a) { zeigen(a); });
    anordnen();
}

PositionsFarbenfenster::~PositionsFarbenfenster()
{
    // After this, the game no longer calls zeigen on this window.
    m_spiel.nichtMehrHoeren(m_hoerer);
}

void PositionsFarbenfenster::zeigen(const Aenderung &aenderung)
{
    // Only these three kinds of change concern the picker; every other kind is ignored here.
    switch (aenderung.art) {
    case Aenderung::Uebertragsbefehle:
        ButtonUebertrag->setEnabled(m_spiel.picker.UebertragAn);
        MenueUebertrag->setEnabled(m_spiel.picker.UebertragAn);
        break;
    case Aenderung::PickerFreigabe:
        setEnabled(m_spiel.picker.FensterAn);
        break;
    case Aenderung::Spaltenwahl:
        // Checking an already checked button emits nothing.
        Spalte(m_spiel.picker.Spaltenwahl - 1)->setChecked(true);
        break;
    default:
        break;
    }
}

Knopf *PositionsFarbenfenster::Farbknopf(int code) const
{
    // at throws std::out_of_range for a code outside 1 to 8.
    return m_farbknoepfe.at(std::size_t(code - 1));
}

void PositionsFarbenfenster::Load()
{
    m_spiel.PickerLaden();
}

void PositionsFarbenfenster::Schliessen()
{
    // The game's picker state is updated before the window is hidden.
    m_spiel.PickerSchliessen();
    setVisible(false);
}

void PositionsFarbenfenster::FarbeSetzen(int code)
{
    // The window only forwards the command; the game does the work.
    m_spiel.FarbeSetzen(code);
}

void PositionsFarbenfenster::Uebertrag()
{
    m_spiel.Uebertrag();
}

} // namespace farbfuchs
