/*
 * Shows one season pass as a horizontal track of levels with a free and a paid reward row, and
 * sells the paid row. Init loads the model and the player's record, SetBoxList fills the track
 * from pools of reusable cells, and the store check decides whether the purchase button can be
 * used. Later changes arrive through UpdateText for progress and UpdateRewardList for rewards and
 * ownership, which refresh the cells in place. Hide clears the pass shared through PassManager, so
 * it must pair with Init.
 */
#include "events/pass/Popup_SeasonPass.h"

#include <exception>

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/PassDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/PassManager.h"
#include "events/pass/Box_Pass_Level.h"
#include "events/pass/Box_Pass_Reward.h"
#include "events/pass/Panel_SeasonPass.h"
#include "events/pass/PassLookups.h"
#include "events/pass/SeasonPassTutorialHandler.h"
#include "missions/TutorialManager.h"
#include "server/IAPManager.h"
#include "server/InAppLogic.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SeasonPass.h"

namespace {

constexpr float kColumn = 132;  // 20 columns make the 2640-wide track

}  // namespace

// IsPlayingAnimation is true from here until OnShowFinished, so it covers the opening animation.
void Popup_SeasonPass::OnEnable() {
  SystemPopup::OnEnable();
  IsPlayingAnimation = true;
}

void Popup_SeasonPass::OnShowFinished() {
  SystemPopup::OnShowFinished();
  IsPlayingAnimation = false;
  if (auto* handler = gameObject()->GetComponent<SeasonPassTutorialHandler>()) handler->OnPopupOpenAnimationComplete();
}

// Order matters: the record is looked up by the model's Index, SetBoxList needs both, and
// CheckMissionNotice reaches the panel that SetBoxList creates.
void Popup_SeasonPass::Init(const std::string& code, int32_t id) {
  _seasonCode = code;
  _productID = id;
  PassManager& passes = Managers::Pass();
  _model = DataFinder::Pass().FindModelSeasonPassBy(std::string_view(code));
  _client = DataFinder::Pass().FindClientSeasonPassBy(_model.Index);
  passes.CurSeasonPass = _client;
  SetBoxList();
  CheckMissionNotice();
  // Disabled before the store is asked, so an answer that arrives at once is not overwritten.
  // PurchaseEnable turns the button on.
  if (_purchaseBtn) _purchaseBtn->interactable = false;
  CheckPurchase(true);
}

