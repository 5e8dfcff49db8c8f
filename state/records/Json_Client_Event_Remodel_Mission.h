#pragma once
// Player record kind Event_Remodel_Mission (55, server key "ER_Mission"): one row per stamp
// mission of the remodel event: progress, and per reward step whether it was claimed and its badge.
#include <cstdint>
#include <vector>

#include "state/ReadWriteJsonData.h"

// Flag arrays are JSON arrays of true/false.
template <>
struct engine::json::Traits<std::vector<bool>> {
  static void Read(In in, std::vector<bool>& value) {
    if (!in.IsArray()) {
      if (!in.IsNull()) detail::ReportType(in, "an array");
      return;
    }
    value.clear();
    for (std::size_t i = 0; i < in.Size(); ++i) {
      bool b = false;
      engine::json::Read(in.At(i), b);
      value.push_back(b);
    }
  }
  static void Write(Out& out, const std::vector<bool>& value) {
    out.BeginArray();
    for (bool b : value) out.Bool(b);
    out.EndArray();
  }
};

struct Json_Client_Event_Remodel_Mission {
  int32_t Index = 0;
  int32_t CurrentCount = 0;
  std::vector<bool> RewardClaimStatus;
  std::vector<bool> NoticeStates;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CurrentCount", CurrentCount);
    v("RewardClaimStatus", RewardClaimStatus);
    v("NoticeStates", NoticeStates);
  }
};

class Event_Remodel_MissionLoader final : public ReadWriteJsonData<Json_Client_Event_Remodel_Mission, int32_t> {
 public:
  Event_Remodel_MissionLoader();
  void Overwrite() override;
};
