/*
 * Builds the help window on a light orange surface: two captions, a read-only text box with the
 * rules, an "ok" button and two pictures. The rules are stored with CR LF line ends and turned
 * into plain LF text for the box. "ok" and Escape only hide the window, so caret, selection and
 * scroll position are kept for its next showing. benennen gives the screen-reader names once all
 * the controls exist.
 */
#include "hilfe.h"

#include "bilder.h"
#include "farben.h"
#include "schriften.h"
#include "zugang.h"

#include <QShortcut>

namespace farbfuchs {

using namespace farben;

namespace {
// All four controls are dereferenced, so this may only run at the end of the constructor.
void benennen(Hilfe &f)
{
    Benennen(*f.Text1, QStringLiteral("Spielregeln"));
    Benennen(*f.OKButton, QStringLiteral("OK"));
    Benennen(*f.Picture1, QStringLiteral("Q-LOGIKbau"));
    Benennen(*f.Picture2, QStringLiteral("Schachtelbild"));
}
} // namespace

// The three empty lines at the start push the rules down in the box, below its top edge.
const QString Hilfetext = QStringLiteral(
    "\r\n"
    "\r\n"
    "\r\n"
    "Q-LOGIKbau läd Sie ein zum Spiel mit KORVENs FARBFUCHS Professional.\r\n"
    "\r\n"
    "Nach Spielstart wird eine Farbcodierung aus maximal 8 Farben erzeugt. Diese Codierung ist fünfstellig und enthält \r\n"
    "demzufolge höchstens 5 Farben. Sie haben höchstens 12 Versuche den Farbcode zu \"knacken\". \r\n"
    "\r\n"
    "Setzen Sie mit Hilfe des Farbenpositionsfensters die Farben in die aktive Reihe. Auf Ihren Wunsch wertet \r\n"
    "FARBFUCHS ihren Vorschlag aus. Findet die Auswertung zutreffende Farben, gibt es für jede richtige einen weißen \r\n"
    "Punkt. Trifft die Farbe UND die RICHTIGE Position zu, werden rote Punkte gesetzt. \r\n"
    "\r\n"
    "Die Anzahl der Versuche pro Spiel werden gespeichert. Das geschieht mit Hilfe der Versuchsleiste. Die linke Leiste \r\n"
    "gehört dem blauen, die rechte dem roten Spieler. Nach jedem Spiel werden die entsprechenden Versuchpunkte \r\n"
    "blau bzw. rot gesetzt. Übersteigen die Versuche die Zahl 30, wird ein \"Überlauf\" mittels eines gelben Punktes auf der \r\n"
    "Position 30 gesetzt. Die Gesamtversuche werden dann per Dialogfenster angezeigt. Sie können natürlich auch \r\n"
    "alleine spielen. Beantworten Sie entsprechend das vor Spielstart angezeigte Dialogfenster.\r\n"
    "\r\n"
    "Q-LOGIKbau wünscht gute Unterhaltung !\r\n");

Hilfe::Hilfe(QWidget *besitzer)
    : Formular(besitzer, {QStringLiteral("Hilfe"), {10365, 7980}, {2385, 1695}, false})
{
    setObjectName(QStringLiteral("Hilfe"));
    Flaeche &f = flaeche();
    f.setHintergrund(Hellorange);

    Label1 = &f.neu<Beschriftung>(QRect(5400, 360, 2655, 615), QStringLiteral("KORVEN"),
                                  Schrift(Schriftart::Arial, 24, true), Braun);
    Label1->setBackStyle(1);
    Label1->setBackColor(Hellorange);
    Label1->setAlignment(Beschriftung::Mitte);
    Label2 = &f.neu<Beschriftung>(QRect(840, 720, 8895, 975), QStringLiteral("FARBFUCHS          professional"),
                                  Schrift(Schriftart::Arial, 30, true, true), Rost);
    // One line: the blanks between the two words make room for Picture2.
    Label2->setWordWrap(false);

    Text1 = new QTextEdit(&f);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(TwipsRechteck(360, 1800, 9615, 5055));
    Text1->setFrameStyle(QFrame::NoFrame);
    Text1->setFont(Schrift(Schriftart::Arial, 9));
    Text1->setAcceptRichText(false);
    Text1->setLineWrapMode(QTextEdit::WidgetWidth);
    // No scroll bars are shown in either direction; with WidgetWidth wrapping, no line is wider
    // than the box.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setReadOnly(true);
    // Read-only, yet the caret moves and text can be selected, by mouse and keyboard.
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The palette is copied, changed and set back; changing the copy alone would not affect the
    // box.
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Base, ZuQColor(Pfirsich));
    pal.setColor(QPalette::Text, Qt::black);
    // The selection stays shown when the box loses the focus.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    Text1->setPalette(pal);
    QString anzeige = Hilfetext;
    // The box gets LF line ends only, so no CR character is left in the shown text.
    anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // For example, the text's closing "!\r\n" becomes "!\n" and then "!".
    anzeige.chop(1); // the last line's end closes the text; it opens no further line
    Text1->setPlainText(anzeige);
    // The default option applies to paragraphs made after it is set. The text is therefore set a
    // second time below, so that every paragraph is laid out centred and word-wrapped.
    QTextOption option = Text1->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    Text1->document()->setDefaultTextOption(option);
    Text1->setPlainText(anzeige);

    OKButton = new Knopf(&f, QRect(4560, 7200, 1335, 495), Pfirsich, QStringLiteral("ok"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setFont(Schrift(Schriftart::MsSansSerif, 9.75, true));
    // The window is hidden, not destroyed, which keeps it as it was left.
    connect(OKButton, &QAbstractButton::clicked, this, [this] { setVisible(false); });

    Picture1 = new Bildfeld(&f, QRect(7920, 6600, 1600, 615), Bild(QStringLiteral("Herstellerlogo")));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new Bildfeld(&f, QRect(4680, 240, 975, 1260), Bild(QStringLiteral("SchachtelbildKlein")), Bildfeld::Versenkt);
    Picture2->setObjectName(QStringLiteral("Picture2"));

    // The pictures are in the tab order after the button, so Tab reaches every named control.
    setTabOrder(Text1, OKButton);
    setTabOrder(OKButton, Picture1);
    setTabOrder(Picture1, Picture2);
    // With the focus in the text, the arrow keys move the caret as soon as the window opens.
    Text1->setFocus();
    // Escape puts the window away as "ok" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, OKButton, &QAbstractButton::click);
    benennen(*this);
    anordnen();
}

} // namespace farbfuchs