// Returns the first inactive cell of the pool, renamed and activated, or builds a new one. After a
// 30-level pass, a 20-level one reuses the first 20 cells and leaves 10 hidden. Callers must
// deactivate the old cells first, or the pool only grows.
template <class T>
T* Popup_SeasonPass::Take(std::vector<T*>& pool, engine::GameObject* parent, const std::string& name) {
  for (T* cell : pool)
    if (!cell->gameObject()->activeSelf()) {
      cell->gameObject()->SetName(name);
      cell->gameObject()->SetActive(true);
      return cell;
    }
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, name, {0, 0}, {kColumn, 100});
  T* cell = go->AddComponent<T>();
  if constexpr (std::is_same_v<T, Box_Pass_Level>) {
    cell->_levelTMP = AddLabel(go, "Txt_Level", {0, 0}, {120, 60});
  } else if constexpr (std::is_same_v<T, Box_Pass_LevelProgress>) {
    go->AddComponent<engine::ui::Image>()->sprite = "Pass_Connector";
    engine::GameObject* fill = AddPanel(go, "Fill", {0, 0}, {kColumn, 20});
    fill->AddComponent<engine::ui::Image>()->sprite = "Pass_Connector_Fill";
    cell->_fill = fill;
  } else {
    // This branch serves both the free and the paid reward cells, which have the same parts. It
    // replaces the default 132 by 100 panel size with 120 by 200.
    go->GetComponent<engine::ui::RectTransform>()->sizeDelta = {120, 200};
    engine::ui::Image* background = go->AddComponent<engine::ui::Image>();
    background->sprite = "Pass_Box_Locked";
    cell->_boxPanel = background;
    engine::GameObject* icon = AddPanel(go, "Icon", {0, 20}, {100, 100});
    cell->_icon = icon->AddComponent<engine::ui::Image>();
    cell->_valueTMP = AddLabel(go, "Txt_Value", {0, -70}, {110, 40});
    engine::GameObject* owned = AddPanel(go, "Owned", {0, 0}, {100, 100});
    owned->AddComponent<engine::ui::Image>()->sprite = "Pass_Claimed";
    cell->_rewardOwned = owned;
    engine::GameObject* lock = AddPanel(go, "Lock", {40, 70}, {40, 40});
    lock->AddComponent<engine::ui::Image>()->sprite = "Pass_Lock";
    cell->_rewardLock = lock;
    engine::GameObject* effect = AddPanel(go, "Effect", {0, 0}, {120, 200});
    cell->_rewardEffect = effect->AddComponent<engine::ParticleSystem>();
    // Click handling goes through the common Box_Pass_Reward base, so one handler fits both kinds
    // of cell. The handle turns the click into nothing once the cell is destroyed.
    const engine::Handle<engine::GameObject> owner(go);
    go->AddComponent<engine::ui::Button>()->onClick.Add(go, [owner] {
      if (owner)
        if (auto* box = owner->GetComponent<Box_Pass_Reward>()) box->OnSelect();
    });
  }
  // Only new cells are added; a reused one returned earlier and is already in the pool.
  pool.push_back(cell);
  return cell;
}

// Does for lock covers what Take does for cells; these are plain objects without a component of
// their own.
engine::GameObject* Popup_SeasonPass::TakeLock(int index) {
  const std::string name = fmt::format("Lock_{0}", index);
  for (engine::GameObject* lock : _lockList)
    if (!lock->activeSelf()) {
      lock->SetName(name);
      lock->SetActive(true);
      return lock;
    }
  engine::GameObject* lock = popup_layout::AddPanel(_lockContent, name, {0, 0}, {120, 200});
  lock->AddComponent<engine::ui::Image>()->sprite = "Pass_LockCover";
  _lockList.push_back(lock);
  return lock;
}

