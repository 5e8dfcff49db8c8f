/*
 * Packs text in two independent forms. CCompress and DeCompression work at once on gzip bytes
 * wrapped in Base64, while Compress and Decompress run Brotli on raw bytes inside a Task. Unpacked
 * bytes are turned into valid UTF-8, with malformed sequences replaced by U+FFFD rather than
 * refused. Malformed Base64 and damaged streams throw CompressionError, and failed codec
 * allocations throw bad_alloc. IsCompressedForm tells the gzip form from plain text without
 * inflating it.
 */
#include "engine/io/Compression.h"

#include <brotli/decode.h>
#include <brotli/encode.h>
#include <zlib.h>

#include <array>
#include <climits>
#include <cstring>

namespace engine {
namespace {

using Kind = CompressionError::Kind;

[[noreturn]] void Fail(Kind kind, const std::string& message) { throw CompressionError(kind, message); }

// ---- Base64 ----

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Two output characters for every 12-bit value.
constexpr std::array<char, 8192> MakePairTable() {
  // Entry v fills slots 2v and 2v+1. For v = 0x4D6 the sextets are 19 and 22, so slots 2476 and
  // 2477 hold "TW".
  std::array<char, 8192> t{};
  for (int v = 0; v < 4096; ++v) {
    t[2 * v] = kAlphabet[v >> 6];
    t[2 * v + 1] = kAlphabet[v & 63];
  }
  return t;
}
constexpr auto kPairs = MakePairTable();

// Sextet values 0..63; the other codes all have a bit in 0xC0 set.
constexpr uint8_t kSpace = 0x40, kPad = 0x41, kBad = 0xFF;
constexpr std::array<uint8_t, 256> MakeDecodeTable() {
  std::array<uint8_t, 256> t{};
  // Everything starts as invalid, so a character not listed below is refused.
  for (auto& v : t) v = kBad;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<uint8_t>(i);
  t[' '] = t['\t'] = t['\r'] = t['\n'] = kSpace;
  t['='] = kPad;
  return t;
}
constexpr auto kDecode = MakeDecodeTable();

std::string EncodeBase64(const uint8_t* data, size_t n) {
  // Four characters per started group of three bytes: 4 bytes give 8 characters, and 0 bytes give
  // an empty string.
  std::string out(4 * ((n + 2) / 3), '\0');
  char* o = out.data();
  size_t i = 0;
  for (; i + 3 <= n; i += 3, o += 4) {
    const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
    // The 24 bits go out as two 12-bit halves: "Man" is 0x4D616E, halves 0x4D6 and 0x16E, written
    // as "TW" and "Fu".
    std::memcpy(o, &kPairs[2 * (v >> 12)], 2);
    std::memcpy(o + 2, &kPairs[2 * (v & 0xFFF)], 2);
  }
  if (n - i == 1) {
    // One byte fills a sextet and a quarter; the missing bits are zero. "M" becomes "TQ==".
    const uint32_t v = uint32_t{data[i]} << 16;
    o[0] = kAlphabet[v >> 18];
    o[1] = kAlphabet[(v >> 12) & 63];
    o[2] = o[3] = '=';
  } else if (n - i == 2) {
    // Two bytes need three sextets, the last padded with two zero bits. "Ma" becomes "TWE=".
    const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8);
    o[0] = kAlphabet[v >> 18];
    o[1] = kAlphabet[(v >> 12) & 63];
    o[2] = kAlphabet[(v >> 6) & 63];
    o[3] = '=';
  }
  return out;
}

// Decodes standard Base64, skipping white space, and hands the bytes to `sink` (Put3 for whole
// groups, Put for the last one or two). Throws a Format failure for anything malformed.
template <class Sink>
void DecodeBase64(std::string_view s, Sink& sink) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t len = s.size();
  size_t i = 0;
  uint32_t acc = 0;
  int n = 0;  // sextets in the current group
  while (i < len) {
    // The fast loop may run only between groups, because a started group has sextets waiting in
    // acc.
    if (n == 0) {
      while (i + 4 <= len) {
        const uint8_t a = kDecode[p[i]], b = kDecode[p[i + 1]], c = kDecode[p[i + 2]], d = kDecode[p[i + 3]];
        // One test covers all four characters. Space, padding or a bad character sends the group
        // to the careful path below, which takes one character at a time.
        if ((a | b | c | d) & 0xC0) break;
        const uint32_t v = (uint32_t{a} << 18) | (uint32_t{b} << 12) | (uint32_t{c} << 6) | d;
        sink.Put3(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
        i += 4;
      }
      // The fast loop may have used up the input; reading on would pass its end.
      if (i >= len) break;
    }
    const uint8_t v = kDecode[p[i++]];
    if (v < 64) {
      acc = (acc << 6) | v;
      if (++n == 4) {
        sink.Put3(static_cast<uint8_t>(acc >> 16), static_cast<uint8_t>(acc >> 8), static_cast<uint8_t>(acc));
        // Back at a group boundary, so the fast loop takes over again after a line break.
        n = 0;
        acc = 0;
      }
    } else if (v == kSpace) {
      continue;
    } else if (v == kPad) {
      // One '=' after three sextets, two after two; then only white space.
      if (n < 2) Fail(Kind::Format, "Base64: misplaced padding");
      // The number of '=' must be 4 - n, and white space may stand between them.
      int pads = 1;
      for (; i < len; ++i) {
        const uint8_t w = kDecode[p[i]];
        if (w == kSpace) continue;
        if (w == kPad && pads < 4 - n) {
          ++pads;
          continue;
        }
        Fail(Kind::Format, "Base64: data after padding");
      }
      if (pads != 4 - n) Fail(Kind::Format, "Base64: wrong padding");
      if (n == 2) {
        // Two sextets hold 12 bits, of which the top 8 are the byte: "TQ" gives 0x4D0, then 0x4D.
        // The low four bits are dropped.
        sink.Put(static_cast<uint8_t>(acc >> 4));
      } else {
        // Three sextets hold 18 bits: "TWE" gives 0x13584, whose shifts by 10 and by 2 yield 0x4D
        // and 0x61. The low two bits are dropped.
        sink.Put(static_cast<uint8_t>(acc >> 10));
        sink.Put(static_cast<uint8_t>(acc >> 2));
      }
      return;
    } else {
      Fail(Kind::Format, "Base64: invalid character");
    }
  }
  // Text that ends inside a group without padding is refused, while empty text decodes to no
  // bytes.
  if (n != 0) Fail(Kind::Format, "Base64: length is not a multiple of four");
}

// Writes without a bounds check, so the caller must provide room for the whole result.
struct BufferSink {
  uint8_t* o;
  void Put3(uint8_t a, uint8_t b, uint8_t c) {
    o[0] = a;
    o[1] = b;
    o[2] = c;
    o += 3;
  }
  void Put(uint8_t a) { *o++ = a; }
};

std::vector<uint8_t> DecodeBase64(std::string_view s) {
  // An upper bound, as three bytes out always cost four characters in, and a padded tail costs
  // four too. 8 characters reserve 9 bytes and yield at most 6.
  std::vector<uint8_t> out(s.size() / 4 * 3 + 3);
  BufferSink sink{out.data()};
  DecodeBase64(s, sink);
  out.resize(static_cast<size_t>(sink.o - out.data()));
  return out;
}

// Keeps the first two bytes only.
struct HeadSink {
  uint8_t head[2]{};
  size_t count = 0;
  void Put(uint8_t a) {
    // Bytes past the second are counted but not stored, so text of any length needs no buffer.
    if (count < 2) head[count] = a;
    ++count;
  }
  void Put3(uint8_t a, uint8_t b, uint8_t c) {
    Put(a);
    Put(b);
    Put(c);
  }
};

// ---- text decoding ----

void AppendUtf8(std::string& out, char32_t c) {
  // Callers replace surrogates and values above 0x10FFFF beforehand, as nothing is checked here.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC splits into 2, 0x02 and 0x2C and becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// U+FFFD in UTF-8.
constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at p, or minus the length of the longest prefix of
// one (at least 1): that prefix becomes a single U+FFFD.
int Utf8Step(const uint8_t* p, size_t n) {
  const unsigned c = p[0];
  if (c < 0x80) return 1;
  int need;
  // Allowed range of the second byte. Some lead bytes narrow it, and later bytes use the full
  // range again.
  unsigned lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    need = 1;
  } else if (c == 0xE0) {
    need = 2;
    // A smaller second byte would be an overlong form of a value below 0x800.
    lo = 0xA0;
  } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
    need = 2;
  } else if (c == 0xED) {
    need = 2;
    // A larger second byte would encode a surrogate, D800 to DFFF.
    hi = 0x9F;
  } else if (c == 0xF0) {
    need = 3;
    // A smaller second byte would be an overlong form of a value below 0x10000.
    lo = 0x90;
  } else if (c >= 0xF1 && c <= 0xF3) {
    need = 3;
  } else if (c == 0xF4) {
    need = 3;
    // A larger second byte would pass 0x10FFFF.
    hi = 0x8F;
  } else {
    // Stray continuation bytes, C0, C1 and F5 upwards cannot start a sequence.
    return -1;
  }
  for (int k = 1; k <= need; ++k) {
    // E2 82 41 fails at k = 2 and returns -2: the two bytes become one replacement, and 41 is read
    // again as "A". Running out of input counts as a failure too.
    if (static_cast<size_t>(k) >= n || p[k] < lo || p[k] > hi) return -k;
    lo = 0x80;
    hi = 0xBF;
  }
  return need + 1;
}

