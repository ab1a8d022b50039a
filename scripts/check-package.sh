#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the licensing of the tree (reuse), what `cmake --install` makes of a
# build folder and the Debian package made from debian/, with the ecosystem's
# own validators; then installs the package and runs its autopkgtests.
# Usage: scripts/check-package.sh [BUILD_DIR]   (default build)
# The package build is a full build of its own: run it alone on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."
# tex: the LaTeX package is built with its example, which LuaLaTeX compiles.
bash scripts/setup.sh package tex
build=$(realpath "${1:-build}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# silent WHAT COMMAND...: runs COMMAND; anything it reports, or a failure, fails the check.
silent() {
  local what=$1 output
  shift
  if ! output=$("$@" 2>&1) || [[ -n $output ]]; then
    echo "$what:" >&2
    printf '%s\n' "$output" >&2
    exit 1
  fi
  echo "$what: nothing reported"
}

# appstream WHAT COMMAND...: the validator's errors, warnings and infos fail the
# check; pedantic notes are shown (the id's capital letter is one, by choice).
appstream() {
  local what=$1 output status=0
  shift
  output=$("$@" 2>&1) || status=$?
  grep -v '^$' <<<"$output" | sed "s/^/$what: /"
  if ((status != 0)) || grep -qE '^ *[EWI]: ' <<<"$output"; then
    echo "$what failed" >&2
    exit 1
  fi
}

reuse_output=$(reuse lint 2>&1) || { printf '%s\n' "$reuse_output" >&2; echo "reuse lint failed" >&2; exit 1; }
echo "reuse lint: $(tail -n 1 <<<"$reuse_output")"
reuse spdx | python3 scripts/copyright-matches-reuse.py debian/copyright ||
  { echo "debian/copyright and REUSE disagree" >&2; exit 1; }
echo "debian/copyright: the licences REUSE finds, file by file"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
changelog_version=$(dpkg-parsechangelog -S Version)
if [[ $changelog_version != "$version" ]]; then
  echo "debian/changelog's last entry is $changelog_version, project() says $version" >&2
  exit 1
fi

installed=$scratch/installed
cmake --install "$build" --prefix "$installed" >/dev/null
share=$installed/share
for entry in "$share"/applications/*.desktop; do
  silent "desktop-file-validate $(basename "$entry")" desktop-file-validate "$entry"
done
for metainfo in "$share"/metainfo/*.xml; do
  appstream "appstreamcli validate $(basename "$metainfo")" appstreamcli validate --no-net --pedantic "$metainfo"
done
for page in "$share"/man/man1/*.1.gz; do
  # mandoc reads no compressed page; the page is linted as man reads it.
  silent "mandoc -T lint $(basename "$page")" bash -c 'zcat "$1" | mandoc -T lint -W warning' _ "$page"
done

# The package is built from a copy of the tree (what git tracks or would, without
# the ignored build folders), since dpkg-buildpackage writes beside its tree.
# Its tests ran just before in CI (scripts/test.sh, and under the sanitizers), so
# the package build skips them: nocheck.
source=$scratch/source/velkaro-$version
mkdir -p "$source"
git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$source"
echo "dpkg-buildpackage -us -uc -b: building in $source"
(cd "$source" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" DEB_BUILD_PROFILES=nocheck \
  dpkg-buildpackage -us -uc -b >"$scratch/build.log" 2>&1) ||
  { tail -n 60 "$scratch/build.log" >&2; echo "dpkg-buildpackage failed" >&2; exit 1; }
arch=$(dpkg --print-architecture)
changes=$scratch/source/velkaro_${version}_$arch.changes
for deb in "velkaro_${version}_$arch" "velkaro-dbgsym_${version}_$arch" "fonts-velkaro-numerals_${version}_all" \
  "latex-velkaro-numerals_${version}_all"; do
  [[ -f $scratch/source/$deb.deb ]] || { echo "no ${deb%%_*} package was built" >&2; exit 1; }
done
echo "dpkg-buildpackage: $(cd "$scratch/source" && echo *.deb)"

# Any tag fails, pedantic and informational ones too; overrides live in debian/.
# lintian's caution against running as root (as CI does) is not about the package.
lintian_output=$(lintian --pedantic --display-info "$changes" 2>&1 | grep -v '^running with root privileges' || true)
if [[ -n $lintian_output ]]; then
  printf '%s\n' "$lintian_output" >&2
  echo "lintian reported the above" >&2
  exit 1
fi
echo "lintian --pedantic --display-info: nothing reported"

unpacked=$scratch/unpacked
dpkg-deb -x "$scratch/source/velkaro_${version}_$arch.deb" "$unpacked"
appstream "appstreamcli validate-tree (the package)" appstreamcli validate-tree --no-net --pedantic "$unpacked"

# The null runner installs the packages on this machine and runs debian/tests
# there; each goes again afterwards unless it was installed before.
to_purge=()
for package in velkaro fonts-velkaro-numerals latex-velkaro-numerals; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || to_purge+=("$package")
done
if ((${#to_purge[@]} > 0)); then
  trap 'dpkg --purge "${to_purge[@]}" >/dev/null; rm -rf "$scratch"' EXIT
fi
autopkgtest --output-dir "$scratch/autopkgtest" "$source/" "$scratch"/source/*.deb -- null \
  >"$scratch/autopkgtest.log" 2>&1 ||
  { cat "$scratch/autopkgtest.log" >&2; echo "autopkgtest failed" >&2; exit 1; }
sed -n 's/^\([a-z]*  *\(PASS\|FAIL\|SKIP\).*\)/autopkgtest: \1/p' "$scratch/autopkgtest/summary"
