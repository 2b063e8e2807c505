#!/usr/bin/env python3
"""Writes the stand-in pictures under Resources/: flat shapes in the colours of the game's parts, with short
captions and digits in a small block font, so screen pictures show the duel's field, cards, icons and buttons,
the title's logo, the scroll bars, the point and item icons and the duel's result marks. The sprite sheets (PNG
and plist) hold one frame per name the code asks for.
    scripts/make_standin_pictures.py"""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources")

# A 5 x 7 block font: each glyph is seven rows of five bits.
FONT = {
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111", "G": "01110 10001 10000 10111 10001 10001 01111",
    "I": "01110 00100 00100 00100 00100 00100 01110",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 11001 10101 10011 10001 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "R": "11110 10001 10001 11110 10100 10010 10001", "S": "01111 10000 10000 01110 00001 00001 11110",
    "T": "11111 00100 00100 00100 00100 00100 00100", "U": "10001 10001 10001 10001 10001 10001 01110",
    "V": "10001 10001 10001 10001 10001 01010 00100", "W": "10001 10001 10001 10101 10101 10101 01010",
    "X": "10001 10001 01010 00100 01010 10001 10001", "Y": "10001 10001 01010 00100 00100 00100 00100",
    "+": "00000 00100 00100 11111 00100 00100 00000", "-": "00000 00000 00000 11111 00000 00000 00000",
    " ": "00000 00000 00000 00000 00000 00000 00000",
}