std::string FromUtf8(const uint8_t* p, size_t n) {
  std::string out;
  out.reserve(n);
  // Well-formed stretches are copied in one piece, from runStart up to the next bad sequence. For
  // 61 FF 62 that is "a", a replacement, then "b".
  size_t runStart = 0, i = 0;
  while (i < n) {
    if (p[i] < 0x80) {
      ++i;
      continue;
    }
    const int step = Utf8Step(p + i, n - i);
    if (step > 0) {
      i += static_cast<size_t>(step);
      continue;
    }
    out.append(reinterpret_cast<const char*>(p + runStart), i - runStart);
    out += kReplacement;
    i += static_cast<size_t>(-step);
    runStart = i;
  }
  out.append(reinterpret_cast<const char*>(p + runStart), n - runStart);
  return out;
}

std::string FromUtf16(const uint8_t* p, size_t n, bool bigEndian) {
  std::string out;
  out.reserve(n);
  auto unit = [&](size_t i) -> char32_t {
    // Reads two bytes, so i + 1 must lie inside the data; both callers check this first.
    return bigEndian ? (char32_t{p[i]} << 8) | p[i + 1] : (char32_t{p[i + 1]} << 8) | p[i];
  };
  size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const char32_t u = unit(i);
    // A high surrogate counts only when a whole unit follows; otherwise it falls through to the
    // replacement.
    if (u >= 0xD800 && u <= 0xDBFF && i + 4 <= n) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        // Skips the low half; the loop adds the other two bytes.
        i += 2;
        continue;
      }
    }
    if (u >= 0xD800 && u <= 0xDFFF)
      out += kReplacement;  // lone surrogate
    else
      AppendUtf8(out, u);
  }
  if (i < n) out += kReplacement;  // odd trailing byte
  return out;
}

