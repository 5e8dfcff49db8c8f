#pragma once
// Random sources. The host seeds them, so a run can be repeated:
// - SystemRandom::Shared(): one general-purpose generator shared by its users;
// - SystemRandom::Fresh(): a new generator per call, seeded from the host's seed sequence;
// - Random::Range: the engine's global source (integer range: minimum included, maximum excluded).
#include <cstdint>
#include <random>

namespace engine {

class SystemRandom {
 public:
  explicit SystemRandom(uint64_t seed) : gen_(seed) {}
  int Next();                        // 0 .. INT32_MAX - 1
  int Next(int maxExclusive);        // 0 .. max - 1 (0 when max <= 0)
  int Next(int minInclusive, int maxExclusive);
  double NextDouble();               // [0, 1)

  static SystemRandom& Shared();
  static SystemRandom Fresh();

 private:
  uint64_t NextBits();
  std::mt19937_64 gen_;
};

class Random {
 public:
  static void Seed(uint64_t seed);   // reseeds every source
  static uint64_t CurrentSeed();
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();              // [0, 1]
};

// Seeds and state, owned by the engine.
struct RandomState {
  uint64_t seed = 12345;
  std::mt19937_64 global{12345};
  SystemRandom shared{12345 ^ 0x9e3779b97f4a7c15ULL};
  uint64_t freshCounter = 0;
  void Reseed(uint64_t s);
};

}  // namespace engine
