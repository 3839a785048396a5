#!/usr/bin/env bash
# Builds the libraries the browser build links from Debian's source packages with Debian's
# emscripten, into a prefix outside the clone:
#   ${VORA_WEB_CACHE:-$HOME/.cache/vora-web}/deps-<key>/{include,lib,lib/pkgconfig,lib/cmake,share}
# The key hashes the Debian source versions, the emcc version and this script, so a prefix is reused
# as long as none of them changes. Everything is built in a temporary folder beside it and renamed
# into place at the end: a killed build never leaves a half prefix. Logs go to
# <cache>/logs/<key>/<library>.log. The prefix path is the last line on stdout.
#
# Needs (installed by ./web): emscripten, cmake, make, tcl (SQLite's amalgamation), dpkg-dev
# (apt-get source), a deb-src entry for the archive (added here when missing).
# VORA_WEB_JOBS sets the build's parallelism (default: the number of cores).
set -euo pipefail

CACHE="${VORA_WEB_CACHE:-$HOME/.cache/vora-web}"
JOBS="${VORA_WEB_JOBS:-$(nproc)}"
SCRIPT="$(readlink -f "${BASH_SOURCE[0]}")"
SUITE=bookworm

# The Debian source packages built, each as the bookworm release itself has it (`PACKAGE/bookworm`),
# not a later update.
PACKAGES=(zlib libpng1.6 sqlite3 freetype harfbuzz fribidi icu libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer
          nlohmann-json3 cli11 imgui)

log() { echo "deps: $*" >&2; }
die() {
  log "error: $*"
  exit 1
}

ensure_deb_src() {
  if apt-get source --print-uris -qq "zlib/$SUITE" >/dev/null 2>&1; then
    return
  fi
  [ "$(id -u)" -eq 0 ] || die "no deb-src entry for $SUITE and not root to add one (add 'deb-src' for $SUITE, then apt-get update)"
  # An entry whose lists were never fetched needs only an update.
  if grep -qsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
    apt-get update -qq >&2
    if apt-get source --print-uris -qq "zlib/$SUITE" >/dev/null 2>&1; then
      return
    fi
  fi
  log "adding a deb-src entry for $SUITE (/etc/apt/sources.list.d/vora-deb-src.sources)"
  local uri
  uri="$(grep -hE '^(URIs:|deb )' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
    grep -m1 -oE 'https?://[^ ]*/debian/?' || true)"
  [ -n "$uri" ] || uri="http://deb.debian.org/debian"
  cat >/etc/apt/sources.list.d/vora-deb-src.sources <<EOF
Types: deb-src
URIs: ${uri%/}
Suites: $SUITE $SUITE-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt-get update -qq >&2
  apt-get source --print-uris -qq "zlib/$SUITE" >/dev/null 2>&1 || die "apt-get source still finds no sources for $SUITE"
}

# The .dsc file name of each source package (name_version.dsc) pins what gets built.
source_versions() {
  local p dsc
  for p in "${PACKAGES[@]}"; do
    dsc="$(apt-get source --print-uris -qq "$p/$SUITE" | grep -oE "'[^']*\.dsc'" | tr -d "'" | sed 's|.*/||')"
    [ -n "$dsc" ] || die "no source package $p in $SUITE"
    echo "$dsc"
  done
}

command -v emcc >/dev/null || die "emcc not found (apt-get install emscripten)"
command -v dpkg-source >/dev/null || die "dpkg-source not found (apt-get install dpkg-dev)"
command -v tclsh >/dev/null || die "tclsh not found (apt-get install tcl)"
ensure_deb_src

VERSIONS="$(source_versions)"
EMCC_VERSION="$(emcc --version 2>/dev/null | head -1)"
KEY="$({
  echo "$VERSIONS"
  echo "$EMCC_VERSION"
  sha256sum "$SCRIPT" | cut -d' ' -f1
} | sha256sum | cut -c1-16)"
PREFIX="$CACHE/deps-$KEY"
mkdir -p "$CACHE"

if [ -f "$PREFIX/.complete" ]; then
  echo "$PREFIX"
  exit 0
fi