std::string FromUtf32(const uint8_t* p, size_t n, bool bigEndian) {
  std::string out;
  out.reserve(n / 2);
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const char32_t c = bigEndian ? (char32_t{p[i]} << 24) | (char32_t{p[i + 1]} << 16) | (char32_t{p[i + 2]} << 8) | p[i + 3]
                                 : (char32_t{p[i + 3]} << 24) | (char32_t{p[i + 2]} << 16) | (char32_t{p[i + 1]} << 8) | p[i];
    // Tested before appending, since AppendUtf8 would encode such values without complaint.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
      out += kReplacement;
    else
      AppendUtf8(out, c);
  }
  if (i < n) out += kReplacement;  // incomplete last unit
  return out;
}

std::string DecodeText(const std::vector<uint8_t>& b) {
  const uint8_t* p = b.data();
  const size_t n = b.size();
  if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return FromUtf8(p + 3, n - 3);
  // Must come before the UTF-16 test: FF FE 00 00 also starts with the UTF-16 mark FF FE and would
  // be read as text beginning with a null character.
  if (n >= 4 && p[0] == 0xFF && p[1] == 0xFE && p[2] == 0 && p[3] == 0) return FromUtf32(p + 4, n - 4, false);
  if (n >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 0xFE && p[3] == 0xFF) return FromUtf32(p + 4, n - 4, true);
  if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) return FromUtf16(p + 2, n - 2, false);
  if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) return FromUtf16(p + 2, n - 2, true);
  // Without a byte order mark the bytes are taken as UTF-8.
  return FromUtf8(p, n);
}

