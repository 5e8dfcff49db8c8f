#pragma once
// Random sources. The host seeds them, so a run can be repeated:
// - SystemRandom::Shared(): one general-purpose generator shared by its users;
// - SystemRandom::Fresh(): a new generator per call, seeded from the host's seed sequence;
// - Random: the engine's global source (integer range: minimum included, maximum excluded).
// Tests can script the global source: Random::Script(values) makes the next draws return those
// values in order (each a unit value, mapped by the draw as below), then the generator takes over.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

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
  static void Seed(uint64_t seed);   // reseeds every source and drops a script
  static uint64_t CurrentSeed();
  // A scripted unit value u gives minInclusive + floor(u * span), at most maxExclusive - 1.
  static int Range(int minInclusive, int maxExclusive);
  // minInclusive + (maxInclusive - minInclusive) * value().
  static float Range(float minInclusive, float maxInclusive);
  static float value();              // [0, 1], both ends included
  // [0, 1): a scripted value of 1 or more gives the largest float below 1.
  static float valueBelowOne();

  // The next draws of the global source return these values (clamped to [0, 1]) in order.
  // Replaces an earlier script.
  static void Script(std::vector<float> values);
  static std::size_t ScriptedLeft();
  // Draws taken from the global source since the host started (scripted ones included).
  static uint64_t DrawCount();

  // The unit value of 64 random bits: the top 24 bits over 2^24 - 1 (closed) or 2^24 (half open).
  static float ClosedUnit(uint64_t bits);
  static float HalfOpenUnit(uint64_t bits);
};

// Seeds and state, owned by the engine.
struct RandomState {
  uint64_t seed = 12345;
  std::mt19937_64 global{12345};
  SystemRandom shared{12345 ^ 0x9e3779b97f4a7c15ULL};
  uint64_t freshCounter = 0;
  std::deque<float> script;
  uint64_t draws = 0;
  void Reseed(uint64_t s);
};

}  // namespace engine
