"""What is drawn stays inside its frame. A frame is a picture placed on the
screen; its edge is its brass and gold (the border art), its see-through
pixels and the end of the picture. Every widget and picture of the play
screen's side panel keeps MARGIN px clear of the panel's edge, and the
hints group stands in the middle of its well; every line of every story
caption keeps MARGIN px clear of the story frame's edge. Boxes are the
opaque pixels of what is drawn, (x0, y0, x1, y1) inclusive. Standard
library only."""

import bisect

import pixels

MARGIN = 4        # clear px between what is drawn and its frame's edge
CENTRED = 2       # px: how far the hints group may lie off its well's middle
SEEN = 128        # alpha above which a pixel is drawn
SCREEN = (1024, 768)


def is_edge(p):
    """See-through, or brass and gold (bright, far warmer than blue)."""
    return p[3] <= SEEN or (p[0] >= 110 and p[0] - p[2] >= 70)


class Frame:
    """The edge pixels of a picture drawn at each of its placements, by
    screen row as sorted x lists, found as they are asked for. Screen pixels
    no placement covers are edge."""

    def __init__(self, pic, placements):
        self.pic, self.placements, self.rows = pic, placements, {}

    def _row(self, y):
        if not 0 <= y < SCREEN[1]:
            return list(range(-1, SCREEN[0] + 1))
        if y not in self.rows:
            covered, edge = bytearray(SCREEN[0]), set()
            for ox, oy in self.placements:
                if 0 <= y - oy < self.pic.h:
                    row, lo, hi = self.pic.rows[y - oy], max(0, ox), min(SCREEN[0], ox + self.pic.w)
                    covered[lo:hi] = b"\x01" * (hi - lo)
                    edge.update(x for x in range(lo, hi) if is_edge(row[x - ox]))
            edge.update(x for x in range(SCREEN[0]) if not covered[x])
            self.rows[y] = sorted(edge | {-1, SCREEN[0]})
        return self.rows[y]

    def clear(self, box, reach=16):
        """Clear px between the box and the nearest edge pixel (negative
        when the edge crosses the box), up to reach."""
        x0, y0, x1, y1 = box
        best = reach
        for y in range(y0 - reach, y1 + reach + 1):
            dy = max(y0 - y, 0, y - y1)
            xs = self._row(y)
            i = bisect.bisect_left(xs, x0)
            if i < len(xs) and xs[i] <= x1:
                dx = 0
            else:
                dx = min(x0 - xs[i - 1] if i > 0 else reach + 1, xs[i] - x1 if i < len(xs) else reach + 1)
            best = min(best, max(dx, dy) - 1)
        return best

    def sides(self, box):
        """Clear px left and right of the box to the nearest edge in its rows."""
        x0, y0, x1, y1 = box
        left = right = SCREEN[0]
        for y in range(y0, y1 + 1):
            xs = self._row(y)
            i = bisect.bisect_left(xs, x0)
            left = min(left, x0 - xs[i - 1] - 1)
            right = min(right, xs[bisect.bisect_right(xs, x1)] - x1 - 1)
        return left, right


def opaque_box(pic):
    xs = [x for row in pic.rows for x, p in enumerate(row) if p[3] > SEEN]
    ys = [y for y, row in enumerate(pic.rows) if any(p[3] > SEEN for p in row)]
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def placed(box, x, y):
    return (box[0] + x, box[1] + y, box[2] + x, box[3] + y)


