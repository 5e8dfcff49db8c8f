/*
 * Draws a season pass's level, experience and mission dot from the pass manager, and builds the
 * panel's object tree in code. RegisterTemplates stores a factory for each pass code, and that
 * factory, MakePanel, lays out the widgets, fills the panel's pointers and wires the buttons. Init
 * must then hand over the popup, since its season code is the key to the pass data and the updates
 * return early without it. The speech bubble works apart from this: its button shows it and the
 * input manager's touch event hides it.
 */
#include "events/pass/Panel_SeasonPass.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/popups/PopupLayout.h"
#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/host/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/PassManager.h"
#include "events/pass/PassLookups.h"
#include "events/pass/Popup_SeasonPass.h"

void Panel_SeasonPass::Init(Popup_SeasonPass* popup) {
  _seasonPassPopup = popup;
  UpdateText();
}

void Panel_SeasonPass::UpdateText() {
  if (!_seasonPassPopup) return;
  const SeasonPassData* pass = Managers::Pass().FindPass(_seasonPassPopup->_seasonCode);
  if (!pass) return;
  const PassExpData& exp = pass->PassExp;
  // At the top level the bar reads as full instead of showing leftover progress. With MaxLevel 30
  // and SectionExp 100, level 30 gives "100 / 100" and a fill of 1, while level 29 with 40 gained
  // gives "40 / 100" and 0.4.
  const int32_t shown = exp.CurLv < _seasonPassPopup->_model.MaxLevel ? exp.SectionCurExp : exp.SectionExp;
  if (_levelTMP) _levelTMP->SetText(fmt::format("{0}", exp.CurLv));
  if (_expTMP) _expTMP->SetText(fmt::format("{0} / {1}", shown, exp.SectionExp));
  // The float casts keep the fraction that whole-number division would drop, and a section size of
  // zero gives an empty bar instead of a division by zero.
  if (_expFill) _expFill->fillAmount = exp.SectionExp > 0 ? static_cast<float>(shown) / static_cast<float>(exp.SectionExp) : 0.0f;
}

// Init does not call this, so the dot stays off, as MakePanel left it, until this is called
// separately.
void Panel_SeasonPass::CheckMissionNotice() {
  if (!_missionNotice || !_seasonPassPopup) return;
  _missionNotice->SetActive(Managers::Pass().UpdateTargetMissionNotice(_seasonPassPopup->_seasonCode));
}

void Panel_SeasonPass::OpenHelp() {
  PlayButtonSound();
  const std::string code = _seasonPassPopup ? _seasonPassPopup->_seasonCode : std::string();
  Managers::UI().ShowPopupWith("SeasonPass_Help", code);
}

void Panel_SeasonPass::OpenMision() {
  PlayButtonSound();
  Managers::UI().ShowPopup("SeasonPass_Mission");
}

namespace {

std::unique_ptr<engine::GameObject> MakePanel(const std::string& code) {
  using namespace popup_layout;
  auto root = engine::GameObject::CreateDetached("Panel_" + code);
  root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1000, 300};
  auto* panel = root->AddComponent<Panel_SeasonPass>();
  engine::GameObject* at = root.get();
  const engine::Handle<engine::GameObject> owner(at);
  // Wraps a panel method as a button callback. It captures a handle instead of a raw pointer and
  // looks the component up at tap time, so a tap after the object is gone does nothing.
  auto call = [owner](void (Panel_SeasonPass::*method)()) {
    return [owner, method] {
      if (owner)
        if (auto* p = owner->GetComponent<Panel_SeasonPass>()) (p->*method)();
    };
  };
  AddCodeLabel(at, "Txt_Title", {0, 120}, {700, 60}, code);
  engine::GameObject* level = AddPanel(at, "LevelProgress", {-300, 0}, {260, 200});
  level->AddComponent<engine::ui::Image>()->sprite = "Pass_LevelBadge";
  auto* speech = level->AddComponent<LevelProgressTouchHandler>();
  speech->_speech = AddPanel(level, "Speech", {0, 140}, {400, 100});
  AddCodeLabel(speech->_speech, "Txt_Speech", {0, 0}, {380, 90}, "SeasonPass_LevelSpeech");
  speech->_speech->SetActive(false);
  // The touch handler sits on the level area and not on the root, so its callback needs a handle
  // of its own.
  const engine::Handle<engine::GameObject> levelOwner(level);
  level->AddComponent<engine::ui::Button>()->onClick.Add(level, [levelOwner] {
    if (levelOwner)
      if (auto* h = levelOwner->GetComponent<LevelProgressTouchHandler>()) h->OnTouched();
  });
  panel->_levelTMP = AddLabel(level, "Txt_Level", {0, 0}, {200, 80});
  engine::GameObject* bar = AddPanel(at, "ExpBar", {100, 0}, {500, 40});
  bar->AddComponent<engine::ui::Image>()->sprite = "Pass_ExpBack";
  engine::GameObject* fill = AddPanel(bar, "Img_Fill", {0, 0}, {500, 40});
  panel->_expFill = fill->AddComponent<engine::ui::Image>();
  panel->_expFill->sprite = "Pass_ExpFill";
  panel->_expTMP = AddLabel(bar, "Txt_Exp", {0, 0}, {480, 40});
  engine::ui::Button* mission = AddButton(at, "Btn_Mission", {400, 60}, "SeasonPass_Mission", call(&Panel_SeasonPass::OpenMision));
  panel->_missionNotice = AddPanel(mission->gameObject(), "Notice", {60, 30}, {30, 30});
  panel->_missionNotice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
  panel->_missionNotice->SetActive(false);
  AddButton(at, "Btn_Help", {400, -60}, "SeasonPass_Help", call(&Panel_SeasonPass::OpenHelp));
  return root;
}

}  // namespace

void Panel_SeasonPass::RegisterTemplates() {
  for (const char* code : {"SeasonPass_Manco", "Event_Remodel"}) {
    const std::string name = code;
    // kTemplateFolder already ends in "Panel_", so the key becomes
    // "Prefabs/UI/Popup/Pass/SeasonPass/Panels/Panel_Event_Remodel". The name is captured by value
    // because the factory outlives this loop pass.
    engine::Engine::Get().templates.Register("Prefabs/" + std::string(kTemplateFolder) + name,
                                             [name] { return MakePanel(name); });
  }
}

// ---- speech bubble

void LevelProgressTouchHandler::OnEnable() {
  if (Managers::Instance()) Managers::Input().OnIgnoreUITouchAction.Add(this, &LevelProgressTouchHandler::OnTouch);
}

void LevelProgressTouchHandler::OnDisable() {
  if (Managers::Instance()) Managers::Input().OnIgnoreUITouchAction.Remove(this, &LevelProgressTouchHandler::OnTouch);
}

void LevelProgressTouchHandler::OnTouched() {
  if (_speech) _speech->SetActive(true);
}

// Only a touch down hides the bubble, so lifting the finger from the tap that opened it leaves it
// showing.
void LevelProgressTouchHandler::OnTouch(TouchEvtType type) {
  if (type == TouchEvtType::Down && _speech) _speech->SetActive(false);
}
