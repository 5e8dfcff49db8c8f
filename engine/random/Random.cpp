/*
 * Draws numbers from seeded 64-bit Mersenne Twister generators kept in the engine's RandomState.
 * Integer draws go through Below, which keeps them uniform. The global source first uses up
 * scripted values through TakeScripted and only then advances its generator. Reseed derives the
 * global and shared generators from one seed and restarts the sequence behind Fresh, so the same
 * seed and the same order of calls repeat a run.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Engine.h"

namespace engine {
namespace {

// Uniform integer in [0, n) without modulo bias.
uint64_t Below(std::mt19937_64& gen, uint64_t n) {
  if (n <= 1) return 0;
  // The largest multiple of n that fits. For n = 10 the remainder of UINT64_MAX is 5, so the top
  // six values are drawn again; keeping them would favour the low results.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  uint64_t x;
  do x = gen();
  while (x >= limit);
  return x % n;
}

uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// The next scripted value, if any, counting the draw either way.
bool TakeScripted(RandomState& r, float& out) {
  ++r.draws;
  if (r.script.empty()) return false;
  out = r.script.front();
  r.script.pop_front();
  return true;
}

}  // namespace

uint64_t SystemRandom::NextBits() { return gen_(); }

int SystemRandom::Next() { return static_cast<int>(Below(gen_, INT32_MAX)); }

int SystemRandom::Next(int maxExclusive) {
  return maxExclusive <= 0 ? 0 : static_cast<int>(Below(gen_, static_cast<uint64_t>(maxExclusive)));
}

int SystemRandom::Next(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Below(gen_, span)));
}

// The top 53 bits over 2^53, which a double holds exactly, so the result stays below 1.
double SystemRandom::NextDouble() { return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0); }

SystemRandom& SystemRandom::Shared() { return Engine::Get().random.shared; }

SystemRandom SystemRandom::Fresh() {
  auto& r = Engine::Get().random;
  // The inner Mix keeps seed and counter from cancelling out: a plain XOR gives 4 for seed 5 with
  // counter 1 and for seed 6 with counter 2.
  return SystemRandom(Mix(r.seed ^ Mix(++r.freshCounter)));
}

void RandomState::Reseed(uint64_t s) {
  seed = s;
  global.seed(Mix(s));
  shared = SystemRandom(Mix(s ^ 0x5555555555555555ULL));
  // The draw count is left alone, so DrawCount goes on across reseeding.
  freshCounter = 0;
  script.clear();
}

void Random::Seed(uint64_t seed) { Engine::Get().random.Reseed(seed); }
uint64_t Random::CurrentSeed() { return Engine::Get().random.seed; }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range takes no draw and leaves the script untouched.
  if (maxExclusive <= minInclusive) return minInclusive;
  auto& r = Engine::Get().random;
  // Widened to 64 bits first, as INT_MAX minus a negative minimum overflows an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  float u;
  if (TakeScripted(r, u)) {
    // For Range(2, 6) the span is 4: u = 0.5 gives step 2 and result 4, while u = 1 gives step 4,
    // cut to 3, and result 5.
    const auto step = std::min(static_cast<uint64_t>(std::floor(static_cast<double>(u) * static_cast<double>(span))), span - 1);
    return static_cast<int>(minInclusive + static_cast<int64_t>(step));
  }
  return static_cast<int>(minInclusive + static_cast<int64_t>(Below(r.global, span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::ClosedUnit(uint64_t bits) {
  // The shift leaves 0 to 16777215, and dividing by 16777215 makes exactly 1 reachable.
  return static_cast<float>(static_cast<double>(bits >> 40) / static_cast<double>((1ULL << 24) - 1));
}

float Random::HalfOpenUnit(uint64_t bits) {
  return static_cast<float>(static_cast<double>(bits >> 40) / static_cast<double>(1ULL << 24));
}

float Random::value() {
  auto& r = Engine::Get().random;
  float u;
  if (TakeScripted(r, u)) return u;
  return ClosedUnit(r.global());
}

float Random::valueBelowOne() {
  auto& r = Engine::Get().random;
  float u;
  if (TakeScripted(r, u)) return std::min(u, std::nextafter(1.0f, 0.0f));
  return HalfOpenUnit(r.global());
}

void Random::Script(std::vector<float> values) {
  auto& script = Engine::Get().random.script;
  script.clear();
  // NaN passes through clamp unchanged, so it is turned into 0 here.
  for (float v : values) script.push_back(std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f));
}

std::size_t Random::ScriptedLeft() { return Engine::Get().random.script.size(); }

uint64_t Random::DrawCount() { return Engine::Get().random.draws; }

}  // namespace engine
