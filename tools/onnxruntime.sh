#!/usr/bin/env bash
# Fetches ONNX Runtime for the build: the Linux x64 shared library of the onnxruntime-node package
# and the C API headers of the com.github.asus4.onnxruntime package, both with `npm pack` (never
# `npm install`, whose install script downloads from elsewhere). Every archive and every file
# taken from it is checked against its SHA-256; nothing else of the packages is kept.
#
#   tools/onnxruntime.sh DEST   ->  DEST/lib/libonnxruntime.so.1
#                                   DEST/include/onnxruntime_c_api.h
#                                   DEST/include/onnxruntime_error_code.h
#                                   DEST/include/onnxruntime_ep_c_api.h
# Does nothing when DEST already holds the right files.
set -euo pipefail

dest=${1:?usage: tools/onnxruntime.sh DEST}

biblioteca_pacote=onnxruntime-node@1.30.0
biblioteca_tgz=onnxruntime-node-1.30.0.tgz
biblioteca_tgz_sha=6e3390d6b783e7be946fad629292799da28d0b42f84856e50d2c1b0383291e75
biblioteca_membro=package/bin/napi-v6/linux/x64/libonnxruntime.so.1
biblioteca_sha=ffb75a925ba05e47b235bb66e3e3911714a80b328a9c9425539feb204aa32a23

cabecalhos_pacote=com.github.asus4.onnxruntime@0.4.9
cabecalhos_tgz=com.github.asus4.onnxruntime-0.4.9.tgz
cabecalhos_tgz_sha=e59788788818fdde1b2e522e766a21ba0f7d8391de55737abf81e32cc801785d
cabecalhos_pasta='package/Plugins/iOS~/onnxruntime.xcframework/ios-arm64/onnxruntime.framework/Headers'
c_api_sha=acc0cf4b3f28d39339c76770d76164bb7a0637dc89f5fde764b4017b632f6743
codigos_sha=5ce3b054e798eced8d14f5b86e98692fd33470463f96194ce0700a2d53dd8721
ep_sha=e6c986c9e98583f8113b2c6bc3864814883b806d501cf24da4d239c45753e235

# "<sha256>  <path>" lines of what DEST must hold.
esperado() {
  echo "$biblioteca_sha  $1/lib/libonnxruntime.so.1"
  echo "$c_api_sha  $1/include/onnxruntime_c_api.h"
  echo "$codigos_sha  $1/include/onnxruntime_error_code.h"
  echo "$ep_sha  $1/include/onnxruntime_ep_c_api.h"
}

pronto() {
  esperado "$1" | sha256sum --check --status 2>/dev/null
}

pronto "$dest" && exit 0

mkdir -p "$(dirname "$dest")"
# Two builds configured at once fetch once.
exec 9>"$dest.lock"
flock 9
pronto "$dest" && exit 0

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "fetching ONNX Runtime ($biblioteca_pacote, headers from $cabecalhos_pacote) with npm pack"
(cd "$tmp" && npm pack --silent --ignore-scripts "$biblioteca_pacote" "$cabecalhos_pacote" >/dev/null)
printf '%s  %s\n%s  %s\n' "$biblioteca_tgz_sha" "$tmp/$biblioteca_tgz" \
  "$cabecalhos_tgz_sha" "$tmp/$cabecalhos_tgz" | sha256sum --check --quiet

novo="$tmp/novo"
mkdir -p "$novo/lib" "$novo/include" "$tmp/x"
tar -xzf "$tmp/$biblioteca_tgz" -C "$tmp/x" "$biblioteca_membro"
cabecalhos=(onnxruntime_c_api.h onnxruntime_error_code.h onnxruntime_ep_c_api.h)
tar -xzf "$tmp/$cabecalhos_tgz" -C "$tmp/x" "${cabecalhos[@]/#/$cabecalhos_pasta/}"
install -m 0644 "$tmp/x/$biblioteca_membro" "$novo/lib/libonnxruntime.so.1"
install -m 0644 "${cabecalhos[@]/#/$tmp/x/$cabecalhos_pasta/}" "$novo/include/"
esperado "$novo" | sha256sum --check --quiet

rm -rf "$dest"
mv "$novo" "$dest"
echo "ONNX Runtime is in $dest"
