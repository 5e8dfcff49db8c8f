#pragma once
// The event entries of the pass list's Event tab. Each shows only while the server's event list
// holds its event and the game clock is inside the event's window (both ends included), counts down
// to the end while shown, lights its red dot when something waits, and leads to the event's screen
// (closing the list) when tapped. The level checks hide an entry for good during that opening.
#include <memory>
#include <string>

#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "events/pass/PassListEntry.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

struct TokenEventData;
struct MergeEventData;

class Box_EventListEntry : public engine::Component, public ICustomUpdate, public PassListEntry {
 public:
  std::string _eventCode;
  engine::ui::Text* _timerTMP = nullptr;
  engine::GameObject* _notice = nullptr;

  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  void CustomUpdate() override;
  // Shows the entry and starts its countdown while its event runs; otherwise hides it.
  void Check_EventDay();
  void Disable();

  double CurTime() const { return _curTime; }
  bool Running() const { return _running; }

 protected:
  double _curTime = 0;
  bool _running = false;
};

class Box_Halloween25EventList : public Box_EventListEntry {
 public:
  static constexpr int kDays = 7;
  static constexpr int kLevel = 4;

  std::string _popupCode;
  engine::ui::Text* _progressTMP = nullptr;
  engine::ui::Image* _progressFill = nullptr;

  void Init() override;
  void CheckProgress();
  void CheckNotice();
  void TryShowPopup();
};

class Box_MergeEventList : public Box_EventListEntry {
 public:
  engine::ui::Text* _tokenTMP = nullptr;
  engine::ui::Image* _eventIcon = nullptr;
  std::shared_ptr<MergeEventData> _eventData;
  int _levelCondition = 3;

  void Init() override;
  void SettingEvent();
  void UpdateToken();
  void TryShowPopup();
};

class Box_RemodelEventList : public Box_EventListEntry {
 public:
  void Init() override;
  void CheckNotice();
  void TryShowPopup();
};

class Box_TokenEventList : public Box_EventListEntry {
 public:
  static constexpr float kMentorDelay = 0.55f;

  std::string _popupName;
  engine::ui::Text* _tokenTMP = nullptr;
  engine::ui::Image* _eventIcon = nullptr;
  TokenEventData* _eventData = nullptr;
  int _levelCondition = 4;

  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void SettingEvent();
  void UpdateToken();
  void CheckNotice();
  void TryShowPopup();
};
