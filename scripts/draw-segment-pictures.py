#!/usr/bin/env python3
"""Draws the three pictures of the part-duration dialog (resources/bmp123.bmp,
bmp124.bmp, bmp125.bmp) with ImageMagick: the acceleration diagram of a segment,
its parts numbered under the time axis."""
import math
import subprocess
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else "resources"


def curve(kind, parts, w, h):
    """Points of the acceleration over the parts (relative durations)."""
    x0, x1 = 20, w - 12
    ya = h * 0.45          # time axis
    amp = h * 0.30
    tot = sum(parts)
    edges = [0.0]
    for p in parts:
        edges.append(edges[-1] + p / tot)
    X = lambda u: x0 + u * (x1 - x0)
    pts = []
    if kind == "blend":   # trapezoid: ramp up, hold, ramp down
        levels = [(0, 1), (1, 1), (1, 0)]
    else:
        levels = [(0, 1), (1, 1), (1, 0), (0, 0), (0, -1), (-1, -1), (-1, 0)]
    for k, (a, b) in enumerate(levels):
        u0, u1 = edges[k], edges[k + 1]
        n = 24
        for i in range(n + 1):
            s = i / n
            if kind == "curved" and a != b:
                # quarter sine from a to b
                f = math.sin(s * math.pi / 2) if abs(b) > abs(a) else math.cos(s * math.pi / 2)
                v = (b if abs(b) > abs(a) else a) * f
            else:
                v = a + (b - a) * s
            pts.append((X(u0 + (u1 - u0) * s), ya - v * amp))
    return pts, edges, X, ya, amp


def draw(name, kind, parts, w, h, jump=0.0):
    pts, edges, X, ya, amp = curve(kind, parts, w, h)
    if jump:
        # straight ramps that start and end with a jump: part 1 rises from the start
        # level, part 7 falls to the end level
        n1 = 25
        for i in range(n1):
            s = i / (n1 - 1)
            x, _ = pts[i]
            pts[i] = (x, ya - (jump + (1 - jump) * s) * amp)
        for i in range(n1):
            s = i / (n1 - 1)
            x, _ = pts[-n1 + i]
            pts[-n1 + i] = (x, ya + (1 - (1 - jump) * s) * amp)
        pts = [(pts[0][0], ya)] + pts + [(pts[-1][0], ya)]
    cmd = ["convert", "-size", f"{w}x{h}", "xc:white", "-stroke", "black", "-strokewidth", "1",
           "-draw", f"line {X(0) - 8},{ya} {X(1) + 6},{ya}",
           "-draw", f"line {X(0)},{ya + amp + 8} {X(0)},{ya - amp - 8}",
           "-fill", "black", "-draw", f"polygon {X(1) + 6},{ya - 3} {X(1) + 11},{ya} {X(1) + 6},{ya + 3}",
           "-draw", f"polygon {X(0) - 3},{ya - amp - 8} {X(0)},{ya - amp - 13} {X(0) + 3},{ya - amp - 8}",
           "-fill", "none", "-stroke", "gray60"]
    for e in edges[1:-1]:
        cmd += ["-draw", f"line {X(e)},{ya - amp - 2} {X(e)},{ya + amp + 2}"]
    cmd += ["-stroke", "blue", "-strokewidth", "2",
            "-draw", "polyline " + " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)]
    cmd += ["-stroke", "none", "-fill", "black", "-font", "DejaVu-Sans", "-pointsize", str(max(10, h // 14))]
    for k in range(len(parts)):
        xm = X((edges[k] + edges[k + 1]) / 2) - 4
        cmd += ["-draw", f"text {xm:.0f},{h - 6} '{k + 1}'"]
    cmd += ["-type", "TrueColor", f"BMP3:{OUT}/{name}"]
    subprocess.run(cmd, check=True)


draw("bmp123.bmp", "curved", [1, 1.4, 1, 1.2, 1, 1.4, 1], 370, 266)
draw("bmp125.bmp", "jumps", [1, 1.4, 1, 1.2, 1, 1.4, 1], 285, 200, jump=0.45)
draw("bmp124.bmp", "blend", [1, 2, 1], 419, 210)