// Rebuilds the whole track. Everything old is hidden before the lookups that can fail, so a
// failure leaves an empty track and not the rewards of another pass.
void Popup_SeasonPass::SetBoxList() {
  for (auto* c : _progressList) c->gameObject()->SetActive(false);
  for (auto* c : _levelList) c->gameObject()->SetActive(false);
  for (auto* c : _freeList) c->gameObject()->SetActive(false);
  for (auto* c : _payList) c->gameObject()->SetActive(false);
  for (auto* c : _lockList) c->SetActive(false);
  if (_panelPass) {
    // The panel is made from a template that depends on the pass, so it is replaced and not
    // pooled. The pointer is cleared at once, because UpdateText and CheckMissionNotice test it.
    engine::Destroy(_panelPass->gameObject());
    _panelPass = nullptr;
  }
  try {
    const SeasonPassData* pass = Managers::Pass().FindPass(_seasonCode);
    // A missing pass or record is thrown to the handler below, which reports it to the server log
    // and lets the popup stay open.
    if (!pass || !_client) throw std::runtime_error("pass not listed: " + _seasonCode);
    const std::vector<std::string> free = engine::text::Split(_model.FreeReward, '@');
    const std::vector<std::string> pay = engine::text::Split(_model.PayReward, '@');
    const std::size_t levels = pass->PassRewardDataList.size();
    auto* rect = _listPanel->GetComponent<engine::ui::RectTransform>();
    // Other level counts keep the current width, which is 3300 from the factory until a 20- or
    // 30-level pass has changed it.
    if (levels == 20) rect->sizeDelta = {2640, 560};
    else if (levels == 30) rect->sizeDelta = {4100, 560};
    // The rows copy the list's width, so they have to be resized after it.
    for (engine::GameObject* row : {_levelContent, _progressContent, _freeContent, _payContent, _lockContent})
      row->GetComponent<engine::ui::RectTransform>()->sizeDelta.x = rect->sizeDelta.x;
    // The number of reward records sets the number of columns. Index i is zero-based while names
    // and levels start at 1, so i = 0 fills "Free_1" and level 1.
    for (std::size_t i = 0; i < levels; ++i) {
      const int n = static_cast<int>(i) + 1;
      auto* progress = Take(_progressList, _progressContent, fmt::format("Progress_{0}", n));
      auto* level = Take(_levelList, _levelContent, fmt::format("Level_{0}", n));
      // The level cell receives its connector here, so the progress cell has to be taken first.
      level->Init(n, progress, _model.MaxLevel);
      auto* freeCell = Take(_freeList, _freeContent, fmt::format("Free_{0}", n));
      // A reward text with fewer parts than levels is accepted: with 20 levels and 18 parts, the
      // last two cells get an empty string. Both rows share the same record for a level, and the
      // last argument tells them apart.
      freeCell->Init(_seasonCode, i < free.size() ? free[i] : std::string(), pass->PassRewardDataList[i], false);
      auto* payCell = Take(_payList, _payContent, fmt::format("Pay_{0}", n));
      payCell->Init(_seasonCode, i < pay.size() ? pay[i] : std::string(), pass->PassRewardDataList[i], true);
      // Covers are made for every level or for none, since ownership applies to the whole paid
      // row.
      if (!_client->PassPurchase) TakeLock(n);
    }
    engine::GameObject* panel =
        Managers::Resource().Instantiate(std::string(Panel_SeasonPass::kTemplateFolder) + _model.PassName, _panelContainer);
    // Without a template instance or its component the panel stays null, and the later calls skip
    // it.
    _panelPass = panel ? panel->GetComponent<Panel_SeasonPass>() : nullptr;
    if (panel) panel->SetName("Panel_" + _model.PassName);
    if (_panelPass) _panelPass->Init(this);
    popup_layout::RefreshLabels(_panelContainer);
    // Runs after the panel is assigned, because it also updates the panel's text.
    UpdateText();
    _lockContent->SetActive(!_client->PassPurchase);
  } catch (const std::exception& e) {
    if (ServerManager* server = Managers::Server()) server->OnLog("SeasonPass_Init", "SetBox Failed", e.what(), false);
  }
}

// Refreshes progress without rebuilding cells. The level purchase button shows below the top level
// only: with MaxLevel 20 it is there at level 19 and gone at 20. The kRemodelPass season does not
// offer it at all.
void Popup_SeasonPass::UpdateText() {
  const SeasonPassData* pass = Managers::Pass().FindPass(_seasonCode);
  if (!pass) return;
  if (_purchaseLvBtn)
    _purchaseLvBtn->gameObject()->SetActive(pass->PassExp.CurLv < _model.MaxLevel && _seasonCode != kRemodelPass);
  if (_panelPass) _panelPass->UpdateText();
  // Inactive cells are leftovers from a longer pass and are skipped.
  for (Box_Pass_Level* level : _levelList)
    if (level->gameObject()->activeSelf()) level->CheckProgress();
}

// Run after a purchase completes, and callable as an operation. The covers disappear together
// through their parent, and the store is not asked again.
void Popup_SeasonPass::UpdateRewardList() {
  for (Box_Pass_Reward* cell : _freeList)
    if (cell->gameObject()->activeSelf()) cell->UpdateData();
  for (Box_Pass_Reward* cell : _payList)
    if (cell->gameObject()->activeSelf()) cell->UpdateData();
  if (_client && _lockContent) _lockContent->SetActive(!_client->PassPurchase);
  CheckPurchase(false);
}

