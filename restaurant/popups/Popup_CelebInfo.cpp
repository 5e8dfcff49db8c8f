/*
 * Shows one celebrity from its table row and the player's record of it. Init stores both and then
 * fills abilities, texts, icon and season-pass state, ending with the choice between pass button
 * and words. OnEnable and OnShowFinished bracket the opening animation through IsPlayingAnimation,
 * which the tutorial handler on the same object waits for. On closing, the popup hands the
 * recruiting tutorial back to the handler on the celebrity list.
 */
#include "restaurant/popups/Popup_CelebInfo.h"

#include <fmt/format.h>

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/GuestDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "restaurant/popups/Box_CelebInfo.h"
#include "restaurant/popups/CelebInfoTutorialHandler.h"
#include "restaurant/popups/CelebRecruitTutorialHandler.h"
#include "server/EventLogic.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_Guest_Celeb.h"

namespace {

// One ability row before it becomes a Box_CelebInfo: the effect's code, the value to show and the
// celebrity level it belongs to.
struct AbilityEntry {
  std::string ability;
  double value;
  int level;
};

}  // namespace

// The order counts: ClientData must be set before the steps that read level or ownership, and
// SetProducts must precede SetControls, which reads _isSeason.
void Popup_CelebInfo::Init(const Json_Model_Guest_Celeb& row) {
  ModelData = row;
  ClientData = DataFinder::Guest().FindClientCelebIdxBy(row.Index);
  SetAbilities();
  SetTexts();
  SetIcon();
  SetProducts();
  SetControls();
}

void Popup_CelebInfo::OnEnable() {
  SystemPopup::OnEnable();
  // Set again at each opening and before the handler starts, because its wait tests this flag; a
  // stale false would let the guide appear during the animation.
  IsPlayingAnimation = true;
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(false);
  }
  if (auto* handler = gameObject()->GetComponent<CelebInfoTutorialHandler>()) handler->OnPopupOpened();
}

void Popup_CelebInfo::OnShowFinished() {
  SystemPopup::OnShowFinished();
  IsPlayingAnimation = false;
}

// A missing record counts as not owned, just like a record whose Celeb_Get is unset.
bool Popup_CelebInfo::IsOwned() const { return ClientData && ClientData->Celeb_Get; }

// Rebuilds the rows from scratch, so a repeated Init does not pile up duplicates.
void Popup_CelebInfo::SetAbilities() {
  for (Box_CelebInfo* box : _boxList) {
    // Switching the old row off takes it out of view at once, whenever Destroy really removes it.
    box->gameObject()->SetActive(false);
    engine::Destroy(box->gameObject());
  }
  _boxList.clear();
  // For this effect the table's value is a fraction shown as a percentage: 0.5 becomes 50. Other
  // kinds keep their value, with a scale of 1. The scale applies to levels 1 and 4, which come
  // from the row; the fixed values of levels 2, 3 and 5 are already in display form.
  const bool pricePercent = ModelData.Effect_Kind == "Set_Effect_01";
  const double scale = pricePercent ? 100 : 1;
  const AbilityEntry entries[] = {
      {ModelData.Effect_Kind, ModelData.Effect_Lv1 * scale, 1},
      {"Set_Effect_17", 100, 2},
      {"Set_Effect_01", 200, 3},
      {ModelData.Effect_Kind, ModelData.Effect_Lv4 * scale, 4},
      {"Set_Effect_09", 50, 5},
  };
  // Without a record the level is 0, below the first row's level 1.
  const int curLevel = ClientData ? ClientData->Celeb_Lv : 0;
  for (const AbilityEntry& entry : entries) {
    // A Max_Lv of 3 yields the rows for levels 1, 2 and 3 and skips 4 and 5.
    if (ModelData.Max_Lv < entry.level) continue;
    Box_CelebInfo* box = Box_CelebInfo::Make(_content, fmt::format("Box_CelebInfo_{0}", entry.level));
    box->Init(entry.ability, entry.value, curLevel, entry.level);
    _boxList.push_back(box);
  }
}

