#!/usr/bin/env python3
"""Writes the fuzz seeds whose reals need 7, 8 and 9 significant digits to read back
as the same 4-byte value: from a target's plain seed, every real of it gets a value
of that many digits (of the original's sign and about its magnitude), in the form and
width of its field; the binary images get the value's four bytes in place.

  tests/fuzz/seeds_digits.py OUT    writes OUT/<target>/cifre-<n>-<seed>

The corpus holds those of them that their reader gives back as they were read.
"""
import math
import random
import re
import struct
import sys
from pathlib import Path

CORPUS = Path(__file__).resolve().parent / "corpus"


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def needed(x):
    """The fewest significant digits that read back as the 4-byte value x."""
    for d in range(1, 10):
        if f32(float("%.*e" % (d - 1, x))) == x:
            return d
    return 10


class Values:
    """4-byte values that need exactly N digits, one after the other, near 10^mag.
    Nine digits are needed only just above a power of ten (where the spacing of the
    4-byte reals is finer than eight digits), so those lie in [10^mag, 1.6 x 10^mag)."""

    def __init__(self, n):
        self.n = n
        self.rnd = random.Random(n)

    def near(self, mag):
        while True:
            if self.n == 9:
                m = mag if mag % 3 != 0 else mag + 1  # none in [1, 10) nor [0.001, 0.01)
                x = f32(self.rnd.uniform(10.0**m, 1.6 * 10.0**m))
            else:
                x = f32(self.rnd.uniform(1.0, 9.9) * 10.0**mag)
            if needed(x) == self.n:
                return x

    def like(self, orig):
        mag = -2 if orig == 0 else int(math.floor(math.log10(abs(orig))))
        x = self.near(mag)
        return -x if orig < 0 else x


def digits_text(x, n):
    return "%.*e" % (n - 1, x)


def g_field(x, n):
    """The 16-character number field of the mechanism text file with N digits."""
    a = abs(x)
    s = digits_text(x, n)
    if 0.1 <= a < 10.0**n:
        e = int(s.split("e")[1])
        t = "%.*f" % (max(n - 1 - e, 0), x)
        if "." not in t:
            t += "."
        return t.rjust(12) + "    "
    m, e = s.split("e")
    digits = m.lstrip("-").replace(".", "")
    return (("-" if x < 0 else "") + "0." + digits + "E%+03d" % (int(e) + 1)).rjust(16)


def free(x, n):
    return digits_text(x, n).upper()


NUM = re.compile(r"-?\d+\.\d*(?:E[+-]\d\d)?")


def mantissa_digits(t):
    return len(re.sub(r"[^0-9]", "", t.split("E")[0]))


def vrl(text, n, gears=False):
    """Number fields (six digits, 16 columns) and free-form values (seven digits)."""
    vals = Values(n)
    out = []
    gear = False
    for line in text.split("\n"):
        if line.startswith(" INGRANAGGI"):
            gear = True
        if line.startswith("@") or (gear and not gears):
            out.append(line)
            continue
        new, pos = "", 0
        for m in NUM.finditer(line):
            t = m.group(0)
            x = vals.like(float(t))
            if gear:
                # The gear section's G12.5 fields: the value in its 12 columns.
                e = int(digits_text(x, n).split("e")[1])
                f = "%.*f" % (max(n - 1 - e, 0), x)
                start = max(pos, m.end() - 12)
                new += line[pos:start] + f.rjust(m.end() - start)
                pos = m.end()
                continue
            if mantissa_digits(t) == 6:
                end = m.end() + (0 if "E" in t else 4)
                start = end - 16
                if start >= pos and line[start:m.start()].strip() == "":
                    new += line[pos:start] + g_field(x, n)
                    pos = end
                    continue
            new += line[pos:m.start()] + free(x, n)
            pos = m.end()
        out.append(new + line[pos:])
    return "\n".join(out)


def free_text(text, n, keep=lambda line: False):
    """Every decimal value of a free-form text, the lines KEEP says left as they are."""
    vals = Values(n)
    out = []
    for line in text.split("\n"):
        if keep(line):
            out.append(line)
            continue
        out.append(NUM.sub(lambda m: free(vals.like(float(m.group(0))), n), line))
    return "\n".join(out)


