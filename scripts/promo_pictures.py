#!/usr/bin/env python3
"""Pictures of the maker's other (imaginary) games for the cross-promotion demo, drawn
here from shapes and a blocky letter font: still banners, icons and cards as PNG, and one
animated banner as a GIF. Only the standard library is used.

    scripts/promo_pictures.py OUTPUT_FOLDER
"""
import struct
import sys
import zlib
from pathlib import Path

# One palette for every picture, so the GIF needs no colour reduction.
PALETTE = [
    (14, 18, 32), (34, 46, 86), (70, 92, 150), (232, 180, 90),    # night, dusk, sky, gold
    (244, 234, 216), (60, 98, 58), (120, 160, 80), (40, 110, 150),  # cream, pine, moss, river
    (90, 170, 200), (200, 230, 240), (150, 80, 40), (210, 120, 50),  # water, foam, bark, fox
    (110, 100, 90), (180, 170, 160), (30, 26, 22), (240, 90, 70),    # stone, mist, soot, ember
]
NIGHT, DUSK, SKY, GOLD, CREAM, PINE, MOSS, RIVER, WATER, FOAM, BARK, FOX, STONE, MIST, SOOT, EMBER = range(16)

FONT = {  # 5 × 7 letters, rows from the top
    'A': "01110 10001 10001 11111 10001 10001 10001", 'B': "11110 10001 11110 10001 10001 10001 11110",
    'C': "01111 10000 10000 10000 10000 10000 01111", 'D': "11110 10001 10001 10001 10001 10001 11110",
    'E': "11111 10000 11110 10000 10000 10000 11111", 'F': "11111 10000 11110 10000 10000 10000 10000",
    'G': "01111 10000 10000 10011 10001 10001 01111", 'H': "10001 10001 11111 10001 10001 10001 10001",
    'I': "11111 00100 00100 00100 00100 00100 11111", 'K': "10001 10010 11100 10010 10001 10001 10001",
    'L': "10000 10000 10000 10000 10000 10000 11111", 'M': "10001 11011 10101 10001 10001 10001 10001",
    'N': "10001 11001 10101 10011 10001 10001 10001", 'O': "01110 10001 10001 10001 10001 10001 01110",
    'P': "11110 10001 10001 11110 10000 10000 10000", 'R': "11110 10001 10001 11110 10100 10010 10001",
    'S': "01111 10000 01110 00001 00001 00001 11110", 'T': "11111 00100 00100 00100 00100 00100 00100",
    'U': "10001 10001 10001 10001 10001 10001 01110", 'V': "10001 10001 10001 10001 01010 01010 00100",
    'W': "10001 10001 10001 10101 10101 11011 10001", 'X': "10001 01010 00100 00100 00100 01010 10001",
    'Y': "10001 01010 00100 00100 00100 00100 00100", ' ': "00000 00000 00000 00000 00000 00000 00000",
}


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.rows = [bytearray([colour]) * width for _ in range(height)]

    def rect(self, x, y, w, h, colour):
        for yy in range(max(y, 0), min(y + h, self.height)):
            for xx in range(max(x, 0), min(x + w, self.width)):
                self.rows[yy][xx] = colour

    def disc(self, cx, cy, r, colour):
        for yy in range(max(cy - r, 0), min(cy + r + 1, self.height)):
            for xx in range(max(cx - r, 0), min(cx + r + 1, self.width)):
                if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r:
                    self.rows[yy][xx] = colour

    def bands(self, colours):
        step = self.height / len(colours)
        for i, c in enumerate(colours):
            self.rect(0, int(i * step), self.width, int(step) + 1, c)

    def text(self, words, x, y, scale, colour, shadow=None):
        for dx, dy, c in ([(scale // 2, scale // 2, shadow)] if shadow is not None else []) + [(0, 0, colour)]:
            pen = x + dx
            for letter in words:
                for row, bits in enumerate(FONT[letter].split()):
                    for col, bit in enumerate(bits):
                        if bit == '1':
                            self.rect(pen + col * scale, y + dy + row * scale, scale, scale, c)
                pen += 6 * scale

    def hills(self, base, height, colour, phase=0):
        for x in range(self.width):
            top = base - int(height * (0.5 + 0.5 * ((x * 7 + phase) % 97) / 97 * ((x * 3) % 53) / 53))
            self.rect(x, top, 1, self.height - top, colour)


def text_width(words, scale):
    return len(words) * 6 * scale - scale


def write_png(canvas, path):
    raw = b''.join(b'\x00' + bytes(c for i in row for c in PALETTE[i]) for row in canvas.rows)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    header = struct.pack('>IIBBBBB', canvas.width, canvas.height, 8, 2, 0, 0, 0)
    path.write_bytes(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
                     chunk(b'IEND', b''))


def lzw(indices, min_code_size=4):
    """GIF's variable-length LZW, packed least significant bit first."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    size, next_code = min_code_size + 1, end + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xff)
            bits >>= 8
            nbits -= 8

    emit(clear)
    run = b''
    for index in indices:
        grown = run + bytes([index])
        if grown in table:
            run = grown
            continue
        emit(table[run])
        if next_code < 4096:
            table[grown] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {bytes([i]): i for i in range(clear)}
            size, next_code = min_code_size + 1, end + 1
        run = bytes([index])
    if run:
        emit(table[run])
    emit(end)
    if nbits:
        out.append(bits & 0xff)
    return bytes(out)


def write_gif(frames, path, centiseconds):
    width, height = frames[0].width, frames[0].height
    data = bytearray(b'GIF89a' + struct.pack('<HHBBB', width, height, 0xf3, 0, 0))
    for r, g, b in PALETTE:
        data += bytes([r, g, b])
    data += b'\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00'  # loop for ever
    for canvas in frames:
        data += b'\x21\xf9\x04' + struct.pack('<BHBB', 0x04, centiseconds, 0, 0)  # keep, no transparency
        data += b'\x2c' + struct.pack('<HHHHB', 0, 0, width, height, 0)
        packed = lzw(b''.join(bytes(row) for row in canvas.rows))
        data += b'\x04'
        for i in range(0, len(packed), 255):
            block = packed[i:i + 255]
            data += bytes([len(block)]) + block
        data += b'\x00'
    data += b'\x3b'
    path.write_bytes(bytes(data))


def titled(width, height, sky, title, scale, colour, scenery):
    c = Canvas(width, height, sky[0])
    c.bands(sky)
    scenery(c)
    c.text(title, (width - text_width(title, scale)) // 2, (height - 7 * scale) // 2, scale, colour, SOOT)
    return c


def owl_scenery(c):
    c.disc(c.width - 60, 30, 20, MIST)
    c.hills(c.height, c.height // 3, PINE)


def fox_scenery(c):
    c.disc(60, c.height - 20, 36, EMBER)
    c.hills(c.height, c.height // 3, BARK, 31)


def otter_frame(width, height, t, title, scale):
    c = Canvas(width, height, SKY)
    c.bands([SKY, SKY, WATER])
    for x in range(0, width, 2):  # waves that roll along
        crest = int(height * 0.62 + 5 * ((x // 8 + t) % 4 in (0, 1)))
        c.rect(x, crest, 2, height - crest, RIVER)
    c.disc(40 + t * 48 % (width - 80), int(height * 0.66), 10, BARK)  # the otter swims across
    c.rect(0, int(height * 0.62), width, 2, FOAM)
    c.text(title, (width - text_width(title, scale)) // 2, 8, scale, CREAM, SOOT)
    return c


def icon(letter, background, colour):
    c = Canvas(256, 256, background)
    c.disc(128, 128, 110, colour)
    c.disc(128, 128, 96, background)
    c.text(letter, 128 - 5 * 12 // 2 - 3, 128 - 7 * 12 // 2, 12, colour, SOOT)
    return c


def main(folder):
    out = Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    write_png(titled(640, 100, [NIGHT, DUSK, SKY], "OWL WATCH", 7, GOLD, owl_scenery), out / "banner_owls.png")
    write_png(titled(640, 100, [DUSK, SKY, GOLD], "FOX HOLLOW", 7, CREAM, fox_scenery), out / "banner_foxes.png")
    write_gif([otter_frame(640, 100, t, "OTTER RAPIDS", 6) for t in range(12)], out / "banner_otters.gif", 12)
    write_png(icon("O", NIGHT, GOLD), out / "icon_owls.png")
    write_png(icon("W", DUSK, CREAM), out / "icon_wolves.png")
    write_png(icon("F", PINE, FOX), out / "icon_foxes.png")
    write_png(titled(360, 640, [NIGHT, NIGHT, DUSK, SKY], "OWLS", 14, GOLD, owl_scenery), out / "card_owls.png")
    write_png(titled(360, 640, [SKY, SKY, WATER, RIVER], "OTTERS", 9, CREAM, lambda c: c.disc(180, 480, 40, BARK)),
              out / "card_otters.png")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "promo-demo")
