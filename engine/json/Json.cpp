/*
 * Implements the JSON cursor, parser and writer on Boost.JSON, whose values the header sees only
 * as void pointers. Document::Parse feeds the text to a handler that builds the tree in the
 * document's arena, and Root returns an In pointing into that tree, so an In must not outlive its
 * Document. The In getters convert between related forms, such as numeric text to numbers, and
 * report a mismatch by returning false. Out works the other way, appending to one string while
 * Separate places the commas.
 */
#include "engine/json/Json.h"

#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <charconv>
#include <cmath>
#include <cstring>

namespace engine::json {
namespace bj = boost::json;

namespace {

// Dereferences without a check, so callers test v_ for null first.
const bj::value& V(const void* p) { return *static_cast<const bj::value*>(p); }

bool ParseNumberText(std::string_view s, double& out) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.empty()) return false;
  if (s == "NaN") { out = std::nan(""); return true; }
  if (s == "Infinity") { out = HUGE_VAL; return true; }
  if (s == "-Infinity") { out = -HUGE_VAL; return true; }
  // from_chars does not accept a leading plus sign.
  if (s.front() == '+') s.remove_prefix(1);
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be used up: "1.5x" stops at the x and fails.
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseIntText(std::string_view s, int64_t& out) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return true;
  double d;
  // Second try for integral values in another notation: "5.0" stops the integer pass at the dot,
  // then parses as the double 5 and gives 5. The limit lies just below 2^63, about 9.223e18, so
  // the cast stays in range; NaN fails the floor comparison and infinity the limit.
  if (ParseNumberText(s, d) && std::floor(d) == d && std::fabs(d) < 9.2e18) {
    out = static_cast<int64_t>(d);
    return true;
  }
  return false;
}

void AppendEscaped(std::string& s, std::string_view text) {
  s.push_back('"');
  // The bytes must be unsigned: UTF-8 bytes from 0x80 up would be negative as signed char and fall
  // into the control character branch. Here they are copied unchanged.
  for (unsigned char c : text) {
    switch (c) {
      case '"': s += "\\\""; break;
      case '\\': s += "\\\\"; break;
      case '\n': s += "\\n"; break;
      case '\r': s += "\\r"; break;
      case '\t': s += "\\t"; break;
      case '\b': s += "\\b"; break;
      case '\f': s += "\\f"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          s += buf;
        } else {
          s.push_back(static_cast<char>(c));
        }
    }
  }
  s.push_back('"');
}

}  // namespace

// ---- ReadContext

void ReadContext::Error(std::string_view message) {
  std::string p = Path();
  errors.push_back(p.empty() ? std::string(message) : p + ": " + std::string(message));
}

// Joins the pushed member names with dots, so "a" and "b" give "a.b". The views are not copies, so
// a pushed name must stay alive until its Pop.
std::string ReadContext::Path() const {
  std::string p;
  for (auto part : path_) {
    if (!p.empty()) p += '.';
    p += part;
  }
  return p;
}

namespace detail {

void ReportType(In in, const char* expected) {
  // Without a context a mismatch goes unreported.
  if (ReadContext* ctx = in.Context()) {
    std::string got = in.Missing() ? "nothing" : in.Serialize();
    // 57 characters and three dots keep the excerpt at 60.
    if (got.size() > 60) got = got.substr(0, 57) + "...";
    ctx->Error(std::string("expected ") + expected + ", found " + got);
  }
}

// known holds the names ObjectReader collected during Visit, so this must run after the visit is
// complete.
void ReportUnknownMembers(In obj, const std::vector<std::string_view>& known) {
  ReadContext* ctx = obj.Context();
  if (!ctx) return;
  const std::size_t n = obj.Size();
  for (std::size_t i = 0; i < n; ++i) {
    auto key = obj.KeyAt(i);
    bool found = false;
    for (auto k : known)
      if (k == key) { found = true; break; }
    if (!found) ctx->Error("unknown member \"" + std::string(key) + "\"");
  }
}

}  // namespace detail

// ---- In

bool In::IsNull() const { return v_ && V(v_).is_null(); }
bool In::IsObject() const { return v_ && V(v_).is_object(); }
bool In::IsArray() const { return v_ && V(v_).is_array(); }
bool In::IsString() const { return v_ && V(v_).is_string(); }
bool In::IsNumber() const { return v_ && V(v_).is_number(); }
bool In::IsBool() const { return v_ && V(v_).is_bool(); }

