// The stricter yardstick of the start-up benchmark: the least Qt Widgets program that maps the
// same three windows as the game at start. Each is a bare QMainWindow with the game's title,
// size and place and the same menu-bar titles; the picker and the question are tool windows
// owned by the first. Nothing is drawn inside: the driver takes the style's own window
// background, painted into each client area, as the sign that the window is ready.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace {

QMainWindow *fenster(QWidget *besitzer, const QString &titel, QPoint client, QSize groesse, const QStringList &menues)
{
    auto *w = new QMainWindow(besitzer, besitzer ? Qt::Tool : Qt::Window);
    w->setWindowTitle(titel);
    int oben = 0;
    if (!menues.isEmpty()) {
        QMenuBar *leiste = w->menuBar();
        leiste->setNativeMenuBar(false);
        for (const QString &m : menues)
            leiste->addMenu(m);
        oben = leiste->sizeHint().height();
    }
    w->setFixedSize(groesse.width(), groesse.height() + oben);
    w->move(client.x(), client.y() - oben);
    return w;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow *haupt = fenster(nullptr, QStringLiteral("FARBFUCHS professional"), {11, 48}, {529, 569},
                                 {QStringLiteral("&Datei"), QStringLiteral("&Funktionen"), QStringLiteral("&Hilfe")});
    QMainWindow *picker = fenster(haupt, QStringLiteral("Positions-/Farbenauswahl"), {548, 48}, {274, 491},
                                  {QStringLiteral("&Fenster"), QStringLiteral("&Übertrag")});
    QMainWindow *frage = fenster(haupt, QStringLiteral("Frage zu Farbfuchs "), {255, 122}, {309, 285}, {});
    picker->show();
    frage->show();
    haupt->show();
    const int status = QApplication::exec();
    delete haupt;
    return status;
}
