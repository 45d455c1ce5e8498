#pragma once
// CALLGRIND_TOGGLE_COLLECT around the part of a benchmark that callgrind
// should count (run with --collect-atstart=no); nothing without valgrind.

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif
