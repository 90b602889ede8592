# Sourced by the build scripts: when ccache is installed, sets ORVANDO_LAUNCHER
# to the CMake options that put it before the compilers, and sets it up through
# the environment only (the user's ccache configuration is left alone):
# - base_dir is this checkout, so paths inside it are hashed relative and a
#   clone in another folder of this machine reuses the objects built here;
# - hash_dir off, so the build folder's own path does not count either;
# - the sloppiness that precompiled headers need to be cached at all.
ORVANDO_LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="$PWD"
    export CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ORVANDO_LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
