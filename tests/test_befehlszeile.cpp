// The command line, read before QApplication exists: the game's options, Qt's own options
// left to Qt, the answers to --help, --version and wrong options, and the check for a
// graphical session.
#include "befehlszeile.h"

#include <QRegularExpression>
#include <QTest>

using namespace farbfuchs;

// Table-driven: lesen_data adds one row per command line, and lesen runs BefehlszeileLesen on it
// and checks the status, the option and both output texts.
class TestBefehlszeile : public QObject
{
    Q_OBJECT

private slots:
    void lesen_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QStringList>("umgebung");
        QTest::addColumn<int>("ende"); // -1: the game starts
        QTest::addColumn<bool>("farbsymbole");
        QTest::addColumn<QString>("ausgabe"); // regular expressions
        QTest::addColumn<QString>("fehler");

        // Stands for a graphical session. keine is an empty environment with no session at all.
        const QStringList x11{QStringLiteral("DISPLAY=:0")};
        const QStringList keine;
        // Matches only an empty text, so rows using it require no output at all.
        const QString leer = QStringLiteral("^$");
        const QString hilfe = QStringLiteral("^Aufruf: farbfuchs \\[Optionen\\]\n");
        const QString version = QStringLiteral("^Farbfuchs \\d+\\.\\d+\\.\\d+\n$");
        const QString sitzung = QStringLiteral("^farbfuchs: [^\n]*grafische Sitzung[^\n]*\n$");
        auto zeile = [](const char *name, QStringList argumente, QStringList umgebung, int ende, bool farbsymbole,
                        QString ausgabe, QString fehler) {
            // The program name goes first, as argv[0] does, so each row lists only the real
            // arguments.
            argumente.prepend(QStringLiteral("farbfuchs"));
            QTest::newRow(name) << argumente << umgebung << ende << farbsymbole << ausgabe << fehler;
        };
        // Builds a QStringList from UTF-8 literals, so rows can hold quotes and umlauts.
        auto l = [](std::initializer_list<const char *> teile) {
            QStringList liste;
            for (const char *t : teile)
                liste << QString::fromUtf8(t);
            return liste;
        };

        zeile("plain", {}, x11, -1, false, leer, leer);
        zeile("--farbsymbole", l({"--farbsymbole"}), x11, -1, true, leer, leer);
        zeile("-farbsymbole", l({"-farbsymbole"}), x11, -1, true, leer, leer);
        zeile("on Wayland", l({"--farbsymbole"}), l({"WAYLAND_DISPLAY=wayland-0"}), -1, true, leer, leer);

        zeile("--help", l({"--help"}), keine, 0, false, hilfe, leer);
        zeile("-h", l({"-h"}), keine, 0, false, hilfe, leer);
        // --help ends the run even after a valid game option, and the option is then reported as
        // off.
        zeile("--help before the game's option", l({"--farbsymbole", "--help"}), x11, 0, false, hilfe, leer);
        zeile("--version", l({"--version"}), keine, 0, false, version, leer);
        zeile("-v", l({"-v"}), x11, 0, false, version, leer);

        const QString uebersicht = QStringLiteral("\nEine Übersicht der Optionen zeigt „farbfuchs --help“\\.\n$");
        zeile("unknown long option", l({"--farbsymbol"}), x11, 2, false, leer,
              QStringLiteral("^farbfuchs: unbekannte Option „--farbsymbol“\\.") + uebersicht);
        zeile("unknown short option", l({"-x"}), keine, 2, false, leer, QStringLiteral("^farbfuchs: unbekannte Option „-x“\\."));
        // An unknown option outranks --help even when --help comes first. The error names the
        // unknown option.
        zeile("unknown wins over --help", l({"--help", "--farben"}), keine, 2, false, leer, QStringLiteral("„--farben“"));
        zeile("argument", l({"spielstand.txt"}), x11, 2, false, leer,
              QStringLiteral("^farbfuchs: unerwartetes Argument „spielstand\\.txt“\\.") + uebersicht);
        zeile("value for the game's option", l({"--farbsymbole=ja"}), x11, 2, false, leer,
              QStringLiteral("^farbfuchs: die Option „--farbsymbole=ja“ nimmt keinen Wert an\\."));
        // After "--" every word is a plain argument, so even a Qt option name is rejected.
        zeile("after --, all is ours", l({"--", "-platform"}), x11, 2, false, leer, QStringLiteral("unerwartetes Argument „-platform“"));

