#pragma once
// The player's profile card: name, portrait and frame in use, the bar of the next level's
// missions (one divider between each two, the completed share and the share whose target is
// reached) and the badge (a new profile image, or a level-up mission ready to claim or the level
// ready to rise). A press (one finger) plays the button sound and, outside a tutorial or when the
// tutorial admits the level-up key by touch, opens the card's popup and reports "Check_Profile".
#include <vector>

#include "core/widgets/UI_Button.h"
#include "engine/core/HandleJson.h"

class SpineController;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class UI_Profile : public UI_Button {
 public:
  engine::Handle<engine::ui::Text> _name;
  engine::Handle<SpineController> _spineProfile;
  engine::Handle<engine::ui::Image> _imageProfile;
  engine::Handle<engine::ui::Image> _frameProfile;
  engine::Handle<engine::GameObject> _profileNotice;
  engine::Handle<engine::ui::Image> _missionProgress;
  engine::Handle<engine::ui::Image> _completeableProgress;
  std::vector<engine::Handle<engine::GameObject>> _segmentLists;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_name", _name);
    v("_spineProfile", _spineProfile);
    v("_imageProfile", _imageProfile);
    v("_frameProfile", _frameProfile);
    v("_profileNotice", _profileNotice);
    v("_missionProgress", _missionProgress);
    v("_completeableProgress", _completeableProgress);
    v("_segmentLists", _segmentLists);
  }

  void Awake() override;
  void Start() override;
  void Enable() override;

  void SetName();
  void ChangeProfileImage();
  void CheckProgressMission();
  void CheckNotice();
  bool CheckProfileImages() const;
  void ConfirmNoticeProfileImage();
  void TryShowPopup();
};

// The visited player's card: name, portrait, frame and level.
class UI_OtherProfile : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _name;
  engine::Handle<engine::ui::Text> _levelTMP;
  engine::Handle<SpineController> _spineProfile;
  engine::Handle<engine::ui::Image> _imageProfile;
  engine::Handle<engine::ui::Image> _frameProfile;

  template <class V>
  void Visit(V& v) {
    v("_name", _name);
    v("_levelTMP", _levelTMP);
    v("_spineProfile", _spineProfile);
    v("_imageProfile", _imageProfile);
    v("_frameProfile", _frameProfile);
  }

  void Start() override;
  void SetName();
  void ChangeProfileImage();
  void CheckLevel();
};
