#include "befehlszeile.h"

#include <QCommandLineParser>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace farbfuchs {

namespace {

// The options QGuiApplication, QApplication and the X11 platform take out of argv themselves,
// with one dash or two: those that take the next argument as their value, switches, and those
// that also come as -name=value.
constexpr std::array<std::string_view, 16> QtOptionenMitWert{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "display", "name", "visual",
    "style", "stylesheet"};
constexpr std::array<std::string_view, 5> QtSchalter{"reverse", "nograb", "dograb", "testability", "widgetcount"};
constexpr std::array<std::string_view, 3> QtOptionenMitGleich{"style", "stylesheet", "qmljsdebugger"};

bool enthaelt(auto const &liste, const QString &name)
{
    for (std::string_view eintrag : liste) {
        if (name == QLatin1String(eintrag.data(), qsizetype(eintrag.size())))
            return true;
    }
    return false;
}

struct Aufgeteilt
{
    QStringList eigene;      // for our own parser, the program's name first
    QStringList plattformen; // the values of -platform
    bool displayGewaehlt = false;
    QString ohneWert;        // a Qt option that lacks its value
};

// Separates Qt's own options (and their values) from the rest. After "--" everything is ours.
Aufgeteilt QtOptionenAbtrennen(const QStringList &argumente)
{
    Aufgeteilt teile;
    bool nurNochEigene = false;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString &arg = argumente.at(i);
        if (i == 0 || nurNochEigene || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            teile.eigene << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            nurNochEigene = true;
            teile.eigene << arg;
            continue;
        }
        const QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype gleich = name.indexOf(QLatin1Char('='));
        if ((gleich > 0 && enthaelt(QtOptionenMitGleich, name.left(gleich))) || enthaelt(QtSchalter, name))
            continue;
        if (enthaelt(QtOptionenMitWert, name)) {
            if (i + 1 == argumente.size()) {
                teile.ohneWert = arg;
                continue;
            }
            const QString &wert = argumente.at(++i);
            if (name == QLatin1String("platform"))
                teile.plattformen << wert;
            else if (name == QLatin1String("display"))
                teile.displayGewaehlt = true;
            continue;
        }
        teile.eigene << arg;
    }
    return teile;
}

// The argument as the user wrote it that the parser reports by its bare name.
QString wieEingegeben(const QStringList &argumente, const QString &name)
{
    for (const QString &arg : argumente) {
        QString nackt = arg;
        while (nackt.startsWith(QLatin1Char('-')))
            nackt.remove(0, 1);
        if (nackt.section(QLatin1Char('='), 0, 0) == name)
            return arg;
    }
    return QStringLiteral("--") + name;
}

// Whether a platform (as in QT_QPA_PLATFORM, "name:parameters", several separated by ";")
// is one that needs the X11 or Wayland session; offscreen, vnc and the like need none.
bool brauchtSitzung(const QString &plattformen)
{
    for (const QString &eintrag : plattformen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = eintrag.section(QLatin1Char(':'), 0, 0).trimmed();
        if (!name.startsWith(QLatin1String("xcb")) && !name.startsWith(QLatin1String("wayland")))
            return false;
    }
    return true;
}

bool ohneSitzung(const Aufgeteilt &teile, const QProcessEnvironment &umgebung)
{
    if (teile.displayGewaehlt || !umgebung.value(QStringLiteral("DISPLAY")).isEmpty()
        || !umgebung.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return false;
    // The last -platform wins over the environment, as in QGuiApplication.
    const QString plattform = !teile.plattformen.isEmpty() ? teile.plattformen.constLast()
                                                             : umgebung.value(QStringLiteral("QT_QPA_PLATFORM"));
    return plattform.isEmpty() || brauchtSitzung(plattform);
}

QString hilfetext()
{
    return QStringLiteral(
        "Aufruf: farbfuchs [Optionen]\n"
        "Farbfuchs – ergründen Sie die verborgene Farbfolge mit möglichst wenigen Versuchen.\n"
        "\n"
        "Optionen:\n"
        "  --farbsymbole   jede Farbe trägt ihr Zeichen (die Ziffer 1 bis 8) auf den\n"
        "                  Steckern des Spielbretts und den Farbknöpfen der Auswahl\n"
        "  -h, --help      diese Hilfe zeigen und beenden\n"
        "  -v, --version   die Versionsnummer zeigen und beenden\n"
        "\n"
        "Dazu gelten die Optionen von Qt, etwa -platform, -display und -style.\n"
        "\n"
        "Spielen mit der Tastatur: Umschalt+Tab auf dem Spielbrett führt zum Spielfeld.\n"
        "  Pfeil links/rechts  Spalte der aktiven Reihe wählen\n"
        "  1 bis 8             Farbe mit dieser Ziffer setzen, weiter zur nächsten Spalte\n"
        "  Eingabe             die Reihe auswerten\n"
        "  Pfeil auf/ab        Reihen durchsehen; F1 bis F12 springen zu Reihe 1 bis 12,\n"
        "                      Pos1 zurück zur aktiven Reihe\n"
        "  Escape              schließt Hilfe und Info\n");
}

Befehlszeilenergebnis fehler(const QString &text)
{
    Befehlszeilenergebnis ergebnis;
    ergebnis.ende = 2;
    ergebnis.fehler = QStringLiteral("farbfuchs: %1\nEine Übersicht der Optionen zeigt „farbfuchs --help“.\n").arg(text);
    return ergebnis;
}

} // namespace

