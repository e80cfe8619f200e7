#pragma once

#include <functional>

// How often the calling thread asked for heap memory during `work`.
int AllocationsDuring(const std::function<void()>& work);