def fixed_text(text, n):
    """Fixed-point fields: each value with the same decimals and N significant digits,
    right-aligned where the old one ended."""
    vals = Values(n)

    def rep(m):
        t = m.group(2)
        dec = len(t.split(".")[1])
        x = vals.near(n - dec - 1)
        if t.startswith("-"):
            x = -x
        return ("%.*f" % (dec, x)).rjust(len(m.group(0)))

    out = []
    for line in text.split("\n"):
        out.append(re.sub(r"( *)(-?\d+\.\d+)(?![\w.])", rep, line) if line.strip() else line)
    return "\n".join(out)


# The reals of the plain binary images, as their four bytes: each occurrence gets a value
# of N digits of its sign and magnitude.
IMAGE_REALS = [12.5, 30.0, 80.0, 45.0, 100.0, -0.05, 0.01, 1.0, 0.5, 3.14159, 0.25, -10.0, 120.0, -20.0, 60.0]


def image(data, n):
    vals = Values(n)
    b = bytearray(data)
    for r in IMAGE_REALS:
        pat = struct.pack("<f", r)
        i = b.find(pat)
        while i >= 0:
            b[i:i + 4] = struct.pack("<f", vals.like(r))
            i = b.find(pat, i + 4)
    return bytes(b)


def rows(n, count, cols, step_mag=-2):
    """COUNT free-form lines of COLS values, the first column growing."""
    vals = Values(n)
    t = 0.0
    lines = []
    for _ in range(count):
        t = f32(t + vals.near(step_mag))
        while needed(t) != n:
            t = f32(t + vals.near(step_mag - 2))
        lines.append(" ".join([free(t, n)] + [free(vals.like((-1) ** c * 3.0), n) for c in range(cols - 1)]))
    return "\n".join(lines) + "\n"


def follower(text, n):
    """The follower file: its F8.3 fields hold at most seven digits (four before the
    point), the free-form lines of the materials and the contact width N digits."""
    seven = Values(7)
    out = []
    for line in text.split("\n"):
        m = re.search(r"=( *)(-?\d+\.\d+)(\r?)$", line)
        if m:
            x = seven.near(3)
            line = line[:m.start(1)] + ("%.3f" % x).rjust(8) + m.group(3)
        out.append(line)
    return free_text("\n".join(out), n, lambda l: "-" in l[:12] or "=" in l)


def main():
    out = Path(sys.argv[1])

    def put(target, name, data):
        d = out / target
        d.mkdir(parents=True, exist_ok=True)
        (d / name).write_bytes(data if isinstance(data, bytes) else data.encode("latin-1"))

    def src(target, name):
        return (CORPUS / target / name).read_bytes()

    for n in (7, 8, 9):
        c = "cifre-%d-" % n
        put("vrl", c + "quadrilatero.vrl", vrl(src("vrl", "quadrilatero.vrl").decode("latin-1"), n))
        ingr = src("vrl", "quadrilatero-ingranaggi.vrl").decode("latin-1")
        put("vrl", c + "masse-forze.vrl", vrl(ingr, n))
        put("vrl", c + "ingranaggi.vrl", vrl(ingr, n, True))
        put("vrl", c + "legge-da-file.vrl", vrl(src("vrl", "legge-da-file.vrl").decode("latin-1"), n))
        put("vrl", c + "guida.vrl", vrl(src("vrl", "guida.vrl").decode("latin-1"), n))
        put("image", c + "quadrilatero.mm", image(src("image", "quadrilatero.mm"), n))
        put("oldimage", c + "quadrilatero.m", image(src("oldimage", "quadrilatero.m"), n))
        put("transfer", c + "quadrilatero.t", fixed_text(src("transfer", "quadrilatero.t").decode("latin-1"), n))
        put("ldm", c + "quadrilatero.ldm", free_text(src("ldm", "quadrilatero.ldm").decode("latin-1"), n))
        put("tab", c + "tabella.tab", rows(n, 5, 2, 0))
        put("lawtable", c + "tabella.txt", rows(n, 4, 4))
        put("diagram", c + "due-colonne.txt", rows(n, 3, 2))
        put("diagram", c + "quattro-colonne.txt", rows(n, 3, 4))
        for f in ("punteria-rotella.cam", "bilanciere-crlf.cam"):
            put("follower", c + f, follower(src("follower", f).decode("latin-1"), n))
        put("materials", c + "varlo.mtr", free_text(src("materials", "varlo.mtr").decode("latin-1").replace(
            "210000\n", "210000.0\n").replace("200000\n", "200000.0\n").replace("900\n", "900.0\n").replace(
            "700\n", "700.0\n"), n))
        put("menupos", c + "menu_pos.dat", free_text(src("menupos", "menu_pos.dat").decode("latin-1"), n))


if __name__ == "__main__":
    main()
