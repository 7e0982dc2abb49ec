#!/usr/bin/env bash
# Installs every system package the build, the tests and the program need.
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config git clang
  # engine
  libicu-dev libfmt-dev nlohmann-json3-dev libssl-dev
  libturbojpeg0-dev libjpeg62-turbo-dev libpng-dev libwebp-dev
  libcurl4-openssl-dev ca-certificates libbrotli-dev brotli
  # window
  libgtk-3-dev libwebkit2gtk-4.1-dev xdg-utils
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth webkit2gtk-driver openbox xdotool python3 curl
  libvips-tools libopenblas-dev
  # the page's browser tests, and the glyphs of every language the page shows
  chromium fonts-noto-cjk
  # front end
  nodejs
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# npm ships with some Node.js builds; Debian's own npm only where it is absent.
if ! command -v npm >/dev/null 2>&1; then
  ${sudo:-} apt-get install -y -qq --no-install-recommends npm >/dev/null
fi

# The page's own packages (Vite, Preact, Playwright's driver, ...), pinned by the lock file.
bash "$(dirname "$0")/instalar-pagina.sh"
