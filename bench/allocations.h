#pragma once

#include <cstdint>

// How often this thread has called malloc, which both operator new and the C libraries go through.
int64_t AllocationCount();
