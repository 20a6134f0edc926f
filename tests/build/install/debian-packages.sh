#!/usr/bin/env bash
# debian-packages.sh BUILD_DIR SOURCE_DIR SCRATCH VIEWER_TEST BUILT_LIBRARY
# Makes the Debian packages of BUILD_DIR, installs them with dpkg, checks what
# they installed, builds programs against them as an outside project would,
# runs the installed viewer (VIEWER_TEST), and removes the packages again.
# Skipped (status 77) unless root on a machine with dpkg where none of the
# packages is installed yet, so the machine is left as it was found. The debug
# info is looked for in the -dbgsym packages when the build has some, as
# BUILT_LIBRARY shows.
#
# The packages go where a user's go, into /usr, so that they are checked as
# they will be used; two runs on one machine (two clones, say) take turns,
# each holding the machine's lock from before it looks for the packages until
# they are removed again. The lock is held by flock alone, not by the programs
# that the check starts, so that none of them that lingers keeps it.
set -euo pipefail
build=$1 source=$2 scratch=$3 viewer_test=$4 built_library=$5
warnings=(-Wall -Wextra -Wpedantic -Werror)
lock=/run/lock/torvanel-debian-packages.lock
lock_wait=600

skip() {
  echo "skipped: $*"
  exit 77
}
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
[ "$(id -u)" -eq 0 ] || skip "installing packages needs root"
command -v dpkg >/dev/null || skip "no dpkg on this machine"
if [ -z "${TORVANEL_PACKAGE_LOCK_HELD:-}" ]; then
  status=0
  TORVANEL_PACKAGE_LOCK_HELD=1 flock --close --timeout "$lock_wait" --conflict-exit-code 75 "$lock" "$0" "$@" || status=$?
  [ "$status" -ne 75 ] || fail "another run held $lock for ${lock_wait}s"
  exit "$status"
fi

rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -B "$scratch" -D CPACK_OUTPUT_FILE_PREFIX="$scratch/packages" >"$scratch/cpack.log" || { cat "$scratch/cpack.log"; fail "cpack"; }
debs=("$scratch"/packages/*.deb)
packages=()
for deb in "${debs[@]}"; do packages+=("$(dpkg-deb --field "$deb" Package)"); done
echo "packages: ${packages[*]}"
# Whether dpkg knows the package in any state but not installed at all.
known() {
  local status
  status=$(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) && [ "$status" != not-installed ]
}
for package in "${packages[@]}"; do
  ! known "$package" || skip "$package is on this machine already"
done

# The SONAME policy: major.minor while the version is 0.x, else the major alone;
# the runtime package is named after it.
version=$(dpkg-deb --field "${debs[0]}" Version)
major=${version%%.*} minor=${version#*.}
minor=${minor%%.*}
soversion=$major
[ "$major" != 0 ] || soversion=$major.$minor
runtime=libtorvanel$soversion
printf '%s\n' "${packages[@]}" | grep -qx "$runtime" || fail "no package $runtime"

# dpkg takes its lock at once or fails; another installation may hold it for a while.
dpkg_locked() {
  local attempt output
  for attempt in $(seq 120); do
    if output=$(dpkg "$@" 2>&1); then return 0; fi
    grep -qE '(is|was) locked' <<<"$output" || { echo "$output" >&2; return 1; }
    sleep 1
  done
  echo "$output" >&2
  return 1
}
remove_packages() { dpkg_locked --purge "${packages[@]}"; }
trap remove_packages EXIT
trap 'exit 1' INT TERM
dpkg_locked --install "${debs[@]}" || fail "dpkg --install"

# What landed where: SONAMEs, RUNPATH on the program alone, stripped
# binaries whose debug info, when the build has some, lies in the -dbgsym
# packages.
debug_info=true
readelf --sections "$built_library" | grep -q '\.debug_info' || debug_info=false
$debug_info || echo "this build has no debug info (a build type without -g): the -dbgsym packages are not checked"
mapfile -t binaries < <(dpkg --listfiles "$runtime" | grep -E '\.so\.[0-9.]+$' | while read -r f; do [ -L "$f" ] || echo "$f"; done
                        dpkg --listfiles quenda | grep '^/usr/bin/')
[ "${binaries[0]}" != /usr/bin/quenda ] && [ "${binaries[-1]}" = /usr/bin/quenda ] ||
  fail "expected the libraries and the viewer, found: ${binaries[*]}"
mkdir -p "$scratch/dbgsym"
if $debug_info; then
  for ddeb in "$scratch"/packages/*.ddeb; do dpkg-deb --extract "$ddeb" "$scratch/dbgsym"; done
fi
for binary in "${binaries[@]}"; do
  dynamic=$(readelf --dynamic "$binary")
  case $binary in
    */bin/*)
      grep -q 'RUNPATH.*\[\$ORIGIN/' <<<"$dynamic" || fail "$binary has no \$ORIGIN RUNPATH" ;;
    *)
      ! grep -qE 'RUNPATH|RPATH' <<<"$dynamic" || fail "$binary has a RUNPATH"
      name=$(basename "$binary")
      grep -q "SONAME.*\[${name%.so.*}.so.$soversion\]" <<<"$dynamic" || fail "$binary: SONAME is not .so.$soversion" ;;
  esac
  ! readelf --sections "$binary" | grep -q '\.debug_info' || fail "$binary is not stripped"
  $debug_info || continue
  id=$(readelf --notes "$binary" | sed -n 's/.*Build ID: *//p')
  debug=$scratch/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  readelf --sections "$debug" 2>/dev/null | grep -q '\.debug_info' || fail "no debug info for $binary in the -dbgsym packages"
done
ldconfig --print-cache | grep -q "libtorvanel.so.$soversion " || fail "ldconfig's cache does not hold the library"
changelog=$(zcat "/usr/share/doc/$runtime/changelog.gz" | dpkg-parsechangelog --file - --show-field Version)
[ "$changelog" = "$version" ] || fail "cmake/debian/changelog ends at $changelog, the packages are $version"

# The consumer, through find_package and through pkg-config, against /usr alone.
unset CMAKE_PREFIX_PATH PKG_CONFIG_PATH LD_LIBRARY_PATH
consumer=$source/tests/build/install/consumer
cmake -S "$consumer" -B "$scratch/cmake-consumer" -G Ninja -DCMAKE_CXX_FLAGS="${warnings[*]}" >/dev/null
grep -q "^torvanel_DIR:PATH=/usr/lib/" "$scratch/cmake-consumer/CMakeCache.txt" || fail "find_package did not find the package in /usr"
cmake --build "$scratch/cmake-consumer" >/dev/null
"$scratch/cmake-consumer/consumer"
read -r -a flags <<<"$(pkg-config --cflags --libs torvanel)"
g++ -std=c++20 "${warnings[@]}" "$consumer/consumer.cpp" "${flags[@]}" -o "$scratch/pkgconfig-consumer"
found=$(ldd "$scratch/pkgconfig-consumer" | grep 'libtorvanel')
! grep -qvE '=> (/usr)?/lib/' <<<"$found" || fail "the libraries are not found where the system keeps them: $found"
"$scratch/pkgconfig-consumer"

# The examples: each folder of examples/ with a CMakeLists.txt is a project of
# its own that finds the package, built here against the installed one.
built=0
for project in "$source"/examples/*/CMakeLists.txt; do
  [ -e "$project" ] || continue
  example=$(basename "$(dirname "$project")")
  cmake -S "$(dirname "$project")" -B "$scratch/examples/$example" -G Ninja -DCMAKE_CXX_FLAGS="${warnings[*]}" >/dev/null
  cmake --build "$scratch/examples/$example" >/dev/null
  built=$((built + 1))
done
echo "examples built against the packages: $built"

"$viewer_test"

trap - EXIT
remove_packages || fail "dpkg --purge"
for package in "${packages[@]}"; do
  ! known "$package" || fail "$package is still on this machine"
done
! ldconfig --print-cache | grep -q "libtorvanel.so.$soversion " || fail "ldconfig's cache still holds the library"
echo "packages installed, used and removed"
