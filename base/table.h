// Fixed-capacity, 1-based tables: the engine's tables are numbered as the input file and the
// report number them (load case 1, layer 1, node 1), and never grow during a run.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace quorv {

// Table1<T, N> holds entries 1 .. N; entry 0 does not exist. Bounds are asserted.
template <typename T, int N>
class Table1 {
 public:
  static constexpr int kCapacity = N;

  constexpr T& operator()(int i) {
    assert(i >= 1 && i <= N && "Table1 index out of range");
    return items_[static_cast<std::size_t>(i - 1)];
  }
  constexpr const T& operator()(int i) const {
    assert(i >= 1 && i <= N && "Table1 index out of range");
    return items_[static_cast<std::size_t>(i - 1)];
  }
  constexpr void Fill(const T& value) { items_.fill(value); }
  constexpr T* data() { return items_.data(); }
  constexpr const T* data() const { return items_.data(); }

 private:
  std::array<T, static_cast<std::size_t>(N)> items_{};
};

// Table1 with an offset base: entries lo .. hi (used for node arrays that carry imaginary
// nodes above the head and below the tip).
template <typename T, int Lo, int Hi>
class TableRange {
 public:
  constexpr T& operator()(int i) {
    assert(i >= Lo && i <= Hi && "TableRange index out of range");
    return items_[static_cast<std::size_t>(i - Lo)];
  }
  constexpr const T& operator()(int i) const {
    assert(i >= Lo && i <= Hi && "TableRange index out of range");
    return items_[static_cast<std::size_t>(i - Lo)];
  }
  constexpr void Fill(const T& value) { items_.fill(value); }

 private:
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> items_{};
};

}  // namespace quorv
