#!/usr/bin/env bash
# Serves dist/web/ (scripts/build-web.sh writes it) on this machine alone, for a player to try
# the browser's game: open http://127.0.0.1:8000/ (another port: scripts/serve-web.sh PORT).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f dist/web/index.html ] || { echo "serve-web: no dist/web/index.html; run scripts/build-web.sh first" >&2; exit 1; }
exec node scripts/web/serve.mjs "$PWD/dist/web" "${1:-8000}"
