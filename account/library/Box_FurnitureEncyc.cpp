/*
 * Shows how much of a furniture set the player owns and whether the set is open yet. Make builds
 * the box and stores its row, but the texts, sprites and lock state come from UpdateGUI, which has
 * to run afterwards and again when ownership, level or friends change. Progress and shine both
 * count the set through OwnedOfSet, while the lock is decided separately and alone determines
 * whether a tap reaches the panel.
 */
#include "account/library/Box_FurnitureEncyc.h"

#include "account/library/EncycLayout.h"
#include "account/library/FurnitureEncycPanel.h"
#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "state/records/Json_Client_Player.h"
#include "core/utils/Mathz.h"

Box_FurnitureEncyc* Box_FurnitureEncyc::Make(engine::GameObject* parent, FurnitureEncycPanel* panel,
                                             const Json_Model_ShopFurnitureSlot& row) {
  using namespace encyc_layout;
  engine::GameObject* go = MakeTapBox(parent, "Box_" + row.CodeName, {180, 200});
  auto* box = go->AddComponent<Box_FurnitureEncyc>();
  BindTap(box, &Box_FurnitureEncyc::OnSelected);
  box->_panel = engine::Handle<FurnitureEncycPanel>(panel);
  // Thumbnail, cover, progress and shine sit under this object, so SetLock hides them together.
  // The name hangs from the box itself and stays visible on a locked set.
  box->_unlockObj = popup_layout::AddPanel(go, "Unlock", {0, 0}, {180, 200});
  box->_thumbnail = AddImage(box->_unlockObj, "Img_Thumbnail", {0, 20}, {160, 120});
  box->_thumbnailMonoChrome = AddImage(box->_unlockObj, "Img_MonoChrome", {0, 20}, {160, 120});
  box->_thumbnailMonoChrome->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
  box->_progressTMP = popup_layout::AddLabel(box->_unlockObj, "Txt_Progress", {0, -55}, {160, 30});
  box->_shyAnimation = AddImage(box->_unlockObj, "Shine", {0, 20}, {160, 120}, "Library_Shine")->gameObject();
  box->_lockObj = popup_layout::AddPanel(go, "Lock", {0, 0}, {180, 200});
  AddImage(box->_lockObj, "Img_Lock", {0, 20}, {80, 80}, "Library_Lock");
  box->_nameTMP = popup_layout::AddLabel(go, "Txt_Name", {0, -85}, {170, 30});
  box->Init(row);
  return box;
}

void Box_FurnitureEncyc::UpdateGUI() {
  SetName();
  SetThumbnail();
  SetProgress();
  CheckCondition();
  SetAnimation();
}

void Box_FurnitureEncyc::SetName() { _nameTMP->SetText(TranslateHandler::ReadText(_model.CodeName)); }

void Box_FurnitureEncyc::SetThumbnail() {
  const auto sprite = Managers::Resource().GetSprite(AtlasType::Thumbnail, _model.CodeName);
  _thumbnail->SetSprite(sprite);
  _thumbnailMonoChrome->SetSprite(sprite);
}

// Walks the whole furniture table on each call. A row without a client record still counts towards
// the total, as not owned: a set of four with two owned records and one missing record gives {2,
// 4}.
std::pair<int, int> Box_FurnitureEncyc::OwnedOfSet(int32_t setKind) {
  int owned = 0;
  int count = 0;
  for (const auto& row : Managers::Data().Model_FurnitureList) {
    if (!row || row->Set_Kind != setKind) continue;
    ++count;
    const auto record = DataFinder::Furniture().FindClientFurnitureBy(row->CodeName, false);
    if (record && record->Owned) ++owned;
  }
  return {owned, count};
}

void Box_FurnitureEncyc::SetProgress() {
  const auto [owned, count] = OwnedOfSet(_model.Set_Kind);
  const float p = Murkhollow::Mathz::Math::Percent(static_cast<float>(owned), static_cast<float>(count));
  // The cast drops the fraction, so a share of 0.667 shows as 66 and a nearly full set is not
  // rounded up to 100. The cover takes the rest: a share of 0.75 leaves it a fill of 0.25.
  _progressTMP->SetText(TranslateHandler::ConvertProgress(static_cast<double>(static_cast<int>(p * 100.0f))));
  _thumbnailMonoChrome->fillAmount = 1.0f - p;
}

void Box_FurnitureEncyc::CheckCondition() {
  bool available = false;
  // The two conditions are alternatives: a set that names a friend ignores Open_Level. With
  // Open_Level 5 and no friend, gacha level 5 opens the set and 4 does not. A missing player or
  // friend record leaves it locked.
  if (_model.Open_Char.empty()) {
    const Json_Client_Player* player = Managers::Data().PlayerData();
    available = player && player->GachaLevel >= _model.Open_Level;
  } else {
    const auto friendRecord = DataFinder::Library().FindClientFriendBy(_model.Open_Char);
    available = friendRecord && friendRecord->Owned();
  }
  if (available) SetUnlock();
  else SetLock();
}

void Box_FurnitureEncyc::SetAnimation() {
  const auto [owned, count] = OwnedOfSet(_model.Set_Kind);
  _shyAnimation->SetActive(owned == count);
}

void Box_FurnitureEncyc::SetLock() {
  _isLock = true;
  _unlockObj->SetActive(false);
  _lockObj->SetActive(true);
}

void Box_FurnitureEncyc::SetUnlock() {
  _isLock = false;
  _unlockObj->SetActive(true);
  _lockObj->SetActive(false);
}

void Box_FurnitureEncyc::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (_isLock) return;
  if (FurnitureEncycPanel* panel = _panel.Get()) panel->SeletedBox(this);
}
