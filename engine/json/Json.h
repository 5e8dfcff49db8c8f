#pragma once
// JSON mapping. A row or record type lists its fields once:
//   template <class V> void Visit(V& v) { v("Index", Index); v("CodeName", CodeName); }
// The generic reader matches members by exact name, ignores unknown members, keeps the default of a
// missing member and accepts numbers written as text; the writer emits every field in that order.
// Boost.JSON stays inside Json.cpp: this header only sees an opaque cursor.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::json {

// Collects errors while reading and resolves {"ref": path} members of scene files.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  // When set, members of an object that its type does not list are reported as errors.
  bool reportUnknown = false;
  std::vector<std::string> errors;

  void Error(std::string_view message);
  void Push(std::string_view member) { path_.push_back(member); }
  void Pop() { path_.pop_back(); }
  std::string Path() const;

  virtual GameObject* ResolveObject(std::string_view /*path*/) { return nullptr; }

 private:
  std::vector<std::string_view> path_;
};

// A read-only cursor into a parsed document; a default cursor is a missing value.
class In {
 public:
  In() = default;
  In(const void* value, ReadContext* ctx) : v_(value), ctx_(ctx) {}

  bool Missing() const { return v_ == nullptr; }
  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsBool() const;
  std::size_t Size() const;  // elements of an array or members of an object
  In At(std::size_t i) const;
  In Member(std::string_view key) const;  // missing when absent or when this is no object
  // The same, for reading members in their usual order: tries the member at cursor first, and
  // leaves cursor just past the member found.
  In Member(std::string_view key, std::size_t& cursor) const;
  std::string_view KeyAt(std::size_t i) const;
  In ValueAt(std::size_t i) const;

  // Each returns false (leaving out alone) when the value has another form.
  bool GetInt64(int64_t& out) const;    // integers, integral doubles, numeric text
  bool GetUInt64(uint64_t& out) const;
  bool GetDouble(double& out) const;    // numbers, numeric text ("NaN", "Infinity" too)
  bool GetBool(bool& out) const;        // true/false, "true"/"True"/"false"/"False"
  bool GetString(std::string& out) const;  // strings; numbers and booleans as their text
  std::string_view StringView() const;  // empty unless a string
  std::string Serialize() const;        // this value as JSON text

  ReadContext* Context() const { return ctx_; }
  const void* Raw() const { return v_; }

 private:
  const void* v_ = nullptr;
  ReadContext* ctx_ = nullptr;
};

// An owned parsed document.
class Document {
 public:
  Document();
  ~Document();
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  // Returns none (and the reason in error) for text that is not JSON.
  static std::optional<Document> Parse(std::string_view text, std::string* error = nullptr);
  In Root(ReadContext* ctx = nullptr) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A streaming writer of compact JSON text.
class Out {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);
  void Null();
  void Bool(bool b);
  void Int(int64_t v);
  void UInt(uint64_t v);
  void Double(double v);
  void Float(float v);
  void String(std::string_view s);
  void RawValue(std::string_view json);  // already valid JSON text

  const std::string& Text() const { return s_; }
  std::string Take() { return std::move(s_); }
  void Reserve(std::size_t n) { s_.reserve(n); }

 private:
  void Separate();
  std::string s_;
  std::vector<bool> hasItem_;
  bool afterKey_ = false;
};

// Quotes and escapes a text as a JSON string.
std::string Quote(std::string_view s);

// ---- customisation point: specialise Traits<T> with static Read(In, T&) and Write(Out&, const T&).
template <class T, class = void>
struct Traits;

