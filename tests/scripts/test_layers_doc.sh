#!/usr/bin/env bash
# The layers table of docs/architecture.md says what src/layers.txt says (the
# table scripts/check-layers and the build use): the same layers, each
# allowed the same layers.
set -euo pipefail

repo=${1:?usage: test_layers_doc.sh REPOSITORY}

fail() { echo "FAIL: $*" >&2; exit 1; }

# "layer: allowed allowed ..." with the allowed layers sorted, one layer a line.
from_table() {
  sed -n 's/^\([a-z/]*\):\(.*\)$/\1 \2/p' "$repo/src/layers.txt" |
    while read -r layer allowed; do
      echo "$layer: $(printf '%s\n' $allowed | sort | xargs)"
    done | sort
}
from_doc() {
  sed -n 's/^| `\([a-z/]*\)` *| \([^|]*\)|.*/\1|\2/p' "$repo/docs/architecture.md" |
    while IFS='|' read -r layer allowed; do
      [[ $allowed == "(nothing)"* ]] && allowed=""
      echo "$layer: $(printf '%s\n' ${allowed//,/ } | sort | xargs)"
    done | sort
}

table=$(from_table)
doc=$(from_doc)
[ -n "$table" ] || fail "no layers found in src/layers.txt"
[ "$table" = "$doc" ] || fail "docs/architecture.md and src/layers.txt differ:
$(diff <(echo "$table") <(echo "$doc") || true)"

echo "layers table: ok"
