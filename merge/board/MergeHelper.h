#pragma once
// The merge hint (the model): counting from the end of the last drag, every 3 s it finds the
// first pair of equal owned items (GetOwnedActiveMergeItems, in pool order) and pulls them toward
// each other. A drag's beginning stops the pull and the count; its end starts the count again.
#include "engine/event/Event.h"

class MergeBoard;
class MergeItem;

class MergeHelper {
 public:
  explicit MergeHelper(MergeBoard& board);
  ~MergeHelper();
  MergeHelper(const MergeHelper&) = delete;
  MergeHelper& operator=(const MergeHelper&) = delete;

  void Update(float deltaTime);
  void StartTimer() { _isCounting = true; }
  void StopTimer();
  void ResetTimer() { _timer = 0; }
  void ExecuteAction();
  void PlayMagnetEffect(MergeItem& a, MergeItem& b);
  void StopMagnetEffect();

  bool IsCounting() const { return _isCounting; }
  MergeItem* PairA() const { return _mergeItemA; }
  MergeItem* PairB() const { return _mergeItemB; }

  static constexpr float kInterval = 3.0f;

 private:
  MergeBoard& _mergeBoard;
  MergeItem* _mergeItemA = nullptr;
  MergeItem* _mergeItemB = nullptr;
  bool _isCounting = true;
  float _timer = 0;
  float _interval = kInterval;
};