# One build per key at a time; a second caller waits and then reuses the result.
exec 9>"$CACHE/deps-$KEY.lock"
flock 9
if [ -f "$PREFIX/.complete" ]; then
  echo "$PREFIX"
  exit 0
fi

# A build of this key that was killed left its folder; none runs now (the lock is ours).
rm -rf "$CACHE/tmp-$KEY".*
WORK="$(mktemp -d "$CACHE/tmp-$KEY.XXXXXX")"
cleanup() { [ -n "${VORA_WEB_KEEP_WORK:-}" ] || rm -rf "$WORK"; }
trap cleanup EXIT
STAGE="$WORK/prefix"
SRC="$WORK/src"
BUILD="$WORK/build"
LOGS="$CACHE/logs/$KEY"
mkdir -p "$STAGE/include" "$STAGE/lib/pkgconfig" "$SRC" "$BUILD" "$LOGS"
log "building the prefix $PREFIX with $JOBS jobs (logs in $LOGS)"
START=$SECONDS

# Debian's emscripten finds its acorn there whichever node runs it.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Only the prefix's own pkg-config files, never the host's.
export PKG_CONFIG_LIBDIR="$STAGE/lib/pkgconfig:$STAGE/share/pkgconfig"
unset PKG_CONFIG_PATH
export EM_PKG_CONFIG_LIBDIR="$PKG_CONFIG_LIBDIR"
OPT="-O2"
export CFLAGS="$OPT" CXXFLAGS="$OPT"

fetch() { # package -> prints the unpacked source folder
  local p="$1"
  mkdir -p "$SRC/$p"
  (cd "$SRC/$p" && apt-get source -qq "$p/$SUITE" >>"$LOGS/sources.log" 2>&1) ||
    die "apt-get source $p/$SUITE failed (see $LOGS/sources.log)"
  local dir
  dir="$(find "$SRC/$p" -mindepth 1 -maxdepth 1 -type d | head -1)"
  [ -n "$dir" ] || die "no unpacked source for $p"
  echo "$dir"
}

step() { # name command...: runs one build step with its output in the step's log
  local name="$1"
  shift
  local t=$SECONDS
  log "$name ..."
  local rc=0
  set +e
  (
    set -e
    "$@"
  ) >"$LOGS/$name.log" 2>&1
  rc=$?
  set -e
  if [ "$rc" -ne 0 ]; then
    tail -n 30 "$LOGS/$name.log" >&2
    die "$name failed (full log: $LOGS/$name.log)"
  fi
  log "$name done in $((SECONDS - t)) s"
}

cmake_build() { # source build-dir cmake-args...
  local src="$1" dir="$2"
  shift 2
  emcmake cmake -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$STAGE" \
    -DCMAKE_PREFIX_PATH="$STAGE" -DCMAKE_FIND_ROOT_PATH="$STAGE" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@"
  cmake --build "$dir" -j"$JOBS"
  cmake --install "$dir"
}

write_pc() { # name version libs [requires] [cflags]
  cat >"$STAGE/lib/pkgconfig/$1.pc" <<EOF
prefix=$STAGE
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 for the browser build
Version: $2
Requires: ${4:-}
Libs: -L\${libdir} $3
Cflags: -I\${includedir} ${5:-}
EOF
}

compile_archive() { # archive-name cflags source...
  local name="$1" flags="$2"
  shift 2
  local objs=() pids=() f o pid
  mkdir -p "$BUILD/$name"
  for f in "$@"; do
    o="$BUILD/$name/$(basename "${f%.*}").o"
    [ ! -e "$o" ] || die "two sources of lib$name named $(basename "$f")"
    objs+=("$o")
    # shellcheck disable=SC2086
    emcc $OPT $flags -c "$f" -o "$o" &
    pids+=($!)
    if [ "${#pids[@]}" -ge "$JOBS" ]; then
      wait "${pids[0]}"
      pids=("${pids[@]:1}")
    fi
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  emar rcs "$STAGE/lib/lib$name.a" "${objs[@]}"
}

build_zlib() {
  local s
  s="$(fetch zlib)"
  cd "$s"
  compile_archive z "-DHAVE_UNISTD_H -DHAVE_STDARG_H" adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c gzwrite.c \
    infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
  cp zlib.h zconf.h "$STAGE/include/"
  write_pc zlib 1.2.13 -lz
}

