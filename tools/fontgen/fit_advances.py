#!/usr/bin/env python3
"""Fits a stroked font's advance widths and glyph shifts to the hand-placed accent marks.

The programs place every accent mark by hand for the letter it belongs to, so the advances of
the letters before a mark and the position of the marked letter's ink fix where the mark lands.
The marks alone leave many advances free (a capital that occurs once, a pair of letters seen
only together), so the fit also pulls every advance towards the glyph's own Hershey width times
one common scale plus one common tracking, and every shift towards 0: spacing stays even and
glyphs stay centred, while the marks are met to within a pixel.

usage: fit_advances.py --hershey FONT.jhf --metrics FILE.metrics --marks marks.tsv --font N
                       [--write]

Prints the fitted x-scale, spacing, advances and shifts and the residual of every mark; with
--write replaces them in the metrics file (everything from the line "# fitted" on, and the
x-scale and spacing directives).
"""
import argparse
import math
import re
import sys

FIRST, LAST = 32, 126
KIND_CENTRE = {"acute": 2.0, "ring": 0.5, "tiny-acute": 0.5, "caron": 0.0, "tiny-caron": 0.0}


def read_hershey_widths(path):
    """Hershey box width (right - left) and ink width of characters 32..126."""
    widths, inks = {}, {}
    lines = open(path, encoding="latin-1").read().splitlines()
    glyphs, i = [], 0
    while i < len(lines):
        line = lines[i].rstrip("\r")
        i += 1
        if not line.strip():
            continue
        count = int(line[5:8])
        data = line[8:]
        while len(data) < 2 * count and i < len(lines):
            data += lines[i].rstrip("\r")
            i += 1
        glyphs.append(data)
    for c in range(FIRST, LAST + 1):
        data = glyphs[c - FIRST]
        left, right = ord(data[0]) - ord("R"), ord(data[1]) - ord("R")
        xs = [ord(data[2 * v]) - ord("R") for v in range(1, len(data) // 2)
              if data[2 * v:2 * v + 2] != " R"]
        ink = (max(xs) - min(xs)) if xs else 0
        if right <= left and xs:
            left, right = min(xs) - 2, max(xs) + 2
        widths[chr(c)] = right - left
        inks[chr(c)] = ink
    return widths, inks


step_fractions = {}


def read_metrics(path):
    steps, values = {}, {}
    for line in open(path, encoding="utf-8"):
        words = line.split("#")[0].split()
        if not words:
            continue
        if words[0] == "step":
            steps[int(words[1])] = int(words[2]) / int(words[4])
            step_fractions[int(words[1])] = (int(words[2]), int(words[4]))
        elif words[0] in ("x-scale", "spacing", "min-bearing"):
            values[words[0]] = float(words[1])
    return steps, values


def read_marks(path, font):
    rows = []
    for line in open(path, encoding="utf-8"):
        if not line.strip() or line.startswith("#"):
            continue
        f = line.rstrip("\n").split("\t")
        if int(f[4]) != font or (len(f) > 11 and f[11]):
            continue  # another font, or a mark its caller placed off its letter
        rows.append(dict(caption=f[1], x=int(f[2]), size=int(f[5]), kind=f[6],
                         mark=int(f[7]) + KIND_CENTRE[f[6]], letter=int(f[9])))
    return rows


def solve(matrix, vector):
    """Gaussian elimination with partial pivoting on a small dense system."""
    n = len(vector)
    a = [row[:] + [vector[i]] for i, row in enumerate(matrix)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(a[r][col]))
        a[col], a[pivot] = a[pivot], a[col]
        for r in range(n):
            if r != col and a[r][col] != 0:
                factor = a[r][col] / a[col][col]
                for k in range(col, n + 1):
                    a[r][k] -= factor * a[col][k]
    return [a[i][n] / a[i][i] for i in range(n)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--hershey", required=True)
    parser.add_argument("--metrics", required=True)
    parser.add_argument("--marks", required=True)
    parser.add_argument("--font", type=int, required=True, help="1 triplex, 2 small, 3 sans")
    parser.add_argument("--evenness", type=float, default=0.02,
                        help="weight of an advance's distance from its natural width")
    parser.add_argument("--centring", type=float, default=0.05,
                        help="weight of a shift's distance from 0")
    parser.add_argument("--group", action="append", default=[],
                        help="letters pulled towards a scale of their own (repeatable; the "
                             "other letters share the font's x-scale)")
    parser.add_argument("--strict", default="",
                        help="letters held harder to their group's scale")
    parser.add_argument("--strict-weight", type=float, default=10)
    parser.add_argument("--write", action="store_true")
    args = parser.parse_args()

    boxes, inks = read_hershey_widths(args.hershey)
    # The natural width the fit pulls towards: the ink, or the box of a glyph without ink.
    widths = {c: inks[c] if inks[c] else boxes[c] for c in boxes}
    group_of = {c: g for g, letters in enumerate(args.group, 1) for c in letters}
    steps, values = read_metrics(args.metrics)
    rows = read_marks(args.marks, args.font)
    unit = steps[4]  # pixels per font unit at the font's own size

    chars = sorted({c for r in rows for c in r["caption"][:r["letter"] + 1]})
    shifted = sorted({r["caption"][r["letter"]] for r in rows})
    names = [("advance", c) for c in chars] + [("shift", c) for c in shifted] + \
            [("scale", g) for g in range(len(args.group) + 1)] + [("tracking", None)]
    index = {name: i for i, name in enumerate(names)}
    n = len(names)
    ata = [[0.0] * n for _ in range(n)]
    atb = [0.0] * n

    def add(coefficients, target, weight):
        for i, a in coefficients.items():
            atb[i] += weight * a * target
            for j, b in coefficients.items():
                ata[i][j] += weight * a * b

    for r in rows:
        k = steps[r["size"]]
        co = {}
        letter = r["caption"][r["letter"]]
        for c in r["caption"][:r["letter"]]:
            co[index["advance", c]] = co.get(index["advance", c], 0) + k
        co[index["advance", letter]] = co.get(index["advance", letter], 0) + k / 2
        co[index["shift", letter]] = k
        add(co, r["mark"] - r["x"], 1.0)
    for c in chars:
        if not c.isalpha():
            continue  # the space and punctuation keep the widths the marks give them
        # advance - scale * width - tracking, in pixels of the font's own size
        scale_name = ("scale", group_of.get(c, 0))
        add({index["advance", c]: unit, index[scale_name]: -unit * widths[c],
             index["tracking", None]: -unit}, 0.0,
            args.evenness * (args.strict_weight if c in args.strict else 1))
    for c in shifted:
        add({index["shift", c]: unit}, 0.0, args.centring)
    for g in range(1, len(args.group) + 1):
        if not any(group_of.get(c) == g for c in chars if c.isalpha()):
            add({index["scale", g]: 1.0}, 0.0, 1.0)
    solution = solve(ata, atb)
    value = dict(zip(names, solution))
    scale, tracking = value["scale", 0], value["tracking", None]
    spacing = round(tracking)
    # Letters of a group that no mark fixes still take their group's scale.
    for c, g in group_of.items():
        if c not in chars and g and widths.get(c):
            value["advance", c] = widths[c] * value["scale", g] + spacing
    advances = {c: round(value["advance", c]) for c in chars}
    free = sorted(c for c in group_of if c not in chars)
    for c in free:
        advances[c] = round(value["advance", c])
    shifts = {c: round(value["shift", c]) for c in shifted}

    min_bearing = spacing // 2

    def scale_units(units, numerator, denominator):
        # as the kernel rounds: to the nearest, halves away from zero
        product = units * numerator
        sign = 1 if product >= 0 else -1
        return sign * ((abs(product) + denominator // 2) // denominator)

    def ink_extent(c):
        # the ink's ends in font units as bivak-fontgen places the glyph
        width = inks[c] * scale
        room = advances[c] - 2 * min_bearing
        if width > room > 0:
            width = room
        centre = advances[c] / 2 + shifts.get(c, 0)
        return math.floor(centre - width / 2 + 0.5), math.floor(centre + width / 2 + 0.5)

    def residuals():
        out = []
        for r in rows:
            numerator, denominator = step_fractions[r["size"]]
            letter = r["caption"][r["letter"]]
            before = sum(advances[c] for c in r["caption"][:r["letter"]])
            left, right = ink_extent(letter)
            centre = r["x"] + (scale_units(before + left, numerator, denominator) +
                               scale_units(before + right, numerator, denominator)) / 2
            out.append(r["mark"] - centre)
        return out

    def cost(res):
        return sum(e * e + (20 if abs(e) > 1.0 else 0) + (1000 if abs(e) > 2.0 else 0)
                   for e in res)

    # Rounding moved the marks: nudge single advances and shifts while the marks improve.
    best = cost(residuals())
    improved = True
    while improved:
        improved = False
        for table in (advances, shifts):
            for c in list(table):
                for delta in (-4, -3, -2, -1, 1, 2, 3, 4):
                    table[c] += delta
                    trial = cost(residuals())
                    if trial < best - 1e-9:
                        best, improved = trial, True
                    else:
                        table[c] -= delta

    res = residuals()
    within1 = sum(abs(e) <= 1.0 for e in res)
    scales = " ".join(f"{value['scale', g]:.3f}" for g in range(len(args.group) + 1))
    print(f"scales {scales}  spacing {tracking:.1f}  marks {len(res)}  within 1 px {within1}"
          f"  within 2 px {sum(abs(e) <= 2.0 for e in res)}  worst {max(map(abs, res)):.2f}",
          file=sys.stderr)
    lines = [f"x-scale {scale}", f"spacing {spacing}", f"min-bearing {spacing // 2}"]
    fitted = ["# fitted by fit_advances.py: advances and shifts in font units (natural width "
              "for the others)"]
    for c in sorted(set(chars) | set(free)):
        name = "space" if c == " " else c
        natural = round(widths[c] * value["scale", group_of.get(c, 0)]) + spacing
        fitted.append(f"advance {name} {advances[c]}    # natural {natural}")
    for c in shifted:
        if shifts[c]:
            fitted.append(f"shift {'space' if c == ' ' else c} {shifts[c]}")
    # A punctuation mark that the marks give a wide advance stands at its left, as typed.
    for c in chars:
        if c in ",.;:!?" and c not in shifts:
            ink = inks[c] * scale
            if advances[c] > ink + spacing:
                fitted.append(f"shift {c} {round(spacing / 2 + ink / 2 - advances[c] / 2)}")
    if not args.write:
        print("\n".join(lines + fitted))
        return
    text = open(args.metrics, encoding="utf-8").read()
    text = re.sub(r"(?m)^x-scale .*$", lines[0], text)
    text = re.sub(r"(?m)^min-bearing .*$", lines[2], text)
    if re.search(r"(?m)^spacing ", text):
        text = re.sub(r"(?m)^spacing .*$", lines[1], text)
    else:
        text = re.sub(r"(?m)^(x-scale .*)$", r"\1\n" + lines[1], text)
    text = text.split("# fitted")[0].rstrip("\n") + "\n\n" + "\n".join(fitted) + "\n"
    open(args.metrics, "w", encoding="utf-8").write(text)


if __name__ == "__main__":
    main()
