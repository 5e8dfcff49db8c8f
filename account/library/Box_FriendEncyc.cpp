/*
 * Draws the tile of one kind of friend and hands taps to the panel. Init stores the kind, which
 * selects the icon and the rows to count, and a number used only for the name. UpdateGUI draws
 * from these, so it has to follow Init.
 */
#include "account/library/Box_FriendEncyc.h"

#include <fmt/format.h>

#include "account/library/EncycLayout.h"
#include "account/library/FriendEncycPanel.h"
#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "core/utils/Mathz.h"

Box_FriendEncyc* Box_FriendEncyc::Make(engine::GameObject* parent, FriendEncycPanel* panel, const std::string& kind) {
  using namespace encyc_layout;
  engine::GameObject* go = MakeTapBox(parent, "Box_" + kind, {280, 280});
  auto* box = go->AddComponent<Box_FriendEncyc>();
  BindTap(box, &Box_FriendEncyc::OnSelected);
  box->_panel = engine::Handle<FriendEncycPanel>(panel);
  box->_kindIcon = AddImage(go, "Img_Icon", {0, 40}, {160, 160});
  box->_nameTMP = popup_layout::AddLabel(go, "Txt_Name", {0, -70}, {260, 40});
  box->_fiil = AddImage(go, "Img_Fill", {0, -110}, {240, 24}, "Library_Fill");
  box->_fillTMP = popup_layout::AddLabel(go, "Txt_Fill", {0, -110}, {240, 30});
  return box;
}

void Box_FriendEncyc::Init(const std::string& kind, int index) {
  _kind = kind;
  _libraryNameNum = index;
}

void Box_FriendEncyc::UpdateGUI() {
  SetName();
  SetFriendIcon();
  SetProgress();
  SetFont();
}

void Box_FriendEncyc::SetName() {
  // The number is shifted by 23 and padded to three digits, so 0 reads "Library_023" and 4 reads
  // "Library_027".
  _nameTMP->SetText(TranslateHandler::ReadText(fmt::format("Library_{0:03}", _libraryNameNum + 23)));
}

void Box_FriendEncyc::SetFriendIcon() { encyc_layout::SetIcon(_kindIcon, _kind); }

void Box_FriendEncyc::SetFont() { Managers::Font().SetupFont(std::vector<engine::ui::Text*>{_nameTMP, _fillTMP}); }

void Box_FriendEncyc::SetProgress() {
  const LibraryDataHandler& library = DataFinder::Library();
  int total = 0;
  int claimed = 0;
  for (const auto& row : Managers::Data().Model_CollectFriendList) {
    if (row.Kind != _kind) continue;
    ++total;
    // A friend counts only if it has a record with HasReward set; without either it still raises
    // the total. Eight rows of this kind with three such records give "3/8".
    if (const auto record = library.FindClientFriendBy(row.CodeName); record && record->HasReward) ++claimed;
  }
  _fillTMP->SetText(fmt::format("{0}/{1}", claimed, total));
  _fiil->fillAmount = Murkhollow::Mathz::Math::Percent(static_cast<float>(claimed), static_cast<float>(total));
}

void Box_FriendEncyc::OnSelected() {
  // Unlike a station tile, this one has no found state, so each tap plays the sound if audio is
  // there and goes to the panel while it exists.
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (FriendEncycPanel* panel = _panel.Get()) panel->SeletedBox(this);
}
