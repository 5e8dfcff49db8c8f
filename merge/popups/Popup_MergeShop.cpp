/*
 * Lists a board's shop offers in a grid of reused cells and keeps the countdown above them
 * running. Init picks the event's or the normal offer table, fills the cells and ends in
 * CheckEvent, which chooses the countdown and registers the per-frame update that OnDisable
 * removes again. Screen order is kept as sibling order, so Layout places the cells by it while
 * _boxItemList stays in offer order. Closing the shop also has the open cafe check its event
 * again.
 */
#include "merge/popups/Popup_MergeShop.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "merge/MergeEventData.h"
#include "merge/board/MergeBoard.h"
#include "merge/popups/Box_MergeShop.h"
#include "merge/popups/MergeShopTutorialHandler.h"
#include "merge/ui/Popup_DessertCafe.h"
#include "missions/TutorialManager.h"
#include "server/EventLogic.h"
#include "server/ServerTime.h"

namespace {
engine::Handle<Popup_MergeShop> g_current;
constexpr float kColumnSpacing = 320;
constexpr float kRowSpacing = 420;
}  // namespace

Popup_MergeShop* Popup_MergeShop::Current() {
  // The handle may still point to a shop that is hidden, so only one active in the hierarchy
  // counts as open.
  Popup_MergeShop* shop = g_current.Get();
  return shop && shop->gameObject()->activeInHierarchy() ? shop : nullptr;
}

void Popup_MergeShop::OnEnable() {
  SystemPopup::OnEnable();
  g_current = this;
  _isHide = false;
}

void Popup_MergeShop::OnDisable() {
  // The updater is reached only while the Managers instance exists, as a disable can also come
  // during shutdown.
  if (_registered && Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
  _registered = false;
}

void Popup_MergeShop::Init(MergeBoard* board, const std::string& currencyStr, const std::string& levelIcon) {
  _mergeboard = board;
  _currencyStr = currencyStr;
  _levelIcon = levelIcon;
  // Every cell is switched off first, because the search below takes an inactive cell to be a free
  // one.
  for (Box_MergeShop* box : _boxItemList) box->gameObject()->SetActive(false);
  std::vector<Json_Model_MergeShop> offers;
  if (board && board->BoardType() == MergeBoardType::Event && board->MergeEventData())
    offers = board->MergeEventData()->Model_MergeShopList;
  else
    offers = Managers::Data().Model_MergeShopList;
  // Sorts a local copy, so the shared table keeps its order. The stable sort matters for equal
  // limits: limits 3, 1, 3 become 1, first 3, second 3.
  std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.LvLimit < b.LvLimit; });
  size_t used = 0;
  for (const auto& offer : offers) {
    Box_MergeShop* box = nullptr;
    // The first inactive cell is taken, so the cell at position i in the list gets offer i. A new
    // cell is made only when the list runs out, and surplus cells stay hidden.
    for (Box_MergeShop* cell : _boxItemList)
      if (!cell->gameObject()->activeSelf()) {
        box = cell;
        break;
      }
    if (!box) {
      engine::GameObject* content = _boxContent.Get();
      if (!content) return;
      box = Box_MergeShop::Make(content, "Box_MergeShop");
      _boxItemList.push_back(box);
    }
    box->gameObject()->SetActive(true);
    // A reused cell may have been moved by an earlier SiblingBox, so its sibling index is set
    // anew.
    box->gameObject()->transform().SetSiblingIndex(used++);
    box->gameObject()->SetName("Box_MergeShop_" + engine::text::FormatInt(offer.Index));
    box->Init(offer, currencyStr, board, levelIcon);
  }
  Layout();
  CheckEvent();
}

std::vector<Box_MergeShop*> Popup_MergeShop::ShownBoxes() const {
  std::vector<Box_MergeShop*> shown;
  for (Box_MergeShop* box : _boxItemList)
    if (box->gameObject()->activeSelf()) shown.push_back(box);
  std::sort(shown.begin(), shown.end(), [](Box_MergeShop* a, Box_MergeShop* b) {
    return a->gameObject()->transform().GetSiblingIndex() < b->gameObject()->transform().GetSiblingIndex();
  });
  return shown;
}