// ---- gzip ----

struct DeflateStream {
  z_stream zs{};
  DeflateStream() {
    // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      throw std::bad_alloc();
  }
  ~DeflateStream() { deflateEnd(&zs); }
};

struct InflateStream {
  z_stream zs{};
  InflateStream() {
    // Adding 16 accepts gzip only; a bare zlib stream is rejected as corrupt.
    if (inflateInit2(&zs, 15 + 16) != Z_OK) throw std::bad_alloc();
  }
  ~InflateStream() { inflateEnd(&zs); }
};

constexpr size_t kMaxChunk = UINT_MAX;  // zlib counts in 32-bit units

std::vector<uint8_t> Gzip(std::string_view text) {
  DeflateStream d;
  // The bound is a first size; the loop below grows the buffer if it runs out.
  std::vector<uint8_t> out(deflateBound(&d.zs, static_cast<uLong>(std::min(text.size(), kMaxChunk))));
  const auto* in = reinterpret_cast<const Bytef*>(text.data());
  size_t inLeft = text.size(), produced = 0;
  for (;;) {
    const size_t take = std::min(inLeft, kMaxChunk);
    d.zs.next_in = const_cast<Bytef*>(in);
    d.zs.avail_in = static_cast<uInt>(take);
    // True at once for empty text, which still yields a complete gzip stream.
    const bool last = take == inLeft;
    int ret;
    // Repeats while output space runs out: the last piece goes on until the trailer is written,
    // earlier pieces until their input is consumed.
    do {
      if (produced == out.size()) out.resize(out.size() * 2 + 64);
      const size_t room = std::min(out.size() - produced, kMaxChunk);
      d.zs.next_out = out.data() + produced;
      d.zs.avail_out = static_cast<uInt>(room);
      ret = deflate(&d.zs, last ? Z_FINISH : Z_NO_FLUSH);
      produced += room - d.zs.avail_out;
      if (ret == Z_STREAM_ERROR) Fail(Kind::Data, "gzip: compressor failure");
    } while (last ? ret != Z_STREAM_END : d.zs.avail_in > 0);
    in += take;
    inLeft -= take;
    if (last) break;
  }
  // Cuts off the unused tail of the buffer.
  out.resize(produced);
  return out;
}

constexpr size_t kMaxInflated = size_t{64} << 20;  // 64 MiB

