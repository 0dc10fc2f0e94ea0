// The board window's look at creation: every control with its place, size, colours and font.
#include "farbfuchs.h"

#include "bilder.h"
#include "farben.h"
#include "frage.h"
#include "hilfe.h"
#include "info.h"
#include "positionsfarbenfenster.h"
#include "schriften.h"
#include "spielfeld.h"
#include "zugaenglichkeit.h"

#include <QMenu>

namespace farbfuchs {

using namespace farben;

namespace {

// Tops of the frame, key pegs, guess pegs and row number of rows 1 to 12; the steps are
// 500 twips, but not everywhere.
struct Reihenmass
{
    int rahmen, schluessel, rate, nummer;
};
constexpr std::array<Reihenmass, 12> Reihen{{
    {7620, 7750, 7650, 7560}, // 1
    {7120, 7250, 7160, 7060}, // 2
    {6630, 6750, 6670, 6560}, // 3
    {6120, 6250, 6150, 6060}, // 4
    {5620, 5750, 5660, 5560}, // 5
    {5120, 5250, 5150, 5060}, // 6
    {4620, 4750, 4650, 4560}, // 7
    {4120, 4240, 4160, 4060}, // 8
    {3620, 3740, 3650, 3560}, // 9
    {3120, 3240, 3150, 3060}, // 10
    {2620, 2760, 2660, 2560}, // 11
    {2115, 2240, 2150, 2060}, // 12
}};
// Guess pegs per column; the solution row's column 4 stands 5 twips further right.
constexpr std::array<int, 5> RatespalteLinks{3360, 3850, 4350, 4845, 5350};
constexpr std::array<int, 5> LoesungLinks{3360, 3850, 4350, 4850, 5350};
constexpr std::array<int, 5> SpaltennummerLinks{3390, 3900, 4410, 4880, 5400};

} // namespace

// The four child windows are not built here: each holder gets a lambda that makes its window, and
// the picker, help and info windows get a close-box handler that calls zerstoeren on their own
// holder, which destroys the window; the question window gets no such handler.
Farbfuchs::Farbfuchs(Umgebung &umg)
    : Formular(nullptr, {QStringLiteral("FARBFUCHS professional"), {7935, 8535}, {165, 720}, true}),
      umgebung(umg),
      spiel(brettumgebung, umg.zufall),
      PositionsFarbenfensterForm([this] {
          // The picker works on the same game object as the board and takes the colour-symbol
          // choice from the environment.
          auto *form = new PositionsFarbenfenster(this, spiel, umgebung.farbsymbole);
          form->beimSchliessfeld = [this] { PositionsFarbenfensterForm.zerstoeren(); };
          return form;
      }),
      FrageForm([this] { return new Frage(this, spiel.frage); }),
      HilfeForm([this] {
          auto *form = new Hilfe(this);
          form->beimSchliessfeld = [this] { HilfeForm.zerstoeren(); };
          return form;
      }),
      InfoForm([this] {
          auto *form = new Info(this);
          form->beimSchliessfeld = [this] { InfoForm.zerstoeren(); };
          return form;
      })
{
    setObjectName(QStringLiteral("Farbfuchs"));
    // The board's close box, the Beenden menu entry and the Beenden tile all lead to Beenden.
    beimSchliessfeld = [this] { Beenden(); };

    // The order matters: items made later lie above earlier ones, so the header goes before the
    // toolbar strip, and tabfolgeSetzen must come after every control it chains.
    menuesAnlegen();
    // Stacking: the header title lies lowest, under the toolbar strip.
    kopfAnlegen();
    werkzeugleisteAnlegen();
    brettAnlegen();
    zaehlerAnlegen();
    tabfolgeSetzen();
    // The background picture lies under every item.
    flaeche().setHintergrund(Fenstergrau, Bild(QStringLiteral("Hintergrund")));
    // Every change of the game reaches zeigen; the handle is kept so the destructor can stop
    // listening before the board's items go.
    m_hoerer = spiel.hoeren([this](const Aenderung &a) { zeigen(a); });
    // Runs once the surface holds all its items; the destructor undoes it first.
    BrettZugaenglichMachen(*this);

    // Ticks every 500 ms into Timer1_Timer(1); the benchmark calls that same slot directly after
    // closing the picker.
    Timer1(1) = new QTimer(this);
    Timer1(1)->setInterval(500);
    connect(Timer1(1), &QTimer::timeout, this, [this] { Timer1_Timer(1); });
    Timer1(1)->start();
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &Farbfuchs::Timer2_Timer);
    Timer2->start();

    anordnen();
}

