#pragma once

#include <cstdint>

// How often this thread has called malloc, as operator new does, or calloc, as Bullet does.
int64_t AllocationCount();