std::vector<uint8_t> Gunzip(const std::vector<uint8_t>& data) {
  InflateStream s;
  // Starts at four times the input, at least 256 bytes, and doubles when full: 100 bytes in start
  // with 400, then 800.
  std::vector<uint8_t> out(std::max<size_t>(data.size() * 4, 256));
  const uint8_t* in = data.data();
  size_t inLeft = data.size(), produced = 0;
  for (;;) {
    if (produced == out.size()) {
      // Record texts are kilobytes; a stream that inflates past this is refused, not unpacked.
      if (out.size() >= kMaxInflated) Fail(Kind::Data, "gzip: inflated text too large");
      // Growth stops exactly at the limit, so the check above fires when that last buffer fills up
      // too.
      out.resize(std::min(out.size() * 2, kMaxInflated));
    }
    const size_t take = std::min(inLeft, kMaxChunk);
    const size_t room = std::min(out.size() - produced, kMaxChunk);
    s.zs.next_in = const_cast<Bytef*>(in);
    s.zs.avail_in = static_cast<uInt>(take);
    s.zs.next_out = out.data() + produced;
    s.zs.avail_out = static_cast<uInt>(room);
    const int ret = inflate(&s.zs, Z_NO_FLUSH);
    // inflate may stop early in the input, so advance by what it took, not by what was offered.
    const size_t used = take - s.zs.avail_in;
    in += used;
    inLeft -= used;
    produced += room - s.zs.avail_out;
    if (ret == Z_STREAM_END) {
      // The stream is complete only if its end is also the end of the data.
      if (inLeft == 0) break;
      // Another gzip member follows.
      if (inflateReset(&s.zs) != Z_OK) Fail(Kind::Data, "gzip: reset failed");
      continue;
    }
    if (ret == Z_OK) continue;
    // The output was full; the top of the loop enlarges it and the call is repeated.
    if (ret == Z_BUF_ERROR && s.zs.avail_out == 0) continue;  // needs more room
    // There was room but no input left, so the stream broke off before its trailer. A cut stream
    // usually gets here one pass after its last Z_OK.
    if (ret == Z_BUF_ERROR) Fail(Kind::Data, data.empty() ? "gzip: no data" : "gzip: truncated stream");
    if (ret == Z_MEM_ERROR) throw std::bad_alloc();
    Fail(Kind::Data, std::string("gzip: ") + (s.zs.msg ? s.zs.msg : "corrupt data"));
  }
  out.resize(produced);
  return out;
}

// ---- Brotli ----

std::vector<uint8_t> Brotli(std::string_view source) {
  BrotliEncoderState* enc = BrotliEncoderCreateInstance(nullptr, nullptr, nullptr);
  if (!enc) throw std::bad_alloc();
  // Frees the encoder on every way out, including the throw below.
  struct Guard {
    BrotliEncoderState* e;
    ~Guard() { BrotliEncoderDestroyInstance(e); }
  } guard{enc};
  // Quality 1 is near the fast end of Brotli's scale and trades size for speed.
  BrotliEncoderSetParameter(enc, BROTLI_PARAM_QUALITY, 1);
  BrotliEncoderSetParameter(enc, BROTLI_PARAM_LGWIN, BROTLI_DEFAULT_WINDOW);
  // The parameter is 32 bits wide, hence the cap at 1 GiB. It is a hint and does not limit the
  // input.
  BrotliEncoderSetParameter(enc, BROTLI_PARAM_SIZE_HINT, static_cast<uint32_t>(std::min<size_t>(source.size(), 1u << 30)));

  std::vector<uint8_t> out;
  size_t availIn = source.size();
  const auto* nextIn = reinterpret_cast<const uint8_t*>(source.data());
  for (;;) {
    // No output buffer is offered: the encoder keeps its output inside, and TakeOutput lends it
    // out.
    size_t availOut = 0;
    if (!BrotliEncoderCompressStream(enc, BROTLI_OPERATION_FINISH, &availIn, &nextIn, &availOut, nullptr, nullptr))
      Fail(Kind::Data, "brotli: compressor failure");
    size_t size = 0;
    const uint8_t* chunk = BrotliEncoderTakeOutput(enc, &size);
    // Copied at once, because the lent chunk is valid only until the next encoder call.
    out.insert(out.end(), chunk, chunk + size);
    if (BrotliEncoderIsFinished(enc)) break;
  }
  return out;
}