def union(boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def middle_problems(where, what, frame, box):
    """The box has as much room on its left as on its right in its frame,
    within CENTRED px. Prints the figures."""
    left, right = frame.sides(box)
    print("%s: %s has %d px left and %d px right in its frame (at most %d apart)"
          % (where, what, left, right, CENTRED))
    if abs(left - right) <= CENTRED:
        return []
    off = (left - right) / 2.0
    return ["%s: %s stands %g px %s of its frame's middle" % (where, what, abs(off), "right" if off > 0 else "left")]


def room_problems(where, frame, items, centred=()):
    """items: (name, group, box). Each item keeps MARGIN px clear of the
    frame's edge; each group named in centred has as much room on its left
    as on its right. Prints the figures."""
    problems, groups = [], {}
    for name, group, box in items:
        room = frame.clear(box)
        groups.setdefault(group, []).append(box)
        if room < MARGIN:
            problems.append("%s: %s lies %d px from its frame's edge (at least %d)" % (where, name, room, MARGIN))
    for group in centred:
        if group in groups:
            problems += middle_problems(where, "the %s group" % group, frame, union(groups[group]))
    return problems


# -- the play screen's side panel --------------------------------------------

PANEL = "gfx/gui/game/panel.png"  # drawn at the screen's top right
LAYOUT = "gfx/gui/game/#LANG#/mainGame.gui"


def panel_items(pic_of, max_hints, palette, widgets):
    """What the code draws on the side panel, where it draws it, as
    (name, group, box), for the most hint icons and palette entries a level
    has; widgets are the layout's (name, x, y, [pictures])."""
    items = []

    def put(name, group, rels, x, y, centre=False):
        for rel in rels:
            pic = pic_of(rel)
            box = opaque_box(pic) if pic else None
            if box:
                items.append((name, group, placed(box, x - (pic.w // 2 if centre else 0),
                                                  y - (pic.h // 2 if centre else 0))))
    put("the hints title", "hints", ["gfx/gui/game/#LANG#/hints.png"], 856, 410)
    for i in range(max_hints):
        put("hint icon %d" % (i + 1), "hints", ["gfx/gui/game/hint_0.png", "gfx/gui/game/hint_1.png"],
            828 + 56 * (i % 3 + 1), 470 + 50 * (i // 3), True)
    put("the help button", "help", ["gfx/gui/game/button0.png", "gfx/gui/game/button1.png"], 850, 510)
    put("the colours title", "colours", ["gfx/gui/game/#LANG#/colors.png"], 860, 200)
    frame = pic_of("gfx/gui/game/tileFrame.png")
    for k in range(palette if frame else 0):
        put("palette entry %d" % (k + 1), "colours", ["gfx/gui/game/tileFrame.png"],
            879 + (k % 3) * (frame.w - 4), 266 + (k // 3) * (frame.h - 4), True)
    put("the mistakes title", "tools", ["gfx/gui/game/#LANG#/mistakes.png"], 856, 324)
    tool = pic_of("gfx/gui/game/frame.png")
    for k, stem in enumerate(("reka", "hak") if tool else ()):
        x, y = 860 + 80 * k + tool.w // 2, 250 + tool.h // 2
        put("tool %d" % (k + 1), "tools", ["gfx/gui/game/%s-%s.png" % (stem, s) for s in ("normal", "over")], x, y, True)
        put("tool frame %d" % (k + 1), "tools", ["gfx/gui/game/frame.png"], x, y - 5, True)
    for name, x, y, rels in widgets:
        put("widget %s" % name, name, rels, x, y)
    return items


def panel_problems(pic_of, max_hints, palette, widgets):
    panel = pic_of(PANEL)
    if panel is None:
        return ["%s: not a PNG the frame check reads" % PANEL]
    frame = Frame(panel, [(SCREEN[0] - panel.w, 0)])
    items = panel_items(pic_of, max_hints, palette, widgets)
    return room_problems("play screen panel", frame, items, ["hints"])


# The other layouts' panels: where the code draws each, by its top-left
# corner or (True) its centre.
LAYOUT_PANELS = {
    "gfx/gui/popUp/#LANG#/popUp.gui": ("gfx/gui/popUp/panel.png", 265, 215, False),
    "gfx/gui/profileName/#LANG#/profileName.gui": ("gfx/gui/profileName/panel.png", 300, 300, False),
    "gfx/gui/profileManager/#LANG#/profileManager.gui": ("gfx/gui/profileManager/panel.png", 300, 200, False),
    "gfx/gui/options/#LANG#/options.gui": ("gfx/gui/options/panel.png", 300 - 10, 110, False),  # shifted by vx
    "gfx/gui/pickTryb/#LANG#/pickTryb.gui": ("gfx/gui/pickTryb/panel.png", 512, 384, True),
    "gfx/gui/continueQuest/#LANG#/continueQuest.gui": ("gfx/gui/continueQuest/panel.png", 512, 358, True),
    "gfx/gui/loseScreen/#LANG#/loseScreen.gui": ("gfx/gui/loseScreen/panel.png", 412, 384, True),
    "gfx/gui/levelSummary/#LANG#/summary.gui": ("gfx/gui/levelSummary/panel.png", 512, 410, True),
}


# Widgets set on their panel's rim on purpose: the volume steps either side
# of the bars, which the code draws too near the rim for a step between the two.
ON_THE_RIM = {("gfx/gui/options/#LANG#/options.gui", name) for name in ("minus1", "minus2", "plus1", "plus2")}


def widget_boxes(pic_of, widgets):
    """Each widget's (name, x, y, [pictures]) drawn box, by its name in
    lower case: the union of its pictures' opaque pixels."""
    found = {}
    for name, wx, wy, rels in widgets:
        boxes = [opaque_box(p) for p in map(pic_of, rels) if p]
        boxes = [placed(b, wx, wy) for b in boxes if b]
        if boxes:
            found[name.lower()] = union(boxes)
    return found


def layout_frame(pic_of, rel):
    """The frame of the panel the code draws under a layout, or None."""
    panel_rel, x, y, centred = LAYOUT_PANELS[rel]
    pic = pic_of(panel_rel)
    return Frame(pic, [(x - pic.w // 2, y - pic.h // 2) if centred else (x, y)]) if pic else None


def layout_problems(pic_of, rel, widgets):
    """Every widget of a layout (name, x, y, [pictures]) on its panel."""
    widgets = [w for w in widgets if (rel, w[0].lower()) not in ON_THE_RIM]
    frame = layout_frame(pic_of, rel)
    if frame is None:
        return []
    items = [("widget %s" % name, name, box) for name, box in widget_boxes(pic_of, widgets).items()]
    return room_problems(LAYOUT_PANELS[rel][0], frame, items)


# -- the story captions ---------------------------------------------------------

STORY_FRAME = "gfx/story/panele.png"
# The intro draws the frame's halves swapped, the outro draws it whole.
STORY_PLACEMENTS = {"intro": [(-512, 0), (512, 0)], "outro": [(0, 0)]}
CAPTION_BOX = (25, 974, 680)  # left, width, the middle of the wrapped lines
CAPTION_FONT, CAPTION_PX = "gfx/fonts/font.ttf", 42


def caption_problems(frame, font, seq, captions):
    """captions: (label, text). Every line box of every caption keeps
    MARGIN px clear of the story frame's edge, also when a wrap comes out a
    line longer than measured here."""
    problems, worst = [], None
    for label, text in captions:
        for top, bottom in font.line_boxes(text, CAPTION_PX, *CAPTION_BOX):
            room = frame.clear((CAPTION_BOX[0], top, CAPTION_BOX[0] + CAPTION_BOX[1] - 1, bottom))
            worst = room if worst is None else min(worst, room)
            if room < MARGIN:
                problems.append("%s: a line of %s (y %d to %d) lies %d px from the frame's edge (at least %d)"
                                % (STORY_FRAME, label, top, bottom, room, MARGIN))
    if worst is not None:
        print("story captions (%s): every line at least %d px clear of the frame (at least %d)" % (seq, worst, MARGIN))
    return problems
