#include "zugang.h"

#include "flaeche.h"
#include "formular.h"
#include "knopf.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <utility>

namespace farbfuchs {

namespace {

// Follows QAccessible::setActive: the platform's bridge switches it when a client connects,
// and it also works where the platform has no bridge of its own (offscreen).
class Hoerer final : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool aktiv) override { m_aktiv = aktiv; }
    bool aktiv() const { return m_aktiv; }

private:
    bool m_aktiv = false;
};

Hoerer &hoerer()
{
    static Hoerer h;
    return h;
}

Ansage ansage = &QAccessible::updateAccessibility;

// The pause between rounds of changed items told to a screen reader, and before the first.
constexpr int pauseMs = 100;

// A painted item as a leaf of the accessible tree. It owns no QObject: it reads its entry
// from the surface each time, so it never shows a stale name.
class ElementSchnittstelle final : public QAccessibleInterface, public QAccessibleValueInterface
{
public:
    ElementSchnittstelle(Flaeche &flaeche, int index) : m_flaeche(&flaeche), m_index(index) {}

    bool isValid() const override
    {
        return m_flaeche && m_flaeche->zugang() && m_index < m_flaeche->zugang()->anzahl();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_flaeche ? m_flaeche->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_flaeche ? QAccessible::queryAccessibleInterface(m_flaeche.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const ZugangsEintrag &e = m_flaeche->zugang()->eintrag(m_index);
        if (t == QAccessible::Name)
            return e.name;
        if (t == QAccessible::Value)
            return e.wert.toString();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_flaeche->zugang()->eintrag(m_index).rechteck;
        return QRect(m_flaeche->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        return isValid() ? m_flaeche->zugang()->eintrag(m_index).rolle : QAccessible::NoRole;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_flaeche || !m_flaeche->isVisible();
        s.readOnly = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface && isValid() && m_flaeche->zugang()->eintrag(m_index).wert.isValid())
            return static_cast<QAccessibleValueInterface *>(this);
        return nullptr;
    }

    QVariant currentValue() const override
    {
        return isValid() ? m_flaeche->zugang()->eintrag(m_index).wert : QVariant();
    }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override
    {
        return isValid() ? m_flaeche->zugang()->eintrag(m_index).hoechstwert : QVariant();
    }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    int index() const { return m_index; }
    const Flaeche *flaeche() const { return m_flaeche.data(); }

private:
    QPointer<Flaeche> m_flaeche;
    int m_index;
};

// The surface: its child widgets as Qt sees them, then its painted items.
class FlaechenSchnittstelle final : public QAccessibleWidget
{
public:
    explicit FlaechenSchnittstelle(Flaeche *flaeche) : QAccessibleWidget(flaeche, QAccessible::Client) {}

    int childCount() const override { return QAccessibleWidget::childCount() + anzahlElemente(); }
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        FlaechenZugang *z = zugang();
        return z && index - widgets < z->anzahl() ? z->schnittstelle(index - widgets) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        if (FlaechenZugang *z = zugang()) {
            const int i = z->indexVon(kind);
            if (i >= 0)
                return QAccessibleWidget::childCount() + i;
        }
        return QAccessibleWidget::indexOfChild(kind);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (QAccessibleInterface *widget = QAccessibleWidget::childAt(x, y))
            return widget;
        FlaechenZugang *z = zugang();
        if (!z)
            return nullptr;
        const QPoint punkt = static_cast<const Flaeche *>(widget())->mapFromGlobal(QPoint(x, y));
        // Later items are painted over earlier ones.
        for (int i = z->anzahl() - 1; i >= 0; --i) {
            if (z->eintrag(i).rechteck.contains(punkt))
                return z->schnittstelle(i);
        }
        return nullptr;
    }

private:
    FlaechenZugang *zugang() const { return static_cast<Flaeche *>(widget())->zugang(); }
    int anzahlElemente() const
    {
        FlaechenZugang *z = zugang();
        return z ? z->anzahl() : 0;
    }
};

