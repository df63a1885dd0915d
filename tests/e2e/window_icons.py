"""The icons a window gives the desktop (_NET_WM_ICON), and the PNG files
they are compared with, read and written without an imaging library."""
import struct
import zlib

from Xlib import X, display, error

_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _paeth(left, up, up_left):
    estimate = left + up - up_left
    near = min((abs(estimate - left), 0), (abs(estimate - up), 1), (abs(estimate - up_left), 2))[1]
    return (left, up, up_left)[near]


def read_png(path):
    """(width, height, pixels) of an 8-bit RGBA PNG that is not interlaced,
    pixels as (r, g, b, a) rows top to bottom."""
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(_SIGNATURE):
        raise ValueError(path + " is not a PNG file")
    at, packed = len(_SIGNATURE), b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                raise ValueError(path + " is not 8-bit RGBA without interlacing")
        elif kind == b"IDAT":
            packed += body
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(packed), width * 4, [], bytes(width * 4)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up_left = previous[i - 4] if i >= 4 else 0
            line[i] = (line[i] + (0, left, previous[i], (left + previous[i]) // 2,
                                  _paeth(left, previous[i], up_left))[kind]) & 0xFF
        rows.append([tuple(line[i:i + 4]) for i in range(0, stride, 4)])
        previous = bytes(line)
    return width, height, [pixel for row in rows for pixel in row]


def write_png(path, width, pixels):
    """Writes (r, g, b, a) pixels, rows of width, as an 8-bit RGBA PNG."""
    height = len(pixels) // width
    raw = b"".join(b"\0" + bytes(c for pixel in pixels[y * width:(y + 1) * width] for c in pixel)
                   for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as file:
        file.write(_SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                   + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def premultiplied(pixel):
    """A pixel as it is drawn over black: how far apart two pixels of
    translucent edges look, whatever rounding made them."""
    r, g, b, a = pixel
    return tuple(round(c * a / 255) for c in (r, g, b)) + (a,)


def looks_alike(one, other):
    return len(one) == len(other) and all(
        max(abs(x - y) for x, y in zip(premultiplied(p), premultiplied(q))) <= 1 for p, q in zip(one, other))


class Icons:
    """Reads the icons of the mapped top-level windows of one process."""

    def __init__(self, display_name):
        self.display = display.Display(display_name)
        self.root = self.display.screen().root
        self._icon = self.display.intern_atom("_NET_WM_ICON")
        self._pid = self.display.intern_atom("_NET_WM_PID")

    def close(self):
        self.display.close()

    def windows(self, pid):
        """The process's mapped top-level windows, by X id."""
        found = []
        for window in self.root.query_tree().children:
            try:
                owner = window.get_full_property(self._pid, X.AnyPropertyType)
                if owner and owner.value[0] == pid and window.get_attributes().map_state == X.IsViewable:
                    found.append(window)
            except error.BadWindow:
                pass
        return found

    def icons(self, window):
        """The window's icons by (width, height), each its (r, g, b, a)
        pixels; none where it sets no icon."""
        try:
            prop = window.get_full_property(self._icon, X.AnyPropertyType)
        except error.BadWindow:
            return {}
        values, found, at = (list(prop.value) if prop else []), {}, 0
        while at + 2 <= len(values):
            width, height = values[at], values[at + 1]
            argb = values[at + 2:at + 2 + width * height]
            found[(width, height)] = [((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, (p >> 24) & 0xFF) for p in argb]
            at += 2 + width * height
        return found
