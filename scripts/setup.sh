#!/usr/bin/env bash
# Installs the Debian packages the build needs. Quick when everything is there.
# "setup.sh fuzz" also installs clang and its fuzzer runtime for the fuzz targets;
# "setup.sh arm64" the aarch64 cross build, its libraries and the emulator that runs it.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libglm-dev libbullet-dev libsdl2-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libgl1-mesa-dri libegl1 libgles2
)

native=$(dpkg --print-architecture)

install_missing() {
  local missing=()
  for p in "$@"; do
    # With a second architecture a name can be installed twice: an unqualified name means ours.
    [[ "$p" == *:* ]] && want="[^ ]+" || want="($native|all)"
    dpkg-query -W -f='${Architecture} ${Status}\n' "$p" 2>/dev/null | grep -Eqx "$want install ok installed" ||
      missing+=("$p")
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

if [[ "${1:-}" == "arm64" ]]; then
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    if [[ $(id -u) -ne 0 ]]; then
      echo "setup: run: sudo dpkg --add-architecture arm64 && sudo apt-get update"
      exit 1
    fi
    echo "setup: adding the arm64 architecture"
    dpkg --add-architecture arm64
  fi
  install_missing g++-aarch64-linux-gnu qemu-user-static libsdl2-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64
fi