std::size_t In::Size() const {
  if (!v_) return 0;
  const auto& v = V(v_);
  if (v.is_array()) return v.get_array().size();
  if (v.is_object()) return v.get_object().size();
  return 0;
}

In In::At(std::size_t i) const {
  if (!IsArray()) return {};
  const auto& a = V(v_).get_array();
  return i < a.size() ? In(&a[i], ctx_) : In();
}

In In::Member(std::string_view key) const {
  if (!IsObject()) return {};
  const bj::value* m = V(v_).get_object().if_contains(key);
  return m ? In(m, ctx_) : In();
}

In In::Member(std::string_view key, std::size_t& cursor) const {
  if (!IsObject()) return {};
  const auto& o = V(v_).get_object();
  // With fields a, b, c and a document holding only a and c, the lookup of b fails and leaves
  // cursor at 1, where c then matches without a search.
  if (cursor < o.size()) {
    const auto& kv = *(o.begin() + cursor);
    if (kv.key() == key) {
      ++cursor;
      return In(&kv.value(), ctx_);
    }
  }
  auto it = o.find(key);
  if (it == o.end()) return {};
  // After an out-of-order member, reading resumes just behind it.
  cursor = static_cast<std::size_t>(it - o.begin()) + 1;
  return In(&it->value(), ctx_);
}

std::string_view In::KeyAt(std::size_t i) const {
  if (!IsObject()) return {};
  const auto& o = V(v_).get_object();
  return i < o.size() ? std::string_view((o.begin() + i)->key()) : std::string_view();
}

In In::ValueAt(std::size_t i) const {
  if (!IsObject()) return {};
  const auto& o = V(v_).get_object();
  return i < o.size() ? In(&(o.begin() + i)->value(), ctx_) : In();
}

bool In::GetInt64(int64_t& out) const {
  if (!v_) return false;
  const auto& v = V(v_);
  switch (v.kind()) {
    case bj::kind::int64: out = v.get_int64(); return true;
    case bj::kind::uint64:
      if (v.get_uint64() > static_cast<uint64_t>(INT64_MAX)) return false;
      out = static_cast<int64_t>(v.get_uint64());
      return true;
    case bj::kind::double_: {
      double d = v.get_double();
      // Accepts 3.0 and refuses 3.5. The range test must come before the cast, which is undefined
      // for values int64_t cannot hold.
      if (std::floor(d) != d || std::fabs(d) >= 9.2e18) return false;
      out = static_cast<int64_t>(d);
      return true;
    }
    case bj::kind::string: return ParseIntText(v.get_string(), out);
    default: return false;
  }
}

bool In::GetUInt64(uint64_t& out) const {
  if (!v_) return false;
  const auto& v = V(v_);
  // Taken directly, because GetInt64 refuses values above INT64_MAX.
  if (v.is_uint64()) { out = v.get_uint64(); return true; }
  int64_t s;
  if (!GetInt64(s) || s < 0) return false;
  out = static_cast<uint64_t>(s);
  return true;
}

bool In::GetDouble(double& out) const {
  if (!v_) return false;
  const auto& v = V(v_);
  switch (v.kind()) {
    // Integers beyond 2^53 may be rounded to the nearest double.
    case bj::kind::int64: out = static_cast<double>(v.get_int64()); return true;
    case bj::kind::uint64: out = static_cast<double>(v.get_uint64()); return true;
    case bj::kind::double_: out = v.get_double(); return true;
    case bj::kind::string: return ParseNumberText(v.get_string(), out);
    default: return false;
  }
}

// Numbers are not accepted, so 0 and 1 do not read as booleans.
bool In::GetBool(bool& out) const {
  if (!v_) return false;
  const auto& v = V(v_);
  if (v.is_bool()) { out = v.get_bool(); return true; }
  if (v.is_string()) {
    std::string_view s = v.get_string();
    if (s == "true" || s == "True") { out = true; return true; }
    if (s == "false" || s == "False") { out = false; return true; }
  }
  return false;
}

