#pragma once
// Small records that travel in server requests and replies: one entry of the key-value store, one
// server event and one mail.
#include <cstdint>
#include <string>

#include "engine/json/Json.h"

struct SingleData {
  std::string key;
  std::string value;

  SingleData() = default;
  SingleData(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}

  template <class V>
  void Visit(V& v) {
    v("key", key);
    v("value", value);
  }
};

struct EventData {
  int32_t id = 0;
  std::string action_type;
  std::string reward_type;
  int32_t reward_id = 0;
  int64_t start_at = 0;  // unix seconds
  int64_t end_at = 0;
  std::string payload;

  // Fills every field from one event object of a reply; false when a member is missing or cannot
  // be converted (the fields read so far keep their new values).
  bool SetJsonData(engine::json::In json);

  template <class V>
  void Visit(V& v) {
    v("id", id);
    v("action_type", action_type);
    v("reward_type", reward_type);
    v("reward_id", reward_id);
    v("start_at", start_at);
    v("end_at", end_at);
    v("payload", payload);
  }
};

struct Mail {
  int64_t Id = 0;  // read as a 32-bit number
  std::string Title;
  std::string Content;
  std::string TextParam;
  int32_t RewardType = 0;
  std::string RewardCode;
  std::string RewardValue;
  int64_t SendAt = 0;  // unix seconds
  int64_t ExpireAt = 0;

  // Fills every field from one mail object of a reply; false as for EventData.
  bool SetJsonData(engine::json::In json);
};
