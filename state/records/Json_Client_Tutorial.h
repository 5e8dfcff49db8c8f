#pragma once
// Player record kind Tutorial (13): one row per tutorial row: the step is cleared.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Tutorial {
  int32_t Index = 0;
  bool Clear = false;
  // The row came from the player's save (not a fresh default row); not stored.
  bool FromSave = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Clear", Clear);
  }
};

// The lessons' ranges of rows, [start, end) of Index, in order: the start-up check resets a range
// together.
const std::vector<std::pair<int, int>>& TutorialLessonRanges();
// A lesson whose saved rows are all clear is finished: its rows that are not from the save (lines
// added since) turn clear too; marked is told of each.
void ClearNewLinesOfFinishedLessons(const RecordList<Json_Client_Tutorial>& rows,
                                    const std::function<void(const Json_Client_Tutorial&)>& marked = {});

class TutorialLoader final : public ReadWriteJsonData<Json_Client_Tutorial, int32_t> {
 public:
  TutorialLoader();
  // Saved rows are paired by Index and supply Clear; a finished lesson's new lines are clear from
  // the load on, so no save made before the start-up check keeps them open.
  void Overwrite() override;
};
