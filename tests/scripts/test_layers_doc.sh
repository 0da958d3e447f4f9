#!/usr/bin/env bash
# The layers table of docs/architecture.md says what scripts/check-layers
# enforces: the same layers, each allowed the same layers.
set -euo pipefail

repo=${1:?usage: test_layers_doc.sh REPOSITORY}

fail() { echo "FAIL: $*" >&2; exit 1; }

# "layer: allowed allowed ..." with the allowed layers sorted, one layer a line.
from_script() {
  sed -n 's/^ *\[\([a-z/]*\)\]="\([^"]*\)"$/\1 \2/p' "$repo/scripts/check-layers" |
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

script=$(from_script)
doc=$(from_doc)
[ -n "$script" ] || fail "no layers found in scripts/check-layers"
[ "$script" = "$doc" ] || fail "docs/architecture.md and scripts/check-layers differ:
$(diff <(echo "$script") <(echo "$doc") || true)"

echo "layers table: ok"
