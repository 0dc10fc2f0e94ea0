// What a screen reader finds: every control named, the painted board as accessible items
// whose names follow the game, and announcements when they change.
#include "hilfe.h"
#include "info.h"
#include "qtdialoge.h"
#include "spieltisch.h"
#include "zugang.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QTest>
#include <QTimer>

using namespace farbfuchs;
using farbfuchs::test::Spieltisch;

// Registers the role type with Qt's meta-type system, which QTest::addColumn<QAccessible::Role>
// and QFETCH need for the role column of the data tables.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// The names of a surface's children that are painted items (they have no QObject).
QStringList elementnamen(QWidget &flaeche)
{
    // The surface's interface is used without a null check, so the surface must already have an
    // accessible interface. Children that return a QObject are real widgets and are skipped; only
    // painted items are collected, in child order.
    QAccessibleInterface *f = QAccessible::queryAccessibleInterface(&flaeche);
    QStringList namen;
    for (int i = 0; i < f->childCount(); ++i) {
        QAccessibleInterface *kind = f->child(i);
        if (kind && !kind->object())
            namen << kind->text(QAccessible::Name);
    }
    return namen;
}

// The painted item of that name, or nullptr.
QAccessibleInterface *element(QWidget &flaeche, const QString &name)
{
    // Same walk as elementnamen but stops at the first painted item whose current name matches
    // exactly; a real widget of that name is never returned.
    QAccessibleInterface *f = QAccessible::queryAccessibleInterface(&flaeche);
    for (int i = 0; i < f->childCount(); ++i) {
        QAccessibleInterface *kind = f->child(i);
        if (kind && !kind->object() && kind->text(QAccessible::Name) == name)
            return kind;
    }
    return nullptr;
}

// Every announcement, as the item's name at the time and the event type.
struct Meldung
{
    // The event type of the announcement.
    QAccessible::Event art;
    // The interface's name read when the event arrived, so a later rename does not alter the
    // record.
    QString name;
    // Filled only for ValueChanged events; empty for every other type.
    QVariant wert;
    // Kept so checks can leave out the status line, which takes the announcement's text as its
    // name.
    QAccessible::Role rolle = QAccessible::NoRole;
};
// Shared by all test functions; init() empties it before each one, and some tests clear it again
// mid-way to look only at what follows.
QList<Meldung> meldungen;

// Receives the events that initTestCase hands to AnsageUmleiten and appends one record per event.
void mitschreiben(QAccessibleEvent *ereignis)
{
    // The interface may be null; the record then gets an empty name and NoRole.
    QAccessibleInterface *iface = ereignis->accessibleInterface();
    QVariant wert;
    // The cast to the value-change event is only valid for this event type, so the value is read
    // only here.
    if (ereignis->type() == QAccessible::ValueChanged)
        wert = static_cast<QAccessibleValueChangeEvent *>(ereignis)->value();
    meldungen.append({ereignis->type(), iface ? iface->text(QAccessible::Name) : QString(), wert,
                      iface ? iface->role() : QAccessible::NoRole});
}

// A change of an item's name or value (the status line, whose name is the last announcement, aside).
bool gemeldet(QAccessible::Event art, const QString &name)
{
    // The status-line exclusion matters because its name repeats announcement texts and would
    // otherwise make any name look announced as a change.
    return std::any_of(meldungen.cbegin(), meldungen.cend(), [&](const Meldung &m) {
        return m.art == art && m.name == name && m.rolle != QAccessible::StatusBar;
    });
}

// Announcements are notifications that show; texts of one handler come as one, joined by ". ".
bool angesagt(const QString &text)
{
    // A match needs a whole piece: with a recorded name "Reihe 2: 5 rot, 0 weiß. Lösung: rot,
    // blau, braun, gelb, grün", either sentence matches but "Reihe 2" alone does not. A text that
    // itself contains ". " can never match.
    return std::any_of(meldungen.cbegin(), meldungen.cend(), [&](const Meldung &m) {
        return m.art == QAccessible::ObjectShow && m.name.split(QStringLiteral(". ")).contains(text);
    });
}