        // Qt's own options, with their values, are Qt's business.
        zeile("-platform offscreen", l({"-platform", "offscreen", "--farbsymbole"}), keine, -1, true, leer, leer);
        // Qt's option is accepted with two dashes too, and its value offscreen is consumed with
        // it.
        zeile("--platform offscreen", l({"--platform", "offscreen"}), keine, -1, false, leer, leer);
        zeile("-style and -reverse", l({"-style", "Fusion", "-reverse", "--farbsymbole"}), x11, -1, true, leer, leer);
        zeile("-style=", l({"-style=Fusion", "-stylesheet=a.qss"}), x11, -1, false, leer, leer);
        zeile("window options", l({"-qwindowgeometry", "600x600", "-qwindowtitle", "x", "-geometry", "600x600", "-title", "y", "-name", "z"}),
              x11, -1, false, leer, leer);
        // The word after a Qt option is taken as that option's value even when it looks like the
        // game's option, so farbsymbole stays off.
        zeile("value that looks like an option", l({"-qwindowtitle", "--farbsymbole"}), x11, -1, false, leer, leer);
        zeile("Qt option without its value", l({"--farbsymbole", "-platform"}), x11, 2, false, leer,
              QStringLiteral("^farbfuchs: der Option „-platform“ fehlt ihr Wert\\."));

        // No graphical session: one line, status 1.
        zeile("no display", {}, keine, 1, false, leer, sitzung);
        // Variables that are set but empty count as no session.
        zeile("no display, empty values", {}, l({"DISPLAY=", "WAYLAND_DISPLAY="}), 1, false, leer, sitzung);
        // A -display option counts as a graphical session without any environment.
        zeile("-display given", l({"-display", ":3"}), keine, -1, false, leer, leer);
        zeile("QT_QPA_PLATFORM offscreen", {}, l({"QT_QPA_PLATFORM=offscreen"}), -1, false, leer, leer);
        // Only the part before the colon names the platform. Here it needs no display, so the game
        // starts.
        zeile("QT_QPA_PLATFORM vnc with parameters", {}, l({"QT_QPA_PLATFORM=vnc:size=800x600"}), -1, false, leer, leer);
        zeile("QT_QPA_PLATFORM xcb", {}, l({"QT_QPA_PLATFORM=xcb"}), 1, false, leer, sitzung);
        // A fallback list whose platforms all need a display still requires a session.
        zeile("QT_QPA_PLATFORM wayland;xcb", {}, l({"QT_QPA_PLATFORM=wayland;xcb"}), 1, false, leer, sitzung);
        // The command line's -platform is used instead of the environment's QT_QPA_PLATFORM.
        zeile("-platform beats QT_QPA_PLATFORM", l({"-platform", "xcb"}), l({"QT_QPA_PLATFORM=offscreen"}), 1, false, leer, sitzung);
        zeile("wrong option before display check", l({"--bunt"}), keine, 2, false, leer, QStringLiteral("„--bunt“"));
    }

    void lesen()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QStringList, umgebung);
        QFETCH(int, ende);
        QFETCH(bool, farbsymbole);
        QFETCH(QString, ausgabe);
        QFETCH(QString, fehler);

        // Each "NAME=value" entry is split at its first '='. section(..., 1) keeps the rest whole,
        // so "vnc:size=800x600" stays one value and "DISPLAY=" gives an empty one.
        QProcessEnvironment env;
        for (const QString &eintrag : umgebung)
            env.insert(eintrag.section(QLatin1Char('='), 0, 0), eintrag.section(QLatin1Char('='), 1));
        // The environment is passed in, so the result does not depend on the variables of the
        // process running the test.
        const Befehlszeilenergebnis ergebnis = BefehlszeileLesen(argumente, env);

        // An empty ende means the game starts. value_or(-1) maps that onto the table's -1.
        QCOMPARE(ergebnis.ende.value_or(-1), ende);
        QCOMPARE(ergebnis.optionen.farbsymbole, farbsymbole);
        // Patterns without anchors only need to occur somewhere, so some rows check just the
        // quoted option. The actual text is printed on failure.
        QVERIFY2(QRegularExpression(ausgabe).match(ergebnis.ausgabe).hasMatch(), qPrintable(ergebnis.ausgabe));
        QVERIFY2(QRegularExpression(fehler).match(ergebnis.fehler).hasMatch(), qPrintable(ergebnis.fehler));
    }
};

// No application object: the command line is read before one exists.
QTEST_APPLESS_MAIN(TestBefehlszeile)
#include "test_befehlszeile.moc"
