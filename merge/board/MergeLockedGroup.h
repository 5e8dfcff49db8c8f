#pragma once
// A group of slots that opens with the board's level (the model). While locked its slots refuse
// drops and its label shows the required level; it listens to eMergeLevelUp while enabled, and
// opening on a level-up plays the star effect (an opening found at load does not).
#include <cstdint>
#include <string>
#include <vector>

class MergeBoard;

class MergeLockedGroup {
 public:
  MergeLockedGroup(int32_t reqLevel, std::vector<int32_t> targetSlots)
      : _reqLevel(reqLevel), _targetSlots(std::move(targetSlots)) {}
  ~MergeLockedGroup();
  MergeLockedGroup(const MergeLockedGroup&) = delete;
  MergeLockedGroup& operator=(const MergeLockedGroup&) = delete;

  void Init(MergeBoard& board);
  void CheckCondition();
  void UpdateLevel();
  void SetLock();
  void InitUnlock();
  void SetUnlock();
  void Enable();
  void Disable();

  int32_t ReqLevel() const { return _reqLevel; }
  const std::vector<int32_t>& TargetSlots() const { return _targetSlots; }
  bool IsLock() const { return _isLock; }
  bool IsActive() const { return _active; }
  int32_t CurLevel() const { return _curLevel; }
  // The lock label ("{0}" of the required level), set when the group locks.
  const std::string& LabelText() const { return _label; }

 private:
  void Listen(bool on);

  int32_t _reqLevel;
  std::vector<int32_t> _targetSlots;
  bool _isLock = false;
  bool _active = false;
  bool _listening = false;
  MergeBoard* _mergeBoard = nullptr;
  int32_t _curLevel = 0;
  std::string _label;
};
