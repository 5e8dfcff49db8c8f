/*
 * Shows the running mission of the station area the cookware controller points to, and lets the
 * player collect its reward or be guided towards it. Opening reads the mission into a handle, and
 * the updaters check that handle first, so without a mission the labels stay as they are. While
 * the popup is open, a mission report refreshes the progress line and the buttons, not the title
 * or reward. Collecting installs a completion callback on the mission, then advances it; that
 * callback is what hides the popup.
 */
#include "restaurant/management/Popup_CookwareMission.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "missions/mentor/GameMentor.h"
#include "missions/stations/Mission.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/CookwareArea.h"
#include "restaurant/stations/CookwareController.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

namespace {

constexpr std::string_view kStationPrefix = "Cookware_";
const engine::Vector3 kFocusOffset{7, 2, 0};
constexpr float kFocusSeconds = 0.2f;

// Gives null when there is no controller or no area is set, which Refresh treats as having no
// mission.
CookwareArea* MissionArea() {
  CookwareController* controller = Managers::Cookware().Controller.Get();
  return controller ? controller->OnMissionArea.Get() : nullptr;
}

// Drops everything up to the first underscore only: "Cookware_Grill_2" becomes "Grill_2". A name
// without an underscore comes back whole.
std::string AfterFirstCut(const std::string& name) {
  const auto cut = name.find('_');
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

// An index outside the list clears the sprite name instead of keeping the last one. With the five
// default currency sprites, type 1 gives "Icon_Diamond", while 5 or -1 gives an empty name.
void SetSprite(engine::ui::Image* image, const std::vector<std::string>& sprites, int32_t index) {
  if (!image) return;
  image->sprite = index >= 0 && static_cast<std::size_t>(index) < sprites.size() ? sprites[static_cast<std::size_t>(index)]
                                                                                 : std::string();
}

}  // namespace

void Popup_CookwareMission::OnEnable() {
  SystemPopup::OnEnable();
  Refresh();
  Managers::Font().InitFontsInPopup(transform(), FontRoot());
  FocusCookware();
  // Removing before adding keeps one subscription per popup even if it is enabled again without a
  // disable in between; two would run Reported twice per report.
  Unsubscribe();
  // The report's name and count are ignored: a report for another mission also redraws, and the
  // numbers are read from the mission itself.
  Managers::Mission().eMissionProgressReported.Add(this, [this](std::string, int32_t) { Reported(); });
}

void Popup_CookwareMission::OnDisable() { Unsubscribe(); }

// Can run more than once per closing, from Hide and again from OnDisable. The instance check
// covers teardown, when the managers may be gone before this popup is disabled.
void Popup_CookwareMission::Unsubscribe() {
  if (Managers::Instance()) Managers::Mission().eMissionProgressReported.Remove(this);
}

// Does nothing once hiding has begun, so a late call cannot redraw a closing popup.
void Popup_CookwareMission::Init() {
  if (_isHide) return;
  Refresh();
}

void Popup_CookwareMission::Refresh() {
  CookwareArea* area = MissionArea();
  // Replaced even when the result is null, so a mission from an earlier opening cannot be
  // collected through this popup by mistake.
  _mission = area ? area->CurrentMission() : nullptr;
  if (!_mission) return;
  UpdateSkeletonAsset();
  UpdateTitleText();
  UpdateProgressText();
  UpdateTipText();
  UpdateRewardGUI();
  UpdateButtonText();
}

// Pans to a point beside the station and passes the camera's present size back in, so the zoom
// does not change. Without an area or a camera the view stays where it is.
void Popup_CookwareMission::FocusCookware() {
  CookwareArea* area = MissionArea();
  CameraController* camera = Managers::Game().Camera.Get();
  if (area && camera) camera->Focus(area->transform().position() + kFocusOffset, kFocusSeconds, camera->CurrentOrthographicSize());
}

void Popup_CookwareMission::UpdateSkeletonAsset() {
  const Mission* mission = _mission.Get();
  if (!mission) return;
  const std::string kind = AfterFirstCut(mission->CookwareName);
  if (kind == _loadedKind) return;  // once per station
  _loadedKind = kind;
  // Folder and asset share the kind's name: "Cookware_Grill" loads "Cookware/Grill/Grill".
  _skeleton->SetDataAsset(Managers::Resource().GetSkeletonAsset("Cookware/" + kind + "/" + kind));
  _skeleton->Initialize(true);
}

void Popup_CookwareMission::UpdateTitleText() {
  if (const Mission* mission = _mission.Get()) _txtTitle->SetText(mission->GetTitleName());
}

void Popup_CookwareMission::UpdateProgressText() {
  const Mission* mission = _mission.Get();
  if (!mission) return;
  _txtProgressName->SetText(TranslateHandler::ReadText(mission->CurMissionName));
  // The completable form colours the whole text including the brackets; the other tints only the
  // current count. As the format is picked at run time, fmt needs it wrapped in fmt::runtime.
  const char* format = mission->IsCompletable() ? "<color=#FFFFFF>({0}/{1})</color>" : "(<color=#FF8A8A>{0}</color>/{1})";
  _txtProgressCount->SetText(fmt::format(fmt::runtime(format), mission->CurProgressCount, mission->CurSuccessCount));
  // Both counts are cast to float because an integer division would drop the fraction: 3 of 10
  // fills 0.3 of the bar. A target of 0 gives an empty bar rather than a division by zero.
  _imgProgress->fillAmount = mission->CurSuccessCount > 0 ? static_cast<float>(mission->CurProgressCount) /
                                                                static_cast<float>(mission->CurSuccessCount)
                                                          : 0.0f;
}

void Popup_CookwareMission::UpdateTipText() {
  if (const Mission* mission = _mission.Get()) _txtTip->SetText(TranslateHandler::ReadText(mission->CurMissionName + "_Tip"));
}

void Popup_CookwareMission::UpdateRewardGUI() {
  const Mission* mission = _mission.Get();
  if (!mission) return;
  SetSprite(_imgCurrency, _currencySprites, mission->CurrencyType);
  _txtCurrency->SetText(fmt::format("{0}", mission->CurrencyValue));
  SetSprite(_imgRecipe, _recipeSprites, mission->RecipeType);
  _txtRecipe->SetText(fmt::format("{0}", mission->RecipeValue));
}

// Collect and move-to are never left active together, which matters because both sit on the same
// spot. The caption is a separate label, so it is switched here along with them.
void Popup_CookwareMission::UpdateButtonText() {
  const Mission* mission = _mission.Get();
  if (!mission) return;
  if (mission->IsCompletable()) {
    _txtButton->SetText(TranslateHandler::ReadText("Button_Reward"));
    _btnMoveTo->gameObject()->SetActive(false);
    _btnComplete->gameObject()->SetActive(true);
  } else {
    _txtButton->SetText(TranslateHandler::ReadText("Progress"));
    _btnComplete->gameObject()->SetActive(false);
    TryEnableMoveToButton();
  }
}

// Reached only for a mission that is not yet completable. With no mentor, or one that cannot guide
// to this mission, the button is hidden and the popup shows neither action.
void Popup_CookwareMission::TryEnableMoveToButton() {
  const Mission* mission = _mission.Get();
  if (!mission) return;
  const GameMentor* mentor = Managers::Game().Mentor.Get();
  _btnMoveTo->gameObject()->SetActive(mentor && mentor->CanMentoring(mission->CurMissionName));
  engine::Debug::Log(mission->CurMissionName);
}

void Popup_CookwareMission::Reported() {
  UpdateProgressText();
  UpdateButtonText();
}

// Tests completion again at the press, so collecting depends on the mission's state and not on
// which button is showing.
void Popup_CookwareMission::OnNextMission() {
  const Mission* mission = _mission.Get();
  if (!mission || !mission->IsCompletable()) return;
  MoveOn();
}

// Skips the completable test that OnNextMission makes and collects whatever the progress is.
void Popup_CookwareMission::OnForcedNextMission() { MoveOn(); }

// The order matters: the callback must be in place before NextMission can complete the mission,
// and the station check has to see the mission already advanced.
void Popup_CookwareMission::MoveOn() {
  Mission* mission = _mission.Get();
  if (!mission) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Exp_1);
  // The callback is stored in the mission and can outlive this popup. It therefore holds a handle,
  // which yields null once the popup is gone, instead of a raw this.
  const engine::Handle<Popup_CookwareMission> self(this);
  mission->eCompleted = [self] {
    if (Popup_CookwareMission* popup = self.Get()) popup->Hide();
  };
  // Copied before the mission advances, so the report below names the station whose reward was
  // collected.
  const std::string name = mission->CookwareName;
  mission->NextMission();
  Managers::Cookware().CheckMission();
  // Removes only the exact prefix, unlike AfterFirstCut: "Cookware_Grill" gives "Grill" and
  // reports "Cookware_Deco_Grill", but "Other_Grill" would stay whole.
  const std::string kind = name.starts_with(kStationPrefix) ? name.substr(kStationPrefix.size()) : name;
  Managers::Mission().ReceiveReportAccumulation("Cookware_Deco_" + kind, 1);
}

