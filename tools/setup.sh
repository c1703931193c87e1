#!/usr/bin/env bash
# Installs what the program needs on Debian 12, builds it, and then either starts
# the program (`run`) or runs the whole test suite headless (`test`).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
case "$mode" in run | test) ;; *)
  echo "usage: $0 run|test" >&2
  exit 2
  ;;
esac

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev
  libxlsxwriter-dev
  libgtest-dev libbenchmark-dev
  fonts-wqy-microhei qt6-translations-l10n
)
if [ "$mode" = test ]; then
  packages+=(xvfb xdotool x11-utils python3-openpyxl clang libclang-rt-14-dev locales openbox
    weston xwayland qt6-wayland)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"

if [ "$mode" = run ]; then
  exec ./build/app/aircalc
fi

export QT_QPA_PLATFORM=offscreen
(cd build && ctest --no-tests=error --output-on-failure -j"$jobs")

# The same tests once more with AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DAIRCALC_SANITIZE=ON -DAIRCALC_BENCHMARKS=OFF
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --no-tests=error --output-on-failure -j"$jobs")

# Without the tests, as a packager builds the program: no GoogleTest needed.
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build-package -j"$jobs"

# Every fuzz target for a bounded time (FUZZ_SECONDS, 60 by default).
./tools/fuzz.sh
