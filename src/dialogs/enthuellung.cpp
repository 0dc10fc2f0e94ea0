#include "enthuellung.h"

#include <QCryptographicHash>

namespace farbfuchs {

bool PasswortStimmt(const QString &antwort)
{
    const QByteArray digest = QCryptographicHash::hash(antwort.toUtf8(), QCryptographicHash::Sha256);
    return digest.toHex() == QByteArrayLiteral(FARBFUCHS_PASSWORT_SHA256);
}

bool LoesungEnthuellen(Dialoge &dialoge, const std::string &loesungstext)
{
    const QString antwort = dialoge.InputBox(QStringLiteral("NUR für Q-LOGIKbau  !!\r\n\r\nDas Passwort bitte ?"),
                                             Dialoge::Eingabe::Verdeckt);
    if (PasswortStimmt(antwort)) {
        dialoge.MsgBox(QString::fromStdString(loesungstext), MsgStil::OK);
        return true;
    }
    dialoge.MsgBox(QStringLiteral("FALSCHES Passwort !\r\nSie sind NICHT der AUTOR dieses Programmes !\r\n\r\n"
                                  "Starten Sie FARBFUCHS NEU!"),
                   MsgStil::OK + MsgStil::Warnung, QStringLiteral("Farbfuchs"));
    return false;
}

} // namespace farbfuchs
