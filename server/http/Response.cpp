/*
 * Turns one HTTP reply into the fields of a Response. The constructor copies status and body, and
 * for Json replies ProcessJson reads the members in a fixed order, stopping at the first one of
 * the wrong type. The remembered checksums and the refetch callbacks live in one ResponseState
 * service shared by every reply, so a change is noticed between replies, not within one.
 */
#include "server/http/Response.h"

#include "engine/host/Engine.h"
#include "engine/net/Http.h"
#include "server/EventLogic.h"
#include "server/OxtelService.h"

namespace {

struct ResponseState {
  std::string eventChecksum;
  std::string urgentChecksum;
  Response::Refetch eventPage = &EventLogic::EventPage;
  Response::Refetch urgentNotice = &OxtelService::Check_Urgent;
};

ResponseState& State() { return engine::Engine::Get().Service<ResponseState>(); }

// A checksum member: remembered on first sight, a refetch on every change.
void Remember(const std::string& value, std::string& remembered, const Response::Refetch& refetch) {
  // Nothing is refetched on first sight: the values A, A, B give one refetch, at B.
  if (remembered.empty()) {
    remembered = value;
  } else if (remembered != value) {
    // Stored before the refetch runs, so a reply that arrives during the refetch with the same
    // checksum does not start another.
    remembered = value;
    if (refetch) refetch();
  }
}

}  // namespace

std::optional<std::string> ReplyJson::MemberText(std::string_view member) const {
  engine::json::In m = Root().Member(member);
  if (m.Missing()) return std::nullopt;
  return m.Serialize();
}

Response::Response(Type type, const engine::net::HttpResponse* response) {
  // Without a delivered reply all fields keep their defaults, and Text stays unset.
  if (!response || !response->delivered) return;
  Success = response->success;
  StatusCode = response->status;
  Message = response->reason;
  if (type == Type::Json) ProcessJson(response->body);
  Text = response->body;
}

void Response::ProcessJson(std::string_view raw) {
  constexpr const char* kParseError = "DATA_PARSE_ERROR";
  if (raw.empty()) {
    ServerErrorMessage = kParseError;
    return;
  }
  auto parsed = engine::json::Document::Parse(raw);
  if (!parsed || !parsed->Root().IsObject()) {
    ServerErrorMessage = kParseError;
    return;
  }
  // The document is shared because ReplyJson holds a view into it; root is therefore taken from
  // the shared copy, after the move.
  auto doc = std::make_shared<const engine::json::Document>(std::move(*parsed));
  const engine::json::In root = doc->Root();
  // Provisional payload: the whole root stays in Json unless a "response" object replaces it
  // below.
  Json = ReplyJson(doc, root);

  ResponseState& state = State();
  if (engine::json::In m = root.Member("event_check"); !m.Missing()) {
    if (!m.GetInt64(EventCheck)) {
      ServerErrorMessage = kParseError;
      return;
    }
  }
  if (engine::json::In m = root.Member("event"); !m.Missing()) {
    if (!m.GetString(EventChecksum)) {
      ServerErrorMessage = kParseError;
      return;
    }
    // Runs before the later members are read, so a refetch can start even if "urgent" or "message"
    // then fails to parse.
    Remember(EventChecksum, state.eventChecksum, state.eventPage);
  } else {
    // Only this reply's field is emptied; the remembered checksum stays, so a reply without the
    // member does not count as a change.
    EventChecksum.clear();
  }
  if (engine::json::In m = root.Member("urgent"); !m.Missing()) {
    if (!m.GetString(UrgentCheck)) {
      ServerErrorMessage = kParseError;
      return;
    }
    Remember(UrgentCheck, state.urgentChecksum, state.urgentNotice);
  } else {
    UrgentCheck.clear();
  }
  if (engine::json::In m = root.Member("message"); !m.Missing()) {
    std::string text;
    if (!m.GetString(text)) {
      ServerErrorMessage = kParseError;
      return;
    }
    // A message "OK" is stored as "SERVER_OK".
    ServerErrorMessage = "SERVER_" + text;
  } else {
    ServerErrorMessage = kParseError;
  }
  if (engine::json::In m = root.Member("response"); !m.Missing()) {
    if (!m.IsObject()) {
      ServerErrorMessage = kParseError;
      return;
    }
    Json = ReplyJson(doc, m);
  }
}

std::string& Response::RememberedEventChecksum() { return State().eventChecksum; }
std::string& Response::RememberedUrgentChecksum() { return State().urgentChecksum; }

void Response::SetRefetch(Refetch eventPage, Refetch urgentNotice) {
  ResponseState& s = State();
  s.eventPage = std::move(eventPage);
  s.urgentNotice = std::move(urgentNotice);
}

const Response::Refetch& Response::EventRefetch() { return State().eventPage; }
const Response::Refetch& Response::UrgentRefetch() { return State().urgentNotice; }
