#pragma once

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QWidget;

namespace farbfuchs {

class Flaeche;

// One thing a surface paints that a screen reader should know of: a peg, a row's score, a
// counter. The rectangle is in the surface's coordinates.
struct ZugangsEintrag
{
    QString name;
    QRect rechteck;
    QAccessible::Role rolle = QAccessible::Graphic;
    // A number for items that count something (read as the item's value); empty otherwise.
    QVariant wert;
    // The largest value the item shows, for items with a value.
    QVariant hoechstwert;
};

// What a surface's painted items mean. A shape or a label does not know what it stands for;
// the window that owns the surface says what there is to hear.
class Zugangsquelle
{
public:
    virtual ~Zugangsquelle() = default;
    // The items in a fixed order: an index names the same item for the life of the surface,
    // only its name, place and value change.
    virtual std::vector<ZugangsEintrag> zugangsEintraege() const = 0;
};

// The accessible side of a surface's painted items: the entries as the source gives them,
// the interfaces made for them so far (only when asked for), and the announcement of changes.
class FlaechenZugang
{
public:
    FlaechenZugang(Flaeche &flaeche, std::unique_ptr<Zugangsquelle> quelle);
    ~FlaechenZugang();
    FlaechenZugang(const FlaechenZugang &) = delete;
    FlaechenZugang &operator=(const FlaechenZugang &) = delete;

    int anzahl();
    // The entry as it is now; what a client reads counts as known to it.
    const ZugangsEintrag &eintrag(int index);
    // The interface of entry index, made and registered with QAccessible on first use.
    QAccessibleInterface *schnittstelle(int index);
    // The index of one of this surface's item interfaces, or -1.
    int indexVon(const QAccessibleInterface *schnittstelle) const;

    // Some item changed. The entries are read anew when next needed; while a client listens,
    // the changed names and values are announced once control returns to the event loop, so
    // that a whole new game costs one comparison, not one per peg.
    void geaendert();

private:
    const std::vector<ZugangsEintrag> &aktuell();
    void melden();

    Flaeche &m_flaeche;
    std::unique_ptr<Zugangsquelle> m_quelle;
    std::vector<ZugangsEintrag> m_stand;
    bool m_veraltet = true;
    // The entries as clients last read them or were told; unknown until first read.
    std::vector<ZugangsEintrag> m_bekannt;
    bool m_bekanntUngueltig = true;
    bool m_meldungGeplant = false;
    std::vector<QAccessible::Id> m_ids;
    QObject m_kontext;
};

// Whether an accessibility client (a screen reader) listens. Besides asking the platform this
// follows QAccessible::setActive, which the platform's bridge calls when a client comes.
bool ZugangAktiv();

// Where the surfaces' announcements of changed items go: QAccessible::updateAccessibility
// unless replaced. Qt hands events on only while its platform bridge is active, so tests put a
// recorder here. Returns the one replaced.
using Ansage = void (*)(QAccessibleEvent *ereignis);
Ansage AnsageUmleiten(Ansage ansage);

// Says a short text to the screen reader at once, without moving the keyboard focus: what a
// command just did to things that never have the focus (painted pegs, a score). Texts given
// while one handler runs are said together, in order, once control returns to the event loop.
// Nothing happens while no client listens or before AnsagestelleEinrichten.
void Ansagen(const QString &text);

// Says text to a screen reader with the control that has the keyboard, as its description: once
// the player has pressed a key or a mouse button and the focus has moved on, it is gone. Said so,
// it is part of what the reader says of the focus and is neither cut short nor lost among the
// news of windows coming up.
void BeimFokusBegruessen(const QString &text);

// The last announcement said: the text of the status line, which a screen reader reads again on
// its command to read the status line.
QString LetzteAnsage();

// Gives the announcements their place in the accessible tree: a status line without size on
// traeger, whose notifications the screen reader speaks as they show. One place for the
// program; it goes with traeger.
void AnsagestelleEinrichten(QWidget &traeger);

// Makes Qt build the toolkit's own accessible interfaces: the surface with its painted items as
// children, and picture boxes as graphics. Safe to call more than once.
void ZugangsfabrikInstallieren();

// The role a screen reader gives a top-level window. Without it a window with an owner is a
// dialog, one without a frame.
void FensterrolleSetzen(QWidget &fenster, QAccessible::Role rolle);

// The name a screen reader says for a control; its tooltip, if any, becomes its description.
void Benennen(QWidget &steuerelement, const QString &name, const QString &beschreibung = {});

} // namespace farbfuchs
