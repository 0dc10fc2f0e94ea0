// The toolkit layer: painted items, forms, colours and the scripted boxes.
#include "aussehen.h"
#include "elemente.h"
#include "fakedialoge.h"
#include "fenstersystem.h"
#include "formular.h"
#include "knopf.h"
#include "masse.h"
#include "qtdialoge.h"
#include "schriften.h"
#include "titelleiste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

using namespace farbfuchs;

namespace {

QColor pixel(const QImage &bild, int x, int y)
{
    return bild.pixelColor(x, y);
}

// Round edges are smoothed; a pixel on a rim is close to the rim's colour.
bool nahe(const QColor &a, const QColor &b, int toleranz = 32)
{
    return std::abs(a.red() - b.red()) <= toleranz && std::abs(a.green() - b.green()) <= toleranz
        && std::abs(a.blue() - b.blue()) <= toleranz;
}

} // namespace

class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void farbwert_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("red") << double(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("blue") << double(0xFF0000) << QColor(0, 0, 255);
        QTest::newRow("brown") << double(0x0040C0) << QColor(0xC0, 0x40, 0);
        QTest::newRow("rounded to nearest") << 255.6 << QColor(0, 1, 0);
        QTest::newRow("rounded down") << 255.4 << QColor(255, 0, 0);
    }
    void farbwert()
    {
        QFETCH(double, wert);
        QTEST(ZuQColor(wert), "farbe");
    }

    void twips_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixel");
        QTest::newRow("7935") << 7935 << 529;
        QTest::newRow("1005") << 1005 << 67;
        QTest::newRow("2240 rounds down") << 2240 << 149;
        QTest::newRow("1400 rounds down") << 1400 << 93;
        QTest::newRow("5640 is a whole") << 5640 << 376;
        QTest::newRow("8 rounds up") << 8 << 1;
    }
    void twips()
    {
        QFETCH(int, twips);
        QTEST(Px(twips), "pixel");
    }

    // A small form: background picture cut at the client edge, items in stacking order.
    void formMaltElemente()
    {
        QImage muster(200, 200, QImage::Format_RGB32);
        muster.fill(QColor(10, 20, 30));
        for (int y = 0; y < 200; ++y)
            muster.setPixelColor(199, y, QColor(250, 0, 0)); // beyond the client area

        Formular form(nullptr, {QStringLiteral("Probe"), {1500, 1500}, {0, 0}, true});
        form.flaeche().setHintergrund(0xC0C0C0, QPixmap::fromImage(muster));
        Figur &unten = form.flaeche().neu<Figur>(Figur::Rechteck, QRect(150, 150, 600, 600));
        unten.setFillStyle(Figur::Voll);
        unten.setFillColor(0x00FF00);
        Figur &kreis = form.flaeche().neu<Figur>(Figur::Kreis, QRect(450, 450, 600, 600));
        kreis.setFillStyle(Figur::Voll);
        kreis.setFillColor(0x0000FF);
        kreis.setBorderColor(0xFF0000);
        Figur &ring = form.flaeche().neu<Figur>(Figur::Kreis, QRect(1050, 150, 300, 300));
        ring.setBorderColor(0x000080);
        form.flaeche().neu<Linie>(QPoint(0, 1350), QPoint(1485, 1350), 0xFFFFFF, 1);

        const QImage bild = form.flaeche().grab().toImage();
        QCOMPARE(bild.size(), QSize(100, 100));
        QCOMPARE(pixel(bild, 99, 50), QColor(10, 20, 30)); // the picture is cut, not scaled
        QCOMPARE(pixel(bild, 12, 12), QColor(0, 255, 0));
        QCOMPARE(pixel(bild, 50, 50), QColor(255, 0, 0)); // the later circle lies above
        QCOMPARE(pixel(bild, 40, 40), QColor(255, 0, 0));
        QCOMPARE(pixel(bild, 33, 33), QColor(0, 255, 0)); // outside the circle, in its box
        QCOMPARE(pixel(bild, 80, 20), QColor(10, 20, 30)); // a ring shows the background
        QVERIFY(nahe(pixel(bild, 80, 10), QColor(128, 0, 0)));
        QCOMPARE(pixel(bild, 50, 90), QColor(255, 255, 255));

        // A property change repaints the item.
        kreis.setFillColor(0x00FFFF);
        QCOMPARE(pixel(form.flaeche().grab().toImage(), 50, 50), QColor(255, 255, 0));
        kreis.setFillStyle(Figur::Durchsichtig);
        QCOMPARE(pixel(form.flaeche().grab().toImage(), 45, 45), QColor(0, 255, 0));
    }

    void formPlatztClientBereich()
    {
        Formular form(nullptr, {QStringLiteral("Probe"), {1500, 750}, {165, 720}, false});
        form.Menueleiste().addMenu(QStringLiteral("&Datei"));
        form.Show();
        const int leiste = form.Menueleiste().height();
        QVERIFY(leiste > 0);
        QCOMPARE(form.flaeche().geometry(), QRect(0, leiste, 100, 50));
        QCOMPARE(form.flaeche().mapToGlobal(QPoint(0, 0)), QPoint(11, 48));
        QCOMPARE(form.minimumSize(), form.maximumSize());
    }

    // A window manager that maximises whatever the window says of its size gets the window
    // back at its fixed size at once; minimising stays the window manager's to do.
    void festeGroesseBleibt_data()
    {
        QTest::addColumn<Qt::WindowStates>("zustand");
        QTest::addColumn<Qt::WindowStates>("danach");
        QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen) << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized) << Qt::WindowStates(Qt::WindowMinimized);
    }
    void festeGroesseBleibt()
    {
        QFETCH(Qt::WindowStates, zustand);
        Formular form(nullptr, {QStringLiteral("Probe"), {1500, 750}, {165, 720}, true});
        form.Menueleiste().addMenu(QStringLiteral("&Datei"));
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize groesse = form.size();
        form.setWindowState(zustand);
        QTEST(form.windowState(), "danach");
        QCOMPARE(form.size(), groesse);
        QCOMPARE(form.flaeche().size(), QSize(100, 50));
    }

    void gesperrtesFensterIgnoriertSchliessfeld()
    {
        Formular form(nullptr, {QStringLiteral("Probe"), {1500, 750}, {0, 0}, false});
        int geschlossen = 0;
        form.beimSchliessfeld = [&] { ++geschlossen; };
        form.Show();
        form.setEnabled(false);
        form.close();
        QCOMPARE(geschlossen, 0);
        form.setEnabled(true);
        form.close();
        QCOMPARE(geschlossen, 1);
    }

    // An owned window names its owner to the window system, whether it is shown before the
    // owner (as at start-up) or after it.
    void besitzHinweis_data()
    {
        QTest::addColumn<bool>("besitzerZuerst");
        QTest::newRow("owner shown first") << true;
        QTest::newRow("owned window shown first") << false;
    }
    void besitzHinweis()
    {
        QFETCH(bool, besitzerZuerst);
        Formular brett(nullptr, {QStringLiteral("Brett"), {1500, 750}, {0, 0}, true});
        Formular eigen(&brett, {QStringLiteral("Eigen"), {1500, 750}, {0, 0}, false});
        if (besitzerZuerst)
            brett.Show();
        eigen.Show();
        if (!besitzerZuerst)
            brett.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&brett));
        QTRY_COMPARE(eigen.windowHandle()->transientParent(), brett.windowHandle());
        QVERIFY(!brett.windowHandle()->transientParent());
        // The owned window is a dialog to the window system; neither can be maximised.
        QCOMPARE(eigen.windowType(), Qt::Dialog);
        QCOMPARE(brett.windowType(), Qt::Window);
        QVERIFY(!(eigen.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        QVERIFY(!(brett.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // Disabled, a window offers the window manager no minimise or close box; enabled again,
    // the boxes it was designed with.
    void gesperrtesFensterOhneKnoepfe()
    {
        Formular form(nullptr, {QStringLiteral("Probe"), {1500, 750}, {0, 0}, true});
        form.Show();
        const Qt::WindowFlags boxen = Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        QCOMPARE(form.windowHandle()->flags() & boxen, boxen);
        form.setEnabled(false);
        QCOMPARE(form.windowHandle()->flags() & boxen, Qt::WindowFlags());
        QVERIFY(form.windowHandle()->flags() & Qt::WindowTitleHint);
        form.setEnabled(true);
        QCOMPARE(form.windowHandle()->flags(), form.windowFlags());
    }

    // The title bar a window draws itself where the window system leaves that to the program:
    // the boxes the window asks for, at the right end, each doing what the window system's
    // would; a disabled window's boxes do nothing.
    void titelleiste_data()
    {
        QTest::addColumn<bool>("minimieren");
        QTest::newRow("minimise and close") << true;
        QTest::newRow("close only") << false;
    }
    void titelleiste()
    {
        QFETCH(bool, minimieren);
        Formular form(nullptr, {QStringLiteral("Probe"), {3000, 1500}, {0, 0}, minimieren});
        auto *leiste = new Titelleiste(form, minimieren);
        int geschlossen = 0;
        form.beimSchliessfeld = [&] { ++geschlossen; };
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(leiste->geometry(), QRect(0, 0, form.width(), Titelleiste::Hoehe));
        QCOMPARE(leiste->minimieren() != nullptr, minimieren);
        QVERIFY(leiste->schliessen());
        QVERIFY(leiste->schliessen()->geometry().right() >= form.width() - 8);

        QTest::mouseClick(leiste->schliessen(), Qt::LeftButton);
        QCOMPARE(geschlossen, 1);
        if (minimieren) {
            QTest::mouseClick(leiste->minimieren(), Qt::LeftButton);
            QTRY_VERIFY(form.isMinimized());
            form.showNormal();
        }
        form.setEnabled(false);
        QTest::mouseClick(leiste->schliessen(), Qt::LeftButton);
        QCOMPARE(geschlossen, 1);
        QVERIFY(!form.isMinimized());
    }

    // The real boxes are owned by the main window, also when an owned window is active; the
    // main window's controls stay drawn into it (no native window of their own, which the
    // window system would list beside the boxes).
    void boxGehoertDemHauptfenster()
    {
        Formular brett(nullptr, {QStringLiteral("Brett"), {1500, 750}, {0, 0}, true});
        Formular eigen(&brett, {QStringLiteral("Eigen"), {1500, 750}, {0, 0}, false});
        brett.Show();
        eigen.Show();
        QVERIFY(QTest::qWaitForWindowActive(&eigen));
        QCOMPARE(Hauptfenster(), &brett);
        QWidget *besitzer = nullptr;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            besitzer = box->parentWidget();
            box->buttons().first()->click();
        });
        QtDialoge().MsgBox(QStringLiteral("Probe"), MsgStil::Information);
        QCOMPARE(besitzer, &brett);
        const auto kinder = brett.findChildren<QWidget *>();
        for (const QWidget *kind : kinder)
            QVERIFY2(kind->isWindow() || !kind->internalWinId(), qPrintable(kind->metaObject()->className()));
    }

    void fakeZeichnetAuf()
    {
        test::FakeDialoge dialoge;
        dialoge.antworten = {MsgAntwort::Ja};
        dialoge.eingaben = {QStringLiteral(" x ")};
        QCOMPARE(dialoge.MsgBox(QStringLiteral("a\n\rb"), 4132, QStringLiteral("T")), MsgAntwort::Ja);
        QCOMPARE(dialoge.MsgBox(QStringLiteral("c"), 4132), MsgAntwort::Nein); // closed without an answer
        QCOMPARE(dialoge.InputBox(QStringLiteral("p\r\n")), QStringLiteral(" x "));
        QCOMPARE(dialoge.InputBox(QStringLiteral("p")), QString());
        QCOMPARE(dialoge.boxen.size(), 4);
        QCOMPARE(dialoge.boxen[0].prompt, QStringLiteral("a\n\rb"));
        QCOMPARE(dialoge.boxen[0].stil, 4132);
        QCOMPARE(dialoge.boxen[0].titel, QStringLiteral("T"));
        QCOMPARE(dialoge.boxen[2].prompt, QStringLiteral("p\r\n"));
    }

    // A control with the keyboard focus shows a dark frame with a light one inside, on its
    // edge; without the focus the same place shows the control's own face.
    void fokusmarke_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("kachel") << "kachel";
        QTest::newRow("bildfeld") << "bildfeld";
        QTest::newRow("optionsknopf") << "optionsknopf";
    }
    void fokusmarke()
    {
        QFETCH(QString, art);
        QWidget fenster;
        fenster.resize(200, 200);
        QPixmap bild(40, 40);
        bild.fill(QColor(200, 200, 0));
        QWidget *steuer = nullptr;
        QPoint aussen, innen;
        if (art == u"kachel") {
            auto *k = new Knopf(&fenster, QRect(0, 0, 420, 420), 0xC0C0C0);
            k->setPicture(bild);
            steuer = k;
            aussen = QPoint(2, 14);
            innen = QPoint(4, 14);
        } else if (art == u"bildfeld") {
            steuer = new Bildfeld(&fenster, QRect(0, 0, 900, 900), bild, Bildfeld::Einfach);
            aussen = QPoint(1, 30);
            innen = QPoint(3, 30);
        } else {
            steuer = new Optionsknopf(QStringLiteral("&3"), &fenster);
            steuer->setGeometry(10, 10, 40, 24);
            // On its frame's colour, as in the picker.
            QPalette farbe = steuer->palette();
            farbe.setColor(QPalette::Window, QColor(255, 192, 128));
            steuer->setPalette(farbe);
            steuer->setAutoFillBackground(true);
            // The top edge, right of the indicator and the caption.
            aussen = QPoint(34, 0);
            innen = QPoint(34, 2);
        }
        steuer->move(10, 10);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        // The only control of the window takes the focus when it is shown.
        steuer->clearFocus();
        QTRY_VERIFY(!steuer->hasFocus());
        const QImage ohne = steuer->grab().toImage();
        steuer->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(steuer->hasFocus());
        const QImage mit = steuer->grab().toImage();
        QCOMPARE(QColor(mit.pixel(aussen)), QColor(Qt::black));
        QCOMPARE(QColor(mit.pixel(aussen + QPoint(1, 0))), QColor(Qt::black));
        QCOMPARE(QColor(mit.pixel(innen)), QColor(Qt::white));
        QVERIFY(ohne.pixel(aussen) != mit.pixel(aussen));
        QVERIFY(ohne.pixel(innen) != mit.pixel(innen));
    }

    void zeilenumbrueche_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("anzeige");
        QTest::newRow("LF CR") << "a\n\rb" << "a\nb";
        QTest::newRow("CR LF") << "a\r\n\r\nb" << "a\n\nb";
        QTest::newRow("none") << " 12345" << " 12345";
    }
    void zeilenumbrueche()
    {
        QFETCH(QString, prompt);
        QTEST(QtDialoge::Zeilen(prompt), "anzeige");
    }

    // A frame and an option button with fixed colours keep the layout's look under whatever
    // palette the application got from a platform theme: dark caption and label on the light
    // frame, the indicator light inside. The window's own font outranks a theme's font for
    // such controls.
    void festeFarben_data()
    {
        QTest::addColumn<QPalette>("thema");
        QPalette dunkel;
        for (const auto &[rolle, farbe] : {std::pair{QPalette::Window, QColor(0x32, 0x32, 0x32)},
                                           {QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0)},
                                           {QPalette::Base, QColor(0x24, 0x24, 0x24)},
                                           {QPalette::Text, QColor(0xF0, 0xF0, 0xF0)},
                                           {QPalette::Button, QColor(0x32, 0x32, 0x32)},
                                           {QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0)}})
            dunkel.setColor(rolle, farbe);
        QTest::newRow("dark theme") << dunkel;
        QTest::newRow("light") << HellePalette();
    }
    void festeFarben()
    {
        QFETCH(QPalette, thema);
        const QPalette vorher = QApplication::palette();
        const QFont schriftVorher = QApplication::font();
        QApplication::setPalette(thema);
        QFont themaSchrift(QStringLiteral("DejaVu Sans"));
        themaSchrift.setPointSize(16);
        QApplication::setFont(themaSchrift, "QRadioButton");
        QApplication::setFont(themaSchrift, "QGroupBox");

        Formular form(nullptr, {QStringLiteral("Probe"), {3000, 3000}, {0, 0}, false});
        QGroupBox rahmen(QStringLiteral("Spalte"), &form.flaeche());
        rahmen.setGeometry(0, 0, 120, 150);
        FesteFarben(rahmen, 0x80C0FF);
        Optionsknopf knopf(QStringLiteral("&2  "), &rahmen);
        knopf.setGeometry(30, 40, 33, 40);
        FesteFarben(knopf, 0x80C0FF);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const QColor rahmenfarbe(255, 192, 128);
        const QImage bild = form.flaeche().grab().toImage();
        // Inside the frame the style shades its colour a little.
        QVERIFY2(nahe(pixel(bild, 95, 120), rahmenfarbe, 8), qPrintable(pixel(bild, 95, 120).name()));
        const auto dunkelsterPunkt = [&bild](const QRect &feld) {
            int dunkelster = 255;
            for (int y = feld.top(); y <= feld.bottom(); ++y) {
                for (int x = feld.left(); x <= feld.right(); ++x)
                    dunkelster = std::min(dunkelster, qGray(bild.pixel(x, y)));
            }
            return dunkelster;
        };
        // The caption in the frame's top left corner, the label right of the indicator.
        QVERIFY(dunkelsterPunkt(QRect(2, 0, 40, 14)) < 80);
        QVERIFY(dunkelsterPunkt(QRect(30 + 18, 40, 15, 40)) < 80);
        QStyleOptionButton option;
        option.initFrom(&knopf);
        const QRect kreis = knopf.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &knopf);
        const QColor innen = pixel(bild, 30 + kreis.center().x(), 40 + kreis.center().y());
        QVERIFY2(std::min({innen.red(), innen.green(), innen.blue()}) >= 200, qPrintable(innen.name()));

        QCOMPARE(knopf.font().pixelSize(), Standardschrift().pixelSize());
        QCOMPARE(rahmen.font().family(), Standardschrift().family());

        QApplication::setPalette(vorher);
        QApplication::setFont(schriftVorher);
    }
};

QTEST_MAIN(TestToolkit)
#include "test_toolkit.moc"
