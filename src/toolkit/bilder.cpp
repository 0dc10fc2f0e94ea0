#include "bilder.h"

#include <QImage>
#include <QPixmapCache>

#include <future>
#include <map>
#include <thread>
#include <vector>

namespace farbfuchs {

namespace {

QString Pfad(const QString &name)
{
    return QStringLiteral(":/bilder/%1.png").arg(name);
}

// Pictures being decoded on a worker thread, each handed over once it is ready.
class Vorrat
{
public:
    ~Vorrat()
    {
        if (m_arbeiter.joinable())
            m_arbeiter.join();
    }

    void starten(const QStringList &namen)
    {
        if (m_arbeiter.joinable())
            return;
        auto versprechen = std::make_shared<std::vector<std::promise<QImage>>>(namen.size());
        for (qsizetype i = 0; i < namen.size(); ++i)
            m_bilder.emplace(namen[i], (*versprechen)[std::size_t(i)].get_future());
        // QImage decoding is reentrant; pixmaps are made from the images on the GUI thread.
        m_arbeiter = std::thread([namen, versprechen] {
            for (qsizetype i = 0; i < namen.size(); ++i)
                (*versprechen)[std::size_t(i)].set_value(QImage(Pfad(namen[i])));
        });
    }

    // The decoded picture, waiting for it if need be; a null image if it was never asked for.
    QImage nehmen(const QString &name)
    {
        const auto it = m_bilder.find(name);
        if (it == m_bilder.end())
            return {};
        QImage bild = it->second.get();
        m_bilder.erase(it);
        return bild;
    }

private:
    std::map<QString, std::future<QImage>> m_bilder;
    std::thread m_arbeiter;
};

Vorrat &vorrat()
{
    static Vorrat v;
    return v;
}

} // namespace

void BilderVorladen(const QStringList &namen)
{
    vorrat().starten(namen);
}

QPixmap Bild(const QString &name)
{
    const QString pfad = Pfad(name);
    QPixmap bild;
    if (QPixmapCache::find(pfad, &bild))
        return bild;
    QImage vorgeladen = vorrat().nehmen(name);
    if (!vorgeladen.isNull())
        bild = QPixmap::fromImage(std::move(vorgeladen));
    else
        bild.load(pfad);
    if (!bild.isNull())
        QPixmapCache::insert(pfad, bild);
    return bild;
}

QIcon Programmsymbol()
{
    QIcon symbol;
    // The window system gets every size in every window's icon property; the large desktop
    // sizes come from the installed icon theme instead.
    for (int groesse : {16, 24, 32, 48, 64})
        symbol.addFile(QStringLiteral(":/bilder/icons/%1.png").arg(groesse), QSize(groesse, groesse));
    symbol.addFile(QStringLiteral(":/bilder/Schachtelbild.png"), QSize(106, 136));
    return symbol;
}

} // namespace farbfuchs