bool In::GetString(std::string& out) const {
  if (!v_) return false;
  const auto& v = V(v_);
  switch (v.kind()) {
    case bj::kind::string: out.assign(v.get_string().data(), v.get_string().size()); return true;
    case bj::kind::bool_: out = v.get_bool() ? "true" : "false"; return true;
    case bj::kind::int64:
    case bj::kind::uint64:
    // The text is generated from the stored value, so the spelling in the source, such as trailing
    // zeros, is lost.
    case bj::kind::double_: out = bj::serialize(v); return true;
    default: return false;
  }
}

// The view points into the document's tree and is valid only as long as the Document is.
std::string_view In::StringView() const {
  if (!IsString()) return {};
  const auto& s = V(v_).get_string();
  return {s.data(), s.size()};
}

std::string In::Serialize() const { return v_ ? bj::serialize(V(v_)) : std::string(); }

// ---- Document

struct Document::Impl {
  // The whole tree lives in one arena, dropped at once with the document.
  bj::monotonic_resource arena;
  // Declared after arena so that it is destroyed first, while its memory still exists.
  std::optional<bj::value> root;  // moved in whole: assigning would copy it out of the arena
};

// Impl sits on the heap, so the arena and the tree keep their addresses when the Document is
// moved, and existing cursors stay valid.
Document::Document() : impl_(std::make_unique<Impl>()) {}
// Defaulted here because unique_ptr needs the complete Impl to delete it.
Document::~Document() = default;
// The source is left with a null impl_, so Root must not be called on it afterwards.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

namespace {

// Builds the document like Boost.JSON's own parser, except that floating-point numbers are
// converted from their text exactly: the library's conversion can be a unit off in the last
// place, and doubles written by Out must read back as the same value.
struct ExactNumberHandler {
  // basic_parser requires these four limits from its handler.
  static constexpr std::size_t max_object_size = bj::object::max_size();
  static constexpr std::size_t max_array_size = bj::array::max_size();
  static constexpr std::size_t max_key_size = bj::string::max_size();
  static constexpr std::size_t max_string_size = bj::string::max_size();

  bj::value_stack st;
  std::string numberParts;  // a number split across input buffers

  // Returning true from a callback lets the parser go on.
  bool on_document_begin(bj::error_code&) { return true; }
  bool on_document_end(bj::error_code&) { return true; }
  bool on_object_begin(bj::error_code&) { return true; }
  bool on_object_end(std::size_t n, bj::error_code&) {
    // Replaces the last n key and value pairs on the stack with one object; arrays work the same
    // way with n values.
    st.push_object(n);
    return true;
  }
  bool on_array_begin(bj::error_code&) { return true; }
  bool on_array_end(std::size_t n, bj::error_code&) {
    st.push_array(n);
    return true;
  }
  bool on_key_part(bj::string_view s, std::size_t, bj::error_code&) {
    st.push_chars(s);
    return true;
  }
  bool on_key(bj::string_view s, std::size_t, bj::error_code&) {
    st.push_key(s);
    return true;
  }
  bool on_string_part(bj::string_view s, std::size_t, bj::error_code&) {
    st.push_chars(s);
    return true;
  }
  bool on_string(bj::string_view s, std::size_t, bj::error_code&) {
    st.push_string(s);
    return true;
  }
  bool on_number_part(bj::string_view s, bj::error_code&) {
    numberParts.append(s.data(), s.size());
    return true;
  }
  bool on_int64(int64_t i, bj::string_view, bj::error_code&) {
    // The parser has already converted the integer. Leftover parts would otherwise be put in front
    // of the next floating-point number.
    numberParts.clear();
    st.push_int64(i);
    return true;
  }
  bool on_uint64(uint64_t u, bj::string_view, bj::error_code&) {
    numberParts.clear();
    st.push_uint64(u);
    return true;
  }
  bool on_double(double d, bj::string_view s, bj::error_code&) {
    const char* begin = s.data();
    const char* end = begin + s.size();
    // Parts "12" and a final ".5" are joined, so that "12.5" is converted as one text.
    if (!numberParts.empty()) {
      numberParts.append(s.data(), s.size());
      begin = numberParts.data();
      end = begin + numberParts.size();
    }
    double exact;
    auto r = std::from_chars(begin, end, exact);
    if (r.ec == std::errc() && r.ptr == end) d = exact;  // out of range: the library's infinity or zero
    numberParts.clear();
    st.push_double(d);
    return true;
  }
  bool on_bool(bool b, bj::error_code&) {
    st.push_bool(b);
    return true;
  }
  bool on_null(bj::error_code&) {
    st.push_null();
    return true;
  }
  bool on_comment_part(bj::string_view, bj::error_code&) { return true; }
  bool on_comment(bj::string_view, bj::error_code&) { return true; }
};

}  // namespace