namespace detail {
struct ProbeVisitor {
  template <class F>
  void operator()(const char*, F&) {}
};
template <class T>
concept HasVisit = requires(T& t, ProbeVisitor& v) { t.Visit(v); };
template <class T>
concept HasTraits = requires(In in, Out& out, T& t, const T& ct) {
  Traits<T>::Read(in, t);
  Traits<T>::Write(out, ct);
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, T, H, E, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class>
inline constexpr bool kAlwaysFalse = false;

void ReportType(In in, const char* expected);
void ReportUnknownMembers(In obj, const std::vector<std::string_view>& known);
}  // namespace detail

template <class T>
void Read(In in, T& value);
template <class T>
void Write(Out& out, const T& value);

namespace detail {
struct ObjectReader {
  In obj;
  std::vector<std::string_view>* seen;
  std::size_t cursor = 0;  // members mostly come in field order
  template <class F>
  void operator()(const char* name, F& field) {
    if (seen) seen->push_back(name);
    In m = obj.Member(name, cursor);
    if (m.Missing()) return;
    ReadContext* ctx = obj.Context();
    if (ctx) ctx->Push(name);
    Read(m, field);
    if (ctx) ctx->Pop();
  }
};
struct ObjectWriter {
  Out& out;
  template <class F>
  void operator()(const char* name, const F& field) {
    out.Key(name);
    Write(out, field);
  }
};
}  // namespace detail

template <class T>
void ReadObject(In in, T& value) {
  if (!in.IsObject()) {
    if (!in.IsNull()) detail::ReportType(in, "an object");
    return;
  }
  ReadContext* ctx = in.Context();
  if (ctx && ctx->reportUnknown) {
    std::vector<std::string_view> seen;
    detail::ObjectReader r{in, &seen};
    value.Visit(r);
    detail::ReportUnknownMembers(in, seen);
  } else {
    detail::ObjectReader r{in, nullptr};
    value.Visit(r);
  }
}

template <class T>
void WriteObject(Out& out, const T& value) {
  out.BeginObject();
  detail::ObjectWriter w{out};
  const_cast<T&>(value).Visit(w);
  out.EndObject();
}

template <class T>
void Read(In in, T& value) {
  using detail::ReportType;
  if constexpr (detail::HasTraits<T>) {
    Traits<T>::Read(in, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!in.GetBool(value)) ReportType(in, "a boolean");
  } else if constexpr (std::is_enum_v<T>) {
    int64_t v;
    if (in.GetInt64(v)) value = static_cast<T>(v);
    else ReportType(in, "an enumeration number");
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    int64_t v;
    if (in.GetInt64(v) && v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
        v <= static_cast<int64_t>(std::numeric_limits<T>::max()))
      value = static_cast<T>(v);
    else
      ReportType(in, "an integer");
  } else if constexpr (std::is_integral_v<T>) {
    uint64_t v;
    if (in.GetUInt64(v) && v <= static_cast<uint64_t>(std::numeric_limits<T>::max())) value = static_cast<T>(v);
    else ReportType(in, "an unsigned integer");
  } else if constexpr (std::is_floating_point_v<T>) {
    double v;
    if (in.GetDouble(v)) value = static_cast<T>(v);
    else ReportType(in, "a number");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.GetString(value) && !in.IsNull()) ReportType(in, "a text");
  } else if constexpr (detail::IsVector<T>::value) {
    if (!in.IsArray()) {
      if (!in.IsNull()) ReportType(in, "an array");
      return;
    }
    const std::size_t n = in.Size();
    value.clear();
    value.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      value.emplace_back();
      Read(in.At(i), value.back());
    }
  } else if constexpr (detail::IsStringMap<T>::value) {
    if (!in.IsObject()) {
      if (!in.IsNull()) ReportType(in, "an object");
      return;
    }
    value.clear();
    const std::size_t n = in.Size();
    for (std::size_t i = 0; i < n; ++i) Read(in.ValueAt(i), value[std::string(in.KeyAt(i))]);
  } else if constexpr (detail::IsOptional<T>::value) {
    if (in.IsNull()) {
      value.reset();
    } else {
      value.emplace();
      Read(in, *value);
    }
  } else if constexpr (detail::HasVisit<T>) {
    ReadObject(in, value);
  } else {
    static_assert(detail::kAlwaysFalse<T>, "type has no JSON mapping: give it Visit or Traits");
  }
}

template <class T>
void Write(Out& out, const T& value) {
  if constexpr (detail::HasTraits<T>) {
    Traits<T>::Write(out, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_enum_v<T>) {
    out.Int(static_cast<int64_t>(value));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    out.Int(value);
  } else if constexpr (std::is_integral_v<T>) {
    out.UInt(value);
  } else if constexpr (std::is_same_v<T, float>) {
    out.Float(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    out.Double(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(value);
  } else if constexpr (detail::IsVector<T>::value) {
    out.BeginArray();
    for (const auto& e : value) Write(out, e);
    out.EndArray();
  } else if constexpr (detail::IsStringMap<T>::value) {
    out.BeginObject();
    for (const auto& [k, v] : value) {
      out.Key(k);
      Write(out, v);
    }
    out.EndObject();
  } else if constexpr (detail::IsOptional<T>::value) {
    if (value) Write(out, *value);
    else out.Null();
  } else if constexpr (detail::HasVisit<T>) {
    WriteObject(out, value);
  } else {
    static_assert(detail::kAlwaysFalse<T>, "type has no JSON mapping: give it Visit or Traits");
  }
}

// Parses text into value; false (value unchanged) when the text is not JSON.
template <class T>
bool FromJson(std::string_view text, T& value, ReadContext* ctx = nullptr, std::string* error = nullptr) {
  auto doc = Document::Parse(text, error);
  if (!doc) return false;
  Read(doc->Root(ctx), value);
  return true;
}

template <class T>
std::string ToJson(const T& value) {
  Out out;
  Write(out, value);
  return out.Take();
}

// Copy through the field lists: write, then read back into a fresh value.
template <class T>
T DeepCopy(const T& value) {
  T copy{};
  FromJson(ToJson(value), copy);
  return copy;
}

}  // namespace engine::json
