// A list of at most N values that lives where it is declared, so that searching a board never allocates.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace kelvor::rules {

template <class T, std::size_t N>
class FixedList {
 public:
  // Throws std::out_of_range when the list is full.
  constexpr void push_back(const T& value) {
    items.at(count) = value;
    ++count;
  }
  // Keeps the order of the rest.
  constexpr void remove(const T& value) {
    count = std::remove(items.begin(), items.begin() + count, value) - items.begin();
  }
  constexpr void clear() { count = 0; }

  constexpr bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }
  constexpr bool empty() const { return count == 0; }
  constexpr std::size_t size() const { return count; }
  constexpr const T& operator[](std::size_t index) const { return items[index]; }
  constexpr const T* data() const { return items.data(); }
  constexpr const T* begin() const { return items.data(); }
  constexpr const T* end() const { return items.data() + count; }

 private:
  std::array<T, N> items{};
  std::size_t count = 0;
};

}  // namespace kelvor::rules
