#pragma once
// The portrait chooser ("ProfileImage"): two tabs (0 images, 1 frames) with a badge each for new
// rows, the two recycling lists, and the confirm button that equips the chosen image and frame.
// Every close but ForcedHide marks the new rows seen (Notice 2), saves them and refreshes the
// profile card's and the profile page's badges.
#include <memory>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"

struct Json_Client_ProfileImage;
class ProfileCategory;
class ProfileItemBox;
class BoxView_ProfileImage;
class BoxView_ProfileFrame;
class Profile_Main;

class Popup_ProfileImage : public SystemPopup {
 public:
  Popup_ProfileImage() : SystemPopup("ProfileImage") {}

  std::vector<engine::Handle<ProfileCategory>> _profileCategories;
  engine::Handle<ProfileCategory> _curCategory;
  engine::Handle<engine::GameObject> _noticeIcon;
  engine::Handle<engine::GameObject> _noticeFrame;
  engine::Handle<BoxView_ProfileImage> _itemBoxView;
  engine::Handle<BoxView_ProfileFrame> _frameBoxView;
  engine::Handle<ProfileItemBox> _curBox;
  engine::Handle<ProfileItemBox> _curFrameBox;
  engine::Handle<Profile_Main> _popupProfile;

  void OnEnable() override;
  void SelectCategory(int category);
  void CheckNoticeProfileImage();
  // A cell of either kind becomes the chosen one of its kind.
  void Selected(ProfileItemBox* box);
  bool IsChosen(const std::shared_ptr<Json_Client_ProfileImage>& row) const;
  void ConfirmPorifleImage();
  void Hide() override;
  void ForcedHide() override;
  using PopupBase::OnHide;

  const std::shared_ptr<Json_Client_ProfileImage>& ChosenImage() const { return _chosenImage; }
  const std::shared_ptr<Json_Client_ProfileImage>& ChosenFrame() const { return _chosenFrame; }

 private:
  engine::Routine ShowListLater(int category);
  std::shared_ptr<Json_Client_ProfileImage> _chosenImage;
  std::shared_ptr<Json_Client_ProfileImage> _chosenFrame;
};
