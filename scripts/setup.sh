#!/usr/bin/env bash
# Installs the Debian packages the build needs. Quick when everything is there.
# "setup.sh fuzz" also installs clang and its fuzzer runtime for the fuzz targets.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libglm-dev libbullet-dev libsdl2-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libgl1-mesa-dri
)

install_missing() {
  local missing=()
  for p in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  if [[ $(id -u) -eq 0 ]]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "setup: missing packages: ${missing[*]}"
    echo "setup: run: sudo apt-get install -y --no-install-recommends ${missing[*]}"
    exit 1
  fi
}

install_missing "${packages[@]}"

if [[ "${1:-}" == "fuzz" ]]; then
  install_missing clang
  # libFuzzer ships in the runtime package of the installed clang's major version.
  install_missing "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
fi