void Popup_SeasonPass::CheckMissionNotice() {
  if (_panelPass) _panelPass->CheckMissionNotice();
}

void Popup_SeasonPass::OpenMision() {
  PlayButtonSound();
  Managers::UI().ShowPopup("SeasonPass_Mission");
}

void Popup_SeasonPass::OnPurchaseLv() {
  PlayButtonSound();
  Managers::UI().ShowPopup("SeasonPass_PurchaseLv");
}

void Popup_SeasonPass::PurchaseLvComplete() { Managers::Pass().PurchaseLv(_seasonCode); }

// Shows the button only while the paid row is not owned; a missing record counts as owned, so
// nothing is offered. With ask set it also starts the store check, which only Init requests.
void Popup_SeasonPass::CheckPurchase(bool ask) {
  if (!_purchaseBtn) return;
  const bool owned = !_client || _client->PassPurchase;
  _purchaseBtn->gameObject()->SetActive(!owned);
  if (!owned && ask) InAppLogic::CheckPurchaseable(IAPManager::GetProductId(_model.Index), nullptr);
}

void Popup_SeasonPass::PurchaseEnable() {
  if (_purchaseBtn) _purchaseBtn->interactable = true;
}

// Repeats the button's conditions, so a call that does not come from an enabled button starts no
// purchase.
void Popup_SeasonPass::OnPurchase() {
  if (!_purchaseBtn || !_purchaseBtn->interactable || !_client || _client->PassPurchase) return;
  PlayButtonSound();
  // The store's completion unlocks the paid track (PassPurchase) and refreshes this popup.
  const bool started = Managers::IAP().ObtainPackage(IAPManager::GetProductId(_model.Index), [] {
    // The popup may be closed by the time the store answers, so the callback captures nothing and
    // addresses it by name. The instance check covers an answer that comes after the managers are
    // gone.
    if (!Managers::Instance()) return;
    Managers::UI().SendToOpenPopup("SeasonPass", "UpdateRewardList");
  });
  if (!started) engine::Debug::Log("[SeasonPass] Purchase refused : " + _seasonCode);
}

void Popup_SeasonPass::OnHide() {
  if (_isHide) return;
  PlayButtonSound();
  const TutorialManager& tutorial = Managers::Tutorial();
  // A running tutorial blocks closing unless TutorialKey::None is among its touch keys; the sound
  // has already played by then.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  Hide();
}

// The _isHide check makes the steps below run once per closing, including the delayed offer at the
// end.
void Popup_SeasonPass::Hide() {
  if (_isHide) return;
  // Undoes the assignment in Init, so PassManager does not keep pointing at the record of a closed
  // popup.
  Managers::Pass().CurSeasonPass = nullptr;
  SystemPopup::Hide();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorialPopupable) {
    tutorial.IsTutorialPopupable = false;
    tutorial.EndTutorial();
  }
  Json_Client_Player* player = Managers::Data().PlayerData();
  // Only closing the kRemodelPass season goes on to the special pack, and only while the player's
  // record does not yet mark it as opened.
  if (_seasonCode != kRemodelPass || !player || player->IAP_Open_Deco_SpecialPack) return;
  DeferredCallHelper::DelayCallBack(
      kSpecialPackDelay,
      [] {
        if (!Managers::Instance()) return;
        DataManager& data = Managers::Data();
        // The player record is fetched again after the delay instead of being captured, because
        // the pointer from before may no longer be valid.
        Json_Client_Player* p = data.PlayerData();
        if (!p) return;
        // The mark is set before the save, so the stored record already contains it when the popup
        // appears.
        p->IAP_Open_Deco_SpecialPack = true;
        if (engine::GameObject* button = Managers::UI().IAPSpecialPack.gameObject()) button->SendMessage("SetTimeKeeper");
        data.Save(StorableDataType::Player, false);
        Managers::UI().ShowPopup("IAPSpecialPack");
      },
      true);
}

