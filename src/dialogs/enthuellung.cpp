/*
 * Checks a typed answer against a stored password key and, on a match, shows the secret text.
 * PasswortPruefen derives an Argon2id key from the answer's UTF-8 bytes, using the salt, pass
 * count and memory limit of passwortschluessel, and compares it with the stored key.
 * LoesungEnthuellen asks for the answer in a hidden input box and hands it to the check it is
 * given. It then turns the check's three outcomes into a message box and a return value.
 */
#include "enthuellung.h"

#include "passwortschluessel.h"

#include <sodium.h>

#include <array>

namespace farbfuchs {

const QString PruefungUnmoeglichText =
    QStringLiteral("Das Passwort kann gerade nicht geprüft werden:\r\nDem Programm fehlt dafür Arbeitsspeicher "
                   "(64 MiB).\r\n\r\nDas Spiel geht weiter.");

Passwortpruefung PasswortPruefen(const QString &antwort)
{
    namespace p = passwortschluessel;
    // sodium_init answers 1 when the library is already set up, so only a negative value means it
    // cannot be used; calling it on every check does no harm.
    if (sodium_init() < 0)
        return Passwortpruefung::Unmoeglich;
    const QByteArray text = antwort.toUtf8();
    // The buffer has the stored key's size, so the derived key and the comparison both use exactly
    // that length.
    std::array<unsigned char, sizeof p::Schluessel> schluessel{};
    // Fails when the memory for the key is not to be had: that says nothing about the answer.
    if (crypto_pwhash(schluessel.data(), schluessel.size(), text.constData(), std::size_t(text.size()), p::Salz,
                      p::Durchgaenge, p::Speicher, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return Passwortpruefung::Unmoeglich;
    // sodium_memcmp takes the same time wherever the bytes differ.
    return sodium_memcmp(schluessel.data(), p::Schluessel, schluessel.size()) == 0 ? Passwortpruefung::Richtig
                                                                                    : Passwortpruefung::Falsch;
}

bool LoesungEnthuellen(Dialoge &dialoge, const std::string &loesungstext,
                       const std::function<Passwortpruefung(const QString &)> &pruefen)
{
    const QString antwort = dialoge.InputBox(QStringLiteral("NUR für Q-LOGIKbau  !!\r\n\r\nDas Passwort bitte ?"),
                                             Dialoge::Eingabe::Verdeckt);
    // The check is a parameter, so a caller can pass something other than PasswortPruefen.
    switch (pruefen(antwort)) {
    case Passwortpruefung::Richtig:
        dialoge.MsgBox(QString::fromStdString(loesungstext), MsgStil::OK);
        return true;
    case Passwortpruefung::Unmoeglich:
        dialoge.MsgBox(PruefungUnmoeglichText, MsgStil::OK + MsgStil::Information, QStringLiteral("Farbfuchs"));
        // Like a right answer, this returns true, so the caller does not end the program.
        return true;
    case Passwortpruefung::Falsch:
        break;
    }
    // Reached only for Falsch.
    dialoge.MsgBox(QStringLiteral("FALSCHES Passwort !\r\nSie sind NICHT der AUTOR dieses Programmes !\r\n\r\n"
                                  "Starten Sie FARBFUCHS NEU!"),
                   MsgStil::OK + MsgStil::Warnung, QStringLiteral("Farbfuchs"));
    return false;
}

} // namespace farbfuchs
