#pragma once
// The special-pack button: offers the remodeling bundle for 14 days from the moment the offer is
// opened, counting down on the saved timer "Remodeling_BundlePack" (which survives restarts and
// pauses). It never shows for a player who has not remodeled, shows only once the offer is open
// and hides for good when the timer runs out. SpecialPackable tells whether the offer is open.
#include "core/widgets/UI_Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"

class TimeKeeper;

class UI_SpecialPack : public UI_Button {
 public:
  static constexpr const char* kTimerName = "Remodeling_BundlePack";
  static constexpr int32_t kOfferSeconds = 1209600;

  engine::Handle<engine::ui::Text> _timeTMP;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_timeTMP", _timeTMP);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Enable() override;

  // Binds the 14-day timer; closes the offer when it has run out.
  void SetTimeKeeper();
  void UpdateTimeText();
  void TimeCompleted();
  void OnPress() { TryShowPopup(); }

  bool SpecialPackable() const { return _specialPackable; }

 private:
  TimeKeeper* Keeper();
  static bool HasRemodeled();
  static bool HasTimer();

  engine::Handle<TimeKeeper> _timeKeeper;
  bool _specialPackable = false;
};
