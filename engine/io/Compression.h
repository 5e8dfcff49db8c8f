#pragma once
// Text compression for the large record lists: Base64 of gzip for what is saved and sent, and a
// Brotli pair for bytes, as tasks. Stateless; everything works in memory.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Task.h"

namespace engine {

class CompressionError : public std::runtime_error {
 public:
  enum class Kind {
    Format,    // not valid Base64: a character outside the alphabet, wrong length or padding
    Data,      // not a gzip / Brotli stream, corrupt or truncated data
    Argument,  // an absent input (a view or vector is never absent, so nothing here raises it)
  };
  CompressionError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

class Compression {
 public:
  // Base64 (standard alphabet, padded, no line breaks) of one gzip member holding the UTF-8
  // bytes, deflated with zlib's default settings.
  static std::string CCompress(std::string_view text);
  // The reverse of CCompress: Base64 (white space ignored), gunzip to the end, then text: UTF-8
  // unless a byte-order mark selects UTF-16 or UTF-32 (the mark is dropped); malformed
  // sequences become U+FFFD. Throws CompressionError (Format or Data).
  static std::string DeCompression(std::string_view compressedStr);

  // Brotli at quality 1 of the UTF-8 bytes. The task works on a copy of the text and completes
  // in the next routine phase.
  static Task<std::vector<uint8_t>> Compress(std::string_view source);
  // Brotli-decompresses to the end and reads UTF-8 (no byte-order mark handling; malformed
  // sequences become U+FFFD). The task works on a copy of the bytes, completes in the next routine
  // phase and is faulted with a CompressionError (Data) for bytes that are no Brotli stream.
  static Task<std::string> Decompress(const std::vector<uint8_t>& compressed);

  // True when the text has the form CCompress produces: non-empty, valid Base64 (white space
  // allowed) whose bytes start with the gzip magic 1f 8b. Plain JSON never has this form.
  static bool IsCompressedForm(std::string_view text);
};

}  // namespace engine
