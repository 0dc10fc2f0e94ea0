// Derives the key of the hidden reveal's password at build time: Argon2id (libsodium) over
// the password with a salt drawn from a salt text, written as a header the program compiles
// in. The program then holds the salt and the slow key, never the password or a fast digest
// of it. The same password and salt text give the same header, so two builds of one source
// give the same program; a salt text of its own per release (the default names the version)
// keeps one table of precomputed keys from serving every release.
//
// Usage: passwortschluessel PASSWORD_FILE SALT_TEXT HEADER OPSLIMIT MEMLIMIT
// PASSWORD_FILE holds the password's bytes (UTF-8) and nothing else.
#include <sodium.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

constexpr std::size_t Schluessellaenge = 32;

std::string bytes(const unsigned char *daten, std::size_t laenge)
{
    std::ostringstream text;
    for (std::size_t i = 0; i < laenge; ++i) {
        text << (i % 12 == 0 ? "\n    " : " ") << "0x";
        constexpr char ziffern[] = "0123456789abcdef";
        text << ziffern[daten[i] >> 4] << ziffern[daten[i] & 15] << ',';
    }
    return text.str();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 6) {
        std::cerr << "usage: passwortschluessel PASSWORD_FILE SALT_TEXT HEADER OPSLIMIT MEMLIMIT\n";
        return 2;
    }
    if (sodium_init() < 0) {
        std::cerr << "passwortschluessel: libsodium does not start\n";
        return 1;
    }
    std::ifstream datei(argv[1], std::ios::binary);
    if (!datei) {
        std::cerr << "passwortschluessel: cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::string passwort{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    const unsigned long long durchgaenge = std::strtoull(argv[4], nullptr, 10);
    const std::size_t speicher = std::strtoull(argv[5], nullptr, 10);
    if (durchgaenge < crypto_pwhash_OPSLIMIT_MIN || speicher < crypto_pwhash_MEMLIMIT_MIN) {
        std::cerr << "passwortschluessel: limits below Argon2id's minimum\n";
        return 1;
    }

    // The salt is the salt text's BLAKE2b digest of the salt's length.
    const std::string salztext = argv[2];
    std::array<unsigned char, crypto_pwhash_SALTBYTES> salz{};
    crypto_generichash(salz.data(), salz.size(), reinterpret_cast<const unsigned char *>(salztext.data()),
                       salztext.size(), nullptr, 0);
    std::array<unsigned char, Schluessellaenge> schluessel{};
    if (crypto_pwhash(schluessel.data(), schluessel.size(), passwort.data(), passwort.size(), salz.data(),
                      durchgaenge, speicher, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        std::cerr << "passwortschluessel: out of memory\n";
        return 1;
    }

    std::ostringstream kopf;
    kopf << "// Written by passwortschluessel at build time: the reveal password's Argon2id key.\n"
         << "#pragma once\n\n#include <cstddef>\n\nnamespace farbfuchs::passwortschluessel {\n\n"
         << "inline constexpr unsigned long long Durchgaenge = " << durchgaenge << "ULL;\n"
         << "inline constexpr std::size_t Speicher = " << speicher << "U;\n"
         << "inline constexpr unsigned char Salz[" << salz.size() << "] = {" << bytes(salz.data(), salz.size())
         << "\n};\n"
         << "inline constexpr unsigned char Schluessel[" << schluessel.size() << "] = {"
         << bytes(schluessel.data(), schluessel.size()) << "\n};\n\n} // namespace farbfuchs::passwortschluessel\n";
    sodium_memzero(schluessel.data(), schluessel.size());

    // Written beside and renamed, so an interrupted build leaves no half header.
    const std::string ziel = argv[3];
    const std::string neu = ziel + ".neu";
    {
        std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
        aus << kopf.str();
        if (!aus.flush()) {
            std::cerr << "passwortschluessel: cannot write " << neu << '\n';
            return 1;
        }
    }
    if (std::rename(neu.c_str(), ziel.c_str()) != 0) {
        std::perror("passwortschluessel: rename");
        return 1;
    }
    return 0;
}
