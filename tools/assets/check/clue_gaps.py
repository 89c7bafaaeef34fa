"""The Picross clues' two digits as the game draws them: each clue is drawn
twice, a black shadow and then the face 2 px right of it, with the numbers
face gfx/fonts/font2.ttf at every clue size. Between the first digit's
shadow and the second digit's face some background must show, or the two
digits read as one smudge: at every size, for every pair of digits, the
space between their outlines (the first one's right side bearing and the
second one's left) less the shadow's offset stays at least CLEAR px (what
the game's own pixels show is the test RealAssetsDraw.PicrossClues...).
The sizes and the offset are read from the code that draws the clues.
Figures are (name, value, limit)."""

import re
import struct

CLEAR = 1.5  # px: one clear column at least, after the antialiased edges
FONT = "gfx/fonts/font2.ttf"
SIZES_SOURCE = "puzzle/board/number.h"  # kFontSizes
SHADOW_SOURCE = "puzzle/board/number_draw.cpp"  # the shadow's DrawText at x + offset


def _tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    out = {}
    for k in range(count):
        tag, _sum, offset, length = struct.unpack(">4sIII", data[12 + 16 * k:28 + 16 * k])
        out[tag.decode("latin-1")] = data[offset:offset + length]
    return out


def _glyph_of(cmap, code):
    """The glyph id of a character code, from the format 4 subtable."""
    count = struct.unpack(">H", cmap[2:4])[0]
    for k in range(count):
        platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * k:12 + 8 * k])
        if (platform, encoding) not in ((3, 1), (0, 3)) or struct.unpack(">H", cmap[offset:offset + 2])[0] != 4:
            continue
        t = cmap[offset:]
        segs = struct.unpack(">H", t[6:8])[0] // 2
        ends = struct.unpack(">%dH" % segs, t[14:14 + 2 * segs])
        base = 16 + 2 * segs
        starts = struct.unpack(">%dH" % segs, t[base:base + 2 * segs])
        deltas = struct.unpack(">%dh" % segs, t[base + 2 * segs:base + 4 * segs])
        ranges_at = base + 4 * segs
        ranges = struct.unpack(">%dH" % segs, t[ranges_at:ranges_at + 2 * segs])
        for i in range(segs):
            if starts[i] <= code <= ends[i]:
                if ranges[i] == 0:
                    return (code + deltas[i]) & 0xFFFF
                at = ranges_at + 2 * i + ranges[i] + 2 * (code - starts[i])
                g = struct.unpack(">H", t[at:at + 2])[0]
                return (g + deltas[i]) & 0xFFFF if g else 0
    return 0


def digits(data):
    """(units per em, {digit: (advance, xMin, xMax)}) of the font's digits."""
    t = _tables(data)
    upem = struct.unpack(">H", t["head"][18:20])[0]
    long_loca = struct.unpack(">h", t["head"][50:52])[0] == 1
    metrics = struct.unpack(">H", t["hhea"][34:36])[0]
    out = {}
    for d in "0123456789":
        g = _glyph_of(t["cmap"], ord(d))
        advance = struct.unpack(">H", t["hmtx"][4 * min(g, metrics - 1):4 * min(g, metrics - 1) + 2])[0]
        at = struct.unpack(">I", t["loca"][4 * g:4 * g + 4])[0] if long_loca else \
            2 * struct.unpack(">H", t["loca"][2 * g:2 * g + 2])[0]
        x_min, _y_min, x_max = struct.unpack(">hhh", t["glyf"][at + 2:at + 8])
        out[d] = (advance, x_min, x_max)
    return upem, out


def drawn_by_code(read_source):
    """The clue sizes in px and the shadow's offset, from the code; None
    for what it does not find."""
    sizes = re.search(r"kFontSizes\s*=\s*\{([\d,\s]+)\}", read_source(SIZES_SOURCE))
    shadow = re.search(r"DrawText\(text, FloatToInt\(x \+ (\d+) - halfW\)", read_source(SHADOW_SOURCE))
    return ([int(s) for s in sizes.group(1).split(",")] if sizes else None,
            int(shadow.group(1)) if shadow else None)


def figures(font_data, sizes, shadow):
    """The narrowest clear space between two digits at each size."""
    upem, faces = digits(font_data)
    out = []
    for px in sizes:
        gap, pair = min(((a[0] - a[2] + b[1]) * px / upem, da + db)
                        for da, a in faces.items() for db, b in faces.items())
        out.append(("Picross clue digits \"%s\" at %d px, clear of the first one's shadow, px" % (pair, px), gap - shadow,
                    CLEAR))
    return out