std::optional<Document> Document::Parse(std::string_view text, std::string* error) {
  bj::parse_options opt;
  opt.allow_invalid_utf8 = true;
  // The library's default depth is 32; text nested deeper than 256 fails to parse.
  opt.max_depth = 256;
  // Declared before the parser, so on failure the values left on the parser's stack are destroyed
  // while the arena is still there.
  Document doc;
  bj::basic_parser<ExactNumberHandler> parser(opt);
  // Must come before write_some, so that the values are allocated in the document's arena.
  parser.handler().st.reset(bj::storage_ptr(&doc.impl_->arena));
  boost::system::error_code ec;
  // The false says that no more input follows, which makes truncated text an error.
  const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
  // write_some stops after the first complete value, so "{} x" would otherwise pass.
  if (!ec && used < text.size()) ec = bj::error::extra_data;
  if (ec) {
    if (error) *error = ec.message();
    return std::nullopt;
  }
  doc.impl_->root.emplace(parser.handler().st.release());
  return doc;
}

In Document::Root(ReadContext* ctx) const { return impl_->root ? In(&*impl_->root, ctx) : In(); }

// ---- Out

void Out::Separate() {
  // Key has already placed the comma, so the value right after it needs none.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // hasItem_ holds one flag per open container. For [1,2] the first value finds false and sets it,
  // and the second finds true and writes the comma. At top level the stack is empty and nothing is
  // separated.
  if (!hasItem_.empty()) {
    if (hasItem_.back()) s_.push_back(',');
    hasItem_.back() = true;
  }
}

// Separate runs before the push, because the comma belongs to the enclosing container.
void Out::BeginObject() { Separate(); s_.push_back('{'); hasItem_.push_back(false); }
// Needs a matching Begin call: pop_back on an empty stack is undefined.
void Out::EndObject() { s_.push_back('}'); hasItem_.pop_back(); }
void Out::BeginArray() { Separate(); s_.push_back('['); hasItem_.push_back(false); }
void Out::EndArray() { s_.push_back(']'); hasItem_.pop_back(); }

void Out::Key(std::string_view key) {
  Separate();
  AppendEscaped(s_, key);
  s_.push_back(':');
  afterKey_ = true;
}

void Out::Null() { Separate(); s_ += "null"; }
void Out::Bool(bool b) { Separate(); s_ += b ? "true" : "false"; }

void Out::Int(int64_t v) {
  Separate();
  // The longest int64_t text, -9223372036854775808, takes 20 characters.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  s_.append(buf, r.ptr);
}

void Out::UInt(uint64_t v) {
  Separate();
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  s_.append(buf, r.ptr);
}

namespace {
template <class F>
void AppendFloating(std::string& s, F v) {
  // JSON has no such numbers, so they are written as strings, which GetDouble reads back through
  // ParseNumberText.
  if (std::isnan(v)) { s += "\"NaN\""; return; }
  if (std::isinf(v)) { s += v > 0 ? "\"Infinity\"" : "\"-Infinity\""; return; }
  char buf[40];
  // Without a precision, to_chars writes the shortest text that reads back as the same F.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string_view t(buf, static_cast<std::size_t>(r.ptr - buf));
  s += t;
  // Whole values keep a fraction digit, so they read back as floating-point numbers.
  if (t.find_first_of(".e") == std::string_view::npos) s += ".0";
}
}  // namespace

void Out::Double(double v) { Separate(); AppendFloating(s_, v); }
// Not widened to double, so 0.1f is written as 0.1 and not with the extra digits of its double
// value.
void Out::Float(float v) { Separate(); AppendFloating(s_, v); }
void Out::String(std::string_view s) { Separate(); AppendEscaped(s_, s); }
// Copied without escaping or checking, so invalid text here spoils the whole output.
void Out::RawValue(std::string_view json) { Separate(); s_ += json; }

std::string Quote(std::string_view s) {
  std::string r;
  AppendEscaped(r, s);
  return r;
}

}  // namespace engine::json