// The place of the announcements: a status line of no size on a window, whose children are
// the last few announcements. A screen reader speaks a notification when it shows; inside a
// status line it says the text alone, without naming the role.
class Ansagestelle final : public QWidget
{
public:
    explicit Ansagestelle(QWidget &traeger) : QWidget(&traeger)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
    ~Ansagestelle() override
    {
        for (QAccessible::Id id : m_meldungen)
            QAccessible::deleteAccessibleInterface(id);
    }
    Ansagestelle(const Ansagestelle &) = delete;
    Ansagestelle &operator=(const Ansagestelle &) = delete;

    void vormerken(const QString &text)
    {
        m_offen << text;
        if (m_offen.size() == 1)
            QMetaObject::invokeMethod(this, [this] { sagen(); }, Qt::QueuedConnection);
    }

    int anzahl() const { return int(m_meldungen.size()); }
    const QString &letzte() const { return m_letzte; }
    QAccessibleInterface *meldung(int index) const
    {
        return index >= 0 && index < anzahl() ? QAccessible::accessibleInterface(m_meldungen[std::size_t(index)])
                                              : nullptr;
    }
    int indexVon(const QAccessibleInterface *schnittstelle) const
    {
        for (int i = 0; i < anzahl(); ++i) {
            if (meldung(i) == schnittstelle)
                return i;
        }
        return -1;
    }

private:
    void sagen();

    QStringList m_offen;
    QString m_letzte;
    // Every announcement is an object of its own: a screen reader that reads the text a little
    // later still finds the one it was told of, not the next.
    std::deque<QAccessible::Id> m_meldungen;
};

QPointer<Ansagestelle> &ansagestelle()
{
    static QPointer<Ansagestelle> stelle;
    return stelle;
}

class MeldungSchnittstelle final : public QAccessibleInterface
{
public:
    MeldungSchnittstelle(Ansagestelle &stelle, QString text) : m_stelle(&stelle), m_text(std::move(text)) {}

