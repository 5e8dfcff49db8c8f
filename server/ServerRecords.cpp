/*
 * Fills event and mail structs from JSON objects of server replies through small typed readers.
 * Each SetJsonData is one && chain that stops at the first reader to return false, so the order of
 * the calls decides which fields have already changed after a failure.
 */
#include "server/ServerRecords.h"

#include <limits>

namespace {

// An absent member is a failure, unlike a null one, and leaves out as it was.
bool ReadText(engine::json::In obj, const char* name, std::string& out) {
  engine::json::In m = obj.Member(name);
  if (m.Missing()) return false;
  if (m.IsNull()) {
    out.clear();  // a null text reads as empty
    return true;
  }
  return m.GetString(out);
}

bool ReadInt64(engine::json::In obj, const char* name, int64_t& out) {
  engine::json::In m = obj.Member(name);
  return !m.Missing() && m.GetInt64(out);
}

// Reads through 64 bits so that a number outside the 32-bit range is refused instead of wrapped:
// 2147483648 returns false and out keeps its value.
template <class T>
bool ReadInt32(engine::json::In obj, const char* name, T& out) {
  int64_t v = 0;
  if (!ReadInt64(obj, name, v)) return false;
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<T>(v);
  return true;
}

}  // namespace

bool EventData::SetJsonData(engine::json::In json) {
  return json.IsObject() && ReadInt32(json, "id", id) && ReadText(json, "action_type", action_type) &&
         ReadText(json, "reward_type", reward_type) && ReadInt32(json, "reward_id", reward_id) &&
         ReadInt64(json, "start_at", start_at) && ReadInt64(json, "end_at", end_at) &&
         ReadText(json, "payload", payload);
}

bool Mail::SetJsonData(engine::json::In json) {
  return json.IsObject() && ReadInt32(json, "id", Id) && ReadText(json, "title", Title) &&
         ReadText(json, "content", Content) && ReadText(json, "text_param", TextParam) &&
         ReadInt32(json, "reward_type", RewardType) && ReadText(json, "reward_code", RewardCode) &&
         ReadText(json, "reward_value", RewardValue) && ReadInt64(json, "send_at", SendAt) &&
         ReadInt64(json, "expire_at", ExpireAt);
}
