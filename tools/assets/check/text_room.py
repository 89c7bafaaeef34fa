"""Texts and rows in the middle of their frames and inside their bands. The
texts the code draws centred on a fixed x over a dialog's panel, and each
dialog's rows of buttons, stand in the middle of the panel's board; every
line of every tutorial tip keeps MARGIN px inside the dark band drawn under
it, whose end the side panel covers; every stage's title label on the map
keeps off every stage's flag and marker and off every other label. Standard
library only."""

import frame_room

POPUP = "gfx/gui/popUp/#LANG#/popUp.gui"
PLAYERS = "gfx/gui/profileManager/#LANG#/profileManager.gui"
NAME_ENTRY = "gfx/gui/profileName/#LANG#/profileName.gui"
PICKER = "gfx/gui/pickTryb/#LANG#/pickTryb.gui"
LOSE = "gfx/gui/loseScreen/#LANG#/loseScreen.gui"
SUMMARY = "gfx/gui/levelSummary/#LANG#/summary.gui"
SETTINGS = "gfx/gui/options/#LANG#/options.gui"

# What the code draws centred on a fixed x over a layout's panel:
# (what, layout, the x the lines are centred on, top, bottom).
TEXTS = [
    ("the message", POPUP, 310 + 420 // 2, 270, 468),  # its box, down to the buttons
    ("the title", PLAYERS, 500, 218, 250),
    ("the names", PLAYERS, 500, 260, 466),  # eight rows 26 apart
    ("the prompt", NAME_ENTRY, 512, 320, 350),
    ("the title", PICKER, 512, 230, 262),
    ("the message", LOSE, 412, 200, 224),  # its upper part: the plaque darkens to brass below
    ("the level's name", SUMMARY, 512, 540, 566),
    ("the volume titles", SETTINGS, 512, 145, 235),
]

# The button rows each layout sets in the middle of its panel.
ROWS = {
    POPUP: [("yes", "no"), ("ok",)],
    PLAYERS: [("NEW", "RENAME"), ("DELETE", "OK")],
    NAME_ENTRY: [("ok", "cancel")],
}


def centring_problems(pic_of, widgets_of):
    """widgets_of(layout) -> [(name, x, y, [pictures])]. A text's lines share
    the middle x - 0.5 of the pixels x - 1 and x."""
    problems = []
    for what, rel, x, top, bottom in TEXTS:
        frame = frame_room.layout_frame(pic_of, rel)
        if frame:
            problems += frame_room.middle_problems(rel, what, frame, (x - 1, top, x, bottom))
    for rel, rows in sorted(ROWS.items()):
        frame = frame_room.layout_frame(pic_of, rel)
        boxes = frame_room.widget_boxes(pic_of, widgets_of(rel))
        for row in rows if frame else ():
            found = [boxes[n.lower()] for n in row if n.lower() in boxes]
            if found:
                problems += frame_room.middle_problems(rel, "the row %s" % " ".join(row), frame,
                                                       frame_room.union(found))
    return problems


# -- the tutorial's tips -------------------------------------------------------

TIP_BAND = 840      # px from the screen's left edge; the lines centred on half of it
TIP_FONTS = {"BIG": 42, "MEDIUM": 32}  # px; any other word is the small 26


def tip_problems(face, side_panel_w, tips):
    """tips: (label, font word, y, [lines]). The band spans x 0 to 840 from
    y - 10, a line's height + 2 a line and 10 px below the last; the side
    panel, drawn after it, covers it from its picture's left edge."""
    problems = []
    right = min(TIP_BAND, frame_room.SCREEN[0] - side_panel_w)
    for label, size, y, lines in tips:
        px = TIP_FONTS.get(size.upper(), 26)
        if y - 10 + len(lines) * (face.height(px) + 2) + 20 > frame_room.SCREEN[1]:
            problems.append("%s: its band runs off the screen's bottom" % label)
        for line in lines:
            w = face.width(line, px)
            left = TIP_BAND // 2 - w // 2
            if min(left, right - (left + w)) < frame_room.MARGIN:
                problems.append("%s: the line %r spans x %d to %d, not %d px inside its band's visible x 0 to %d"
                                % (label, line, left, left + w - 1, frame_room.MARGIN, right - 1))
    return problems


# -- the map's title labels ----------------------------------------------------

LABEL_PX, LABEL_PAD = 20, 8
LABEL_LEFT, LABEL_LEFT_AT = 20, 30      # a label reaching left of x 20 is centred on its half width + 30
LABEL_RIGHT, LABEL_RIGHT_AT = 1000, 980  # one reaching right of 1000 on 980 - its half width


def label_box(face, title, x, y):
    """The dark label under a title centred on x with its top at y - 1."""
    w = face.width(title, LABEL_PX)
    half = w // 2
    if x - half + LABEL_PAD < LABEL_LEFT:
        x = half + LABEL_LEFT_AT
    if x + half + LABEL_PAD > LABEL_RIGHT:
        x = LABEL_RIGHT_AT - half
    left = x - (half + LABEL_PAD)
    return (left, y - 1, left + w + 2 * LABEL_PAD - 1, y + face.height(LABEL_PX) + 2)


def overlap(a, b):
    return a[0] <= b[2] and b[0] <= a[2] and a[1] <= b[3] and b[1] <= a[3]


def grown(box, by):
    return (box[0] - by, box[1] - by, box[2] + by, box[3] + by)


def covers(box, pic, ox, oy):
    """Whether a picture drawn with its top-left corner at (ox, oy) shows a
    pixel inside the box."""
    for y in range(max(box[1], oy), min(box[3], oy + pic.h - 1) + 1):
        row = pic.rows[y - oy]
        if any(row[x - ox][3] > frame_room.SEEN for x in range(max(box[0], ox), min(box[2], ox + pic.w - 1) + 1)):
            return True
    return False


def label_problems(face, campaign, stages):
    """stages: (title, x, y, title offset, [(picture, left, top) of its flag
    and its marker]). Each label keeps MARGIN px clear of every flag and
    marker and of the other labels."""
    problems = []
    labels = [grown(label_box(face, title, x, y + add), frame_room.MARGIN) for title, x, y, add, _ in stages]
    for k, (title, _x, _y, _a, _p) in enumerate(stages):
        for j, (other, _ox, _oy, _oa, drawn) in enumerate(stages):
            if any(covers(labels[k], *d) for d in drawn):
                problems.append("%s: the label of %s lies within %d px of the flag or marker of %s"
                                % (campaign, title, frame_room.MARGIN, other))
            if j > k and overlap(labels[k], grown(labels[j], -frame_room.MARGIN)):
                problems.append("%s: the labels of %s and %s lie within %d px" % (campaign, title, other, frame_room.MARGIN))
    return problems