Befehlszeilenergebnis BefehlszeileLesen(const QStringList &argumente, const QProcessEnvironment &umgebung)
{
    const Aufgeteilt teile = QtOptionenAbtrennen(argumente.isEmpty() ? QStringList{QStringLiteral("farbfuchs")} : argumente);

    QCommandLineParser parser;
    // -farbsymbole and -help work as well, as Qt's options take one dash too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption farbsymbole(QStringLiteral("farbsymbole"));
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({farbsymbole, hilfe, version});

    if (!parser.parse(teile.eigene)) {
        const QStringList unbekannt = parser.unknownOptionNames();
        if (!unbekannt.isEmpty())
            return fehler(QStringLiteral("unbekannte Option „%1“.").arg(wieEingegeben(teile.eigene, unbekannt.first())));
        // Our options take no values: "--farbsymbole=ja" is the only other way to go wrong.
        for (const QString &arg : teile.eigene) {
            if (arg.startsWith(QLatin1Char('-')) && arg.contains(QLatin1Char('=')))
                return fehler(QStringLiteral("die Option „%1“ nimmt keinen Wert an.").arg(arg));
        }
        return fehler(parser.errorText());
    }
    if (!teile.ohneWert.isEmpty())
        return fehler(QStringLiteral("der Option „%1“ fehlt ihr Wert.").arg(teile.ohneWert));
    if (!parser.positionalArguments().isEmpty())
        return fehler(QStringLiteral("unerwartetes Argument „%1“.").arg(parser.positionalArguments().first()));

    Befehlszeilenergebnis ergebnis;
    if (parser.isSet(hilfe)) {
        ergebnis.ende = 0;
        ergebnis.ausgabe = hilfetext();
        return ergebnis;
    }
    if (parser.isSet(version)) {
        ergebnis.ende = 0;
        ergebnis.ausgabe = QStringLiteral("Farbfuchs %1\n").arg(QStringLiteral(FARBFUCHS_VERSION));
        return ergebnis;
    }
    if (ohneSitzung(teile, umgebung)) {
        // Qt would end the program with a fatal error and a core dump.
        ergebnis.ende = 1;
        ergebnis.fehler = QStringLiteral("farbfuchs: Das Spiel braucht eine grafische Sitzung (X11 oder Wayland), "
                                         "aber es ist keine Anzeige eingestellt (DISPLAY, WAYLAND_DISPLAY).\n");
        return ergebnis;
    }
    ergebnis.optionen.farbsymbole = parser.isSet(farbsymbole);
    return ergebnis;
}

QString SitzungUnerreichbarText(const QProcessEnvironment &umgebung)
{
    QStringList anzeigen;
    for (const QString &name : {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")}) {
        if (!umgebung.value(name).isEmpty())
            anzeigen << QStringLiteral("%1=%2").arg(name, umgebung.value(name));
    }
    return QStringLiteral("farbfuchs: Die grafische Sitzung ist nicht zu erreichen (%1); das Spiel kann kein "
                          "Fenster öffnen.\n")
        .arg(anzeigen.isEmpty() ? QStringLiteral("keine Anzeige eingestellt") : anzeigen.join(QStringLiteral(", ")));
}

namespace {
QtMessageHandler vorigeBehandlung = nullptr;

void PlattformmeldungBehandeln(QtMsgType art, const QMessageLogContext &, const QString &)
{
    // What Qt says while it connects is about its plugins and the connection, in English, and
    // either it goes on to the next platform of the list or the fatal error follows.
    if (art != QtFatalMsg)
        return;
    // Qt would abort after this: no platform could be started.
    std::fputs(SitzungUnerreichbarText(QProcessEnvironment::systemEnvironment()).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}
} // namespace

void PlattformmeldungenAbfangen()
{
    vorigeBehandlung = qInstallMessageHandler(PlattformmeldungBehandeln);
}

void PlattformmeldungenFreigeben()
{
    qInstallMessageHandler(vorigeBehandlung);
}

std::optional<int> BefehlszeileAuswerten(int argc, char *argv[], Startoptionen &optionen)
{
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const Befehlszeilenergebnis ergebnis = BefehlszeileLesen(argumente, QProcessEnvironment::systemEnvironment());
    if (!ergebnis.ausgabe.isEmpty()) {
        std::fputs(ergebnis.ausgabe.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    }
    if (!ergebnis.fehler.isEmpty())
        std::fputs(ergebnis.fehler.toLocal8Bit().constData(), stderr);
    optionen = ergebnis.optionen;
    return ergebnis.ende;
}

} // namespace farbfuchs