build_libpng() {
  local s
  s="$(fetch libpng1.6)"
  cd "$s"
  cp scripts/pnglibconf.h.prebuilt pnglibconf.h
  compile_archive png16 "-I$STAGE/include" png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c pngrio.c \
    pngrtran.c pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c
  ln -sf libpng16.a "$STAGE/lib/libpng.a"
  mkdir -p "$STAGE/include/libpng16"
  cp png.h pngconf.h pnglibconf.h "$STAGE/include/libpng16/"
  cp png.h pngconf.h pnglibconf.h "$STAGE/include/"
  write_pc libpng16 1.6.39 -lpng16 zlib
  write_pc libpng 1.6.39 -lpng16 zlib
}

build_sqlite3() {
  local s
  s="$(fetch sqlite3)"
  # The amalgamation is generated by the native build's tools (tclsh among them).
  mkdir -p "$BUILD/sqlite-native"
  cd "$BUILD/sqlite-native"
  "$s/configure" --disable-tcl --disable-readline >/dev/null
  make -j"$JOBS" sqlite3.c sqlite3.h
  # One thread in the browser; no extension loading.
  compile_archive sqlite3 "-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=0" \
    sqlite3.c
  cp sqlite3.h "$s/src/sqlite3ext.h" "$STAGE/include/" 2>/dev/null || cp sqlite3.h "$STAGE/include/"
  write_pc sqlite3 3.40.1 -lsqlite3
}

