#pragma once
// Random picks, draws and shuffles over arrays and lists (vectors here) and enumerations. Each
// operation uses the source named on it: the engine's shared generator, a fresh generator per
// call, or the engine's global source. All of them are seeded by the host.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/utils/EnumUtility.h"
#include "engine/random/Random.h"

namespace Murkhollow::Utils {

class Random {
 public:
  // One element, index uniform over the array (shared generator). Empty: std::out_of_range.
  template <class T>
  static T GetRandomArrayValue(const std::vector<T>& array) {
    if (array.empty()) throw std::out_of_range("Index was outside the bounds of the array.");
    return array[static_cast<size_t>(engine::SystemRandom::Shared().Next(static_cast<int>(array.size())))];
  }

  // One element, index uniform over the list (a fresh generator). Empty: std::out_of_range.
  template <class T>
  static T GetRandomListValue(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Index was out of range.");
    return list[static_cast<size_t>(engine::SystemRandom::Fresh().Next(static_cast<int>(list.size())))];
  }

  // `count` elements, each drawn independently over the whole array (engine's global source).
  template <class T>
  static std::vector<T> RandomDrawWithDuplicates(const std::vector<T>& array, std::size_t count) {
    CheckCount(array.size(), count);
    std::vector<T> result;
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
      result.push_back(array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))]);
    return result;
  }

  // `count` elements at distinct positions: the first `count` of a shuffled copy (shared generator).
  template <class T>
  static std::vector<T> RandomDrawWithoutDuplicates(const std::vector<T>& array, std::size_t count) {
    CheckCount(array.size(), count);
    std::vector<T> copy = array;
    Shuffle(copy);
    copy.resize(count);
    return copy;
  }

  // One declared value of the enumeration, uniform over its EnumNames list (a fresh generator).
  template <class T>
  static T RandomEnum() {
    const auto& values = EnumNames<T>::values;
    if (values.empty()) throw std::out_of_range("Index was outside the bounds of the array.");
    const int i = engine::SystemRandom::Fresh().Next(static_cast<int>(values.size()));
    return static_cast<T>(values[static_cast<size_t>(i)].second);
  }

  // Forward Fisher-Yates in place (shared generator): every order equally likely.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    auto& random = engine::SystemRandom::Shared();
    for (int i = 0; i < n; ++i) {
      const int a = random.Next(n - i);
      std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(i + a)]);
    }
  }

  // As many random transpositions as the list has elements (engine's global source); a mixed
  // order, not a uniform one. Returns the list itself.
  template <class T>
  static std::vector<T>& ShuffleList(std::vector<T>& list) {
    for (std::size_t k = 0; k < list.size(); ++k) {
      const int count = static_cast<int>(list.size());
      const int p = engine::Random::Range(0, count);
      const int q = engine::Random::Range(0, count);
      std::swap(list[static_cast<size_t>(p)], list[static_cast<size_t>(q)]);
    }
    return list;
  }

  // Consecutive chunks of `size` elements in order; the last holds the rest. `size` below 1
  // throws std::invalid_argument.
  template <class T>
  static std::vector<std::vector<T>> SplitList(const std::vector<T>& list, int size) {
    if (size < 1) throw std::invalid_argument("Size must be at least 1");
    std::vector<std::vector<T>> chunks;
    const auto step = static_cast<std::size_t>(size);
    for (std::size_t pos = 0; pos < list.size(); pos += step) {
      const std::size_t n = std::min(step, list.size() - pos);
      chunks.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(pos), list.begin() + static_cast<std::ptrdiff_t>(pos + n));
    }
    return chunks;
  }

 private:
  static void CheckCount(std::size_t length, std::size_t count) {
    if (count > length) throw std::invalid_argument("Count cannot be greater than the length of the array");
  }
};

}  // namespace Murkhollow::Utils