void Popup_CelebInfo::SetTexts() {
  _txtName->SetText(TranslateHandler::ReadText(ModelData.CodeName));
  _txtLevel->SetText(fmt::format("Lv {0} / {1}", engine::text::FormatInt(ClientData ? ClientData->Celeb_Lv : 0),
                                 engine::text::FormatInt(ModelData.Max_Lv)));
  _txtDialog->SetText(TranslateHandler::ReadText(ModelData.CodeName + "_Content"));
}

void Popup_CelebInfo::SetIcon() {
  // A locked "Celeb_002" therefore needs a sprite named "Celeb_002_Silhouette" in the icon atlas.
  const std::string sprite = IsOwned() ? ModelData.CodeName : ModelData.CodeName + "_Silhouette";
  _imgIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, sprite));
}

// Clears the pass data first, so values from an earlier Init cannot survive. Only the row with
// both the SeasonPass condition and kSeasonCelebIndex gets a code and product; _isSeason turns
// true only if the event is found and the server's time lies within it.
void Popup_CelebInfo::SetProducts() {
  _isSeason = false;
  _seasonCode.clear();
  _productID = 0;
  if (ModelData.OpenCondition != "SeasonPass" || ModelData.Index != kSeasonCelebIndex) return;
  _seasonCode = kSeasonCode;
  _productID = kSeasonProductID;
  if (const EventData* event = EventLogic::FindEventWith(_seasonCode))
    _isSeason = EventLogic::IsWithin(*event, ServerTime::Now());
}

void Popup_CelebInfo::SetControls() {
  // Button and words share the same place in the layout, so exactly one of them is active.
  const bool passButton = !IsOwned() && _isSeason && ModelData.OpenCondition == "SeasonPass";
  _btnSeasonPass->gameObject()->SetActive(passButton);
  _dialog->SetActive(!passButton);
}

void Popup_CelebInfo::OnGotoSeasonPassPopup() {
  Managers::UI().HideAllPopup();
  const std::string seasonCode = _seasonCode;
  const int32_t productID = _productID;
  Managers::UI().ShowPopupWith("SeasonPass", seasonCode, productID);
}

// The key CelebRecruit tells a tutorial visit from an ordinary one. The handler sits on the list
// popup, not here, so it is looked up through that popup's instance and skipped if there is none.
void Popup_CelebInfo::OnHideEffects() {
  if (!Managers::Tutorial().ContainsKey(TutorialKey::CelebRecruit)) return;
  if (auto* handler = Managers::UI().PopupInstance<CelebRecruitTutorialHandler>("Popup_CelebRecruit"))
    handler->ShowHideButtonPrompt();
}

void Popup_CelebInfo::Register() {
  engine::ComponentRegistry::RegisterOperation<Popup_CelebInfo>("Init", &Popup_CelebInfo::InitPacked);
  PopupFacility::RegisterFactory("Popup_CelebInfo", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CelebInfo", {900, 1400});
    auto* popup = layout.root->AddComponent<Popup_CelebInfo>();
    layout.root->AddComponent<CelebInfoTutorialHandler>();
    popup->_imgIcon = AddPanel(layout.container, "Img_Icon", {-250, 480}, {260, 260})->AddComponent<engine::ui::Image>();
    popup->_txtName = AddLabel(layout.container, "Txt_Name", {150, 540}, {500, 80});
    popup->_txtLevel = AddLabel(layout.container, "Txt_Level", {150, 440}, {500, 60});
    popup->_dialog = AddPanel(layout.container, "Dialog", {0, 260}, {800, 200});
    popup->_txtDialog = AddLabel(popup->_dialog, "Txt_Dialog", {0, 0}, {760, 180});
    popup->_btnSeasonPass = AddButton(layout.container, "Btn_SeasonPass", {0, 260}, "Celeb_Goto_SeasonPass",
                                      OnPopup(layout.root.get(), &Popup_CelebInfo::OnGotoSeasonPassPopup));
    popup->_content = AddPanel(layout.container, "Content", {0, -200}, {800, 600});
    popup->_btnHide = AddButton(layout.container, "Btn_Close", {380, 640}, "Close", OnPopup(layout.root.get(), &Popup_CelebInfo::OnHide));
    return std::move(layout.root);
  });
}
