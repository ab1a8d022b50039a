#!/usr/bin/env bash
# Checks what `cmake --install` and `cpack -G DEB` make of a build folder with
# the ecosystem's own validators, then runs velkaro-cli out of the package.
# Usage: scripts/check-package.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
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

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
package=$build/velkaro_${version}_$(dpkg --print-architecture).deb
rm -f "$package"
(cd "$build" && cpack -G DEB >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log" >&2; exit 1; }
echo "cpack: $(basename "$package")"
# Errors and warnings fail; the pedantic tags and infos are shown. lintian's
# caution against running as root (as CI does) is not about the package.
lintian_output=$(lintian --fail-on error,warning --pedantic --display-info "$package" 2>&1) ||
  { printf '%s\n' "$lintian_output" >&2; echo "lintian failed" >&2; exit 1; }
lintian_output=$(grep -v '^running with root privileges' <<<"$lintian_output" || true)
sed 's/^/lintian: /' <<<"${lintian_output:-nothing reported}"

unpacked=$scratch/unpacked
dpkg-deb -x "$package" "$unpacked"
appstream "appstreamcli validate-tree (the package)" appstreamcli validate-tree --no-net --pedantic "$unpacked"
spelled=$("$unpacked/usr/bin/velkaro-cli" spell 2023)
if [[ $spelled != "otso attatuxa mencë" ]]; then
  echo "the packaged velkaro-cli spells 2023 as '$spelled'" >&2
  exit 1
fi
echo "packaged velkaro-cli spell 2023: $spelled"
# draw needs the picture module, found beside the packaged program.
"$unpacked/usr/bin/velkaro-cli" draw 2023 -o "$scratch/2023.png"
if [[ $(file --brief --mime-type "$scratch/2023.png") != image/png ]]; then
  echo "the packaged velkaro-cli draw wrote no PNG" >&2
  exit 1
fi
echo "packaged velkaro-cli draw 2023: a PNG"