// Teardown runs in a fixed order: accessibility, then the game listener, then the child windows,
// all before the base class frees the surface.
Farbfuchs::~Farbfuchs()
{
    // The painted board reads the game's state, which goes before the surface does.
    BrettZugangAbbauen(*this);
    spiel.nichtMehrHoeren(m_hoerer);
    // The other windows listen to the game too: they go before it, also one whose close box
    // destroyed it and that waits for the event loop to free it.
    qDeleteAll(findChildren<Formular *>(Qt::FindDirectChildrenOnly));
}

void Farbfuchs::menuesAnlegen()
{
    QMenuBar &leiste = Menueleiste();
    // Adds one menu action, connects its trigger to a member command, and returns it so the caller
    // can keep it in a field.
    auto eintrag = [this](QMenu *menue, const QString &text, void (Farbfuchs::*befehl)()) {
        QAction *action = menue->addAction(text);
        connect(action, &QAction::triggered, this, befehl);
        return action;
    };
    QMenu *datei = leiste.addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("MenueDatei"));
    MenueDateiBeenden = eintrag(datei, QStringLiteral("&Beenden"), &Farbfuchs::Beenden);

    QMenu *funktionen = leiste.addMenu(QStringLiteral("&Funktionen"));
    funktionen->setObjectName(QStringLiteral("MenueFunktionen"));
    // The Funktionen entries run the same commands as the toolbar tiles.
    MenueFunktionenPositionsauswahlfenster =
        eintrag(funktionen, QStringLiteral("&Positionsauswahlfenster"), &Farbfuchs::PositionsfensterOeffnen);
    MenueFunktionenAuswertungZeile = eintrag(funktionen, QStringLiteral("&Auswertung Zeile"), &Farbfuchs::AuswertungStarten);
    MenueFunktionenResetZeile = eintrag(funktionen, QStringLiteral("&Reset Zeile"), &Farbfuchs::ResetZeileClick);
    MenueFunktionenNeuesSpiel = eintrag(funktionen, QStringLiteral("&Neues Spiel"), &Farbfuchs::NeuesSpielClick);

    QMenu *hilfe = leiste.addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("MenueHilfe"));
    MenueHilfeInfo = eintrag(hilfe, QStringLiteral("&Info"), &Farbfuchs::InfoOeffnen);
    MenueHilfeSpielregeln = eintrag(hilfe, QStringLiteral("&Spielregeln"), &Farbfuchs::HilfeOeffnen);
}

void Farbfuchs::kopfAnlegen()
{
    Flaeche &f = flaeche();
    KorvenLabel = &f.neu<Beschriftung>(QRect(2280, 200, 3705, 1020), QStringLiteral("KORVEN"),
                                       Schrift(Schriftart::ArialBlack, 39.75, true), Braun);
}