    bool isValid() const override { return !m_stelle.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_stelle ? m_stelle->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_stelle ? QAccessible::queryAccessibleInterface(m_stelle.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return m_stelle ? QRect(m_stelle->mapToGlobal(QPoint()), QSize()) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<Ansagestelle> m_stelle;
    QString m_text;
};

void Ansagestelle::sagen()
{
    const QString text = m_offen.join(QStringLiteral(". "));
    m_offen.clear();
    if (!ZugangAktiv())
        return;
    // The status line's own text is the last announcement: a screen reader's command to read
    // the status line says it again.
    m_letzte = text;
    QAccessibleEvent umbenannt(this, QAccessible::NameChanged);
    ansage(&umbenannt);
    // A few stay readable for a screen reader that is behind; older ones go.
    constexpr std::size_t behalten = 4;
    while (m_meldungen.size() >= behalten) {
        QAccessible::deleteAccessibleInterface(m_meldungen.front());
        m_meldungen.pop_front();
    }
    m_meldungen.push_back(QAccessible::registerAccessibleInterface(new MeldungSchnittstelle(*this, text)));
    QAccessibleEvent ereignis(QAccessible::accessibleInterface(m_meldungen.back()), QAccessible::ObjectShow);
    ansage(&ereignis);
}

class AnsagestellenSchnittstelle final : public QAccessibleWidget
{
public:
    explicit AnsagestellenSchnittstelle(Ansagestelle *stelle) : QAccessibleWidget(stelle, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? stelle()->letzte() : QAccessibleWidget::text(t);
    }
    int childCount() const override { return stelle()->anzahl(); }
    QAccessibleInterface *child(int index) const override { return stelle()->meldung(index); }
    int indexOfChild(const QAccessibleInterface *kind) const override { return stelle()->indexVon(kind); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

private:
    Ansagestelle *stelle() const { return static_cast<Ansagestelle *>(widget()); }
};

constexpr const char *RollenEigenschaft = "farbfuchsFensterrolle";

// A top-level window: a frame or a dialog, not Qt's plain client area.
class FensterSchnittstelle final : public QAccessibleWidget
{
public:
    explicit FensterSchnittstelle(QWidget *fenster) : QAccessibleWidget(fenster, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        const QVariant rolle = widget()->property(RollenEigenschaft);
        if (rolle.isValid())
            return QAccessible::Role(rolle.toInt());
        return widget()->parentWidget() ? QAccessible::Dialog : QAccessible::Window;
    }
};

QAccessibleInterface *fabrik(const QString &, QObject *objekt)
{
    if (auto *formular = qobject_cast<Formular *>(objekt); formular && formular->isWindow())
        return new FensterSchnittstelle(formular);
    if (auto *stelle = dynamic_cast<Ansagestelle *>(objekt))
        return new AnsagestellenSchnittstelle(stelle);
    if (auto *flaeche = qobject_cast<Flaeche *>(objekt))
        return new FlaechenSchnittstelle(flaeche);
    if (auto *bild = qobject_cast<Bildfeld *>(objekt))
        return new QAccessibleWidget(bild, QAccessible::Graphic);
    return nullptr;
}

} // namespace

FlaechenZugang::FlaechenZugang(Flaeche &flaeche, std::unique_ptr<Zugangsquelle> quelle)
    : m_flaeche(flaeche), m_quelle(std::move(quelle))
{
}

FlaechenZugang::~FlaechenZugang()
{
    for (QAccessible::Id id : m_ids) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

const std::vector<ZugangsEintrag> &FlaechenZugang::aktuell()
{
    if (m_veraltet) {
        m_stand = m_quelle->zugangsEintraege();
        m_veraltet = false;
    }
    return m_stand;
}

int FlaechenZugang::anzahl()
{
    return int(aktuell().size());
}

const ZugangsEintrag &FlaechenZugang::eintrag(int index)
{
    const std::vector<ZugangsEintrag> &stand = aktuell();
    if (m_bekanntUngueltig) {
        m_bekannt = stand;
        m_bekanntUngueltig = false;
    }
    return stand.at(std::size_t(index));
}

QAccessibleInterface *FlaechenZugang::schnittstelle(int index)
{
    if (index < 0 || index >= anzahl())
        return nullptr;
    if (m_ids.size() < std::size_t(anzahl()))
        m_ids.resize(std::size_t(anzahl()), 0);
    QAccessible::Id &id = m_ids[std::size_t(index)];
    if (id == 0 || !QAccessible::accessibleInterface(id))
        id = QAccessible::registerAccessibleInterface(new ElementSchnittstelle(m_flaeche, index));
    return QAccessible::accessibleInterface(id);
}

int FlaechenZugang::indexVon(const QAccessibleInterface *schnittstelle) const
{
    const auto *element = dynamic_cast<const ElementSchnittstelle *>(schnittstelle);
    return element && element->flaeche() == &m_flaeche ? element->index() : -1;
}

void FlaechenZugang::geaendert()
{
    m_veraltet = true;
    if (!ZugangAktiv()) {
        // Nobody listens: whoever comes next starts from what it reads.
        m_bekanntUngueltig = true;
        return;
    }
    if (!m_meldungGeplant) {
        m_meldungGeplant = true;
        // A moment later: what the command announces (Ansagen) reaches the screen reader first,
        // before a new game's many changes, among which it would drop a notice. On an object of
        // our own: should this go before the timer runs out, so does the call.
        QTimer::singleShot(pauseMs, &m_kontext, [this] { melden(); });
    }
}

void FlaechenZugang::melden()
{
    m_meldungGeplant = false;
    const std::vector<ZugangsEintrag> neu = aktuell();
    if (m_bekanntUngueltig) {
        m_bekannt = neu;
        m_bekanntUngueltig = false;
        return;
    }
    // A new game changes most of the board at once. A screen reader that gets a burst of
    // changes drops what is not about the focus, announcements included; so the changes go
    // out a few at a time.
    constexpr int proRunde = 16;
    int gemeldet = 0;
    const std::size_t n = std::min(neu.size(), m_bekannt.size());
    for (std::size_t i = 0; i < n; ++i) {
        const bool name = neu[i].name != m_bekannt[i].name;
        const bool wert = neu[i].wert != m_bekannt[i].wert;
        if (!name && !wert)
            continue;
        if (gemeldet == proRunde) {
            m_meldungGeplant = true;
            QTimer::singleShot(pauseMs, &m_kontext, [this] { melden(); });
            return;
        }
        ++gemeldet;
        QAccessibleInterface *iface = schnittstelle(int(i));
        if (name) {
            QAccessibleEvent ereignis(iface, QAccessible::NameChanged);
            ansage(&ereignis);
        }
        if (wert) {
            QAccessibleValueChangeEvent ereignis(iface, neu[i].wert);
            ansage(&ereignis);
        }
        m_bekannt[i] = neu[i];
    }
    m_bekannt = neu;
}

Ansage AnsageUmleiten(Ansage neu)
{
    return std::exchange(ansage, neu);
}

bool ZugangAktiv()
{
    return QAccessible::isActive() || hoerer().aktiv();
}

void Ansagen(const QString &text)
{
    if (Ansagestelle *stelle = ansagestelle(); stelle && ZugangAktiv())
        stelle->vormerken(text);
}

QString LetzteAnsage()
{
    Ansagestelle *stelle = ansagestelle();
    return stelle ? stelle->letzte() : QString();
}

void AnsagestelleEinrichten(QWidget &traeger)
{
    ZugangsfabrikInstallieren();
    delete ansagestelle().data();
    ansagestelle() = new Ansagestelle(traeger);
    ansagestelle()->show();
}

void ZugangsfabrikInstallieren()
{
    static const bool installiert = [] {
        QAccessible::installActivationObserver(&hoerer());
        QAccessible::installFactory(&fabrik);
        return true;
    }();
    Q_UNUSED(installiert);
}

void FensterrolleSetzen(QWidget &fenster, QAccessible::Role rolle)
{
    fenster.setProperty(RollenEigenschaft, int(rolle));
}

void Benennen(QWidget &steuerelement, const QString &name, const QString &beschreibung)
{
    steuerelement.setAccessibleName(name);
    steuerelement.setAccessibleDescription(beschreibung.isEmpty() ? steuerelement.toolTip() : beschreibung);
}

namespace {

// The greeting as the description of the control that has the keyboard. A screen reader says a
// control's description whenever the control gets the focus; a notice of its own would be cut
// short or dropped by what the reader says of the windows coming up. Until the player presses a
// key or a mouse button the greeting moves with the focus (the window system may hand the
// keyboard to another of the windows as they come up); then it stays where it is until the focus
// leaves, so that taking it away never makes the reader speak the control's old description.
class Begruessung final : public QObject
{
public:
    explicit Begruessung(QString text) : QObject(qApp), m_text(std::move(text))
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &Begruessung::fokusGewechselt);
        if (QWidget *jetzt = QApplication::focusWidget())
            anheften(jetzt);
    }
    ~Begruessung() override
    {
        if (m_traeger)
            m_traeger->setAccessibleDescription(m_alt);
    }
    Begruessung(const Begruessung &) = delete;
    Begruessung &operator=(const Begruessung &) = delete;

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        const QEvent::Type art = ereignis->type();
        // Not only spontaneous ones: with a screen reader listening, Qt hands each key to the
        // reader first and then posts it to the program itself.
        if (art == QEvent::KeyPress || art == QEvent::MouseButtonPress) {
            m_gehoert = true;
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    void anheften(QWidget *traeger)
    {
        m_traeger = traeger;
        m_alt = traeger->accessibleDescription();
        traeger->setAccessibleDescription(m_text);
    }

    void fokusGewechselt(QWidget *, QWidget *jetzt)
    {
        if (jetzt == m_traeger)
            return;
        if (m_traeger) {
            // Once the reader has been told of the new focus: told while the old control still
            // has it, the reader would speak the old description.
            QMetaObject::invokeMethod(
                m_traeger, [traeger = m_traeger, alt = m_alt] { traeger->setAccessibleDescription(alt); },
                Qt::QueuedConnection);
            m_traeger = nullptr;
        }
        if (m_gehoert)
            deleteLater();
        else if (jetzt)
            anheften(jetzt);
    }

    QString m_text;
    QPointer<QWidget> m_traeger;
    QString m_alt;
    bool m_gehoert = false;
};

} // namespace

void BeimFokusBegruessen(const QString &text)
{
    // One greeting at a time: a new one takes the place of one not yet done.
    static QPointer<Begruessung> begruessung;
    delete begruessung.data();
    begruessung = new Begruessung(text);
}

} // namespace farbfuchs