void Popup_SeasonPass::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_SeasonPass>("Popup_SeasonPass");
  ComponentRegistry::RegisterOperation<Popup_SeasonPass>("Init", &Popup_SeasonPass::InitPacked);
  ComponentRegistry::RegisterOperation<Popup_SeasonPass>("UpdateText", &Popup_SeasonPass::UpdateText);
  ComponentRegistry::RegisterOperation<Popup_SeasonPass>("UpdateRewardList", &Popup_SeasonPass::UpdateRewardList);
  ComponentRegistry::RegisterOperation<Popup_SeasonPass>("CheckMissionNotice", &Popup_SeasonPass::CheckMissionNotice);
  ComponentRegistry::RegisterOperation<Popup_SeasonPass>("PurchaseEnable", &Popup_SeasonPass::PurchaseEnable);
  // Only the fixed frame is built here. The rows stay empty until Init runs, since the number of
  // levels depends on the pass.
  PopupFacility::RegisterFactory("Popup_SeasonPass", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("SeasonPass", {1080, 1400});
    auto* popup = layout.root->AddComponent<Popup_SeasonPass>();
    layout.root->AddComponent<SeasonPassTutorialHandler>()->_seasonPassPopup = popup;
    engine::GameObject* root = layout.root.get();
    popup->_panelContainer = AddPanel(layout.container, "PanelContainer", {0, 480}, {1000, 300});
    engine::GameObject* scroll = AddPanel(layout.container, "Scroll", {0, -80}, {1000, 600});
    auto* view = scroll->AddComponent<engine::ui::ScrollRect>();
    view->vertical = false;
    popup->_listPanel = AddPanel(scroll, "List", {0, 0}, {3300, 560});
    // The track starts at the view's left edge.
    auto* listRect = popup->_listPanel->GetComponent<engine::ui::RectTransform>();
    // With anchors and pivot on the left edge, a change of width in SetBoxList extends the track
    // to the right and leaves level 1 in place.
    listRect->anchorMin = listRect->anchorMax = listRect->pivot = {0, 0.5f};
    view->content = popup->_listPanel->GetComponent<engine::ui::RectTransform>();
    // Each row lays its cells out side by side, one column a level.
    auto row = [&](const char* name, float y, float height, float cellWidth) {
      engine::GameObject* content = AddPanel(popup->_listPanel, name, {0, y}, {3300, height});
      auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
      grid->cellSize = {cellWidth, height};
      // Cell width plus spacing is always kColumn, which keeps the rows aligned: 120 plus 12 for
      // rewards, and 132 plus 0 for progress, so its connectors touch.
      grid->spacing = {kColumn - cellWidth, 0};
      return content;
    };
    popup->_levelContent = row("Levels", 230, 80, 120);
    popup->_progressContent = row("Progress", 180, 20, kColumn);
    popup->_freeContent = row("Free", 70, 200, 120);
    popup->_payContent = row("Pay", -160, 200, 120);
    // Same position and size as the paid row, so each cover lies over its reward. It is created
    // after that row.
    popup->_lockContent = row("Locks", -160, 200, 120);
    popup->_purchaseLvBtn = AddButton(layout.container, "Btn_PurchaseLv", {-250, -560}, "SeasonPass_PurchaseLv",
                                      OnPopup(root, &Popup_SeasonPass::OnPurchaseLv));
    popup->_purchaseBtn = AddButton(layout.container, "Btn_Purchase", {250, -560}, "SeasonPass_Purchase",
                                    OnPopup(root, &Popup_SeasonPass::OnPurchase));
    popup->_purchaseBtn->interactable = false;
    AddButton(layout.container, "Btn_Close", {480, 650}, "Close", OnPopup(root, &Popup_SeasonPass::OnHide));
    // A member of a local object is not moved implicitly on return, hence the std::move that hands
    // the tree to the caller.
    return std::move(layout.root);
  });
}
