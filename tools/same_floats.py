"""Imported by the generators before anything else, so that numpy computes the same floats on every CPU.

On AVX-512 Skylake-class CPUs and newer, numpy 1.24 hands float32 arctan2, exp and a few other
functions to SVML kernels whose results differ in the last bit from the portable code every other CPU
runs. A generator would then write a few pixels one step off depending on the machine, and the asset
check would fail. When any of those kernels is live, this module starts the generator again with them
switched off (numpy reads NPY_DISABLE_CPU_FEATURES once, when it is imported).
"""
import os
import sys

SVML_TARGETS = ("AVX512_SKX", "AVX512_CLX", "AVX512_CNL", "AVX512_ICL", "AVX512_SPR")
ENV = "NPY_DISABLE_CPU_FEATURES"
RESTARTED = "BRICKFALL_SAME_FLOATS"  # set on the restart, so it happens once at most


def _live_svml_targets():
    from numpy.core._multiarray_umath import __cpu_dispatch__, __cpu_features__
    return [t for t in SVML_TARGETS if __cpu_features__.get(t) and t in __cpu_dispatch__]


live = _live_svml_targets()
if live:
    if os.environ.get(RESTARTED):
        sys.stderr.write("%s: numpy kept %s on; output may differ in the last bit from other machines\n"
                         % (os.path.basename(sys.argv[0]), " ".join(live)))
    else:
        os.environ[ENV] = (os.environ.get(ENV, "") + " " + " ".join(live)).strip()
        os.environ[RESTARTED] = "1"
        sys.stdout.flush()
        os.execv(sys.executable, [sys.executable] + sys.argv)
