/*
 * Replaces the program's global new and delete with counting versions over malloc and free. The
 * count is per thread and only grows, so a piece of work is measured by the difference of two
 * readings.
 */
#include "game/counted_allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int allocations = 0;
}

int AllocationsDuring(const std::function<void()>& work) {
  const int before = allocations;
  work();
  return allocations - before;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  // malloc(0) may return null, which would look like a failure.
  return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
