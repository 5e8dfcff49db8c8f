#pragma once
// What every server call gets back: the reply envelope. Building it reads the reply's payload and
// the two checksums ("event", "urgent") the game server may put into any reply, and starts the
// refetch of the event list or of the urgent notice when one of them has changed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine::net {
struct HttpResponse;
}

// A parsed JSON value kept alive with its document; empty when absent.
class ReplyJson {
 public:
  ReplyJson() = default;
  ReplyJson(std::shared_ptr<const engine::json::Document> doc, engine::json::In value)
      : doc_(std::move(doc)), value_(value) {}

  bool HasValue() const { return doc_ && !value_.Missing(); }
  explicit operator bool() const { return HasValue(); }
  engine::json::In Root() const { return HasValue() ? value_ : engine::json::In(); }
  engine::json::In operator[](std::string_view member) const { return Root().Member(member); }
  // The value as compact JSON text ("" when absent).
  std::string ToString() const { return HasValue() ? value_.Serialize() : std::string(); }
  // A member's JSON text, or none when absent.
  std::optional<std::string> MemberText(std::string_view member) const;

  friend std::optional<std::string> ToLogText(const ReplyJson& j) {
    return j.HasValue() ? std::optional<std::string>(j.ToString()) : std::nullopt;
  }

 private:
  std::shared_ptr<const engine::json::Document> doc_;
  engine::json::In value_;
};

class Response {
 public:
  enum class Type { Json = 0, Text = 1 };

  // The empty response: no reply came (Success false, StatusCode 0, nothing else).
  Response() = default;
  // Built by the HTTP layer from the client's reply; null when no reply came.
  Response(Type type, const engine::net::HttpResponse* response);

  bool Success = false;
  int32_t StatusCode = 0;
  std::optional<std::string> Message;
  ReplyJson Json;
  std::optional<std::string> Text;
  int64_t EventCheck = 0;
  std::string EventChecksum;
  std::string UrgentCheck;
  std::string ServerErrorMessage;

  // Reads the body: checksums, message and payload.
  void ProcessJson(std::string_view raw);

  // The checksums remembered across replies for the run (first value only primes them).
  static std::string& RememberedEventChecksum();
  static std::string& RememberedUrgentChecksum();
  // What a changed checksum starts: by default EventLogic::EventPage and OxtelService::Check_Urgent.
  // Tests replace them to count the refetches.
  using Refetch = std::function<void()>;
  static void SetRefetch(Refetch eventPage, Refetch urgentNotice);
  static const Refetch& EventRefetch();
  static const Refetch& UrgentRefetch();
};