void Popup_CookwareMission::OnStartMentoring() {
  const Mission* mission = _mission.Get();
  // The name is copied before Hide, so the mentor's start does not depend on the popup or its
  // mission handle afterwards.
  const std::string name = mission ? mission->CurMissionName : std::string();
  Hide();
  if (GameMentor* mentor = Managers::Game().Mentor.Get()) mentor->StartMentoring(name);
}

// Stops listening before the base class starts to close, so no report redraws a popup on its way
// out. A second call returns at once.
void Popup_CookwareMission::Hide() {
  if (_isHide) return;
  Unsubscribe();
  SystemPopup::Hide();
}

void Popup_CookwareMission::Register() {
  engine::ComponentRegistry::Register<Popup_CookwareMission>("Popup_CookwareMission");
  engine::ComponentRegistry::RegisterOperation<Popup_CookwareMission>("Init", &Popup_CookwareMission::Init);
  PopupFacility::RegisterFactory("Popup_CookwareMission", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CookwareMission", {900, 1200});
    auto* popup = layout.root->AddComponent<Popup_CookwareMission>();
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    popup->_skeleton = AddPanel(c, "Skeleton", {0, 330}, {300, 300})->AddComponent<engine::SkeletonGraphic>();
    popup->_txtTitle = AddLabel(c, "Txt_Title", {0, 520}, {700, 60});
    popup->_txtStory = AddLabel(c, "Txt_Story", {0, 140}, {700, 80});
    popup->_txtProgressName = AddLabel(c, "Txt_ProgressName", {-100, 40}, {500, 50});
    popup->_txtProgressCount = AddLabel(c, "Txt_ProgressCount", {260, 40}, {200, 50});
    popup->_imgProgress = AddPanel(c, "Img_Progress", {0, -20}, {700, 30})->AddComponent<engine::ui::Image>();
    popup->_txtTip = AddLabel(c, "Txt_Tip", {0, -110}, {700, 80});
    popup->_imgCurrency = AddPanel(c, "Img_Currency", {-150, -240}, {80, 80})->AddComponent<engine::ui::Image>();
    popup->_txtCurrency = AddLabel(c, "Txt_Currency", {-60, -240}, {120, 50});
    popup->_imgRecipe = AddPanel(c, "Img_Recipe", {80, -240}, {80, 80})->AddComponent<engine::ui::Image>();
    popup->_txtRecipe = AddLabel(c, "Txt_Recipe", {170, -240}, {120, 50});
    // Shares its position with Btn_Complete below; UpdateButtonText decides which of the two is
    // active.
    popup->_btnMoveTo = AddButton(c, "Btn_MoveTo", {0, -420}, "", OnPopup(root, &Popup_CookwareMission::OnStartMentoring));
    popup->_btnComplete = AddButton(c, "Btn_Complete", {0, -420}, "", OnPopup(root, &Popup_CookwareMission::OnNextMission));
    popup->_txtButton = AddLabel(c, "Txt_Button", {0, -500}, {400, 50});
    AddButton(c, "Btn_Close", {400, 560}, "Close", OnPopup(root, &Popup_CookwareMission::OnHide));
    // The layout owns the root. A member of a local is not moved implicitly on return, so the move
    // is spelled out.
    return std::move(layout.root);
  });
}