std::string Unbrotli(const std::vector<uint8_t>& compressed) {
  BrotliDecoderState* dec = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!dec) throw std::bad_alloc();
  struct Guard {
    BrotliDecoderState* d;
    ~Guard() { BrotliDecoderDestroyInstance(d); }
  } guard{dec};

  std::vector<uint8_t> out;
  size_t availIn = compressed.size();
  const uint8_t* nextIn = compressed.data();
  for (;;) {
    size_t availOut = 0;
    const BrotliDecoderResult r = BrotliDecoderDecompressStream(dec, &availIn, &nextIn, &availOut, nullptr, nullptr);
    size_t size = 0;
    const uint8_t* chunk = BrotliDecoderTakeOutput(dec, &size);
    // Output is collected before the result is examined, so the final chunk is kept on success.
    out.insert(out.end(), chunk, chunk + size);
    if (r == BROTLI_DECODER_RESULT_SUCCESS) {
      // Unlike gzip above, a second stream after the first is refused.
      if (availIn != 0) Fail(Kind::Data, "brotli: data after the end of the stream");
      break;
    }
    // Expected with availOut at 0; the chunk has been taken, so decoding can go on.
    if (r == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) continue;
    // All input was handed over in the first call, so wanting more means the data was cut short.
    if (r == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) Fail(Kind::Data, "brotli: truncated stream");
    Fail(Kind::Data, std::string("brotli: ") + BrotliDecoderErrorString(BrotliDecoderGetErrorCode(dec)));
  }
  // A leading byte order mark stays in the text here, whereas DecodeText strips it.
  return FromUtf8(out.data(), out.size());
}

}  // namespace

std::string Compression::CCompress(std::string_view text) {
  const auto gz = Gzip(text);
  return EncodeBase64(gz.data(), gz.size());
}

std::string Compression::DeCompression(std::string_view compressedStr) {
  // Undoes CCompress step by step. Text that was not valid UTF-8 comes back with replacements, and
  // a leading byte order mark is lost.
  return DecodeText(Gunzip(DecodeBase64(compressedStr)));
}

engine::Task<std::vector<uint8_t>> Compression::Compress(std::string_view source) {
  // The task owns a copy of the text, because a view could dangle before the work runs.
  return engine::Task<std::vector<uint8_t>>::Run([text = std::string(source)] { return Brotli(text); });
}

engine::Task<std::string> Compression::Decompress(const std::vector<uint8_t>& compressed) {
  // Copies the bytes, so the caller may change or free its vector at once.
  return engine::Task<std::string>::Run([bytes = compressed] { return Unbrotli(bytes); });
}

bool Compression::IsCompressedForm(std::string_view text) {
  // Plain text (JSON starts with a bracket or brace) is turned away at its first character.
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Rejects empty and blank text too. Words such as "true" begin with a Base64 letter and go on to
  // the full decode.
  if (first == std::string_view::npos || kDecode[static_cast<unsigned char>(text[first])] >= 64) return false;
  HeadSink sink;
  try {
    // Decodes the whole text, so a malformed tail also makes the answer false.
    DecodeBase64(text, sink);
  } catch (const CompressionError&) {
    return false;
  }
  // These are the two bytes that open a gzip stream; in Base64 such text typically starts with
  // "H4sI". The rest is not inflated, so DeCompression can still throw after a true result.
  return sink.count >= 2 && sink.head[0] == 0x1f && sink.head[1] == 0x8b;
}

}  // namespace engine