build_freetype() {
  local s
  s="$(fetch freetype)"
  # zlib and libpng of the prefix, as Debian builds it: without them FreeType compiles its own copy
  # of zlib, whose names then clash with zlib's archive in the game's link.
  cmake_build "$s" "$BUILD/freetype" -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_harfbuzz() {
  local s
  s="$(fetch harfbuzz)"
  cmake_build "$s" "$BUILD/harfbuzz" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
  [ -f "$STAGE/lib/pkgconfig/harfbuzz.pc" ] || write_pc harfbuzz 6.0.0 -lharfbuzz freetype2 '-I${includedir}/harfbuzz'
}

build_fribidi() {
  local s
  s="$(fetch fribidi)"
  mkdir -p "$BUILD/fribidi"
  cd "$BUILD/fribidi"
  # Its table generators run on the build machine; the host triple only has to be a 32-bit one.
  emconfigure "$s/configure" --host=i686-pc-linux-gnu --prefix="$STAGE" --disable-shared --enable-static \
    --disable-docs
  emmake make -j"$JOBS" -C gen.tab
  emmake make -j"$JOBS" -C lib
  emmake make -C lib install
  make install-pkgconfigDATA
}

build_icu() {
  local s
  s="$(fetch icu)"
  # The cross build needs ICU's package tools built for this machine.
  mkdir -p "$BUILD/icu-native"
  cd "$BUILD/icu-native"
  env -u CFLAGS -u CXXFLAGS "$s/source/configure" --disable-tests --disable-samples --disable-extras \
    --disable-icuio --disable-layoutex
  mkdir -p lib bin
  local d
  for d in stubdata common i18n tools/toolutil tools/icupkg tools/genccode; do
    env -u CFLAGS -u CXXFLAGS make -j"$JOBS" -C "$d"
  done
  make config/icucross.mk config/icucross.inc
  mkdir -p "$BUILD/icu-wasm/lib"
  cd "$BUILD/icu-wasm"
  emconfigure "$s/source/configure" --host=i686-pc-linux-gnu --prefix="$STAGE" \
    --with-cross-build="$BUILD/icu-native" --enable-static --disable-shared --disable-tools --disable-tests \
    --disable-samples --disable-extras --disable-icuio --disable-layoutex --disable-dyload \
    --with-data-packaging=archive
  for d in common i18n; do
    emmake make -j"$JOBS" -C "$d"
    emmake make -C "$d" install
  done
  # The data the game uses: the break rules (line and character) and the Thai dictionary their line
  # rules need (the character properties, scripts and case mappings are compiled into the common
  # library). The full data is 31 MB; this part is 0.5 MB. Texts in Lao, Khmer or Burmese would
  # break by the rules alone, and Chinese and Japanese phrase breaking has no dictionary.
  local tools="$BUILD/icu-native/bin" dat="$s/source/data/in/icudt72l.dat"
  mkdir -p "$BUILD/icu-data"
  cd "$BUILD/icu-data"
  LD_LIBRARY_PATH="$BUILD/icu-native/lib" "$tools/icupkg" -l "$dat" >items.lst
  grep -vE '^brkitr/.*\.(brk|res)$|^brkitr/thaidict\.dict$' items.lst >remove.lst
  LD_LIBRARY_PATH="$BUILD/icu-native/lib" "$tools/icupkg" --ignore-deps -r remove.lst "$dat" icudt72l.dat
  LD_LIBRARY_PATH="$BUILD/icu-native/lib" "$tools/genccode" -d . icudt72l.dat
  # ICU looks the common data up by its entry point icudt72_dat.
  sed -i 's/\bicudt72l_dat\b/icudt72_dat/' icudt72l_dat.c
  grep -q 'icudt72_dat=' icudt72l_dat.c
  compile_archive icudata "-I$STAGE/include" icudt72l_dat.c
  write_pc icu-uc 72.1 "-licuuc -licudata"
  write_pc icu-i18n 72.1 -licui18n icu-uc
}

build_sdl2() {
  local s
  s="$(fetch libsdl2)"
  cmake_build "$s" "$BUILD/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
}

build_sdl2_image() {
  local s
  s="$(fetch libsdl2-image)"
  cmake_build "$s" "$BUILD/sdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF
}

build_sdl2_ttf() {
  local s
  s="$(fetch libsdl2-ttf)"
  cmake_build "$s" "$BUILD/sdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
}

build_sdl2_mixer() {
  local s
  s="$(fetch libsdl2-mixer)"
  # The game's sounds are synthesised; only the built-in WAVE loader is kept.
  cmake_build "$s" "$BUILD/sdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
}

build_nlohmann_json() {
  local s
  s="$(fetch nlohmann-json3)"
  cmake_build "$s" "$BUILD/json" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

build_cli11() {
  local s
  s="$(fetch cli11)"
  cmake_build "$s" "$BUILD/cli11" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF
}

build_imgui() {
  local s
  s="$(fetch imgui)"
  cd "$s"
  compile_archive imgui "-I. -Ibackends -I$STAGE/include/SDL2 -sUSE_SDL=0" imgui.cpp imgui_draw.cpp \
    imgui_tables.cpp imgui_widgets.cpp imgui_demo.cpp backends/imgui_impl_sdl.cpp \
    backends/imgui_impl_sdlrenderer.cpp
  mkdir -p "$STAGE/include/imgui/backends"
  cp ./*.h "$STAGE/include/imgui/"
  cp backends/imgui_impl_sdl.h backends/imgui_impl_sdlrenderer.h "$STAGE/include/imgui/backends/"
  write_pc imgui 1.86 -limgui sdl2 '-I${includedir}/imgui'
}

# Independent chains build at the same time; the SDL libraries that need several chains follow.
run_chain() { # step...
  local name
  for name in "$@"; do step "$name" "build_${name//-/_}"; done
}
chains=("sdl2" "zlib libpng freetype harfbuzz" "sqlite3 fribidi nlohmann-json cli11" "icu")
pids=()
for chain in "${chains[@]}"; do
  # shellcheck disable=SC2086
  run_chain $chain &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] || die "a library failed to build (see above)"
run_chain sdl2-image sdl2-ttf sdl2-mixer imgui

# The installed text files name the temporary folder: point them at the final prefix.
grep -rlI --exclude-dir=include "$STAGE" "$STAGE" | while read -r f; do
  sed -i "s|$STAGE|$PREFIX|g" "$f"
done
{
  echo "$VERSIONS"
  echo "$EMCC_VERSION"
} >"$STAGE/SOURCES"
touch "$STAGE/.complete"
rm -rf "$PREFIX"
mv "$STAGE" "$PREFIX"
log "prefix ready in $((SECONDS - START)) s"
echo "$PREFIX"
