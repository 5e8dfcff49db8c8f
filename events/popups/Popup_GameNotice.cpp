/*
 * Runs the notice board with its event, notice and community tabs. The factory builds all tabs,
 * panels and banner cells up front; each opening then decides from the player's level and the
 * running events whether the event tab is offered and which tab comes first. Every tab change goes
 * through SelectCategory, which keeps the lit tab, the stored key and the visible panel in step.
 * Closing leads on to the offline reward check.
 */
#include "events/popups/Popup_GameNotice.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "core/widgets/scroll/AutoHorizontalBannerScroll.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Application.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageSnapView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "events/notice/Box_EventNotice.h"
#include "events/notice/EventTimer.h"
#include "events/popups/Panel_GameNotice.h"
#include "missions/OfflineRewardManager.h"
#include "restaurant/management/InformationCategory.h"
#include "state/records/Json_Client_Player.h"

void Popup_GameNotice::OnEnable() {
  SystemPopup::OnEnable();
  DataManager& data = Managers::Data();
  Json_Client_Player* player = data.PlayerData();
  // Marks the notice as seen and saves only when the flag changes, so opening the board again
  // causes no further save here.
  if (player && !player->DailyNotice) {
    player->DailyNotice = true;
    data.Save(StorableDataType::Player, false);
  }
  // Relies on the tab that the factory stores under "Event"; the tabs and panels must all be in
  // place before the popup is enabled.
  InformationCategory* eventTab = _categoryDic.at("Event");
  if (player && player->Level >= kEventTabLevel) {
    int running = 0;
    // The first child of the banner area is its "Content" panel, whose children are the banner
    // cells.
    engine::GameObject* cells = _panelEventBanner->FirstChild();
    for (std::size_t i = 0; cells && i < cells->childCount(); ++i) {
      engine::GameObject* cell = cells->child(i);
      // Each cell is switched off whether its event runs or not; the count only decides about the
      // tab, and the pager brings the running ones back below.
      cell->SetActive(false);
      if (auto* banner = cell->GetComponent<Box_EventNotice>(); banner && banner->IsEnableBanner()) ++running;
    }
    eventTab->gameObject()->SetActive(running > 0);
    // Selecting the tab activates the event panel first, so the pager check that follows works on
    // a visible panel. With no banner running, the board opens on the notices and the event tab is
    // hidden.
    SelectCategory(running > 0 ? "Event" : "Notice");
    // The pager shows the running banners again.
    if (running > 0) _bannerScroll->CheckEvent();
  } else {
    eventTab->gameObject()->SetActive(false);
    SelectCategory("Notice");
  }
}

// Switches off the old tab and all three panels before showing the new one, so two can never be
// open together. An unknown key leaves no tab lit and no panel visible, yet is still stored as the
// selected key.
void Popup_GameNotice::SelectCategory(std::string_view key) {
  if (_seletedCategory) _seletedCategory->Deselected();
  _seletedCategory = nullptr;
  if (auto tab = _categoryDic.find(key); tab != _categoryDic.end()) {
    _seletedCategory = tab->second;
    _seletedCategory->Selected();
  }
  _selectedKey = std::string(key);
  _panelEvent->SetActive(false);
  _panelNotice->gameObject()->SetActive(false);
  _panelCommunity->SetActive(false);
  if (key == "Event") {
    _panelEvent->SetActive(true);
  } else if (key == "Notice") {
    _panelNotice->gameObject()->SetActive(true);
    // The rows are rebuilt on each visit to the tab, so a notice whose start has passed since the
    // last visit now appears.
    _panelNotice->SetNoticeBox();
  } else if (key == "Community") {
    _panelCommunity->SetActive(true);
  }
}

// Moves the pager to the banner of that name; it does not change the tab, so the event tab has to
// be selected separately.
void Popup_GameNotice::SetEventPage(const std::string& name) {
  if (_bannerScroll) _bannerScroll->GoPage(name);
}

void Popup_GameNotice::OnLink(int type) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The type is used as an index into the links, so anything but 0 and 1 is dropped after the
  // click sound.
  if (type == 0 || type == 1) engine::Application::OpenURL(kCommunityLinks[type]);
}

