/*
 * Builds and fills the tile of one cooking station. Make creates the widgets, Init binds the
 * station's row and the player's record, and UpdateGUI then draws from both, so the calls must
 * come in that order. Whether the station is found decides the name, the icon, the progress and
 * whether a tap reaches the panel.
 */
#include "account/library/Box_CookwareEncyc.h"

#include <fmt/format.h>

#include "account/library/CookwareEncycPanel.h"
#include "account/library/EncycLayout.h"
#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "core/utils/Mathz.h"

Box_CookwareEncyc* Box_CookwareEncyc::Make(engine::GameObject* parent, CookwareEncycPanel* panel,
                                           const Json_Model_Cookware& row) {
  using namespace encyc_layout;
  engine::GameObject* go = MakeTapBox(parent, "Box_" + row.CodeName, {280, 280});
  auto* box = go->AddComponent<Box_CookwareEncyc>();
  BindTap(box, &Box_CookwareEncyc::OnSelected);
  box->_panel = engine::Handle<CookwareEncycPanel>(panel);
  box->_cookwareIcon = AddImage(go, "Img_Icon", {0, 40}, {160, 160});
  box->_nameTMP = popup_layout::AddLabel(go, "Txt_Name", {0, -70}, {260, 40});
  box->_fiil = AddImage(go, "Img_Fill", {0, -110}, {240, 24}, "Library_Fill");
  // Emptied here because SetProgress returns early for a station not found and would leave the bar
  // as it was created.
  box->_fiil->fillAmount = 0;
  box->_fillTMP = popup_layout::AddLabel(go, "Txt_Fill", {0, -110}, {240, 30});
  return box;
}

std::string Box_CookwareEncyc::KindOf(const std::string& codeName) {
  const std::vector<std::string> parts = engine::text::Split(codeName, '_');
  // "A_Oven_01" gives "Oven"; a name without "_" has a single part and gives empty text.
  return parts.size() > 1 ? parts[1] : std::string();
}

void Box_CookwareEncyc::Init(const Json_Model_Cookware& row) {
  _modelData = row;
  // The record is looked up only here and may be null, which IsFound treats as not found.
  _clientData = DataFinder::Cookware().FindClientCookwareBy(row.CodeName);
  Managers::Font().SetupFont(std::vector<engine::ui::Text*>{_nameTMP, _fillTMP});
}

void Box_CookwareEncyc::UpdateGUI() {
  SetName();
  SetCookwareIcon();
  SetProgress();
}

void Box_CookwareEncyc::SetName() {
  _nameTMP->SetText(IsFound() ? TranslateHandler::ReadText(_modelData.CodeName) : std::string("???"));
}

void Box_CookwareEncyc::SetCookwareIcon() {
  encyc_layout::SetIcon(_cookwareIcon, IsFound() ? _modelData.CodeName : KindOf(_modelData.CodeName) + "_Off");
}

void Box_CookwareEncyc::SetProgress() {
  if (!IsFound()) return;
  const CookwareDataHandler& cookware = DataFinder::Cookware();
  const auto skins = cookware.FindModelCookwareSkinListBy(_modelData.CodeName);
  int owned = 0;
  // A skin counts as owned only if it has a record with a nonzero State. With five skins, two of
  // them owned, the label reads "2/5" and the bar gets the share of 2 in 5.
  for (const auto& skin : skins)
    if (const auto record = cookware.FindClientCookwareSkinIdxBy(skin.Index); record && record->State != 0) ++owned;
  const int count = static_cast<int>(skins.size());
  _fillTMP->SetText(fmt::format("{0}/{1}", owned, count));
  _fiil->fillAmount = Murkhollow::Mathz::Math::Percent(static_cast<float>(owned), static_cast<float>(count));
}

void Box_CookwareEncyc::OnSelected() {
  if (!IsFound()) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The panel is held through a handle, so a tap after the panel is gone does nothing more.
  if (CookwareEncycPanel* panel = _panel.Get()) panel->SeletedBox(this);
}
