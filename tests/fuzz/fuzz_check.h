// fuzz_check.h -- the one way a fuzz target reports a broken promise.
#pragma once

#include <cstdlib>

/// Stops the run when `holds` is false: libFuzzer keeps the input that broke
/// the promise as a crash, like any sanitizer report.
inline void require(bool holds) {
    if (!holds)
        std::abort();
}
