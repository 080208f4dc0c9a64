#!/usr/bin/env bash
# Gives apt a source entry for each of its Debian binary entries (the same URIs, suites
# and components), so `apt-get source` finds the libraries the browser build compiles.
# Needs root; run apt-get update afterwards.
set -euo pipefail
out=/etc/apt/sources.list.d/tallgrass-deb-src
written=
shopt -s nullglob
stanzas=$(for f in /etc/apt/sources.list.d/*.sources; do
  # Paragraphs whose Types name "deb", as "deb-src".
  awk 'BEGIN { RS = ""; FS = "\n" }
       { binary = 0
         for (i = 1; i <= NF; i++)
           if ($i ~ /^Types:/) { n = split(substr($i, 7), types, /[ \t]+/); for (t = 1; t <= n; t++) if (types[t] == "deb") binary = 1; $i = "Types: deb-src" }
         if (binary) { for (i = 1; i <= NF; i++) print $i; print "" } }' "$f"
done)
if [ -n "$stanzas" ]; then
  printf '%s\n' "$stanzas" > "$out.sources"
  written=" $out.sources"
fi
lines=$(grep -hE '^deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed 's/^deb\([[:space:]]\)/deb-src\1/' || true)
if [ -n "$lines" ]; then
  printf '%s\n' "$lines" > "$out.list"
  written="$written $out.list"
fi
if [ -z "$written" ]; then
  echo "add-deb-src: apt has no Debian entries to mirror" >&2
  exit 1
fi
echo "Wrote$written" >&2
