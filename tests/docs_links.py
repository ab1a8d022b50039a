#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every relative link of the tree's Markdown files leads somewhere: to a file or folder that
exists and, after a '#', to a heading of that file as GitHub names its anchor. And the README
stays a front door: at most 10 KB.
Usage: tests/docs_links.py SOURCE_DIR"""

import os
import re
import subprocess
import sys
import unicodedata
from urllib.parse import unquote

README_LIMIT = 10 * 1024
# Folders that are not the tree's own documents when there is no git to ask.
UNTRACKED = re.compile(r"^(build.*|obj-.*|node_modules|\..*)$")
FENCE = re.compile(r"^\s*(```|~~~)")
HEADING = re.compile(r"^ {0,3}(#{1,6})\s+(.*?)\s*#*\s*$")
CODE_SPAN = re.compile(r"(`+).*?\1")
# [text](target) and ![alt](target), with an optional title after the target.
LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
EXTERNAL = re.compile(r"^([a-z][a-z0-9+.-]*:|//)", re.IGNORECASE)


def markdown_files(root):
    try:
        listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "*.md"], capture_output=True)
        if listed.returncode == 0:
            return sorted(name for name in listed.stdout.decode().split("\0") if name)
    except FileNotFoundError:  # no git: a tree unpacked from a source package
        pass
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [name for name in subfolders if not UNTRACKED.match(name)]
        found += [os.path.relpath(os.path.join(folder, name), root) for name in files if name.endswith(".md")]
    return sorted(found)


def prose_lines(path):
    """The lines outside fenced code blocks, with their numbers."""
    fenced = False
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            if FENCE.match(line):
                fenced = not fenced
                continue
            if not fenced:
                yield number, line


def github_anchor(heading):
    """GitHub's anchor of a heading: its text without markup, lower case, punctuation dropped,
    spaces as hyphens."""
    text = LINK.sub(lambda link: re.match(r"!?\[(.*)\]", link.group(0)).group(1), heading)
    text = re.sub(r"<[^>]+>", "", text).replace("`", "").lower()
    kept = "".join(c for c in text if c in " -_" or unicodedata.category(c)[0] in "LNM")
    return kept.replace(" ", "-")


def anchors(path):
    seen = {}
    for _, line in prose_lines(path):
        heading = HEADING.match(line)
        if heading:
            anchor = github_anchor(heading.group(2))
            count = seen.get(anchor, 0)
            seen[anchor] = count + 1
            yield anchor if count == 0 else f"{anchor}-{count}"


def main(root):
    faults = []
    known = {}
    files = markdown_files(root)
    for name in files:
        for number, line in prose_lines(os.path.join(root, name)):
            for target in LINK.findall(CODE_SPAN.sub("", line)):
                if not target or EXTERNAL.match(target):
                    continue
                place, _, anchor = unquote(target).partition("#")
                linked = os.path.normpath(os.path.join(os.path.dirname(name), place)) if place else name
                where = f"{name}:{number}: {target}"
                if linked.startswith("..") or not os.path.exists(os.path.join(root, linked)):
                    faults.append(f"{where}: no file {linked}")
                elif anchor:
                    if not linked.endswith(".md"):
                        faults.append(f"{where}: an anchor into {linked}, which has no headings")
                        continue
                    if linked not in known:
                        known[linked] = set(anchors(os.path.join(root, linked)))
                    if anchor not in known[linked]:
                        faults.append(f"{where}: no heading of {linked} has the anchor #{anchor}")
    size = os.path.getsize(os.path.join(root, "README.md"))
    if size > README_LIMIT:
        faults.append(f"README.md: {size} bytes, more than {README_LIMIT}; move the detail into docs/")
    for fault in faults:
        print(f"docs_links: {fault}", file=sys.stderr)
    if faults:
        return 1
    print(f"docs_links: every relative link of {len(files)} Markdown files leads somewhere; README.md {size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
