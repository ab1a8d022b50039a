#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks that debian/copyright gives every file of the tree the licences that
REUSE finds for it (its SPDX header, or .reuse/dep5): the package must not say
less, or other, than the sources. Reads `reuse spdx` on standard input.
Usage: reuse spdx | scripts/copyright-matches-reuse.py debian/copyright
"""
import fnmatch
import re
import sys

# DEP-5 names an exception "LICENCE with NAME exception", as lintian asks; SPDX by its id.
DEP5_EXCEPTIONS = {"Font exception": "Font-exception-2.0"}


def reuse_licences(report):
    """{path: set of licence ids} from reuse's SPDX document."""
    licences, path = {}, None
    for line in report.splitlines():
        key, _, value = line.partition(": ")
        if key == "FileName":
            path = value.removeprefix("./")
            licences[path] = set()
        elif key == "LicenseInfoInFile" and path is not None:
            licences[path].add(value)
    return licences


def copyright_stanzas(text):
    """[(patterns, licence)] of the Files paragraphs, in order: the last match wins."""
    stanzas = []
    for paragraph in text.split("\n\n"):
        fields, name = {}, None
        for line in paragraph.splitlines():
            if line.startswith((" ", "\t")) and name:
                fields[name] += " " + line.strip()
            elif ":" in line:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        if "Files" in fields:
            stanzas.append((fields["Files"].split(), fields["License"].splitlines()[0].strip()))
    return stanzas


def licence_ids(expression):
    """The SPDX ids that a DEP-5 licence expression names: REUSE lists a
    licence and its exception as two."""
    ids = set()
    for name in re.split(r"\s+(?:and|or)\s+", expression):
        licence, _, exception = name.partition(" with ")
        ids.add(licence)
        if exception:
            ids.add(DEP5_EXCEPTIONS.get(exception, exception))
    return ids


def main():
    with open(sys.argv[1], encoding="utf-8") as copyright_file:
        stanzas = copyright_stanzas(copyright_file.read())
    mismatches = []
    for path, found in sorted(reuse_licences(sys.stdin.read()).items()):
        # In DEP-5, * matches any characters, / too, as fnmatch's does.
        said = [licence for patterns, licence in stanzas
                if any(fnmatch.fnmatchcase(path, pattern) for pattern in patterns)]
        expression = said[-1] if said else "nothing"
        if licence_ids(expression) != found:
            mismatches.append(f"{path}: debian/copyright says {expression}, REUSE {' and '.join(sorted(found)) or 'nothing'}")
    if mismatches:
        print("\n".join(mismatches), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
