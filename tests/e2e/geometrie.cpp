// Writes where the windows and the controls the end-to-end tests use stand, taken from the real
// windows on Qt's offscreen platform, as JSON: each window's client area on the screen and the
// controls' rectangles (x, y, width, height) in pixels, relative to that client area. The
// tests click and read pixels there, so that the layout has one source, the program's.
//
// Usage: farbfuchs_geometrie FILE (run with QT_QPA_PLATFORM=offscreen)
#include "titelleiste.h"
#include "farbfuchs.h"
#include "frage.h"
#include "hilfe.h"
#include "info.h"
#include "schriften.h"
#include "spieltisch.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOptionButton>

#include <cstdio>

using namespace farbfuchs;

namespace {

QJsonArray alsFeld(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

// A widget's rectangle in its window's client area.
QJsonArray rechteck(Formular &form, const QWidget *w)
{
    return alsFeld(QRect(w->mapTo(&form.flaeche(), QPoint(0, 0)), w->size()));
}

// The client area on the screen.
QJsonArray client(Formular &form)
{
    return alsFeld(QRect(form.flaeche().mapToGlobal(QPoint(0, 0)), form.flaeche().size()));
}

// Every item of a control array, first index first.
template <class Feld, class Lesen>
QJsonArray alle(const Feld &feld, Lesen lesen)
{
    QJsonArray a;
    for (int i = Feld::von; i <= Feld::bis; ++i)
        a.append(lesen(feld(i)));
    return a;
}

// An option button's round indicator, where the style draws it, in the client area.
QJsonArray indikator(Formular &form, const QRadioButton *knopf)
{
    QStyleOptionButton option;
    option.initFrom(knopf);
    option.text = knopf->text();
    const QRect r = knopf->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, knopf);
    return alsFeld(r.translated(knopf->mapTo(&form.flaeche(), QPoint(0, 0))));
}

// A menu command: its menu's title in the menu bar and its entry in the opened menu, both on
// the screen.
QJsonObject menuebefehl(Formular &form, QAction *befehl)
{
    const auto *menue = qobject_cast<QMenu *>(befehl->parent());
    QMenuBar &leiste = form.Menueleiste();
    const QRect titel = leiste.actionGeometry(menue->menuAction());
    // The menu opens right below its title.
    const QPoint menueOben = leiste.mapToGlobal(titel.bottomLeft() + QPoint(0, 1));
    return {{"titel", alsFeld(titel.translated(leiste.mapToGlobal(QPoint(0, 0))))},
            {"eintrag", alsFeld(menue->actionGeometry(befehl).translated(menueOben))}};
}

QJsonObject brett(Farbfuchs &b)
{
    const auto figur = [](const Figur *f) { return alsFeld(f->rechteck()); };
    const auto reihen = [&](const auto &feld) {
        return alle(feld, [&](const auto &pegs) { return alle(pegs, figur); });
    };
    QJsonObject o{
        {"client", client(b)},
        {"Testreihe", reihen(b.Testreihe)},
        {"CircleInfo", reihen(b.CircleInfo)},
        {"Loesungsreihe", alle(b.Loesungsreihe, figur)},
        {"VReihe", alle(b.VReihe, [](const Beschriftung *l) { return alsFeld(l->rechteck()); })},
        {"Zaehler1", alle(b.Zaehler1, figur)},
        {"Zaehler2", alle(b.Zaehler2, figur)},
        {"Uhrzeit", alsFeld(b.Uhrzeit->rechteck())},
        {"GrAuswertButton", rechteck(b, b.GrAuswertButton)},
        {"TestButton", rechteck(b, b.TestButton)},
    };
    for (const Knopf *k : {b.BeendenButton, b.AuswertungsButton, b.NeuesSpiel, b.ResetZeile, b.InfoButton,
                           b.HilfeButton, b.PositionsButton})
        o.insert(k->objectName(), rechteck(b, k));
    o.insert("Menue", QJsonObject{{"MenueDateiBeenden", menuebefehl(b, b.MenueDateiBeenden)},
                                  {"MenueHilfeInfo", menuebefehl(b, b.MenueHilfeInfo)},
                                  {"MenueHilfeSpielregeln", menuebefehl(b, b.MenueHilfeSpielregeln)}});
    return o;
}

QJsonObject picker(PositionsFarbenfenster &p)
{
    const QJsonArray spalten = alle(p.Spalte, [&](const QRadioButton *knopf) { return indikator(p, knopf); });
    QJsonArray farben;
    for (int code = 1; code <= 8; ++code)
        farben.append(rechteck(p, p.Farbknopf(code)));
    return {
        {"client", client(p)},
        {"Spalte", spalten},
        {"Farbknopf", farben},
        {"ButtonSchliessen", rechteck(p, p.ButtonSchliessen)},
        {"FrameSpalte", rechteck(p, p.FrameSpalte)},
        {"FrameFarben", rechteck(p, p.FrameFarben)},
        {"ButtonUebertrag", rechteck(p, p.ButtonUebertrag)},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    // As the program does, so that any size the style derives from the font is the program's.
    QApplication::setFont(Standardschrift());
    test::Spieltisch tisch;
    Farbfuchs &b = tisch.brett();
    Frage &frage = *b.FrageForm;
    Hilfe &hilfe = *b.HilfeForm;
    Info &info = *b.InfoForm;

    const QJsonObject alles{
        {"brett", brett(b)},
        {"picker", picker(tisch.picker())},
        {"frage", QJsonObject{{"client", client(frage)},
                              {"Alleine", rechteck(frage, frage.Alleine(0))},
                              {"Zuweit", rechteck(frage, frage.Zuweit(0))}}},
        {"hilfe", QJsonObject{{"client", client(hilfe)}, {"OKButton", rechteck(hilfe, hilfe.OKButton)}}},
        {"info", QJsonObject{{"client", client(info)}, {"ButtonOK", rechteck(info, info.ButtonOK)}}},
        // The height of the title bar the windows draw themselves on native Wayland.
        {"titelleiste", Titelleiste::Hoehe},
    };
    QSaveFile datei(QString::fromLocal8Bit(argv[1]));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || datei.write(QJsonDocument(alles).toJson()) < 0 || !datei.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
