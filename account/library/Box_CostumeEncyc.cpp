/*
 * Draws the tile of one costume group and counts how much of it the player owns. Init picks a
 * representative row for the name and icon, while the progress is counted afresh over the whole
 * customize list at each UpdateGUI. The static group and ownership tests need no box and hold the
 * rules for which rows belong together.
 */
#include "account/library/Box_CostumeEncyc.h"

#include <fmt/format.h>

#include "account/library/CostumeEncycPanel.h"
#include "account/library/EncycLayout.h"
#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "core/utils/Mathz.h"

Box_CostumeEncyc* Box_CostumeEncyc::Make(engine::GameObject* parent, CostumeEncycPanel* panel, int32_t categoryNum) {
  using namespace encyc_layout;
  engine::GameObject* go = MakeTapBox(parent, fmt::format("Box_Category_{0}", categoryNum), {280, 280});
  auto* box = go->AddComponent<Box_CostumeEncyc>();
  BindTap(box, &Box_CostumeEncyc::OnSeleted);
  box->_panel = engine::Handle<CostumeEncycPanel>(panel);
  box->_costumeIcon = AddImage(go, "Img_Icon", {0, 40}, {160, 160});
  box->_nameTMP = popup_layout::AddLabel(go, "Txt_Name", {0, -70}, {260, 40});
  box->_fiil = AddImage(go, "Img_Fill", {0, -110}, {240, 24}, "Library_Fill");
  box->_fillTMP = popup_layout::AddLabel(go, "Txt_Fill", {0, -110}, {240, 30});
  return box;
}

void Box_CostumeEncyc::Init(int32_t categoryNum) {
  _categoryNum = categoryNum;
  // The first row of exactly this category stands for the group; rows of a merged category are not
  // considered here.
  for (const auto& row : Managers::Data().Model_CustomizeList)
    if (row && row->Category == categoryNum) {
      _data = *row;
      return;
    }
  // With no such row a blank one keeps the category number, so SetName still finds its text.
  _data = Json_Model_Customize{};
  _data.Category = categoryNum;
}

bool Box_CostumeEncyc::InGroup(int32_t groupCategory, int32_t category) {
  // Categories 6 and 7 are counted inside 4 and 5, so a total for group 4 covers the rows of both
  // 4 and 6.
  if (groupCategory == 4) return category == 4 || category == 6;
  if (groupCategory == 5) return category == 5 || category == 7;
  return category == groupCategory;
}

bool Box_CostumeEncyc::IsOwned(const std::string& codeName) {
  const auto record = DataFinder::Customize().FindClientCustomizeBy(codeName, false);
  return record && record->Owned;
}

std::pair<int, int> Box_CostumeEncyc::OwnedOfGroup(int32_t groupCategory) {
  int rows = 0;
  int owned = 0;
  int basic = 0;
  for (const auto& row : Managers::Data().Model_CustomizeList) {
    if (!row || !InGroup(groupCategory, row->Category)) continue;
    ++rows;
    // A flag and not a count: however many "_0000" rows the group has, one is taken off.
    if (row->Attachment == "_0000") basic = 1;
    if (IsOwned(row->CodeName)) ++owned;
  }
  // Ten rows with one basic row and four owned, the basic one among them, give {3, 9}. Taking one
  // off the owned count relies on the basic row being owned.
  return {owned - basic, rows - basic};
}

void Box_CostumeEncyc::UpdateGUI() {
  SetName();
  SetCostumeIcon();
  SetProgress();
  SetFont();
}

void Box_CostumeEncyc::SetName() {
  // Text keys are offset by 6 and padded to three digits: category 1 reads "Library_007".
  _nameTMP->SetText(TranslateHandler::ReadText(fmt::format("Library_{0:03}", _data.Category + 6)));
}

void Box_CostumeEncyc::SetCostumeIcon() {
  const std::vector<std::string> parts = engine::text::Split(_data.CodeName, '_');
  // Only the part before the first "_" is kept, so "Hair_0003" shows the icon "Hair_0001".
  encyc_layout::SetIcon(_costumeIcon, (parts.empty() ? std::string() : parts.front()) + "_0001");
}

void Box_CostumeEncyc::SetProgress() {
  const auto [owned, total] = OwnedOfGroup(_categoryNum);
  _fillTMP->SetText(fmt::format("{0}/{1}", owned, total));
  _fiil->fillAmount = Murkhollow::Mathz::Math::Percent(static_cast<float>(owned), static_cast<float>(total));
}

void Box_CostumeEncyc::SetFont() { Managers::Font().SetupFont(std::vector<engine::ui::Text*>{_nameTMP, _fillTMP}); }

void Box_CostumeEncyc::OnSeleted() {
  if (CostumeEncycPanel* panel = _panel.Get()) panel->SeletedBox(this);
}
