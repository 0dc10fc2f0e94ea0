// The pictures as the build stores them (raw pixels made from the PNG files in src/assets)
// show exactly what their PNG files hold, and are shown from the program's data in place.
// This test carries the PNG files as resources too, to compare against.
#include "bilder.h"

#include <QDirIterator>
#include <QResource>
#include <QTest>

using namespace farbfuchs;

class TestRohbilder : public QObject
{
    Q_OBJECT

private slots:
    void wieDiePngDatei_data()
    {
        QTest::addColumn<QString>("name");
        QDirIterator it(QStringLiteral(":/bilder"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        int anzahl = 0;
        while (it.hasNext()) {
            const QString name = it.next().mid(QStringLiteral(":/bilder/").size()).chopped(4);
            QTest::newRow(qPrintable(name)) << name;
            ++anzahl;
        }
        QVERIFY(anzahl >= 18);
    }

    void wieDiePngDatei()
    {
        QFETCH(QString, name);
        const QImage png(QStringLiteral(":/bilder/%1.png").arg(name));
        QVERIFY(!png.isNull());
        const QImage roh = Rohbild(name);
        QVERIFY(!roh.isNull());
        QCOMPARE(roh.hasAlphaChannel(), png.hasAlphaChannel());
        QCOMPARE(roh, png.convertToFormat(roh.format()));
        // The pixmap the windows get shows the same pixels.
        QCOMPARE(Bild(name).toImage().convertToFormat(roh.format()), roh);

        // No copy: the image reads the uncompressed resource behind its header.
        const QResource datei(QStringLiteral(":/bilder/%1.rgb").arg(name));
        QCOMPARE(datei.compressionAlgorithm(), QResource::NoCompression);
        QCOMPARE(static_cast<const void *>(roh.constBits()), static_cast<const void *>(datei.data() + 16));
    }

    void fehlendesBild()
    {
        QVERIFY(Rohbild(QStringLiteral("gibtsnicht")).isNull());
        QVERIFY(Bild(QStringLiteral("gibtsnicht")).isNull());
    }
};

QTEST_MAIN(TestRohbilder)
#include "test_rohbilder.moc"
