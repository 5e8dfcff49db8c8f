/*
 * Exercises two ways of packing text: one gives gzip bytes written as Base64 and answers at once,
 * the other gives raw Brotli bytes through tasks that finish in a later frame. Results are checked
 * against independent readers and writers (a plain Base64 pair, zlib, the gzip tool, the Brotli
 * decoder), so an error shared by both directions of the code under test still shows. The failure
 * tests separate text that is not Base64, a Format failure, from bytes that do not unpack, a Data
 * failure. The Brotli tests need a frame to run between starting a task and reading its result.
 */
#include <brotli/decode.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "state/Compression.h"
#include "support/EngineFixture.h"

namespace {

using Kind = CompressionError::Kind;
using Bytes = std::vector<uint8_t>;

// Reference Base64, written plainly and independently of the one under test.
const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and writes them as four six-bit digits, with '=' where the second
// or third byte is missing. The single byte 0x61 gives digits 24 and 16 and then padding: "YQ==".
std::string ToBase64(const Bytes& b) {
  std::string out;
  for (size_t i = 0; i < b.size(); i += 3) {
    uint32_t v = uint32_t{b[i]} << 16;
    if (i + 1 < b.size()) v |= uint32_t{b[i + 1]} << 8;
    if (i + 2 < b.size()) v |= b[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < b.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += i + 2 < b.size() ? kAlphabet[v & 63] : '=';
  }
  return out;
}

// Expects valid Base64 without white space, since a character outside the alphabet is not
// detected. Bits gather in acc and a byte is taken whenever eight are ready; older bits left above
// it are cut off by the cast. Reading stops at the first '=', and the leftover bits are dropped.
Bytes FromBase64(const std::string& s) {
  Bytes out;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : s) {
    if (c == '=') break;
    acc = (acc << 6) | static_cast<uint32_t>(kAlphabet.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits));
    }
  }
  return out;
}

