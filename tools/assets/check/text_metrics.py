"""A TrueType face's metrics as the game's text drawing uses them: whole
pixel advances, the kern table's pairs, the line height (ascent plus
descent, each rounded up) and the wrapped lines of a centred text box.
Standard library only."""

import math
import struct

import clue_gaps

WRAP_SLACK = 0.02  # widths this much off still wrap as measured here


class Face:
    def __init__(self, data):
        t = clue_gaps._tables(data)
        self.cmap = t["cmap"]
        self.upem = struct.unpack(">H", t["head"][18:20])[0]
        self.ascender, self.descender = struct.unpack(">hh", t["hhea"][4:8])
        self.metrics = struct.unpack(">H", t["hhea"][34:36])[0]
        self.hmtx = t["hmtx"]
        self.kerns = {}
        kern = t.get("kern", b"")
        # the first subtable, when it holds horizontal pairs (format 0)
        if len(kern) >= 18 and struct.unpack(">H", kern[8:10])[0] & 0xFF07 == 1:
            pairs = struct.unpack(">H", kern[10:12])[0]
            for k in range(pairs):
                left, right, value = struct.unpack(">HHh", kern[18 + 6 * k:24 + 6 * k])
                self.kerns[(left, right)] = value
        self.glyphs = {}

    def glyph(self, ch):
        if ch not in self.glyphs:
            self.glyphs[ch] = clue_gaps._glyph_of(self.cmap, ord(ch))
        return self.glyphs[ch]

    def height(self, px):
        scale = px / self.upem
        return math.ceil(self.ascender * scale) + math.ceil(-self.descender * scale)

    def width(self, text, px):
        scale, pen, previous = px / self.upem, 0, 0
        for ch in text:
            g = self.glyph(ch)
            at = 4 * min(g, self.metrics - 1)
            pen += math.floor(struct.unpack(">H", self.hmtx[at:at + 2])[0] * scale + 0.5)
            pen += math.floor(self.kerns.get((previous, g), 0) * scale + 0.5) if previous else 0
            previous = g
        return pen

    def lines(self, text, px, width, slack=0.0):
        """How many lines the wrapped-text drawer breaks the text into."""
        line, n = "", 0
        for word in text.split(" "):
            if self.width(line + " " + word, px) * (1 + slack) <= width:
                line = word if not line else line + " " + word
                continue
            n, line = n + 1, word
        return n + 1

    def line_boxes(self, text, px, left, width, middle):
        """(top, bottom) of every line the text may take, centred on middle
        with one px between lines, for the wrap measured and for widths
        WRAP_SLACK off either way."""
        pitch = self.height(px) + 1
        boxes = set()
        for slack in (-WRAP_SLACK, 0.0, WRAP_SLACK):
            n = self.lines(text, px, width, slack)
            top = middle - pitch * n // 2
            boxes.update((top + pitch * k, top + pitch * k + self.height(px) - 1) for k in range(n))
        return sorted(boxes)
