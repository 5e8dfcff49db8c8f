/*
 * Runs the portrait chooser: opening resets the choice and shows the image tab, a tab change loads
 * its list after a short wait, and cells report their row through Selected. The choice is held
 * twice, as a cell for the selection mark and as a row for the result, because cells are reused
 * for other rows while scrolling. Equipping waits for the confirm button, which then closes
 * through Hide.
 */
#include "account/profile/images/Popup_ProfileImage.h"

#include "account/profile/Popup_Profile.h"
#include "account/profile/ProfileCategory.h"
#include "account/profile/Profile_Main.h"
#include "account/profile/images/BoxView_ProfileFrame.h"
#include "account/profile/images/BoxView_ProfileImage.h"
#include "account/profile/images/ProfileItemBox.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/hud/UI_Profile.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "state/records/Json_Client_ProfileImage.h"

namespace {

bool AnyNew(int type) {
  for (const auto& row : profile_lists::RowsOfType(type))
    if (row->Notice == 1) return true;
  return false;
}

}  // namespace

void Popup_ProfileImage::OnEnable() {
  SystemPopup::OnEnable();
  // The old choice is cleared before a list is filled, because cells ask IsChosen while they are
  // bound.
  _chosenImage.reset();
  _chosenFrame.reset();
  _curBox = {};
  _curFrameBox = {};
  _popupProfile = {};
  if (auto* popup = Managers::UI().PopupInstance<Popup_Profile>("Popup_Profile")) _popupProfile = popup->_profilePanel;
  SelectCategory(0);
  CheckNoticeProfileImage();
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_ProfileImage::SelectCategory(int category) {
  // The old tab goes off before the new one goes on, so choosing the open tab again leaves it lit
  // and reloads its list.
  if (ProfileCategory* current = _curCategory.Get()) current->Deseleted();
  _curCategory = {};
  if (category >= 0 && static_cast<std::size_t>(category) < _profileCategories.size()) {
    _curCategory = _profileCategories[category];
    if (ProfileCategory* next = _curCategory.Get()) next->Selected();
  }
  if (auto* images = _itemBoxView.Get()) images->gameObject()->SetActive(false);
  if (auto* frames = _frameBoxView.Get()) frames->gameObject()->SetActive(false);
  if (category == 1) {
    if (auto* frames = _frameBoxView.Get()) frames->gameObject()->SetActive(true);
  } else if (category == 0) {
    if (auto* images = _itemBoxView.Get()) images->gameObject()->SetActive(true);
  } else {
    // A number other than 0 or 1 leaves both lists hidden and starts no routine.
    return;
  }
  StartRoutine(ShowListLater(category));
}

engine::Routine Popup_ProfileImage::ShowListLater(int category) {
  // Show waits two more frames of its own, so the cells refill about four frames after the tab was
  // chosen.
  co_await engine::WaitFrames{2};
  if (category == 1) {
    if (BoxView_ProfileFrame* frames = _frameBoxView.Get()) {
      frames->Init();
      frames->SetCategory();
    }
  } else if (BoxView_ProfileImage* images = _itemBoxView.Get()) {
    images->Init();
    images->SetCategory();
  }
}

void Popup_ProfileImage::CheckNoticeProfileImage() {
  if (engine::GameObject* badge = _noticeIcon.Get()) badge->SetActive(AnyNew(0));
  if (engine::GameObject* badge = _noticeFrame.Get()) badge->SetActive(AnyNew(1));
}

void Popup_ProfileImage::Selected(ProfileItemBox* box) {
  if (!box) return;
  // Image and frame have separate slots, so choosing a frame leaves the chosen image alone. A tap
  // on a second cell clears the first one's mark; a repeated tap on the same cell skips the
  // clearing.
  const bool frame = box->IsFrame();
  engine::Handle<ProfileItemBox>& current = frame ? _curFrameBox : _curBox;
  if (ProfileItemBox* previous = current.Get(); previous && previous != box) previous->Deslected();
  current = engine::Handle<ProfileItemBox>(box);
  (frame ? _chosenFrame : _chosenImage) = box->_clientData;
  box->Selected();
}

// Compares record pointers, not indexes, which works because the lists share the player's own
// records.
bool Popup_ProfileImage::IsChosen(const std::shared_ptr<Json_Client_ProfileImage>& row) const {
  return row && (row == _chosenImage || row == _chosenFrame);
}

void Popup_ProfileImage::ConfirmPorifleImage() {
  const GeneralDataHandler& general = DataFinder::General();
  // A kind without a choice is not equipped anew. Both equips come before the refreshes, so the
  // page and the card redraw with the new state.
  if (_chosenImage) Managers::Data().EquipProfileImage(general.FindModelProfileImageBy(_chosenImage->Index).CodeName, 0);
  if (_chosenFrame) Managers::Data().EquipProfileImage(general.FindModelProfileImageBy(_chosenFrame->Index).CodeName, 1);
  if (Profile_Main* page = _popupProfile.Get()) page->ChangeProfileImage();
  if (UI_Profile* card = Managers::UI().Profile.Get()) card->ChangeProfileImage();
  Hide();
}

void Popup_ProfileImage::Hide() {
  if (_isHide) return;
  _isHide = true;
  // The profile card, when present, takes over the marking; without it the rows go from Notice 1
  // to 2 here and other values stay as they are.
  if (UI_Profile* card = Managers::UI().Profile.Get()) {
    card->ConfirmNoticeProfileImage();
    card->CheckNotice();
  } else {
    for (const auto& record : Managers::Data().Client_ProfileImageList)
      if (record && record->Notice == 1) record->Notice = 2;
    Managers::Data().Save(StorableDataType::ProfileImage, false);
    if (Profile_Main* page = _popupProfile.Get()) page->CheckNoticeProfileImage();
  }
  Managers::UI().HidePopup("ProfileImage");
}

// Skips the marking and saving that Hide does, so new rows keep Notice 1.
void Popup_ProfileImage::ForcedHide() { Managers::UI().HidePopup("ProfileImage"); }
