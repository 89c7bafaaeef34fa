"""The players' screens: the profiles screen's panel and layout, and the
name entry's panel and layout. The code draws the panels at fixed places
(profiles at (300, 200), rows y 256-460; name entry at (300, 300), prompt
y 320, entry y 380); the buttons sit below what the code draws and above
the bottom of the profiles panel's inner line."""

import ui
from kit import save_png
from layouts import KIT, caption_class, plate, write


def make_all():
    # Its board centred on the title and the names (x 500); no studs, which
    # the lower row of buttons would cover on a board this narrow.
    save_png(ui.panel(400, 414, seed=31, studs=False), "gfx/gui/profileManager/panel.png")
    # The prompt stands at y 320, 20 px below the panel's top, and spans
    # almost its width: the board starts at the picture's top and its inner
    # line runs close to the rim, without studs, so that the prompt stands
    # inside that line with room around it.
    save_png(ui.panel(424, 210, seed=33, top=1, inset=6, studs=False), "gfx/gui/profileName/panel.png")
    ref = "[txt/#LANG#/profileManager.txt|%d]"
    text = caption_class("dialogCaption", 26)
    text += plate("NEW", 320, 470, KIT + "dialog_leaf", ref % 1, "dialogCaption")
    text += plate("RENAME", 508, 470, KIT + "dialog_leaf", ref % 4, "dialogCaption")
    text += plate("DELETE", 320, 530, KIT + "dialog_berry", ref % 3, "dialogCaption")
    text += plate("OK", 508, 530, KIT + "dialog_leaf", ref % 2, "dialogCaption")
    write("gfx/gui/profileManager/en/profileManager.gui", text)
    text = caption_class("dialogCaption", 26)
    text += plate("ok", 326, 428, KIT + "dialog_leaf", ref % 5, "dialogCaption")
    text += plate("cancel", 526, 428, KIT + "dialog_berry", ref % 6, "dialogCaption")
    write("gfx/gui/profileName/en/profileName.gui", text)
