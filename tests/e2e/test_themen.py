#!/usr/bin/env python3
"""End-to-end tests under the dark desktop themes players use, each under openbox:

- gtk3_dunkel: GNOME's dark scheme through Qt's gtk3 platform theme (GTK_THEME=Adwaita:dark).
- qt6ct_dunkel: qt6ct with a dark colour scheme and a 12 pt font, as on Xfce, sway or Hyprland.

Either way the windows keep the layout's look: the picker's captions and option labels stand
dark on their light frames with a contrast of at least 4.5:1, the option buttons are drawn as on
a light theme, both menu bars show their titles, the board's clock and the question's buttons
are readable, a message box keeps the same light look, and the program's own font stays. Every
fixed-size window tells the window manager equal minimum and maximum sizes and offers neither
resizing nor maximising.

Usage: test_themen.py PROGRAM [gtk3_dunkel|qt6ct_dunkel ...]
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

import xlib
from geometrie import (FRAGE_ALLEINE, FRAGE_CLIENT, FRAGE_ZU_ZWEIT, HAUPT_CLIENT, KACHEL, PICKER_CLIENT,
                       RAHMEN_FARBEN, RAHMEN_SPALTE, UHR, haupt_rechteck, mitte, spaltenknopf)
from schirm import nah, warte_auf_bild
from sitzung import HILFE, INFO, MELDUNG
from spieler import Spieler, nummer_braun, nummer_gelb, spalte_gewaehlt
from warten import pruefe

# The layout's light surfaces (RGB): the picker's frames, the toolbar strip, the question's buttons.
RAHMEN = (255, 192, 128)
LEISTE = (255, 224, 192)
# WCAG's least contrast for text.
KONTRAST = 4.5
# Menu titles: their middles as offsets from the client area's left edge, on the menu bar's row.
HAUPT_MENUES = {"Datei": 22, "Funktionen": 77, "Hilfe": 129}
PICKER_MENUES = {"Fenster": 28, "Übertrag": 83}

QT6CT_FARBEN = "/usr/share/qt6ct/colors/darker.conf"


def leuchtdichte(rgb):
    def kanal(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (kanal(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def kontrast(a, b):
    hell, dunkel = sorted((leuchtdichte(a), leuchtdichte(b)), reverse=True)
    return (hell + 0.05) / (dunkel + 0.05)


def schrift_im_feld(bild, rechteck, hintergrund):
    """The text in a rectangle of the screen on a known background: the number of its pixels
    that stand out (contrast 3 or more), its best contrast, and its height in pixels."""
    x0, y0, w, h = rechteck
    zeilen = set()
    anzahl, bester = 0, 1.0
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            k = kontrast(bild.px(x, y), hintergrund)
            bester = max(bester, k)
            if k >= 3:
                anzahl += 1
                zeilen.add(y)
    return anzahl, bester, (max(zeilen) - min(zeilen) + 1) if zeilen else 0


def pruefe_schrift(bild, rechteck, hintergrund, was, hoechstens=None):
    anzahl, bester, hoehe = schrift_im_feld(bild, rechteck, hintergrund)
    pruefe(anzahl >= 8, f"{was}: no text on its background {hintergrund} ({anzahl} pixels stand out)")
    pruefe(bester >= KONTRAST, f"{was}: contrast {bester:.2f}:1 against {hintergrund}, less than {KONTRAST}:1")
    if hoechstens is not None:
        pruefe(hoehe <= hoechstens, f"{was}: {hoehe} pixels high, the program's font is at most {hoechstens}")


def picker_rechteck(r):
    return (PICKER_CLIENT[0] + r[0], PICKER_CLIENT[1] + r[1], r[2], r[3])


def pruefe_picker(bild):
    spalte = RAHMEN_SPALTE
    farben = RAHMEN_FARBEN
    # The frames' captions in the top left corner of each frame; the program's 11-pixel face
    # ("Spalte" from the ascender of l to the descender of p) is at most 12 pixels high.
    for name, rahmen in (("Spalte", spalte), ("Farben", farben)):
        grund = bild.px(*picker_rechteck((rahmen[0] + rahmen[2] - 6, rahmen[1] + rahmen[3] // 2, 1, 1))[:2])
        pruefe(nah(grund, RAHMEN, 8), f"the frame {name} is not light orange: {grund}")
        pruefe_schrift(bild, picker_rechteck((rahmen[0] + 1, rahmen[1], 50, 16)), RAHMEN, f"the caption {name!r}", 12)
    for k in range(1, 6):
        # The label right of the indicator (its middle at x, 7 pixels across).
        x, y = spaltenknopf(k)
        feld = (PICKER_CLIENT[0] + x + 10, PICKER_CLIENT[1] + y - 9, 20, 18)
        pruefe_schrift(bild, feld, RAHMEN, f"the option label {k}", 12)
    # Column 1 is chosen; the others show the light, empty indicator of a light theme.
    pruefe(spalte_gewaehlt(bild, 1), "column 1 does not show as chosen")
    for k in range(2, 6):
        x, y = spaltenknopf(k)
        mitte_px = bild.px(PICKER_CLIENT[0] + x, PICKER_CLIENT[1] + y)
        pruefe(min(mitte_px) >= 200, f"the indicator of column {k} is not light inside: {mitte_px}")


def pruefe_menueleiste(bild, client, titel, was):
    """Each title shows as text on the light menu bar, which is laid out for its font (a bar
    too low for its font shows none of them, only its extension mark). A disabled title is
    grey, so only its presence counts."""
    y = client[1] - 9
    grund = bild.px(client[0] + client[2] - 8, y)
    pruefe(min(grund) >= 200, f"the {was}'s menu bar is not light: {grund}")
    for name, x in titel.items():
        anzahl, _, hoehe = schrift_im_feld(bild, (client[0] + x - 18, y - 7, 36, 14), grund)
        pruefe(anzahl >= 8 and hoehe >= 6, f"the {was}'s menu bar does not show the title {name!r}")


def pruefe_brett_und_frage(bild):
    pruefe(nummer_gelb(bild, 1) and nummer_braun(bild, 12), "the row numbers lost their colours")
    pruefe_schrift(bild, haupt_rechteck(UHR), LEISTE, "the clock")
    for knopf, name in ((FRAGE_ALLEINE, "alleine"), (FRAGE_ZU_ZWEIT, "zu zweit")):
        x, y = FRAGE_CLIENT[0] + knopf[0], FRAGE_CLIENT[1] + knopf[1]
        pruefe_schrift(bild, (x - 30, y - 8, 60, 16), LEISTE, f"the question's button {name!r}")


def pruefe_feste_groesse(s, wid, was):
    """WM_NORMAL_HINTS with equal minimum and maximum size, and Motif hints that offer neither
    resizing nor maximising."""
    hinweise = xlib.eigenschaft(s.x, wid, "WM_NORMAL_HINTS")
    pruefe(len(hinweise) >= 9 and hinweise[0] & 16 and hinweise[0] & 32,
           f"the {was} gives no minimum and maximum size: {hinweise}")
    pruefe(hinweise[5:7] == hinweise[7:9], f"the {was} may change its size: minimum {hinweise[5:7]}, maximum {hinweise[7:9]}")
    motif = xlib.eigenschaft(s.x, wid, "_MOTIF_WM_HINTS")
    pruefe(len(motif) == 5 and motif[0] & 1, f"the {was} names no Motif functions: {motif}")
    # With the "all" bit (1) the others are taken away: then resize (2) and maximise (16) must be set.
    erlaubt = (~motif[1] if motif[1] & 1 else motif[1]) & (2 | 16)
    pruefe(not erlaubt, f"the {was} offers resizing or maximising in its Motif hints: {motif}")
    aktionen = set(s.erlaubt(wid))
    pruefe(not {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"} & aktionen,
           f"the window manager lets the {was} be maximised or resized: {sorted(aktionen)}")


def spielen_und_pruefen(s):
    s.starten()
    warte_auf_bild(s, pruefe_picker, "the picker in the layout's colours")
    warte_auf_bild(s, lambda bild: pruefe_menueleiste(bild, HAUPT_CLIENT, HAUPT_MENUES, "board"),
                   "the board's menu bar")
    warte_auf_bild(s, lambda bild: pruefe_menueleiste(bild, PICKER_CLIENT, PICKER_MENUES, "picker"),
                   "the picker's menu bar")
    warte_auf_bild(s, pruefe_brett_und_frage, "the board and the question")
    for wid, was in ((s.haupt, "board"), (s.picker, "picker"), (s.frage, "question window")):
        pruefe_feste_groesse(s, wid, was)
    Spieler(s).frage_beantworten()

    # A message box: the same light look, its text readable.
    Spieler(s).auswerten_klicken()
    box = s.erwarte_box(MELDUNG, "stopp")

    def box_lesbar(bild):
        x, y, w, h = s.geometrie(box)
        grund = bild.px(x + w - 4, y + 4)
        pruefe(min(grund) >= 200, f"the message box is not light: {grund}")
        pruefe_schrift(bild, (x + 50, y + 6, w - 60, h - 50), grund, "the message box's text")
    warte_auf_bild(s, box_lesbar, "the message box's text")
    pruefe_feste_groesse(s, box, "message box")
    s.taste("Return", fenster=box)
    s.warte_fenster_weg(MELDUNG)
    # A theme that hands out its fonts once the program runs has done so by now.
    warte_auf_bild(s, pruefe_picker, "the picker in the layout's colours and font, later on")

    # The help and about windows are of fixed size too.
    s.klick_in(HAUPT_CLIENT, mitte(KACHEL["H"]))
    hilfe = s.warte_fenster(HILFE)
    s.klick_in(HAUPT_CLIENT, mitte(KACHEL["I"]))
    info = s.warte_fenster(INFO)
    for wid, was in ((hilfe, "help window"), (info, "about window")):
        pruefe_feste_groesse(s, wid, was)
    s.bild_speichern(os.path.join(os.getcwd(), f"e2e-{s.name}.png"))
    s.x.schliessfeld(s.haupt)
    pruefe(s.warte_ende() == 0, f"the program ended with status {s.prozess.returncode}")


def gtk3_dunkel(s):
    s.env.update(QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="Adwaita:dark")
    spielen_und_pruefen(s)


def qt6ct_dunkel(s):
    ordner = os.path.join(s.ordner, "config")
    os.makedirs(os.path.join(ordner, "qt6ct"))
    with open(os.path.join(ordner, "qt6ct", "qt6ct.conf"), "w") as f:
        f.write("[Appearance]\n"
                f"color_scheme_path={QT6CT_FARBEN}\n"
                "custom_palette=true\n"
                "style=Fusion\n"
                "\n[Fonts]\n"
                "fixed=\"DejaVu Sans Mono,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"
                "general=\"DejaVu Sans,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n")
    s.env.update(QT_QPA_PLATFORMTHEME="qt6ct", XDG_CONFIG_HOME=ordner)
    spielen_und_pruefen(s)


TESTS = {"gtk3_dunkel": gtk3_dunkel, "qt6ct_dunkel": qt6ct_dunkel}

if __name__ == "__main__":
    from lauf import ausfuehren
    sys.exit(ausfuehren(TESTS))
