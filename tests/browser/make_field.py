#!/usr/bin/env python3
"""Writes a full field as a .GLF tournament for the browser checks: 72 golfers,
48 men in flight 1 and 24 ladies in flight 2, in teams of four, every hole
played, par and hole handicaps entered, so that every kind of report is made.
Names run from short to the 30 characters the score sheet takes; a few hold
markup, a comma and code page 437 letters. Ties are broken by countback, so
the tables carry their Tie column.

python3 make_field.py OUT.GLF
"""
import sys

FIRST = ["Al", "Bo", "Cy", "Ed", "Jo", "Ty", "Ann", "Bea", "Christopher", "Maximiliana",
         "Bartholomew", "Guinevere"]
LAST = ["Ng", "Li", "Fox", "Castellanos-Whitfield", "Oyelaran-Dubois", "Smith", "Van der Merwe",
        "Montgomery", "Wu", "Abernathy-Kowalczyk", "Park", "Featherstonehaugh"]
PAR = [4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5]
# Names in the field that a page must show as typed (0x81 is "ü" in code page 437).
ODD_NAMES = {5: "<b>Al</b> & 'Co'", 20: "Dunn, Dan", 50: "G\x81nter M\x81ller"}
HOLE_HDCP = [7, 11, 15, 1, 9, 5, 17, 13, 3, 8, 12, 16, 2, 10, 6, 18, 14, 4]


def main(out):
    seed = 12345

    def rand(n):
        nonlocal seed
        seed = (seed * 1103515245 + 12345) % 2**31
        return (seed >> 8) % n

    lines = []
    golfers = []
    for i in range(72):
        ladies = i >= 48
        name = f"{FIRST[i % len(FIRST)]} {LAST[(i * 5 + i // 12) % len(LAST)]}"[:30]
        name = ODD_NAMES.get(i, name)
        hdcp = rand(28) + (8 if ladies else 0)
        team = i // 4 + 1
        flight = 2 if ladies else 1
        skins = 0 if i % 3 else 1
        scores = [max(2, p + rand(4) - (1 if rand(6) == 0 else 0)) for p in PAR]
        golfers.append((name, hdcp, team, flight, skins, scores))
    lines.append(f'{len(golfers)},"Brambleton Spring Open","240.00"')
    lines += ['"Men"', '"Ladies"'] + ['""'] * 8
    lines += [str(h) for h in HOLE_HDCP]
    for name, hdcp, team, flight, skins, scores in golfers:
        lines.append(f'"{name}",{hdcp},{team},{flight},{skins}')
        lines += [str(s) for s in scores]
    lines += ["-1", "-1", "-1"]
    lines.append('"BRAMBLETON EXTENSIONS",1')
    lines.append('"PAR",' + ",".join(str(p) for p in PAR))
    lines.append('"TIE BREAK","countback","exact"')
    # Groups of four off the first tee every ten minutes, two groups sharing
    # a time and a hole (a shotgun pair), and the last four without a group.
    for i in range(68):
        group = i // 4 + 1
        start, minutes = (10, 0) if group in (16, 17) else (1, (group - 1) * 10)
        lines.append(f'"GROUP",{i + 1},{group},{start},"{8 + minutes // 60:02d}:{minutes % 60:02d}"')
    lines.append('"END"')
    with open(out, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("latin-1"))


main(sys.argv[1])