class Picture:
    def __init__(self, w, h, colour=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(colour) for _ in range(w * h)]

    def rect(self, x, y, w, h, colour):
        for yy in range(max(0, y), min(self.h, y + h)):
            for xx in range(max(0, x), min(self.w, x + w)):
                self.px[yy * self.w + xx] = list(colour)

    def frame(self, colour, border, width=2):
        self.rect(0, 0, self.w, self.h, colour)
        for i in range(width):
            self.rect(i, i, self.w - 2 * i, 1, border)
            self.rect(i, self.h - 1 - i, self.w - 2 * i, 1, border)
            self.rect(i, i, 1, self.h - 2 * i, border)
            self.rect(self.w - 1 - i, i, 1, self.h - 2 * i, border)

    def text(self, caption, colour, scale=None):
        # Centred; the largest scale that fits.
        caption = caption.upper()
        cols = len(caption) * 6 - 1
        if scale is None:
            scale = max(1, min((self.w - 8) // max(cols, 1), (self.h - 8) // 7, 4))
        x0 = (self.w - cols * scale) // 2
        y0 = (self.h - 7 * scale) // 2
        for i, ch in enumerate(caption):
            rows = FONT.get(ch, FONT[" "]).split()
            for r, bits in enumerate(rows):
                for c, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x0 + (i * 6 + c) * scale, y0 + r * scale, scale, scale, colour)

    def blit(self, other, x, y):
        for yy in range(other.h):
            for xx in range(other.w):
                self.px[(y + yy) * self.w + x + xx] = other.px[yy * other.w + xx]

    def png(self):
        raw = b"".join(b"\0" + bytes(v for p in self.px[r * self.w:(r + 1) * self.w] for v in p) for r in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


def sheet(path, frames):
    """frames: [(name, Picture)]; packed in rows into one picture, with a plist naming each frame."""
    width = 1024
    x = y = row = 0
    placed = []
    for name, pic in frames:
        if x + pic.w > width:
            x, y, row = 0, y + row + 2, 0
        placed.append((name, pic, x, y))
        x += pic.w + 2
        row = max(row, pic.h)
    atlas = Picture(width, y + row)
    entries = []
    for name, pic, px, py in placed:
        atlas.blit(pic, px, py)
        entries.append(
            "\t\t<key>%s</key>\n\t\t<dict>\n\t\t\t<key>frame</key>\n\t\t\t<string>{{%d,%d},{%d,%d}}</string>\n"
            "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
            "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{%d,%d}</string>\n\t\t</dict>\n" %
            (name, px, py, pic.w, pic.h, pic.w, pic.h))
    base = os.path.basename(path)
    plist = ('<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n<plist version="1.0">\n<dict>\n\t<key>frames</key>\n'
             '\t<dict>\n' + "".join(entries) + '\t</dict>\n\t<key>metadata</key>\n\t<dict>\n'
             '\t\t<key>format</key>\n\t\t<integer>2</integer>\n\t\t<key>textureFileName</key>\n'
             '\t\t<string>%s.png</string>\n\t</dict>\n</dict>\n</plist>\n' % base)
    write(path + ".png", atlas.png())
    write(path + ".plist", plist.encode())


def box(w, h, colour, border, caption="", ink=(255, 255, 255, 255), width=2):
    pic = Picture(w, h)
    pic.frame(colour, border, width)
    if caption:
        pic.text(caption, ink)
    return pic


RED, GREEN, BLUE = (200, 60, 60, 255), (60, 170, 80, 255), (60, 100, 210, 255)
DARK, GOLD, WHITE = (30, 30, 40, 255), (240, 200, 60, 255), (255, 255, 255, 255)
COLOURS = {"r": RED, "g": GREEN, "b": BLUE, "w": (200, 200, 200, 255)}


def card_sheet():
    marker = Picture(160, 220)
    for i in range(4):
        marker.rect(i, i, 160 - 2 * i, 1, GOLD)
        marker.rect(i, 219 - i, 160 - 2 * i, 1, GOLD)
        marker.rect(i, i, 1, 220 - 2 * i, GOLD)
        marker.rect(159 - i, i, 1, 220 - 2 * i, GOLD)
    return [("images/parts/card/p_blank_chara.png", box(160, 220, (70, 80, 110, 255), (20, 20, 30, 255), "CARD")),
            ("images/parts/card/p_blank_varke.png", box(80, 220, (110, 80, 60, 255), (20, 20, 30, 255), "V")),
            ("images/parts/card/cardmarker.png", marker)]


def icon_sheet():
    icons = "images/parts/icon/"
    frames = []
    for name, colour in (("red", RED), ("green", GREEN), ("blue", BLUE), ("", (150, 150, 150, 255))):
        frames.append((icons + "fight_hp_frame%s.png" % ("_" + name if name else ""), box(152, 16, DARK, colour)))
    frames.append((icons + "fight_hp_bar.png", box(118, 10, (90, 220, 110, 255), (90, 220, 110, 255), width=1)))
    for n in range(1, 10):
        frames.append((icons + "icon_card_number_%d.png" % n, box(44, 44, GOLD, DARK, str(n), DARK)))
    # Link marks: a coloured square with a bar towards each linked side.
    for colour in ("w", "r", "g", "b", "rg", "rb", "gb", "rgb"):
        for dirs in ("u", "r", "l", "d", "ur", "ul", "ud", "rl", "rd", "ld", "url", "urd", "uld", "rld", "urld"):
            pic = Picture(40, 40)
            fill = COLOURS[colour[0]] if len(colour) == 1 else GOLD
            pic.rect(12, 12, 16, 16, fill)
            for d in dirs:
                x, y, w, h = {"u": (17, 0, 6, 12), "d": (17, 28, 6, 12), "l": (0, 17, 12, 6), "r": (28, 17, 12, 6)}[d]
                pic.rect(x, y, w, h, fill)
            frames.append((icons + "icon_link_%s_%s.png" % (colour, dirs), pic))
    frames.append((icons + "icon_link_w_n.png", box(40, 40, (0, 0, 0, 0), (200, 200, 200, 255))))
    for name, caption, colour in (("icon_wakeup_on", "SK", GOLD), ("icon_wakeup_off", "SK", (110, 110, 110, 255)),
                                  ("icon_waked", "SK", (60, 60, 60, 255))):
        frames.append((icons + name + ".png", box(48, 32, colour, DARK, caption, DARK)))
    statuses = {"initiative": "I", "critical_up": "C", "damage_reduction": "D", "noatk": "X", "atk_skill_no": "N",
                "color_full": "F", "comeback": "B", "damage_cover": "G", "atk_red": "A", "atk_green": "A",
                "atk_blue": "A", "def_red": "D", "def_green": "D", "def_blue": "D"}
    for name, caption in statuses.items():
        colour = RED if "red" in name else GREEN if "green" in name else BLUE if "blue" in name else (150, 90, 200, 255)
        frames.append((icons + "icon_status_%s.png" % name, box(28, 28, colour, DARK, caption)))
    for name, caption in (("col", "C"), ("row", "R"), ("cross", "X"), ("all", "A")):
        frames.append((icons + "icon_range_%s.png" % name, box(28, 28, (230, 230, 230, 255), DARK, caption, DARK)))
    frames.append((icons + "frame_cost.png", box(50, 30, (40, 40, 60, 255), GOLD)))
    frames.append((icons + "frame_skill.png", box(50, 30, (40, 60, 40, 255), GOLD)))
    frames.append((icons + "icon_finger.png", finger()))
    return frames


def match_sheet():
    match = "images/parts/match/"
    frames = []
    for name, caption, w in (("menu", "MENU", 100), ("log", "LOG", 100), ("back", "BACK", 100),
                             ("reorder", "RESET", 270), ("turnend", "TURN END", 270)):
        frames.append((match + "btn_%s.png" % name, box(w, 80, (60, 70, 110, 255), GOLD, caption, WHITE, 3)))
        frames.append((match + "btn_%s_press.png" % name, box(w, 80, (30, 35, 60, 255), GOLD, caption, GOLD, 3)))
    # The result window's marks: won, lost.
    frames.append((match + "result_1.png", box(110, 50, GOLD, DARK, "WIN", DARK, 3)))
    frames.append((match + "result_2.png", box(110, 50, (90, 100, 130, 255), DARK, "LOSE", WHITE, 3)))
    frames.append((match + "link_h.png", box(40, 10, GOLD, GOLD, width=1)))
    frames.append((match + "link_v.png", box(10, 40, GOLD, GOLD, width=1)))
    return frames


def button_sheet():
    btn = "images/parts/btn/"
    return [(btn + "btn_small_back.png", box(100, 80, (60, 70, 110, 255), GOLD, "BACK", WHITE, 3)),
            (btn + "btn_small_back_press.png", box(100, 80, (30, 35, 60, 255), GOLD, "BACK", GOLD, 3))]


def finger():
    pic = Picture(64, 64)
    pic.rect(24, 4, 16, 40, (255, 230, 200, 255))
    pic.rect(12, 36, 40, 24, (255, 230, 200, 255))
    return pic


def loose_pictures():
    """Pictures the layouts and the code load as files rather than sheet frames."""
    display = "images/parts/display/"
    return [("images/title/logo.png", box(480, 200, (40, 48, 72, 255), GOLD, "TARVO", GOLD, 4)),
            ("images/parts/common/scroll_bar.png", box(8, 40, (150, 150, 160, 255), (110, 110, 120, 255), width=1)),
            ("images/parts/icon/icon_finger.png", finger()),
            (display + "icon_item_medal.png", box(40, 40, GOLD, DARK, "M", DARK)),
            (display + "icon_item_exp.png", box(40, 40, GREEN, DARK, "EX")),
            (display + "icon_varkegem.png", box(40, 40, (150, 90, 200, 255), DARK, "G")),
            (display + "icon_item_001.png", box(40, 40, BLUE, DARK, "IT")),
            ("images/parts/card/p_blank_varke_w_e.png", box(420, 300, (110, 80, 60, 255), (20, 20, 30, 255), "V")),
            # The widget showcase's sample picture of a test card.
            ("card/image/TV01-001_m_f.png", box(160, 220, (150, 70, 70, 255), (20, 20, 30, 255), "CARD"))]


def background():
    # The whole field: the away half above, the home half below, each with its slots' shade.
    pic = Picture(640, 1840, (34, 52, 44, 255))
    pic.rect(0, 0, 640, 920, (44, 40, 58, 255))
    pic.rect(0, 918, 640, 4, GOLD)
    return pic


def main():
    sheet("images/parts/card/SS_ui_card", card_sheet())
    sheet("images/parts/icon/SS_ui_icon", icon_sheet())
    sheet("images/parts/match/SS_ui_match", match_sheet())
    sheet("images/parts/btn/SS_ui_btn", button_sheet())
    for path, pic in loose_pictures():
        write(path, pic.png())
    write("duel/duel_background.png", background().png())


if __name__ == "__main__":
    main()
