#!/usr/bin/env bash
# Builds Bullet for aarch64 from Debian's source package of the very version the desktop
# build links, with fused multiply-add forbidden (see cmake/bullet/CMakeLists.txt).
# Quick when it is there. Libraries end in build/bullet-arm64/lib, headers in build/bullet-src/src.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-4}
out=build/bullet-arm64
src=build/bullet-src
version=$(dpkg-query -W -f='${source:Version}' "libbullet-dev:$(dpkg --print-architecture)")
stamp="$out/built-$version"
[[ -f "$stamp" ]] && exit 0

if [[ ! -f "$src/version-$version" ]]; then
  # A private apt state, so the machine's own package lists are left as they are.
  apt=$(mktemp -d)
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  cat >"$apt/src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  opts=(-o Dir::Etc::SourceList="$apt/src.sources" -o Dir::Etc::SourceParts=/dev/null
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
  echo "bullet-arm64: fetching the source of bullet $version"
  apt-get "${opts[@]}" update -qq
  (cd "$apt" && apt-get "${opts[@]}" source --download-only -qq "bullet=$version")
  rm -rf "$src" && mkdir -p "$src"
  tar -xf "$apt"/bullet_*.orig.tar.* -C "$src" --strip-components=1
  rm -rf "$apt"
  touch "$src/version-$version"
fi

echo "bullet-arm64: building bullet $version for aarch64 without fused multiply-add"
cmake -S cmake/bullet -B "$out" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBULLET_SOURCE_DIR="$PWD/$src/src" -DCMAKE_ARCHIVE_OUTPUT_DIRECTORY="$PWD/$out/lib" >/dev/null
cmake --build "$out" -j "$jobs"
touch "$stamp"
