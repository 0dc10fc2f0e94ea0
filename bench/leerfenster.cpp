// The yardstick of the start-up benchmark: the least Qt program that maps the three windows the
// game opens at start, with the same titles, places and sizes (two with a menu bar of the same
// titles) but nothing inside. Each client area is filled with the game's grey, so that the
// driver can see when it has been painted.
#include <QApplication>
#include <QMenuBar>
#include <QWidget>

namespace {

QWidget *fenster(QWidget *besitzer, const QString &titel, QPoint client, QSize groesse, const QStringList &menues)
{
    auto *w = new QWidget(besitzer, Qt::Window);
    w->setWindowTitle(titel);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    int oben = 0;
    if (!menues.isEmpty()) {
        auto *leiste = new QMenuBar(w);
        leiste->setNativeMenuBar(false);
        for (const QString &m : menues)
            leiste->addMenu(m);
        oben = leiste->sizeHint().height();
        leiste->setGeometry(0, 0, groesse.width(), oben);
    }
    w->setFixedSize(groesse.width(), groesse.height() + oben);
    w->move(client.x(), client.y() - oben);
    return w;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget *haupt = fenster(nullptr, QStringLiteral("FARBFUCHS professional"), {11, 48}, {529, 569},
                             {QStringLiteral("&Datei"), QStringLiteral("&Funktionen"), QStringLiteral("&Hilfe")});
    QWidget *picker = fenster(haupt, QStringLiteral("Positions-/Farbenauswahl"), {548, 48}, {274, 491},
                              {QStringLiteral("&Fenster"), QStringLiteral("&Übertrag")});
    QWidget *frage = fenster(haupt, QStringLiteral("Frage zu Farbfuchs "), {255, 122}, {309, 285}, {});
    picker->show();
    frage->show();
    haupt->show();
    const int status = QApplication::exec();
    delete haupt;
    return status;
}