void Popup_GameNotice::OnHide() {
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

// The next step sits in this hook, not in OnHide, which itself just plays the sound and calls
// Hide.
void Popup_GameNotice::OnHideEffects() { Managers::OfflineReward().AfterOfflineCheck(); }

namespace {

// One banner's fixed data. The name has to be unique as it names the cell, but the event code may
// repeat: the Halloween and TrickorTreat banners share one event, so each is counted on its own
// for the event tab.
struct BannerLook {
  const char* name;
  const char* eventCode;
  const char* sprite;  // also the title's text code
};

// The notice board's event banners.
constexpr BannerLook kBanners[] = {
    {"Banner_Fullmoon25", "Event_Fullmoon25", "Banner_Event_Fullmoon25"},
    {"Banner_Halloween25", "Event_Halloween25", "Banner_Event_Halloween25"},
    {"Banner_TrickorTreat25", "Event_Halloween25", "Banner_Event_TrickorTreat25"},
    {"Banner_Hopi", "Event_Hopi", "Banner_Event_Hopi"},
    {"Banner_Circus", "Event_Circus", "Banner_Event_Circus"},
    {"Banner_Xmas25", "Event_Xmas25", "Banner_Event_Xmas25"},
};

// Builds one banner cell: a tap on it runs OnMove, its close button runs OnHide. The same event
// code goes to the banner and to its timer, so the time shown belongs to the event that decides
// whether the banner runs.
void AddBanner(engine::GameObject* content, const BannerLook& look) {
  using namespace popup_layout;
  engine::GameObject* cell = AddPanel(content, look.name, {0, 0}, {780, 300});
  cell->AddComponent<engine::ui::Image>()->sprite = look.sprite;
  auto* banner = cell->AddComponent<Box_EventNotice>();
  banner->_eventCode = look.eventCode;
  // Uses the same level as the event tab, so the banner's condition and the tab's cannot drift
  // apart.
  banner->_lvCondition = Popup_GameNotice::kEventTabLevel;
  // Both click handlers share this handle and do nothing once the cell is destroyed.
  engine::Handle<engine::GameObject> owner(cell);
  cell->AddComponent<engine::ui::Button>()->onClick.Add(cell, [owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Box_EventNotice>()) b->OnMove();
  });
  AddCodeLabel(cell, "Txt_Title", {0, 100}, {700, 70}, look.sprite);
  engine::ui::Text* time = AddLabel(cell, "Txt_Time", {0, -110}, {500, 50});
  auto* timer = time->gameObject()->AddComponent<EventTimer>();
  timer->_eventCode = look.eventCode;
  timer->_timeTMP = time;
  AddButton(cell, "Btn_Close", {330, 110}, "Close", [owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Box_EventNotice>()) b->OnHide();
  });
}

}  // namespace

void Popup_GameNotice::Register() {
  engine::ComponentRegistry::Register<Popup_GameNotice>("Popup_GameNotice");
  PopupFacility::RegisterFactory("Popup_GameNotice", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("GameNotice", {900, 1100});
    auto* popup = layout.root->AddComponent<Popup_GameNotice>();
    engine::GameObject* root = layout.root.get();
    const engine::Handle<engine::GameObject> owner(root);
    // The three tabs stand at -280, 0 and 280.
    float x = -280;
    for (const char* key : {"Event", "Notice", "Community"}) {
      // A string of its own for the click handler to keep; it also forms the button's name and its
      // text code.
      const std::string name = key;
      engine::ui::Button* button =
          AddButton(layout.container, "Category_" + name, {x, 460}, "GameNotice_" + name, [owner, name] {
            if (!owner) return;
            if (auto* p = owner->GetComponent<Popup_GameNotice>()) {
              if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
              p->SelectCategory(name);
            }
          });
      // Stored under the same word that SelectCategory compares with, so a renamed key has to
      // change in both places.
      popup->_categoryDic[name] = button->gameObject()->AddComponent<InformationCategory>();
      x += 280;
    }

    popup->_panelEvent = AddPanel(layout.container, "Panel_Event", {0, -60}, {820, 760});
    engine::GameObject* scroll = AddPanel(popup->_panelEvent, "Banner", {0, 100}, {800, 320});
    popup->_panelEventBanner = scroll;
    // Must remain the first child of the banner area, because OnEnable finds the cells through
    // FirstChild.
    engine::GameObject* content = AddPanel(scroll, "Content", {0, 0}, {800, 320});
    for (const BannerLook& look : kBanners) AddBanner(content, look);
    auto* snap = scroll->AddComponent<engine::ui::PageSnapView>();
    snap->content = content->GetComponent<engine::ui::RectTransform>();
    popup->_bannerScroll = scroll->AddComponent<AutoHorizontalBannerScroll>();
    popup->_bannerScroll->_bannerContent = scroll;
    popup->_bannerScroll->_startActive = true;

    popup->_panelNotice = Panel_GameNotice::Make(layout.container);

    popup->_panelCommunity = AddPanel(layout.container, "Panel_Community", {0, -60}, {820, 760});
    // The two community buttons pass 0 and 1, the positions of their links in kCommunityLinks;
    // reordering that array would swap where they lead.
    AddButton(popup->_panelCommunity, "Btn_Community", {0, 100}, "GameNotice_CommunityChat", [owner] {
      if (owner)
        if (auto* p = owner->GetComponent<Popup_GameNotice>()) p->OnLink(0);
    });
    AddButton(popup->_panelCommunity, "Btn_Photos", {0, -100}, "GameNotice_CommunityPhotos", [owner] {
      if (owner)
        if (auto* p = owner->GetComponent<Popup_GameNotice>()) p->OnLink(1);
    });

    AddButton(layout.container, "Btn_Close", {400, 510}, "Close", OnPopup(root, &Popup_GameNotice::OnHide));
    return std::move(layout.root);
  });
}
