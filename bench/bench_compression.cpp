// CCompress of about 1 MB of record JSON against plain zlib (same settings) plus Base64.
// Target: CCompress within 1.2x of the plain road.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "state/Compression.h"

namespace {

const std::string& RecordJson() {
  static const std::string json = [] {
    std::string s = "[";
    for (int i = 1; s.size() < (1u << 20); ++i) {
      if (i > 1) s += ',';
      const int kind = (i * 7919) % 240;
      s += "{\"Index\":" + std::to_string(i) + ",\"CodeName\":\"Furniture_" + std::string(kind < 10 ? "000" : kind < 100 ? "00" : "0") +
           std::to_string(kind) + "\",\"Qty\":" + std::to_string(1 + i % 5) +
           ",\"IsNew\":" + (i % 3 ? "false" : "true") + ",\"PlacedCount\":" + std::to_string(i % 4) +
           ",\"GetDate\":\"0" + std::to_string(1 + i % 9) + "/1" + std::to_string(i % 10) + "/2025 1" + std::to_string(i % 10) +
           ":3" + std::to_string(i % 10) + ":0" + std::to_string(i % 10) + "\"}";
    }
    s += "]";
    return s;
  }();
  return json;
}

std::string PlainBase64(const std::vector<uint8_t>& b) {
  static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((b.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= b.size(); i += 3) {
    const uint32_t v = (uint32_t{b[i]} << 16) | (uint32_t{b[i + 1]} << 8) | b[i + 2];
    out += a[v >> 18];
    out += a[(v >> 12) & 63];
    out += a[(v >> 6) & 63];
    out += a[v & 63];
  }
  if (i < b.size()) {
    const uint32_t v = (uint32_t{b[i]} << 16) | (i + 1 < b.size() ? uint32_t{b[i + 1]} << 8 : 0);
    out += a[v >> 18];
    out += a[(v >> 12) & 63];
    out += i + 1 < b.size() ? a[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string RawZlibBase64(const std::string& text) {
  z_stream zs{};
  deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  std::vector<uint8_t> out(deflateBound(&zs, text.size()));
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return PlainBase64(out);
}

void BM_CCompress(benchmark::State& state) {
  const std::string& json = RecordJson();
  size_t size = 0;
  for (auto _ : state) {
    std::string c = Compression::CCompress(json);
    size = c.size();
    benchmark::DoNotOptimize(c);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
  state.counters["out_per_in"] = static_cast<double>(size) / static_cast<double>(json.size());
}
BENCHMARK(BM_CCompress)->Unit(benchmark::kMillisecond);

void BM_RawZlibPlusBase64(benchmark::State& state) {
  const std::string& json = RecordJson();
  for (auto _ : state) {
    std::string c = RawZlibBase64(json);
    benchmark::DoNotOptimize(c);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_RawZlibPlusBase64)->Unit(benchmark::kMillisecond);

// Both roads in turn; `time_ratio` is CCompress time over plain time (target <= 1.2).
void BM_CCompressOverRawZlib(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string& json = RecordJson();
  Clock::duration ours{}, raw{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    std::string a = Compression::CCompress(json);
    const auto t1 = Clock::now();
    std::string b = RawZlibBase64(json);
    const auto t2 = Clock::now();
    ours += t1 - t0;
    raw += t2 - t1;
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    if (a != b) state.SkipWithError("outputs differ");
  }
  state.counters["time_ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(raw).count();
}
BENCHMARK(BM_CCompressOverRawZlib)->Unit(benchmark::kMillisecond);

void BM_DeCompression(benchmark::State& state) {
  const std::string& json = RecordJson();
  const std::string c = Compression::CCompress(json);
  for (auto _ : state) {
    std::string t = Compression::DeCompression(c);
    benchmark::DoNotOptimize(t);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_DeCompression)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