void Farbfuchs::werkzeugleisteAnlegen()
{
    Flaeche &f = flaeche();
    // The strip is 420 twips high, the same as each toolbar tile, and spans the window's width.
    MenueleisteBlank = &f.neu<Figur>(Figur::Rechteck, QRect(0, 0, 7965, 420));
    MenueleisteBlank->setBorderStyle(0);
    MenueleisteBlank->setBackStyle(1);
    MenueleisteBlank->setBackColor(Pfirsich);
    // A white line along the strip's top and a black one along its bottom edge at 420.
    LinieWeiss = &f.neu<Linie>(QPoint(0, 0), QPoint(7920, 0), Weiss);
    LinieSchwarz = &f.neu<Linie>(QPoint(0, 420), QPoint(7920, 420), Schwarz);

    // The clock label starts without text at the right end of the strip.
    Uhrzeit = &f.neu<Beschriftung>(QRect(6960, 90, 975, 255), QString(), Schrift(Schriftart::MsSansSerif, 9.75, true),
                                   Schwarz);
    KorvenLabelFarbProf = &f.neu<Beschriftung>(QRect(2280, 1020, 3735, 375), QStringLiteral("FARBFUCHS professional"),
                                               Schrift(Schriftart::MsSansSerif, 13.5, true, true), Pfirsich);
    QLOGIKbau = &f.neu<Beschriftung>(QRect(1200, 500, 1695, 495), QStringLiteral("Q-LOGIKbau"),
                                     Schrift(Schriftart::ArialNarrow, 15.75, true, true), Hellgelb);

    // The field is held by reference to the board's pointer, so the loop below stores each new
    // button straight into its member.
    struct Kachel
    {
        Knopf *&knopf;
        int links;
        const char *bild;
        const char *tipp;
        void (Farbfuchs::*befehl)();
    };
    // Each tile is 420 twips square at the top; the gaps between lefts (for example 1470 to 2060)
    // group the tiles.
    const Kachel kacheln[] = {
        {BeendenButton, 0, "KachelB", "Beenden", &Farbfuchs::Beenden},
        {AuswertungsButton, 600, "KachelA", "Auswertung Zeile", &Farbfuchs::AuswertungStarten},
        {NeuesSpiel, 1030, "KachelN", "Neues Spiel", &Farbfuchs::NeuesSpielClick},
        {ResetZeile, 1470, "KachelR", "Reset Zeile", &Farbfuchs::ResetZeileClick},
        {InfoButton, 2060, "KachelI", "Info", &Farbfuchs::InfoOeffnen},
        {HilfeButton, 2500, "KachelH", "Hilfe/Spielregeln", &Farbfuchs::HilfeOeffnen},
        {PositionsButton, 3100, "KachelP", "Positionsauswahlfenster starten", &Farbfuchs::PositionsfensterOeffnen},
    };
    for (const Kachel &k : kacheln) {
        k.knopf = new Knopf(&f, QRect(k.links, 0, 420, 420), Knopfgrau);
        k.knopf->setPicture(Bild(QString::fromLatin1(k.bild)));
        k.knopf->setToolTip(QString::fromUtf8(k.tipp));
        connect(k.knopf, &QAbstractButton::clicked, this, k.befehl);
    }
    // Only the Beenden tile is flat.
    BeendenButton->setFlach(true);
    BeendenButton->setObjectName(QStringLiteral("BeendenButton"));
    AuswertungsButton->setObjectName(QStringLiteral("AuswertungsButton"));
    NeuesSpiel->setObjectName(QStringLiteral("NeuesSpiel"));
    ResetZeile->setObjectName(QStringLiteral("ResetZeile"));
    InfoButton->setObjectName(QStringLiteral("InfoButton"));
    HilfeButton->setObjectName(QStringLiteral("HilfeButton"));
    PositionsButton->setObjectName(QStringLiteral("PositionsButton"));

    PictureFarb1 = new Bildfeld(&f, QRect(6120, 520, 970, 1250), Bild(QStringLiteral("SchachtelbildKlein")));
    PictureFarb1->setObjectName(QStringLiteral("PictureFarb1"));
    // A 75 by 195 twip button in the window's own grey.
    TestButton = new Knopf(&f, QRect(6960, 1440, 75, 195), Fenstergrau);
    TestButton->setObjectName(QStringLiteral("TestButton"));
    connect(TestButton, &QAbstractButton::clicked, this, &Farbfuchs::TestButtonClick);
}

