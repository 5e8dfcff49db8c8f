#pragma once
// The main screen's station-mission button: the progress of the mission running at the station
// place opened last (CookwareController::OnMissionArea), with the icon of that station's equipped
// skin. A completable mission lights the button. A tap on an opening mission opens the opening
// panel as a tap on its spot would; on a decoration mission it opens the button's popup. It
// refreshes on every mission report and whenever a station is opened.
#include <string>
#include <vector>

#include "core/widgets/UI_Button.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class Mission;

class UI_CookwareMission : public UI_Button {
 public:
  engine::Handle<engine::ui::Image> _background;
  std::vector<std::string> _backgroundSprites;
  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<engine::ui::Image> _progress;
  engine::Handle<engine::ui::Text> _countTMP;
  engine::Handle<engine::GameObject> _completeEffect;
  engine::Handle<engine::GameObject> _completeDot;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_background", _background);
    v("_backgroundSprites", _backgroundSprites);
    v("_icon", _icon);
    v("_progress", _progress);
    v("_countTMP", _countTMP);
    v("_completeEffect", _completeEffect);
    v("_completeDot", _completeDot);
  }

  void Awake() override;
  void OnDestroy() override;

  void UpdateMission();
  void UpdateUIVisuals();
  void Enable() override;
  void OnSeleted();

  Mission* CurMission() const { return _curMission.Get(); }

 private:
  engine::Handle<Mission> _curMission;
};
