// A fault to inject into the real program for the end-to-end test of its catch-all: loaded
// with LD_PRELOAD, it makes F12 throw inside the key's handling, the way a range-checked read
// past the end of a row would. The program itself has no such way to fail.
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <array>

namespace {

class Fehlerprobe final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(ereignis)->key() == Qt::Key_F12) {
            const std::array<int, 5> stifte{};
            const auto index = std::size_t(static_cast<QKeyEvent *>(ereignis)->key() - Qt::Key_F12) + 13;
            return stifte.at(index) != 0;
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

void einbauen()
{
    QCoreApplication::instance()->installEventFilter(new Fehlerprobe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(einbauen)