void Farbfuchs::brettAnlegen()
{
    Flaeche &f = flaeche();

    // The solution row in its frame, the brown bracket over the frame's left, bottom and right.
    Rahmen12_0 = &f.neu<Figur>(Figur::Rechteck, QRect(1010, 1410, 4860, 435));
    Rahmen12_0->setBorderColor(Dunkelrot);
    for (int k = 1; k <= 5; ++k) {
        Figur &peg = f.neu<Figur>(Figur::Kreis, QRect(LoesungLinks[std::size_t(k - 1)], 1440, 375, 375));
        peg.setBorderColor(Dunkelrot);
        Loesungsreihe(k) = &peg;
    }
    // Bracket lines are 5 wide: two uprights from 1400 to 1860 at the frame's sides, and a bottom
    // line at 1860.
    Line2(1) = &f.neu<Linie>(QPoint(1005, 1400), QPoint(1005, 1860), Braun, 5);
    Line2(2) = &f.neu<Linie>(QPoint(5865, 1400), QPoint(5865, 1860), Braun, 5);
    Line1 = &f.neu<Linie>(QPoint(1010, 1860), QPoint(5860, 1860), Braun, 5);

    // Rows are made from 12 down to 1, each with its frame, five key pegs, five guess pegs and its
    // number, all placed by that row's tops in Reihen.
    for (int n = 12; n >= 1; --n) {
        const Reihenmass &m = Reihen[std::size_t(n - 1)];
        Rahmen(n) = &f.neu<Figur>(Figur::Rechteck, QRect(1010, m.rahmen, 4860, 435));
        Rahmen(n)->setBorderColor(Dunkelrot);
        for (int k = 1; k <= 5; ++k) {
            // Key pegs step 400 twips from 1080: column 5 starts at 2680, ending at 2875, left of
            // the first guess peg at 3360.
            Figur &schluessel = f.neu<Figur>(Figur::Kreis, QRect(1080 + 400 * (k - 1), m.schluessel, 195, 195));
            schluessel.setBackStyle(1);
            schluessel.setFillStyle(Figur::Voll);
            CircleInfo(n)(k) = &schluessel;
        }
        for (int k = 1; k <= 5; ++k) {
            Figur &rate = f.neu<Figur>(Figur::Kreis, QRect(RatespalteLinks[std::size_t(k - 1)], m.rate, 375, 375));
            rate.setBorderColor(Dunkelrot);
            rate.setFillStyle(Figur::Voll);
            Testreihe(n)(k) = &rate;
        }
        // One-digit numbers get a 255-wide box at 360; row 10 gets 615 and rows 11 and 12 get 495,
        // both at 225.
        const QRect nummer = n <= 9 ? QRect(360, m.nummer, 255, 495)
                                    : QRect(225, m.nummer, n == 10 ? 615 : 495, 495);
        VReihe(n) = &f.neu<Beschriftung>(nummer, QString::number(n), Schrift(Schriftart::ArialBlack, 18, true), Braun);
    }
    // Its back is white, but the solid black fill covers it.
    Testreihe(2)(1)->setBackColor(Weiss);
    for (int k = 2; k <= 5; ++k)
        Testreihe(2)(k)->setBackColor(Schwarz);

    // Column numbers stand at top 8000, below row 1.
    for (int k = 1; k <= 5; ++k) {
        HReihe(k) = &f.neu<Beschriftung>(QRect(SpaltennummerLinks[std::size_t(k - 1)], 8000, 255, 495),
                                         QString::number(k), Schrift(Schriftart::ArialBlack, 18, true), Braun);
    }

    // A strip 375 wide from 2160 down to 7995, just right of the frames' right edge at 5870; a
    // click evaluates the row like the menu entry and the tile.
    GrAuswertButton = new Knopf(&f, QRect(6000, 2160, 375, 5835), Lachs, QStringLiteral("  "));
    GrAuswertButton->setObjectName(QStringLiteral("GrAuswertButton"));
    GrAuswertButton->setPicture(Bild(QStringLiteral("Auswertungsstreifen")));
    GrAuswertButton->setDownPicture(Bild(QStringLiteral("AuswertungsstreifenGedrueckt")));
    GrAuswertButton->setToolTip(QStringLiteral("Auswertung"));
    connect(GrAuswertButton, &QAbstractButton::clicked, this, &Farbfuchs::AuswertungStarten);
}

void Farbfuchs::zaehlerAnlegen()
{
    Flaeche &f = flaeche();
    // Two columns of 30 dots, at lefts 6600 and 7440; the top is 1900 + 220 × (30 − k), so dot 30
    // is highest at 1900 and dot 1 lowest at 8280.
    for (int k = 30; k >= 1; --k) {
        for (auto [feld, links] : {std::pair{&Zaehler1, 6600}, std::pair{&Zaehler2, 7440}}) {
            Figur &punkt = f.neu<Figur>(Figur::Kreis, QRect(links, 1900 + 220 * (30 - k), 135, 135));
            punkt.setFillStyle(Figur::Voll);
            (*feld)(k) = &punkt;
        }
    }
    const QFont schrift = Schrift(Schriftart::MsSansSerif, 8.25, true);
    for (int i = 0; i <= 29; ++i) {
        // Label i shows i + 1; its top is 1880 + 220 × (29 − i), except i = 12 (label 13), which
        // stands at 5640 instead of 5620.
        const int oben = i == 12 ? 5640 : 1880 + 220 * (29 - i);
        // Labels 1 to 9 stand at 7050, 10 and 11 at 6990, the rest at 6980.
        const int links = i <= 8 ? 7050 : (i <= 10 ? 6990 : 6980);
        ZaehlerZahl(i) = &f.neu<Beschriftung>(QRect(links, oben, 255, 255), QString::number(i + 1), schrift, Schwarz);
    }
}

void Farbfuchs::tabfolgeSetzen()
{
    // Tab order runs through the toolbar tiles, the evaluation strip, the picture and the test
    // button.
    QWidget *const folge[] = {BeendenButton,   AuswertungsButton, NeuesSpiel,      ResetZeile,   InfoButton,
                              HilfeButton,     PositionsButton,   GrAuswertButton, PictureFarb1, TestButton};
    // Chains each widget to the next, so ten entries give nine setTabOrder calls.
    for (std::size_t i = 0; i + 1 < std::size(folge); ++i)
        setTabOrder(folge[i], folge[i + 1]);
    // The playfield is made here, after every peg exists, and takes the last place in the tab
    // chain after the test button.
    spielfeld = new Spielfeld(*this);
    setTabOrder(TestButton, spielfeld);
}

} // namespace farbfuchs
