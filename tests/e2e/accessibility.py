# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running window through the desktop accessibility bus and checks what a screen reader hears."""
import sys
import time

import pyatspi


def find_application(name):
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"accessibility: FAILED: no application {name!r} on the bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def named_nodes(app):
    named = {}
    for node in walk(app):
        named.setdefault(node.name, node)
    return named


def labels_of(node):
    return [relation.getTarget(i).name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(relation.getNTargets())]


def check_dates_window(app):
    """The Dates window, open: each field named, each choice led to by its label."""
    named = {}
    for _ in range(50):
        named = named_nodes(app)
        if "Copy as text" in named:
            break
        time.sleep(0.1)
    expected = ["Velkaro dates", "Date", "Copy as text", "Copy picture", "Save picture…", "Weekday", "Year",
                "Year in Tengwar numerals"]
    missing = [name for name in expected if name not in named]
    if missing:
        sys.exit(f"accessibility: FAILED: the Dates window has no control named {missing}; "
                 f"seen {sorted(n for n in named if n)}")
    combos = [node for node in walk(app) if node.getRole() == pyatspi.ROLE_COMBO_BOX]
    labels = sorted(label for combo in combos for label in labels_of(combo))
    if "Reckoning" not in labels:
        sys.exit(f"accessibility: FAILED: no choice of the Dates window is labelled Reckoning; labels {labels}")
    print(f"accessibility: ok: the Dates window's {len(expected)} names and its choices' labels {labels}")


def main():
    app = find_application(sys.argv[1])
    if sys.argv[2:] == ["dates"]:
        return check_dates_window(app)
    named = named_nodes(app)
    expected = [
        "input whole numbers base 10", "input number as words in quenya", "short 3, 4", "toldo (8)",
        "quainë (10)", "yunquë (12)", "ar", "high numbers first", "diacritics", "10", "12", "Quenya", "Copy", "Number",
        "send me an email", "visit my web page", "Tengwar numerals", "minë", "1",
    ]
    missing = [name for name in expected if name not in named]
    if missing:
        sys.exit(f"accessibility: FAILED: no control named {missing}; seen {sorted(n for n in named if n)}")
    numerals = named["Tengwar numerals"]
    if "in base 12" not in numerals.description:
        sys.exit(f"accessibility: FAILED: the numerals are described as {numerals.description!r}")
    print(f"accessibility: ok: {len(expected)} names and the numerals' description")


main()
