#pragma once
// Records declared beside the table rows that are not tables themselves.
#include <cstdint>
#include <string>
#include <vector>

// An entry collected by the level-pass reward boxes.
struct PlayerCashData {
  std::string type;
  int32_t sub_id = 0;
  double value = 0;
  template <class V>
  void Visit(V& v) {
    v("type", type);
    v("sub_id", sub_id);
    v("value", value);
  }
};

// One notice of the notice board.
struct Main_NoticeData {
  std::string link;
  int64_t expire_at = 0;
  int32_t id = 0;
  std::string title;
  int64_t start_at = 0;
  std::string type;
  std::string content;
  int32_t order = 0;
  template <class V>
  void Visit(V& v) {
    v("link", link);
    v("expire_at", expire_at);
    v("id", id);
    v("title", title);
    v("start_at", start_at);
    v("type", type);
    v("content", content);
    v("order", order);
  }
};

// A furniture code name and the quantity the campfire or a delivery uses up.
struct UseFurnitureData {
  std::string name;
  int32_t qty = 0;
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("qty", qty);
  }
};

// The contents of the special-pack panel.
struct IAPSpecialPackData {
  std::vector<std::string> CodeName;
  std::vector<std::string> Reward;
  std::vector<std::string> Purchased;
  std::vector<std::string> Owned;
  template <class V>
  void Visit(V& v) {
    v("CodeName", CodeName);
    v("Reward", Reward);
    v("Purchased", Purchased);
    v("Owned", Owned);
  }
};

// One word that player names may not contain.
struct Json_ForbiddenWord {
  std::string key;
  std::string word;
  template <class V>
  void Visit(V& v) {
    v("key", key);
    v("word", word);
  }
};