// All announcement pieces, split the same way as in angesagt, in the order the events arrived, so
// tests can check order and that nothing else was announced.
QStringList ansagen()
{
    QStringList texte;
    for (const Meldung &m : meldungen) {
        if (m.art == QAccessible::ObjectShow)
            texte += m.name.split(QStringLiteral(". "));
    }
    return texte;
}

// Builds the five column names of row n and joins them with '|', so a test can look for them as
// one run in the joined name list: the five items must be adjacent and in column order. farben
// needs at least five entries.
QString reihe(int n, const QStringList &farben)
{
    QStringList namen;
    for (int k = 1; k <= 5; ++k)
        namen << QStringLiteral("Reihe %1, Spalte %2: %3").arg(n).arg(k).arg(farben.at(k - 1));
    return namen.join(u'|');
}

} // namespace

// Each private slot is a test function; Qt calls init() before every one, and before every row of
// a data-driven one.
class TestZugaenglichkeit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the platform's bridge does when a screen reader connects. The toolkit listens for
        // this from its first surface on; here no surface exists yet.
        ZugangsfabrikInstallieren();
        // The factory is installed before activation, since no surface exists yet to trigger it.
        QAccessible::setActive(true);
        QVERIFY(ZugangAktiv());
        // From here on the checks see only what mitschreiben writes into meldungen.
        AnsageUmleiten(&mitschreiben);
    }
    // Keeps announcements of one test from satisfying the checks of the next.
    void init() { meldungen.clear(); }

    // ---- Controls --------------------------------------------------------------------------

    void brettknoepfe_data()
    {
        // objectName of the widget looked up on the board.
        QTest::addColumn<QString>("objekt");
        QTest::addColumn<QString>("name");
        // An empty string expects that the control has no description at all.
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QAccessible::Role>("rolle");
        // Most buttons carry their name as description; "hilfe" and "positionen" have longer
        // descriptions, and the picture and the small button have none.
        QTest::newRow("beenden") << "BeendenButton" << "Beenden" << "Beenden" << QAccessible::Button;
        QTest::newRow("auswertung zeile") << "AuswertungsButton" << "Auswertung Zeile" << "Auswertung Zeile"
                                          << QAccessible::Button;
        QTest::newRow("neues spiel") << "NeuesSpiel" << "Neues Spiel" << "Neues Spiel" << QAccessible::Button;
        QTest::newRow("reset zeile") << "ResetZeile" << "Reset Zeile" << "Reset Zeile" << QAccessible::Button;
        QTest::newRow("info") << "InfoButton" << "Info" << "Info" << QAccessible::Button;
        QTest::newRow("hilfe") << "HilfeButton" << "Hilfe" << "Hilfe/Spielregeln" << QAccessible::Button;
        QTest::newRow("positionen") << "PositionsButton" << "Positionsauswahlfenster"
                                    << "Positionsauswahlfenster starten" << QAccessible::Button;
        QTest::newRow("streifen") << "GrAuswertButton" << "Auswertung" << "Auswertung" << QAccessible::Button;
        QTest::newRow("bild") << "PictureFarb1" << "Schachtelbild" << "" << QAccessible::Graphic;
        QTest::newRow("kleine taste") << "TestButton" << "Taste" << "" << QAccessible::Button;
    }
    // Each data row builds a fresh table, finds the widget by objectName and compares name,
    // description and role of its interface.
    void brettknoepfe()
    {
        QFETCH(QString, objekt);
        QFETCH(QString, name);
        QFETCH(QString, beschreibung);
        QFETCH(QAccessible::Role, rolle);
        Spieltisch tisch;
        // findChild searches recursively, so the control may sit anywhere below the board.
        auto *w = tisch.brett().findChild<QWidget *>(objekt);
        QVERIFY(w);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface && iface->isValid());
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), beschreibung);
        QCOMPARE(iface->role(), rolle);
    }

    void menues_data()
    {
        QTest::addColumn<QString>("menue");
        QTest::addColumn<QStringList>("eintraege");
        // Entries are expected in menu order; a different order fails the comparison.
        QTest::newRow("datei") << "MenueDatei" << QStringList{"Beenden"};
        QTest::newRow("funktionen") << "MenueFunktionen"
                                    << QStringList{"Positionsauswahlfenster", "Auswertung Zeile", "Reset Zeile",
                                                   "Neues Spiel"};
        QTest::newRow("hilfe") << "MenueHilfe" << QStringList{"Info", "Spielregeln"};
    }
    // Qt names menu items after their action's text, accelerator mark removed.
    void menues()
    {
        QFETCH(QString, menue);
        QFETCH(QStringList, eintraege);
        Spieltisch tisch;
        // Children of the menu interface are read without a null check, so each index below
        // childCount must yield an item.
        auto *m = tisch.brett().findChild<QMenu *>(menue);
        QVERIFY(m);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m);
        QStringList namen;
        for (int i = 0; i < iface->childCount(); ++i)
            namen << iface->child(i)->text(QAccessible::Name);
        QCOMPARE(namen, eintraege);
    }

    void picker()
    {
        Spieltisch tisch;
        PositionsFarbenfenster &p = tisch.picker();
        // Colour codes run from 1 to 8 and map onto this list in order: code 1 is rot, code 8
        // grün.
        const QStringList farben{"rot", "blau", "braun", "gelb", "weiss", "grau", "rosa", "grün"};
        for (int code = 1; code <= 8; ++code) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(p.Farbknopf(code));
            QCOMPARE(iface->text(QAccessible::Name), farben.at(code - 1));
            QCOMPARE(iface->role(), QAccessible::Button);
        }
        // Column options are indexed from 0 but named from 1: Spalte(0) is "Spalte 1", Spalte(4)
        // is "Spalte 5".
        for (int k = 0; k <= 4; ++k) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(p.Spalte(k));
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Spalte %1").arg(k + 1));
            QCOMPARE(iface->role(), QAccessible::RadioButton);
        }
        QAccessibleInterface *schliessen = QAccessible::queryAccessibleInterface(p.ButtonSchliessen);
        QCOMPARE(schliessen->text(QAccessible::Name), QStringLiteral("Fenster schließen"));
        QAccessibleInterface *uebertrag = QAccessible::queryAccessibleInterface(p.ButtonUebertrag);
        QCOMPARE(uebertrag->text(QAccessible::Name), QStringLiteral("Übertrag"));
        // The transfer button names its action briefly and explains it in the description.
        QCOMPARE(uebertrag->text(QAccessible::Description), QStringLiteral("Letzte Zeile übertragen"));
        // The picker's picture must be reported as a graphic, not as text or a button.
        QCOMPARE(QAccessible::queryAccessibleInterface(p.PosiFarbBild)->role(), QAccessible::Graphic);
    }

    void seitenfenster()
    {
        Spieltisch tisch;
        // The side windows are reached through the board's members, which are dereferenced to
        // plain references here.
        Frage &frage = *tisch.brett().FrageForm;
        QAccessibleInterface *alleine = QAccessible::queryAccessibleInterface(frage.Alleine(0));
        QCOMPARE(alleine->text(QAccessible::Name), QStringLiteral("alleine"));
        // The option text is the name; the question asked is the description.
        QCOMPARE(alleine->text(QAccessible::Description), QStringLiteral("Es spielt ein Spieler ?"));
        QCOMPARE(QAccessible::queryAccessibleInterface(frage.Zuweit(0))->text(QAccessible::Name),
                 QStringLiteral("zu zweit"));
        // The question is painted in the picture; its words must still reach the listener.
        QVERIFY(QAccessible::queryAccessibleInterface(frage.Picture1)
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("zu zweit oder alleine")));

        // The help text view carries the rules' title as its name.
        Hilfe &hilfe = *tisch.brett().HilfeForm;
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(hilfe.Text1);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Spielregeln"));
        QCOMPARE(QAccessible::queryAccessibleInterface(hilfe.OKButton)->text(QAccessible::Name), QStringLiteral("OK"));

        Info &info = *tisch.brett().InfoForm;
        QCOMPARE(QAccessible::queryAccessibleInterface(info.ButtonOK)->text(QAccessible::Name), QStringLiteral("OK"));
        // The info window's picture must expose its painted text through the description, as the
        // question picture does above.
        QVERIFY(QAccessible::queryAccessibleInterface(info.Picture1)->text(QAccessible::Description).contains(
            QStringLiteral("Version 1.0")));
    }

    // No window leaves a control nameless.
    void keinKnopfOhneNamen()
    {
        Spieltisch tisch;
        // The board, the picker and the three side windows are all searched, each with its whole
        // subtree.
        const QList<QWidget *> fenster{&tisch.brett(), &tisch.picker(), &*tisch.brett().FrageForm,
                                       &*tisch.brett().HilfeForm, &*tisch.brett().InfoForm};
        for (QWidget *f : fenster) {
            const auto widgets = f->findChildren<QWidget *>();
            for (QWidget *w : widgets) {
                // Widgets that cannot take focus are not reachable by keyboard and are skipped, as
                // are menus, whose items are checked in menues().
                if (w->focusPolicy() == Qt::NoFocus || qobject_cast<QMenu *>(w))
                    continue;
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
                // Names made only of spaces count as missing; the failure message gives window and
                // widget objectName.
                QVERIFY2(iface && !iface->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(f->objectName() + QLatin1Char('/') + w->objectName()));
            }
        }
    }

    // ---- The painted board ----------------------------------------------------------------

    void brettNachStart()
    {
        // The secret is fixed to "12345" so names and scores below are predictable.
        Spieltisch tisch("12345");
        Flaeche &f = tisch.brett().flaeche();
        QAccessibleInterface *brett = QAccessible::queryAccessibleInterface(&f);
        QCOMPARE(brett->text(QAccessible::Name), QStringLiteral("Spielbrett"));
        const QStringList namen = elementnamen(f);
        // 88 painted items in all: 12 × 7 + 4.
        QCOMPARE(namen.size(), 12 * 7 + 4);
        // Row 1 is the active row at start, and its label says so; other rows carry only their
        // number.
        QCOMPARE(namen.first(), QStringLiteral("Reihe 1, aktiv"));
        QVERIFY(namen.contains(QStringLiteral("Reihe 2")));
        QVERIFY(!namen.contains(QStringLiteral("Reihe 2, aktiv")));
        QVERIFY(namen.contains(QStringLiteral("Reihe 3, Spalte 2: leer")));
        QVERIFY(namen.contains(QStringLiteral("Reihe 1: nicht ausgewertet")));
        QVERIFY(namen.contains(QStringLiteral("Lösung: verdeckt")));
        QVERIFY(namen.contains(QStringLiteral("Blau: 0 Versuche")));
        QVERIFY(namen.contains(QStringLiteral("Rot: 0 Versuche")));
        // The clock's item is the last child and its name follows the label's caption.
        QCOMPARE(namen.last(), QStringLiteral("Uhrzeit ") + tisch.brett().Uhrzeit->Caption());
        // A bar counts from 0 to its thirty dots.
        QAccessibleInterface *blau = element(f, QStringLiteral("Blau: 0 Versuche"));
        // Only an item with a value interface exposes the bar's range to a screen reader.
        QVERIFY(blau && blau->valueInterface());
        QCOMPARE(blau->valueInterface()->minimumValue().toLongLong(), 0);
        // The range is 0 to 30 while the count stays within the thirty dots;
        // ueberlaufBleibtHoerbar checks the range past that.
        QCOMPARE(blau->valueInterface()->maximumValue().toLongLong(), 30);
        // The secret must not be readable before it is shown.
        for (const QString &name : namen)
            QVERIFY2(!name.startsWith(QStringLiteral("Lösung: rot")), qPrintable(name));

        // The real widgets come first and keep their own interfaces; the items follow.
        QAccessibleInterface *erstes = brett->child(brett->childCount() - (12 * 7 + 4));
        // With 88 items placed after the real widgets, index childCount - 88 is the first painted
        // item, the label of row 1.
        QVERIFY(!erstes->object());
        // indexOfChild must give back the same index, so navigation by index and by interface
        // agree.
        QCOMPARE(brett->indexOfChild(erstes), brett->childCount() - (12 * 7 + 4));
        QCOMPARE(erstes->parent(), brett);
        // Row labels are read as static text.
        QCOMPARE(erstes->role(), QAccessible::StaticText);
        // The item lies where its label is painted, in screen coordinates.
        const QRect r = tisch.brett().VReihe(1)->rechteck();
        // rechteck() is in surface coordinates; the item must report it mapped to the screen.
        QCOMPARE(erstes->rect(), QRect(f.mapToGlobal(r.topLeft()), r.size()));
        // Hit testing at the centre must return the very same interface pointer, not a new one.
        QCOMPARE(brett->childAt(erstes->rect().center().x(), erstes->rect().center().y()), erstes);
        // An item is one interface for its whole life.
        QCOMPARE(QAccessible::uniqueId(brett->child(brett->childCount() - 1)),
                 QAccessible::uniqueId(brett->child(brett->childCount() - 1)));
    }

    // Checks that the item names follow moves and scoring, and which changes are announced.
    void namenFolgenDemSpiel()
    {
        // Secret "12345"; guessing 1 4 2 8 5 later yields 2 rot (columns 1 and 5) and 2 weiß (4
        // and 2 in the wrong places).
        Spieltisch tisch("12345");
        Flaeche &f = tisch.brett().flaeche();
        // The result is discarded; the surface's items are queried once before any move is made.
        elementnamen(f);

        // Column 2 gets colour code 4, which is gelb.
        tisch.setzen(2, 4);
        QVERIFY(elementnamen(f).contains(QStringLiteral("Reihe 1, Spalte 2: gelb")));
        // QTRY_VERIFY keeps processing events until the check holds or times out, since the name
        // change may arrive only after the event loop has run.
        QTRY_VERIFY(gemeldet(QAccessible::NameChanged, QStringLiteral("Reihe 1, Spalte 2: gelb")));

        tisch.setzen(1, 1);
        tisch.setzen(3, 2);
        tisch.setzen(4, 8);
        tisch.setzen(5, 5);
        QTRY_VERIFY(gemeldet(QAccessible::NameChanged, QStringLiteral("Reihe 1, Spalte 5: weiss")));
        // Only events of the scoring step are counted below.
        meldungen.clear();
        tisch.auswerten(); // 1 4 2 8 5 against 1 2 3 4 5
        const QStringList namen = elementnamen(f);
        QVERIFY(namen.contains(QStringLiteral("Reihe 1: 2 rot, 2 weiß")));
        // Row 1 loses its "aktiv" once scored.
        QVERIFY(namen.contains(QStringLiteral("Reihe 1")));
        QVERIFY(namen.contains(QStringLiteral("Reihe 2, aktiv")));
        QVERIFY(namen.contains(QStringLiteral("Reihe 2: nicht ausgewertet")));
        // Codes 1 4 2 8 5 read as rot, gelb, blau, grün, weiss, and the five column items must
        // stand together in order.
        QVERIFY(elementnamen(f).join(u'|').contains(
            reihe(1, {"rot", "gelb", "blau", "grün", "weiss"})));
        QTRY_VERIFY(gemeldet(QAccessible::NameChanged, QStringLiteral("Reihe 1: 2 rot, 2 weiß")));
        QVERIFY(gemeldet(QAccessible::NameChanged, QStringLiteral("Reihe 2, aktiv")));
        QVERIFY(gemeldet(QAccessible::NameChanged, QStringLiteral("Reihe 1")));
        // Only what changed is announced, each once (the status line takes the announcement's text).
        QCOMPARE(std::count_if(meldungen.cbegin(), meldungen.cend(),
                               [](const Meldung &m) {
                                   // The clock and the status line are left out; what remains must
                                   // be exactly the score of row 1, row 2 becoming active and row
                                   // 1 losing its mark. "Reihe 2: nicht ausgewertet" does not
                                   // change and must not be counted.
                                   return m.art == QAccessible::NameChanged && !m.name.startsWith(QStringLiteral("Uhrzeit"))
                                       && m.rolle != QAccessible::StatusBar;
                               }),
                 3);

        // A row without any hit is scored too, though its pegs stay black.
        tisch.raten("66666");
        // Code 6 does not occur in the secret 12345, so the guess in row 2 has no hit at all.
        QVERIFY(elementnamen(f).contains(QStringLiteral("Reihe 2: keine Treffer")));
    }

    // Top-level windows are frames (board, picker) or dialogs (the side windows).
    void fensterrollen()
    {
        Spieltisch tisch("12345");
        Farbfuchs &b = tisch.brett();
        // The board and the picker report Window, the question window Dialog.
        QCOMPARE(QAccessible::queryAccessibleInterface(&b)->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(b.PositionsFarbenfensterForm.operator->())->role(),
                 QAccessible::Window);
        QAccessibleInterface *frage = QAccessible::queryAccessibleInterface(b.FrageForm.operator->());
        QCOMPARE(frage->role(), QAccessible::Dialog);
        // A dialog's accessible name is its window title.
        QCOMPARE(frage->text(QAccessible::Name), b.FrageForm->windowTitle());
    }

    // The access key of a column checks the option button before it takes the focus: a screen
    // reader hears the column just chosen as selected.
    void spalteGewaehltVorFokus()
    {
        Spieltisch tisch("12345");
        // Spalte(2) is named "Spalte 3", matching the Alt+3 shortcut sent below.
        QRadioButton *spalte = tisch.brett().PositionsFarbenfensterForm->Spalte(2);
        bool gewaehltBeimFokus = false;
        // Records, at the moment focus arrives, whether the option is already checked.
        class Beobachter final : public QObject
        {
        public:
            Beobachter(QRadioButton *k, bool &g) : knopf(k), gewaehlt(g) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::FocusIn)
                    gewaehlt = knopf->isChecked();
                // Returning false lets the focus event reach the button unchanged.
                return false;
            }
            QRadioButton *knopf;
            bool &gewaehlt;
        } beobachter(spalte, gewaehltBeimFokus);
        spalte->installEventFilter(&beobachter);
        // Activation is requested so the button can take focus; where the window cannot become
        // active, the focus check is relaxed below.
        tisch.brett().PositionsFarbenfensterForm->activateWindow();
        // The shortcut event is sent straight to the button with id 1, without going through the
        // key handling.
        QShortcutEvent kuerzel(QKeySequence(Qt::ALT | Qt::Key_3), 1);
        QApplication::sendEvent(spalte, &kuerzel);
        QVERIFY(spalte->isChecked());
        // If no widget has focus at all, the order of check and focus cannot be observed and only
        // the check itself is verified.
        QVERIFY(spalte->hasFocus() || QApplication::focusWidget() == nullptr);
        if (spalte->hasFocus())
            QVERIFY(gewaehltBeimFokus);
        spalte->removeEventFilter(&beobachter);
    }

    // What the screen reader says at once, wherever the focus is: the colour set, the score,
    // a transfer and a cleared row, in the order they happened.
    void ansagenFolgenDemSpiel()
    {
        // Announcements are checked without regard to focus; secret "12345" again.
        Spieltisch tisch("12345");
        tisch.setzen(2, 4);
        QTRY_VERIFY(angesagt(QStringLiteral("Reihe 1, Spalte 2: gelb")));
        // Guessing 1 4 2 8 5 scores row 1 as 2 rot, 2 weiß, as in namenFolgenDemSpiel.
        tisch.raten("14285");
        QTRY_VERIFY(angesagt(QStringLiteral("Reihe 1: 2 rot, 2 weiß")));
        // From here the list must hold exactly the transfer and the cleared row.
        meldungen.clear();
        tisch.brett().PositionsFarbenfensterForm->ButtonUebertrag->click();
        // The transfer copies row 1's colours into row 2, now the active row.
        QTRY_VERIFY(angesagt(QStringLiteral("Übertrag in Reihe 2: rot, gelb, blau, grün, weiss")));
        tisch.brett().ResetZeile->click();
        QTRY_VERIFY(angesagt(QStringLiteral("Reihe 2 geleert")));
        // Any other announcement between or after these two makes the comparison fail.
        QCOMPARE(ansagen(), QStringList({QStringLiteral("Übertrag in Reihe 2: rot, gelb, blau, grün, weiss"),
                                         QStringLiteral("Reihe 2 geleert")}));
    }

    // Checks what winning and a new game reveal and announce.
    void gewinnZeigtLoesungUndZaehler()
    {
        // Secret "12348" ends in code 8, grün, so the revealed solution differs from the "12345"
        // of other tests.
        Spieltisch tisch("12348");
        Flaeche &f = tisch.brett().flaeche();
        elementnamen(f);
        // The first guess misses entirely, the second wins in row 2, so Blau is credited with 2
        // attempts.
        tisch.raten("66666");
        tisch.raten("12348");
        const QStringList namen = elementnamen(f);
        QVERIFY(namen.contains(QStringLiteral("Reihe 2: 5 rot, 0 weiß")));
        QVERIFY(namen.contains(QStringLiteral("Lösung: rot, blau, braun, gelb, grün")));
        QVERIFY(namen.contains(QStringLiteral("Blau: 2 Versuche")));
        // The game is over: no row is lit.
        for (int n = 1; n <= 12; ++n)
            QVERIFY(!namen.contains(QStringLiteral("Reihe %1, aktiv").arg(n)));
        QTRY_VERIFY(gemeldet(QAccessible::NameChanged, QStringLiteral("Lösung: rot, blau, braun, gelb, grün")));
        QVERIFY(gemeldet(QAccessible::NameChanged, QStringLiteral("Blau: 2 Versuche")));
        // The three announcements of the winning move must be adjacent in this order: score,
        // solution, counter.
        QVERIFY(ansagen().join(u'|').contains(QStringLiteral("Reihe 2: 5 rot, 0 weiß|Lösung: rot, blau, braun, gelb, grün|"
                                                             "Blau bekommt 2 Versuche, zusammen 2 Versuche")));
        // The first value change recorded must carry the new count, 2.
        const auto wert = std::find_if(meldungen.cbegin(), meldungen.cend(),
                                       [](const Meldung &m) { return m.art == QAccessible::ValueChanged; });
        QVERIFY(wert != meldungen.cend());
        QCOMPARE(wert->wert.toLongLong(), 2);
        QAccessibleInterface *blau = element(f, QStringLiteral("Blau: 2 Versuche"));
        QVERIFY(blau && blau->valueInterface());
        // The bar's current value agrees with the count in its name.
        QCOMPARE(blau->valueInterface()->currentValue().toLongLong(), 2);

        // A new game hides the solution again and clears the board.
        meldungen.clear();
        tisch.brett().NeuesSpiel->click();
        QVERIFY(elementnamen(f).contains(QStringLiteral("Lösung: verdeckt")));
        QVERIFY(elementnamen(f).contains(QStringLiteral("Reihe 2, Spalte 5: leer")));
        QTRY_VERIFY(gemeldet(QAccessible::NameChanged, QStringLiteral("Lösung: verdeckt")));
        // The new game announces itself together with the row now active.
        QVERIFY(angesagt(QStringLiteral("Neues Spiel, Reihe 1")));
    }

    // Past 30 the bar keeps its yellow dot, yet the total read out goes on growing.
    void ueberlaufBleibtHoerbar()
    {
        // Same secret in every round, since naechstesGeheimnis below is given "12345" again.
        Spieltisch tisch("12345");
        tisch.brett().FrageForm->Alleine(0)->click();
        Flaeche &f = tisch.brett().flaeche();
        // Starting at 29, each of the two rounds wins on the second guess and adds 2: 29 + 2 + 2 =
        // 33, past the thirty dots.
        tisch.brett().spiel.VersucheBlau = 29;
        elementnamen(f);
        for (int runde = 0; runde < 2; ++runde) {
            tisch.naechstesGeheimnis("12345");
            tisch.raten("66666");
            tisch.raten("12345");
            // A new game is started after each win so the next round can be played.
            tisch.brett().NeuesSpiel->click();
        }
        QCOMPARE(tisch.brett().spiel.VersucheBlau, 33);
        // Past the thirty dots the range grows with the total.
        QAccessibleInterface *blau = element(f, QStringLiteral("Blau: 33 Versuche"));
        QVERIFY(blau && blau->valueInterface());
        // Past 30 the maximum follows the total, so the value never exceeds the range.
        QCOMPARE(blau->valueInterface()->maximumValue().toLongLong(), 33);
        QVERIFY(elementnamen(f).contains(QStringLiteral("Blau: 33 Versuche")));
        QTRY_VERIFY(gemeldet(QAccessible::NameChanged, QStringLiteral("Blau: 33 Versuche")));
    }

    // ---- Message boxes ---------------------------------------------------------------------

    // A box's text is the default button's description, spoken with the button however the box
    // was opened, and labels that button, so the box's own text does not say it again. Shown
    // as it is: a text with '&' gets no buddy, which would make an access key of it.
    void boxtextBeimKnopf_data()
    {
        // The text handed to MsgBox.
        QTest::addColumn<QString>("prompt");
        // Button set, icon and modality, combined by adding MsgStil values.
        QTest::addColumn<int>("stil");
        QTest::addColumn<QString>("knopf");
        // Whether the label must name the default button as labelled.
        QTest::addColumn<bool>("beschriftet");
        QTest::newRow("OK") << "Sie haben noch nicht alle Spalten (1-5) gesetzt!\n\rHolen Sie das bitte nach"
                            << MsgStil::OK + MsgStil::Stopp << "OK" << true;
        QTest::newRow("Ja Nein") << "ALLE Werte werden zurückgesetzt!\n\rWollen Sie wirklich das Spiel beenden?"
                                 << MsgStil::JaNein + MsgStil::Frage + MsgStil::Systemmodal << "&Ja" << true;
        // A text with '&' shows as written and must have no labelled relation.
        QTest::newRow("mit &") << "a & b" << MsgStil::Information << "OK" << false;
    }
    // The box is modal, so all checks are collected inside the box's own event loop and compared
    // after it returns.
    void boxtextBeimKnopf()
    {
        QFETCH(QString, prompt);
        QFETCH(int, stil);
        QFETCH(QString, knopf);
        QFETCH(bool, beschriftet);
        QString angezeigt, beschreibung, knopftext;
        bool gelabelt = false;
        // A zero timer fires only once MsgBox runs its event loop, so the box is then the active
        // modal widget.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // The QMessageBox text label is found by its Qt object name.
            auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(text);
            auto *standard = box->defaultButton();
            QVERIFY(standard);
            angezeigt = text->text();
            knopftext = standard->text();
            beschreibung = QAccessible::queryAccessibleInterface(standard)->text(QAccessible::Description);
            // Looks for a Labelled relation of the text label that points at the default button.
            const auto beziehungen = QAccessible::queryAccessibleInterface(text)->relations(QAccessible::Labelled);
            gelabelt = std::any_of(beziehungen.cbegin(), beziehungen.cend(),
                                   [&](const auto &b) { return b.first->object() == standard; });
            // Clicking the default button closes the box and lets MsgBox return.
            standard->click();
        });
        QtDialoge().MsgBox(prompt, stil);
        // The shown text is what QtDialoge::Zeilen makes of the prompt, not the raw prompt.
        QCOMPARE(angezeigt, QtDialoge::Zeilen(prompt));
        QCOMPARE(knopftext, knopf);
        // The default button's description is the very text the box shows.
        QCOMPARE(beschreibung, angezeigt);
        QCOMPARE(gelabelt, beschriftet);
    }

    // A destroyed board leaves no items behind in Qt's registry.
    void elementeGehenMitDemBrett()
    {
        // The id of the surface's last painted item, kept beyond the table's lifetime.
        QAccessible::Id id = 0;
        {
            Spieltisch tisch;
            QAccessibleInterface *brett = QAccessible::queryAccessibleInterface(&tisch.brett().flaeche());
            id = QAccessible::uniqueId(brett->child(brett->childCount() - 1));
            // While the board lives, the registry resolves the id.
            QVERIFY(QAccessible::accessibleInterface(id));
        }
        // Runs after the table is destroyed, before the registry is checked again.
        Spieltisch::aufraeumen();
        // The id must no longer resolve once board and table are gone.
        QVERIFY(!QAccessible::accessibleInterface(id));
    }
};

// QTEST_MAIN builds a QApplication and runs the test functions; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestZugaenglichkeit)
#include "test_zugaenglichkeit.moc"
