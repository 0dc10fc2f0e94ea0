#include "enthuellung.h"

#include "passwortschluessel.h"

#include <sodium.h>

#include <array>

namespace farbfuchs {

bool PasswortStimmt(const QString &antwort)
{
    namespace p = passwortschluessel;
    if (sodium_init() < 0)
        return false;
    const QByteArray text = antwort.toUtf8();
    std::array<unsigned char, sizeof p::Schluessel> schluessel{};
    // Fails only when the memory for the key is not to be had: then no answer is right.
    if (crypto_pwhash(schluessel.data(), schluessel.size(), text.constData(), std::size_t(text.size()), p::Salz,
                      p::Durchgaenge, p::Speicher, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return false;
    return sodium_memcmp(schluessel.data(), p::Schluessel, schluessel.size()) == 0;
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