void Popup_MergeShop::Layout() {
  const auto shown = ShownBoxes();
  // Three columns centred on x = 0: the cell with i = 5 has column 2 and row 1, which puts it at
  // (320, -420).
  for (size_t i = 0; i < shown.size(); ++i)
    if (auto* rt = shown[i]->gameObject()->GetComponent<engine::ui::RectTransform>())
      rt->anchoredPosition = {(static_cast<float>(i % 3) - 1) * kColumnSpacing, -static_cast<float>(i / 3) * kRowSpacing};
}

void Popup_MergeShop::UpdateBox() {
  for (Box_MergeShop* box : _boxItemList)
    if (box->gameObject()->activeSelf() && !box->CheckLock()) box->UpdateText();
}

void Popup_MergeShop::SiblingBox() {
  // ShownBoxes returns its own vector, so cells may change their sibling index during the loop
  // without disturbing it. Layout must follow to move them to their new places.
  for (Box_MergeShop* box : ShownBoxes()) box->CheckSibling();
  Layout();
}

// Index 2 is the third cell in offer order, wherever it stands on screen; null while fewer than
// three cells exist.
Box_MergeShop* Popup_MergeShop::GetTutorialPurchaseItem() const {
  return _boxItemList.size() > 2 ? _boxItemList[2] : nullptr;
}

void Popup_MergeShop::CheckEvent() {
  _eventTimer = false;
  const bool event = _mergeboard && _mergeboard->BoardType() == MergeBoardType::Event && _mergeboard->MergeEventData();
  if (event) {
    const EventData* data = EventLogic::FindEventWith(_mergeboard->MergeEventData()->MergeEventCode);
    const engine::DateTime now = ServerTime::Now();
    if (!data || !EventLogic::IsWithin(*data, now)) return;
    // Seconds left when the countdown starts: an end at 1000 with the time at 940 gives 60.
    // CustomUpdate counts down from there without asking the server time again.
    _curTime = static_cast<double>(data->end_at - now.ToUnixSeconds());
    _eventTimer = true;
  }
  // CheckEvent may run again while the shop is open, so the flag prevents a second registration.
  // The direct call below fills the label without waiting for the next frame.
  if (!_registered) Managers::Updater().RegisterCustomUpdate(this);
  _registered = true;
  CustomUpdate();
}

void Popup_MergeShop::CustomUpdate() {
  engine::ui::Text* timer = _timerTMP.Get();
  if (_eventTimer) {
    _curTime -= engine::Time::deltaTime();
    // Clamped at zero, so an event that ends while the shop is open does not show a negative time.
    if (timer) timer->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(std::max(0.0, _curTime))));
    return;
  }
  if (timer) timer->SetText(TimeManager::ConvertTimeText(Managers::Time().Get_DailyTime()));
}

void Popup_MergeShop::OnHide() {
  TutorialManager& tutorial = Managers::Tutorial();
  // During a tutorial the shop stays open unless the tutorial's touch keys contain None.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_MergeShop::Hide() {
  if (_isHide) return;
  SystemPopup::Hide();
  if (Popup_DessertCafe* cafe = Popup_DessertCafe::Current(); cafe && cafe->gameObject()->activeInHierarchy()) cafe->CheckEvent();
}

void Popup_MergeShop::Register() {
  PopupFacility::RegisterFactory("Popup_MergeShop", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("MergeShop", {1000, 1500});
    auto* popup = layout.root->AddComponent<Popup_MergeShop>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 680}, {700, 80}, "MergeShop_Title");
    popup->_timerTMP = AddLabel(layout.container, "Txt_Timer", {0, 600}, {500, 60});
    popup->_boxContent = AddPanel(layout.container, "Content", {0, 320}, {960, 1200});
    AddButton(layout.container, "Btn_Close", {430, 680}, "Close", OnPopup(root, &Popup_MergeShop::OnHide));
    layout.root->AddComponent<MergeShopTutorialHandler>()->_mergeShop = popup;
    return std::move(layout.root);
  });
}
