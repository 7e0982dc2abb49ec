#!/usr/bin/env bash
# Installs the page's npm packages exactly as app/ui/package-lock.json names them, with no install
# scripts. Skipped while node_modules already matches the lock; the marker's time is renewed so
# the build sees the packages as up to date.
set -euo pipefail

ui="$(cd "$(dirname "$0")/../app/ui" && pwd)"
marca="$ui/node_modules/.orbisle-lock"
soma="$(sha256sum "$ui/package-lock.json" | cut -d' ' -f1)"

if [ "$(cat "$marca" 2>/dev/null || true)" != "$soma" ]; then
  echo "installing the page's packages"
  (cd "$ui" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  echo "$soma" >"$marca"
fi
touch "$marca"
