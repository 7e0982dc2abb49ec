#!/usr/bin/env bash
# Installs the page's npm packages exactly as app/ui/package-lock.json names them, with no install
# scripts. Skipped while node_modules already matches the lock. The marker is the build's sign of
# installed packages: its time is renewed only when the lock or package.json is newer (a fresh
# checkout), since a newer marker makes the build rebuild the page and everything that embeds it.
set -euo pipefail

ui="$(cd "$(dirname "$0")/../app/ui" && pwd)"
marca="$ui/node_modules/.orbisle-lock"
soma="$(sha256sum "$ui/package-lock.json" | cut -d' ' -f1)"

if [ "$(cat "$marca" 2>/dev/null || true)" != "$soma" ]; then
  echo "installing the page's packages"
  (cd "$ui" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  echo "$soma" >"$marca"
fi
if [ "$marca" -ot "$ui/package-lock.json" ] || [ "$marca" -ot "$ui/package.json" ]; then
  touch "$marca"
fi