Bytes AsBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Deflate with explicit settings (windowBits 15 + 16 for a gzip wrapper, 15 for zlib).
Bytes Deflate(const Bytes& in, int windowBits) {
  // Zeroed so that zlib finds null allocator hooks and uses its own.
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound gives the worst-case size, so the single Z_FINISH call below can reach
  // Z_STREAM_END without a loop to grow the buffer.
  Bytes out(deflateBound(&zs, in.size()) + 64);
  zs.next_in = const_cast<Bytef*>(in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  // Cut to the bytes really written; leftover zeros would otherwise count as data after the
  // stream.
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}
Bytes GzipBytes(const Bytes& in) { return Deflate(in, 15 + 16); }

// Another exception type is not caught and fails the test by itself. When nothing is thrown, the
// failure is recorded and Argument returned, a kind no test here expects, so the caller's
// comparison fails as well.
Kind FailureKind(const std::string& compressed) {
  try {
    Compression::DeCompression(compressed);
  } catch (const CompressionError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no failure for \"" << compressed << "\"";
  return Kind::Argument;
}

// Breaks the text at spacings that do not line up with Base64's groups of four: a space after
// indices 3, 10, 17, a tab after 0, 13, 26 and a line break after every 76th character. A reader
// that strips only line ends or only the edges would fail on it.
std::string WithWhiteSpace(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    out += s[i];
    if (i % 7 == 3) out += " ";
    if (i % 76 == 75) out += "\r\n";
    if (i % 13 == 0) out += "\t";
  }
  return out;
}

const std::string kFurnitureJson =
    R"([{"Index":1,"CodeName":"Furniture_0001","Qty":3},{"Index":2,"CodeName":"Furniture_0002","Qty":1}])";

TEST(Compression, RoundTripsText) {
  std::string longText;
  for (int i = 0; i < 3000; ++i) longText += "{\"Index\":" + std::to_string(i) + ",\"CodeName\":\"Chair_" + std::to_string(i % 37) + "\"},";
  // The text with a NUL inside is built with its length, 10, because a plain literal would end at
  // the NUL. The long text goes well past a single small buffer.
  const std::string cases[] = {
      "",
      "a",
      "hello world",
      kFurnitureJson,
      "\xEA\xB3\xA0\xEC\x96\x91\xEC\x9D\xB4 \xE6\x97\xA5\xE6\x9C\xAC \xC3\xBC \xE2\x82\xAC",  // BMP: Hangul, CJK, Latin, Euro
      "cat \xF0\x9F\x90\xB1 clef \xF0\x9D\x84\x9E emoji \xF0\x9F\x98\x80",                // outside the BMP
      std::string("nul\0inside", 10),
      "\xEF\xBB\xBF" "starts with U+FEFF",  // reads back as a byte-order mark
      longText,
  };
  for (const auto& text : cases) {
    const std::string c = Compression::CCompress(text);
    // A leading U+FEFF in the text reads back as a byte-order mark and is dropped, as the
    // decoder's BOM rule says; every other text comes back unchanged.
    const std::string expected = text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
    EXPECT_EQ(Compression::DeCompression(c), expected) << text.substr(0, 40);
  }
}

// The three texts are an empty one, a short one and a highly repetitive one.
TEST(Compression, OutputIsPlainPaddedBase64OfOneGzipMember) {
  for (const std::string& text : {std::string(), kFurnitureJson, std::string(5000, 'x')}) {
    const std::string c = Compression::CCompress(text);
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.size() % 4, 0u);
    EXPECT_EQ(c.find_first_not_of(kAlphabet + "="), std::string::npos) << c;
    EXPECT_EQ(c.find("CodeName"), std::string::npos);
    EXPECT_EQ(c.find("Index"), std::string::npos);

    const Bytes gz = FromBase64(c);
    // Encoding the decoded bytes again must give the same string, which proves the padding and the
    // unused low bits of the last digit are canonical.
    EXPECT_EQ(ToBase64(gz), c);
    // The same bytes as zlib's default settings give with a gzip wrapper.
    EXPECT_EQ(gz, GzipBytes(AsBytes(text)));
    // A gzip member has at least a 10-byte header and an 8-byte trailer; the reads from the end
    // below rely on this.
    ASSERT_GE(gz.size(), 18u);
    EXPECT_EQ(gz[0], 0x1f);
    EXPECT_EQ(gz[1], 0x8b);
    const size_t n = gz.size();
    // The trailer is little-endian: CRC-32 of the plain text in the first four bytes, its length
    // in the last four. The top byte is widened before its shift, because a value of 0x80 or more
    // shifted by 24 does not fit an int.
    const uint32_t crc = gz[n - 8] | gz[n - 7] << 8 | gz[n - 6] << 16 | uint32_t{gz[n - 5]} << 24;
    const uint32_t isize = gz[n - 4] | gz[n - 3] << 8 | gz[n - 2] << 16 | uint32_t{gz[n - 1]} << 24;
    EXPECT_EQ(crc, crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
    EXPECT_EQ(isize, text.size());
  }
}

// Even no text yields a full gzip member, so a stored empty text can be told from no data at all.
TEST(Compression, EmptyTextGivesNonEmptyBase64) {
  const std::string c = Compression::CCompress("");
  EXPECT_FALSE(c.empty());
  EXPECT_TRUE(Compression::IsCompressedForm(c));
  EXPECT_EQ(Compression::DeCompression(c), "");
}

TEST(Compression, StandardGzipToolReadsTheOutput) {
  testing_support::TempDir dir;
  std::string text = "\xF0\x9F\x90\xB1 ";
  for (int i = 0; i < 500; ++i) text += "{\"Index\":" + std::to_string(i) + ",\"CodeName\":\"Sofa\"}";
  const Bytes gz = FromBase64(Compression::CCompress(text));
  const std::string file = dir.path() + "/data.gz";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before gzip opens it.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(gz.data()), static_cast<std::streamsize>(gz.size()));

  FILE* pipe = popen(("gzip -dc '" + file + "'").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[4096];
  // Read to the end before pclose, so gzip is not cut off while writing. Its exit status then also
  // covers its own check of CRC and length.
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(out, text);
}

TEST(Compression, WhiteSpaceInBase64IsIgnored) {
  const std::string c = Compression::CCompress(kFurnitureJson);
  EXPECT_EQ(Compression::DeCompression(WithWhiteSpace(c)), kFurnitureJson);
  // White space before and after the data counts as little as white space inside it.
  EXPECT_EQ(Compression::DeCompression("\n " + c + " \r\n"), kFurnitureJson);
}

TEST(Compression, MalformedBase64IsAFormatFailure) {
  const std::string good = Compression::CCompress("abc");
  // Each of these fails before any unpacking. JSON fails on its characters, and dropping or adding
  // one character to good data leaves a length that is not a multiple of four.
  const std::string cases[] = {
      "[]",
      "{}",
      kFurnitureJson,
      "abc",                     // length not a multiple of four
      "abcde",
      "ab=c",                    // padding inside
      "a===",                    // too much padding
      "abc==",
      "ab=",                     // short padding
      "ab==ab==",                // data after padding
      "ab-_",                    // URL-safe alphabet is not standard Base64
      "ab\xC3\xA9",
      good.substr(0, good.size() - 1),
      good + "A",
  };
  for (const auto& s : cases) EXPECT_EQ(FailureKind(s), Kind::Format) << s;
}

TEST(Compression, BytesThatAreNotAGzipStreamAreADataFailure) {
  const std::string text(2000, 'q');
  const Bytes gz = GzipBytes(AsBytes(text + "tail"));
  // Changes one byte and encodes again, so the Base64 stays valid and the failure must come from
  // the gzip layer.
  auto flip = [&](size_t at) {
    Bytes b = gz;
    b[at] ^= 0x55;
    return ToBase64(b);
  };
  // Removing six of the eight trailer bytes leaves the deflate data whole, so only a reader that
  // insists on the full trailer notices.
  Bytes truncated(gz.begin(), gz.end() - 6);
  Bytes withGarbage = gz;
  // One stray byte after a complete member is refused, while a whole second member is read on, as
  // a later test shows.
  withGarbage.push_back('x');
  const std::string cases[] = {
      "",                                 // no bytes at all
      "aGVsbG8=",                         // "hello"
      ToBase64(Deflate(AsBytes(text), 15)),  // zlib wrapper, not gzip
      flip(0),                            // magic
      flip(12),                           // deflate data
      flip(gz.size() - 6),                // CRC-32
      flip(gz.size() - 2),                // length
      ToBase64(truncated),
      ToBase64(Bytes(gz.begin(), gz.begin() + 10)),  // header only
      ToBase64(withGarbage),
  };
  for (const auto& s : cases) EXPECT_EQ(FailureKind(s), Kind::Data) << s;
}

TEST(Compression, AStreamThatInflatesBeyondSixtyFourMebibytesIsRefused) {
  // A few kilobytes that would unpack to 65 MiB (a text from another player's town, say).
  const std::string bomb = ToBase64(GzipBytes(AsBytes(std::string((size_t{65} << 20), '0'))));
  // 65 MiB is 68,157,440 characters, yet the packed form stays under 200,000, so the size of the
  // input cannot be what gets it refused.
  ASSERT_LT(bomb.size(), 200'000u);
  EXPECT_EQ(FailureKind(bomb), Kind::Data);
  // One byte under the limit, 67,108,863, must still unpack in full.
  const std::string justBelow((size_t{64} << 20) - 1, '0');
  EXPECT_EQ(Compression::DeCompression(ToBase64(GzipBytes(AsBytes(justBelow)))).size(), justBelow.size());
}

TEST(Compression, ConcatenatedMembersReadToTheEnd) {
  // Gzip allows several members in a row in one stream. A reader that stops at the first trailer
  // would return only "first,".
  Bytes both = GzipBytes(AsBytes("first,"));
  const Bytes second = GzipBytes(AsBytes("second"));
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(Compression::DeCompression(ToBase64(both)), "first,second");
}

TEST(Compression, ByteOrderMarkSelectsTheEncoding) {
  // The last character is U+1F600. In UTF-16 it is the pair D83D DE00: 0x10000 + 0x3D * 0x400 +
  // 0x200 = 0x1F600.
  const std::string expected = "A\xC3\xA9\xF0\x9F\x98\x80";  // "Aé😀"
  // The UTF-32 little-endian mark begins with the same FF FE as the UTF-16 one, so the four-byte
  // mark has to be tried first. A lone surrogate, an odd last byte or a value past U+10FFFF
  // becomes one U+FFFD, and the reading goes on: the 'B' after the lone high surrogate is kept.
  const struct {
    const char* name;
    Bytes bytes;
    std::string text;
  } cases[] = {
      {"utf-8 with mark", {0xEF, 0xBB, 0xBF, 'A', 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80}, expected},
      {"utf-16le", {0xFF, 0xFE, 'A', 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE}, expected},
      {"utf-16be", {0xFE, 0xFF, 0, 'A', 0, 0xE9, 0xD8, 0x3D, 0xDE, 0x00}, expected},
      {"utf-32le", {0xFF, 0xFE, 0, 0, 'A', 0, 0, 0, 0xE9, 0, 0, 0, 0x00, 0xF6, 0x01, 0}, expected},
      {"utf-32be", {0, 0, 0xFE, 0xFF, 0, 0, 0, 'A', 0, 0, 0, 0xE9, 0, 0x01, 0xF6, 0x00}, expected},
      {"mark only", {0xFF, 0xFE}, ""},
      {"utf-16le lone high surrogate", {0xFF, 0xFE, 0x3D, 0xD8, 'B', 0}, "\xEF\xBF\xBD" "B"},
      {"utf-16le lone low surrogate", {0xFF, 0xFE, 0x00, 0xDE}, "\xEF\xBF\xBD"},
      {"utf-16le odd byte", {0xFF, 0xFE, 'A', 0, 'B'}, "A\xEF\xBF\xBD"},
      {"utf-32le beyond U+10FFFF", {0xFF, 0xFE, 0, 0, 0, 0, 0x11, 0}, "\xEF\xBF\xBD"},
      {"no mark", {'A', 0xC3, 0xA9}, "A\xC3\xA9"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Compression::DeCompression(ToBase64(GzipBytes(c.bytes))), c.text) << c.name;
}

TEST(Compression, IsCompressedFormLooksAtTheDataItself) {
  const std::string c = Compression::CCompress(kFurnitureJson);
  EXPECT_TRUE(Compression::IsCompressedForm(c));
  EXPECT_TRUE(Compression::IsCompressedForm(WithWhiteSpace(c)));
  EXPECT_TRUE(Compression::IsCompressedForm(Compression::CCompress("")));

  // Valid Base64 is not enough, as "hello" shows, and neither is a gzip beginning: "H4sI" decodes
  // to 1F 8B 08, but the extra '=' breaks the Base64.
  const std::string notCompressed[] = {
      kFurnitureJson,
      "[]",
      "",
      "  \n ",
      "aGVsbG8=",                           // Base64 of "hello"
      "SW5kZXg=",                           // Base64 of "Index"
      c.substr(0, c.size() - 1),            // no longer valid Base64
      c + "!",
      "H4sI=",
  };
  for (const auto& s : notCompressed) EXPECT_FALSE(Compression::IsCompressedForm(s)) << s;
}

// The Brotli pair's tasks, completed by running the frame loop.
class BrotliTasks : public testing_support::EngineTest {
 protected:
  // Call it before any frame has run since the task was created, or the first check fails. One
  // frame must be enough to complete the task; Result then gives the value or throws the task's
  // failure.
  template <class T>
  T Finish(const engine::Task<T>& task) {
    EXPECT_FALSE(task.IsCompleted()) << "completes in a routine phase, not inside the call";
    RunFrames(1);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  Bytes Pack(const std::string& text) { return Finish(Compression::Compress(text)); }
  std::string Unpack(const Bytes& bytes) { return Finish(Compression::Decompress(bytes)); }
};

TEST_F(BrotliTasks, MalformedUtf8BecomesReplacementCharacters) {
  const std::string R = "\xEF\xBF\xBD";
  // A cut-off sequence whose bytes so far are valid becomes one U+FFFD: E2 82 before 'b' gives
  // one, and the 'b' is kept. Where the second byte is not allowed after the first, each byte is
  // replaced by itself: ED may not be followed by A0, so ED A0 80 gives three.
  const std::pair<std::string, std::string> cases[] = {
      {"\x80", R},
      {"a\xC3", "a" + R},
      {"\xE2\x82" "b", R + "b"},             // one truncated sequence, one U+FFFD
      {"\xED\xA0\x80", R + R + R},           // encoded surrogate
      {"\xF0\x9F\x98", R},                   // truncated four-byte form
      {"\xC0\xAF", R + R},                   // overlong
      {"\xE0\x80\xAF", R + R + R},           // overlong
      {"\xF5\x80", R + R},
      {"\xF4\x90\x80\x80", R + R + R + R},   // beyond U+10FFFF
      {"ok\xFFok", "ok" + R + "ok"},
      {"\xF0\x9F\x98\x80\x80", "\xF0\x9F\x98\x80" + R},
  };
  for (const auto& [bytes, text] : cases) {
    // Both pairs must agree: the gzip side meets the bad bytes while decoding, the Brotli side is
    // handed them as its input text.
    EXPECT_EQ(Compression::DeCompression(ToBase64(GzipBytes(AsBytes(bytes))))
              , text);
    EXPECT_EQ(Unpack(Pack(bytes)), text);
  }
}

TEST_F(BrotliTasks, RoundTripsAndAnyDecoderReadsTheBytes) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "{\"Index\":" + std::to_string(i) + "}";
  for (const std::string& text :
       {std::string(), std::string("x"), kFurnitureJson, std::string("\xF0\x9F\x90\xB1 \xEA\xB3\xA0"), big}) {
    const Bytes b = Pack(text);
    EXPECT_FALSE(b.empty());
    EXPECT_EQ(Unpack(b), text);
    // Any Brotli decoder reads it.
    std::string out(text.size() + 16, '\0');
    // Holds the buffer's capacity going in and the number of bytes written coming out. The 16
    // spare bytes keep the buffer from being empty for an empty text and let output that is
    // slightly too long show up in the comparison.
    size_t outSize = out.size();
    ASSERT_EQ(BrotliDecoderDecompress(b.size(), b.data(), &outSize, reinterpret_cast<uint8_t*>(out.data())),
              BROTLI_DECODER_RESULT_SUCCESS);
    out.resize(outSize);
    EXPECT_EQ(out, text);
  }
  // No byte-order mark handling on this pair.
  EXPECT_EQ(Unpack(Pack("\xEF\xBB\xBF" "a")), "\xEF\xBB\xBF" "a");
  // The repetitive text of 20,000 entries must shrink to less than a quarter, so bytes merely
  // stored in a Brotli wrapper would not pass.
  EXPECT_LT(Pack(big).size(), big.size() / 4);
}

TEST_F(BrotliTasks, BytesThatAreNoBrotliStreamFaultTheTaskWithADataFailure) {
  const Bytes good = Pack(std::string(3000, 'z') + "end");
  // No input, a stream cut two bytes short, bytes that form no stream, and a complete stream with
  // one byte after it. The last shows that leftover input is a failure too, not ignored.
  const Bytes cases[] = {
      {},
      Bytes(good.begin(), good.end() - 2),
      {0xFF, 0xFF, 0xFF, 0xFF},
      [&] {
        Bytes b = good;
        b.push_back(0);
        return b;
      }(),
  };
  for (const auto& b : cases) {
    const engine::Task<std::string> task = Compression::Decompress(b);
    RunFrames(1);
    // The failure is kept in the task: neither starting it nor running the frame throws, and only
    // Result raises the error.
    ASSERT_TRUE(task.IsFaulted()) << "no failure for " << b.size() << " bytes";
    try {
      task.Result();
      ADD_FAILURE() << "no failure for " << b.size() << " bytes";
    } catch (const CompressionError& e) {
      EXPECT_EQ(e.kind(), Kind::Data);
    }
  }
}

TEST_F(BrotliTasks, EachTaskWorksOnItsOwnCopyOfTheInput) {
  // The caller's text and bytes may be gone before the routine phase runs the work.
  engine::Task<Bytes> packed;
  {
    std::string text = kFurnitureJson;
    packed = Compression::Compress(text);
    // Overwritten at the same length, so a task still looking at the caller's text would pack '#'
    // characters, and the comparison at the end would show it.
    text.assign(text.size(), '#');
  }
  const Bytes bytes = Finish(packed);
  engine::Task<std::string> unpacked;
  {
    Bytes copy = bytes;
    unpacked = Compression::Decompress(copy);
    // Emptied, and then destroyed at the end of the block, before Finish runs the frame that does
    // the unpacking.
    copy.clear();
  }
  EXPECT_EQ(Finish(unpacked), kFurnitureJson);
}

}  // namespace
