/*
 * Hosts the daily and weekly pages behind two tabs, with a notice mark on the weekly tab. The
 * factory in Register builds the layout and sets the page, tab and notice pointers, which the
 * other methods use without a null check. Start opens the daily page and sets the notice, claims
 * come back through SortMission, and Hide undoes the HighRightON call made in Start.
 */
#include "missions/popups/Popup_DailyMission.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "missions/MissionManager.h"
#include "missions/MissionState.h"
#include "missions/popups/DailyMissionPanel.h"
#include "missions/popups/WeeklyMissionPanel.h"
#include "restaurant/management/InformationCategory.h"
#include "state/records/Json_Client_DailyMission.h"
#include "world/CharacterManager.h"
#include "world/npc/NPC_DailyMission.h"

void Popup_DailyMission::Awake() {
  SystemPopup::Awake();
  _boardNPC = Managers::Character().DailyMission;
}

void Popup_DailyMission::Start() {
  if (NPC_DailyMission* npc = _boardNPC.Get()) npc->HighRightON();
  SelectCategory("Daily");
  CheckNotice();
}

void Popup_DailyMission::SelectCategory(std::string_view category) {
  // Everything is switched off first, so at most one page and tab are on afterwards; an unknown
  // category leaves none.
  _dailyMissionPanel->Disable();
  _weeklyMissionPanel->Disable();
  for (InformationCategory* tab : _CategoryList) tab->Deselected();
  if (category == "Daily") {
    _CategoryList[0]->Selected();
    _dailyMissionPanel->Enable();
  } else if (category == "Weekly") {
    _CategoryList[1]->Selected();
    _weeklyMissionPanel->Enable();
    // Opening the weekly page clears the mark even while a weekly reward is unclaimed.
    DisableNotice();
  }
}

void Popup_DailyMission::CheckNotice() {
  // One claimable weekly row is enough to show the mark; null rows are skipped.
  for (const auto& row : Managers::Mission().WeeklyMissionList)
    if (row && row->State == static_cast<int32_t>(MissionState::Complatable)) {
      EnableNotice();
      return;
    }
  DisableNotice();
}

void Popup_DailyMission::EnableNotice() { _weeklyMissionNotice->SetActive(true); }

void Popup_DailyMission::DisableNotice() { _weeklyMissionNotice->SetActive(false); }

void Popup_DailyMission::SortMission() {
  // The hidden page is refreshed too, since the main daily claim also reports
  // "Clear_WeeklyMission".
  for (RegularMissionPanel* page : {_dailyMissionPanel, _weeklyMissionPanel}) {
    page->SortMission();
    page->ForcedCheckCondition();
  }
}

void Popup_DailyMission::Hide() {
  // Once the popup is hidden, another call neither repeats the sound nor reaches the base class.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (NPC_DailyMission* npc = _boardNPC.Get()) npc->HighRightOFF();
  SystemPopup::Hide();
}

void Popup_DailyMission::Register() {
  engine::ComponentRegistry::Register<Popup_DailyMission>("Popup_DailyMission");
  engine::ComponentRegistry::RegisterOperation<Popup_DailyMission>("SortMission", &Popup_DailyMission::SortMission);
  // This exact spelling is the key that the mission boxes and the daily page pass to
  // PopupInstance; changing it here alone would break their lookup.
  PopupFacility::RegisterFactory("Popup_DaliyMission", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("DaliyMission", {900, 1000});
    auto* popup = layout.root->AddComponent<Popup_DailyMission>();
    engine::GameObject* root = layout.root.get();
    // The click handlers keep a handle to the root and find the popup through it, so they do
    // nothing once the root is gone.
    const engine::Handle<engine::GameObject> owner(root);
    const char* tabs[] = {"Daily", "Weekly"};
    float x = -150;
    for (const char* tab : tabs) {
      const std::string name = tab;
      engine::ui::Button* button = AddButton(layout.container, "Category_" + name, {x, 440}, "Category_" + name,
                                             [owner, name] {
                                               if (!owner) return;
                                               if (auto* p = owner->GetComponent<Popup_DailyMission>()) {
                                                 if (AudioManager* audio = Managers::Audio())
                                                   audio->PlaySFX(Sound::Effect_Button);
                                                 p->SelectCategory(name);
                                               }
                                             });
      button->gameObject()->AddComponent<engine::ui::Image>();
      // The order of the tabs array fixes the indices SelectCategory relies on: 0 is daily at x
      // -150, 1 is weekly at x 150.
      popup->_CategoryList.push_back(button->gameObject()->AddComponent<InformationCategory>());
      x += 300;
    }
    // Needs the weekly tab at index 1, so it has to follow the loop.
    popup->_weeklyMissionNotice = AddPanel(popup->_CategoryList[1]->gameObject(), "Notice", {100, 30}, {30, 30});
    popup->_weeklyMissionNotice->AddComponent<engine::ui::Image>()->sprite = "Notice";
    popup->_weeklyMissionNotice->SetActive(false);
    popup->_dailyMissionPanel = DailyMissionPanel::Make(layout.container);
    popup->_weeklyMissionPanel = WeeklyMissionPanel::Make(layout.container);
    AddButton(layout.container, "Btn_Close", {400, 460}, "Close", OnPopup(root, &Popup_DailyMission::OnHide));
    // Ownership of the finished tree passes to the caller. A member of a local object is not moved
    // implicitly on return, hence the explicit move.
    return std::move(layout.root);
  });
}
