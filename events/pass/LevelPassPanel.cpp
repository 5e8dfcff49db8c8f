/*
 * Runs the level pass, a strip of steps that each hold a free and a paid diamond reward.
 * LevelPassPanel::Init parses the stored row into _levelPassDataList, and pooled Box_LevelPass
 * steps keep pointers into that list, so rebuilding it means setting up the steps again. A tap
 * queues the tracks that are ready, and SendNext sends them one at a time, each with a dump of the
 * record as it would read after the grant. The owned flags change only on a granted reply, which
 * then saves the list into the stored row and redraws the step.
 */
#include "events/pass/LevelPassPanel.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/pass/PassLookups.h"
#include "server/IAPManager.h"
#include "server/InAppLogic.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Level_Pass.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

constexpr const char* kFreeType = "Pass_LevelUp_Free";
constexpr const char* kPayType = "Pass_LevelUp_Pay";
constexpr const char* kCause = "Reward_PassLevelUp";

// Accepts a missing effect, and activates the object before starting its particles.
void SetEffect(engine::ParticleSystem* effect, bool on) {
  if (!effect) return;
  effect->gameObject()->SetActive(on);
  if (on) effect->Play();
}

// Joins one flag of every step into the record's text, so true, false gives "true/false". The
// empty test matters because pop_back on an empty string is undefined.
std::string JoinFlags(const std::vector<LevelPassData>& list, bool LevelPassData::*flag) {
  std::string text;
  for (const LevelPassData& d : list) text += std::string(d.*flag ? "true" : "false") + "/";
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

// ---- panel

void LevelPassPanel::Init(int32_t passId) {
  // This is also the redraw after a purchase, so it must work when repeated. SetPassData comes
  // first because the steps below take pointers into the list it rebuilds and read the shop row it
  // fetches.
  _passIdx = passId;
  SetPassData();
  // The bar images are sized on the first call only; later calls just refresh the data and the
  // fill.
  if (!_isInit) {
    _curWidth = 8800;
    for (engine::ui::Image* bar : {_ExpBack, _ExpBar, _ExpOutline})
      if (bar)
        if (auto* rect = bar->gameObject()->GetComponent<engine::ui::RectTransform>()) rect->sizeDelta = {_curWidth, 50};
    _isInit = true;
  }
  _defaultFill = 0;
  if (_ExpBar) _ExpBar->fillAmount = 0;
  SetFillAmount();
  SetPassBox();
  if (_purchaseBtn) {
    _purchaseBtn->interactable = false;
    // Buy at 0 means the paid track is open. A missing shop row counts as not open, so the
    // purchase button shows in that case too.
    const bool open = _shopData && _shopData->Buy == 0;
    _purchaseBtn->gameObject()->SetActive(!open);
    if (!open) InAppLogic::CheckPurchaseable(IAPManager::GetProductId(_passIdx), nullptr);
  }
}

// Writes one amount per step in the same slash-separated layout as the record's flags, so
// ReadSteps can split both alike. Three steps would give "50/50/50" and "300/300/300". For any
// other pass index both texts stay empty.
void LevelPassPanel::SetRewardValue(int32_t idx) {
  _freeReward.clear();
  _payReward.clear();
  if (idx != kPassIndex) return;
  for (int i = 0; i < kSteps; ++i) {
    _freeReward += std::string(i ? "/" : "") + "50";
    _payReward += std::string(i ? "/" : "") + "300";
  }
}

void LevelPassPanel::SetPassData() {
  // The reward texts and the row must both be in place before ReadSteps runs, since it takes its
  // amounts from the one and its flags from the other.
  SetRewardValue(_passIdx);
  _shopData = DataFinder::Shop().FindClientShopPackageBy(_passIdx);
  _levelPassData = nullptr;
  for (const auto& row : Managers::Data().Client_Level_PassList)
    if (row && row->Index == _passIdx) _levelPassData = row;
  _levelPassDataList = ReadSteps();
}

// Parses the stored row into a new list and leaves the panel as it is, so it serves both the
// panel's own list and the preview in SetSaveData. FreeOwned sets the number of steps.
std::vector<LevelPassData> LevelPassPanel::ReadSteps() const {
  std::vector<LevelPassData> list;
  if (!_levelPassData) return list;
  const auto freeOwned = engine::text::Split(_levelPassData->FreeOwned, '/');
  const auto payOwned = engine::text::Split(_levelPassData->PayOwned, '/');
  const auto freeNotice = engine::text::Split(_levelPassData->FreeNotice, '/');
  const auto payNotice = engine::text::Split(_levelPassData->PayNotice, '/');
  const auto free = engine::text::Split(_freeReward, '/');
  const auto pay = engine::text::Split(_payReward, '/');
  // Stands in an empty text for a position that a shorter field lacks, so fields of unequal length
  // are never read past their end.
  auto at = [](const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? v[i] : std::string(); };
  for (std::size_t i = 0; i < freeOwned.size(); ++i) {
    LevelPassData d;
    d.Index = static_cast<int32_t>(i);
    d.FreeOwned = pass_lookups::Flag(freeOwned[i]);
    d.PayOwned = pass_lookups::Flag(at(payOwned, i));
    d.FreeNotice = pass_lookups::Flag(at(freeNotice, i));
    d.PayNotice = pass_lookups::Flag(at(payNotice, i));
    d.FreeRewardValue = engine::text::ParseDouble(at(free, i)).value_or(0);
    d.PayRewardValue = engine::text::ParseDouble(at(pay, i)).value_or(0);
    list.push_back(d);
  }
  return list;
}

// Maps a player level from 0 to 20 to the bar's fill: level 5 gives 0.22 and level 20 gives 1.
// Outside that range it returns -1, which SetFillAmount takes as a sign to leave the bar alone.
// The table needs one entry for each level the range test lets through.
float LevelPassPanel::FillFor(int level) {
  static constexpr float kFill[] = {0.02f, 0.02f, 0.08f, 0.12f, 0.18f, 0.22f, 0.28f, 0.32f, 0.38f, 0.42f, 0.48f,
                                    0.52f, 0.58f, 0.62f, 0.68f, 0.72f, 0.78f, 0.82f, 0.88f, 0.92f, 1.0f};
  if (level < 0 || level > 20) return -1;
  return kFill[level];
}

void LevelPassPanel::SetFillAmount() {
  const float fill = FillFor(PlayerLevelOr(0));
  if (_ExpBar && fill >= 0) _ExpBar->fillAmount = fill;
}

void LevelPassPanel::SetPassBox() {
  // The boxes form a pool in which an inactive box counts as free. All are released here, and the
  // loop takes the first free one and builds a new one only when none is left.
  for (Box_LevelPass* box : _boxList_Pass) box->gameObject()->SetActive(false);
  // Step 0 has no data, so Init switches its box off again and the search for step 1 picks up that
  // same box. The visible track therefore starts at 1 and the pool gains no extra box.
  for (int i = 0; i <= kSteps; ++i) {
    Box_LevelPass* step = nullptr;
    for (Box_LevelPass* box : _boxList_Pass)
      if (!box->gameObject()->activeSelf()) {
        step = box;
        break;
      }
    if (!step) {
      using namespace popup_layout;
      engine::GameObject* go = AddPanel(_passContent, "Box_Pass", {0, 0}, {200, 300});
      step = go->AddComponent<Box_LevelPass>();
      step->_lvTMP = AddLabel(go, "Txt_Level", {0, 130}, {100, 40});
      // Builds one track's panel and stores its parts in the step's fields through the reference
      // parameters. Both panels call the same GetReward, so a tap on either one claims whatever is
      // ready on both tracks.
      auto track = [&](const char* name, float y, engine::ui::Image*& box, engine::ui::Image*& icon, engine::ui::Text*& value,
                       engine::GameObject*& owned, engine::ParticleSystem*& twinkle) {
        engine::GameObject* panel = AddPanel(go, name, {0, y}, {190, 110});
        box = panel->AddComponent<engine::ui::Image>();
        icon = AddPanel(panel, "Icon", {-50, 0}, {70, 70})->AddComponent<engine::ui::Image>();
        value = AddLabel(panel, "Txt_Value", {40, 0}, {100, 50});
        owned = AddPanel(panel, "Owned", {0, 0}, {100, 100});
        owned->AddComponent<engine::ui::Image>()->sprite = "Pass_Claimed";
        twinkle = AddPanel(panel, "Twinkle", {0, 0}, {190, 110})->AddComponent<engine::ParticleSystem>();
        const engine::Handle<engine::GameObject> owner(go);
        panel->AddComponent<engine::ui::Button>()->onClick.Add(panel, [owner] {
          if (owner)
            if (auto* b = owner->GetComponent<Box_LevelPass>()) b->GetReward();
        });
        return panel;
      };
      track("Free", 50, step->_freeRewardBox, step->_freeIcon, step->_freeRewardTMP, step->_freeOwned, step->_freeTwinkle);
      engine::GameObject* pay =
          track("Pay", -80, step->_payRewardBox, step->_payIcon, step->_payRewardTMP, step->_payOwned, step->_payTwinkle);
      step->_payShiny = AddPanel(pay, "Shiny", {0, 0}, {190, 110})->AddComponent<engine::ParticleSystem>();
      step->_payLock = AddPanel(pay, "Lock", {0, 0}, {190, 110});
      step->_payLock->AddComponent<engine::ui::Image>()->sprite = "Pass_LockCover";
      _boxList_Pass.push_back(step);
    }
    step->gameObject()->SetName(fmt::format("Box_Pass_{0}", i));
    step->gameObject()->SetActive(true);
    // Moving each box to the end keeps the grid in step order, whatever order the pool handed the
    // boxes out in.
    step->gameObject()->SetAsLastSibling();
    // Step i uses entry i - 1, so step 1 reads entry 0. A step past the end of the list gets null
    // and is hidden. The pointer holds until _levelPassDataList is next rebuilt.
    LevelPassData* data = i > 0 && static_cast<std::size_t>(i - 1) < _levelPassDataList.size() ? &_levelPassDataList[i - 1] : nullptr;
    step->Init(i, this, data);
  }
}

// Refreshes locks and claim states without setting the steps up again. The active test skips
// hidden boxes, which may still hold a pointer from an earlier list.
void LevelPassPanel::CheckBoxLists() {
  for (Box_LevelPass* box : _boxList_Pass)
    if (box->gameObject()->activeSelf() && box->_passData) {
      box->CheckLock();
      box->CheckGetable();
    }
}

// The struct is filled by position, so this order has to match the order of its fields: free
// owned, paid owned, free notice, paid notice.
LevelPassTexts LevelPassPanel::Texts(const std::vector<LevelPassData>& list) {
  return {JoinFlags(list, &LevelPassData::FreeOwned), JoinFlags(list, &LevelPassData::PayOwned),
          JoinFlags(list, &LevelPassData::FreeNotice), JoinFlags(list, &LevelPassData::PayNotice)};
}

// Puts into _updateData the record as it will read once the given track of step index is claimed.
// The panel's list and the stored row stay as they are, so a refusal needs no undoing. Index 2
// with isFree sets the third FreeOwned to true and the third FreeNotice to false.
void LevelPassPanel::SetSaveData(int32_t index, bool isFree, bool isPay) {
  std::vector<LevelPassData> fresh = ReadSteps();
  for (LevelPassData& d : fresh) {
    // The notices as the panel drew them: the completion saves those, so the dump holds them too.
    if (static_cast<std::size_t>(d.Index) < _levelPassDataList.size()) {
      d.FreeNotice = _levelPassDataList[static_cast<std::size_t>(d.Index)].FreeNotice;
      d.PayNotice = _levelPassDataList[static_cast<std::size_t>(d.Index)].PayNotice;
    }
    if (d.Index != index) continue;
    if (isFree) {
      d.FreeOwned = true;
      d.FreeNotice = false;
    }
    if (isPay) {
      d.PayOwned = true;
      d.PayNotice = false;
    }
  }
  _updateData = Texts(fresh);
}

// Copies the panel's whole list into the shared stored row and saves it. The step must have
// changed its flags first, which it does through _passData; without a row nothing is saved.
void LevelPassPanel::SavePassData(const LevelPassData&) {
  if (!_levelPassData) return;
  const LevelPassTexts texts = Texts(_levelPassDataList);
  _levelPassData->FreeOwned = texts.FreeOwned;
  _levelPassData->PayOwned = texts.PayOwned;
  _levelPassData->FreeNotice = texts.FreeNotice;
  _levelPassData->PayNotice = texts.PayNotice;
  Managers::Data().Save(StorableDataType::Level_Pass, false);
}

void LevelPassPanel::PurchaseEnable() {
  if (_purchaseBtn) _purchaseBtn->interactable = true;
}

void LevelPassPanel::OnPurchase() {
  if (!_purchaseBtn || !_purchaseBtn->interactable) return;
  PlayButtonSound();
  // The store's completion opens the paid track (Buy 0); the panel then redraws.
  const int32_t idx = _passIdx;
  const bool started = Managers::IAP().ObtainPackage(IAPManager::GetProductId(_passIdx), [idx] {
    if (!Managers::Instance()) return;
    // The panel is looked up by name instead of being captured, because it may be gone by the time
    // the purchase completes. In that case there is nothing to redraw.
    if (engine::GameObject* panel = engine::GameObject::FindGlobal("LevelPassPanel"))
      if (auto* p = panel->GetComponent<LevelPassPanel>()) p->Init(idx);
  });
  if (!started) engine::Debug::Log("[LevelPass] Purchase refused");
}

// Builds the frame only, with the purchase button disabled. The steps come later, when Init calls
// SetPassBox.
LevelPassPanel* LevelPassPanel::Make(engine::GameObject* parent) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, "LevelPassPanel", {0, 0}, {1040, 1050});
  auto* panel = root->AddComponent<LevelPassPanel>();
  AddCodeLabel(root, "Txt_Title", {0, 480}, {700, 70}, "PassList_LevelPass");
  engine::GameObject* scroll = AddPanel(root, "Scroll", {0, 60}, {1000, 700});
  auto* view = scroll->AddComponent<engine::ui::ScrollRect>();
  view->vertical = false;
  panel->_passContent = AddPanel(scroll, "Content", {0, 0}, {4400, 650});
  auto* contentRect = panel->_passContent->GetComponent<engine::ui::RectTransform>();
  // Anchors and pivot at the left middle make the wide content start at the view's left edge with
  // the first step and run off to the right.
  contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0, 0.5f};
  auto* row = panel->_passContent->AddComponent<engine::ui::GridLayoutGroup>();
  row->cellSize = {200, 300};
  row->spacing = {20, 0};
  view->content = panel->_passContent->GetComponent<engine::ui::RectTransform>();
  panel->_ExpGroup = AddPanel(root, "ExpGroup", {0, -330}, {1000, 60});
  panel->_ExpBack = AddPanel(panel->_ExpGroup, "ExpBack", {0, 0}, {1000, 50})->AddComponent<engine::ui::Image>();
  panel->_ExpBack->sprite = "Pass_ExpBack";
  panel->_ExpBar = AddPanel(panel->_ExpGroup, "ExpBar", {0, 0}, {1000, 50})->AddComponent<engine::ui::Image>();
  panel->_ExpBar->sprite = "Pass_ExpFill";
  panel->_ExpOutline = AddPanel(panel->_ExpGroup, "ExpOutline", {0, 0}, {1000, 50})->AddComponent<engine::ui::Image>();
  panel->_ExpOutline->sprite = "Pass_ExpOutline";
  const engine::Handle<engine::GameObject> owner(root);
  panel->_purchaseBtn = AddButton(root, "Btn_Purchase", {0, -440}, "LevelPass_Purchase", [owner] {
    if (owner)
      if (auto* p = owner->GetComponent<LevelPassPanel>()) p->OnPurchase();
  });
  panel->_purchaseBtn->interactable = false;
  return panel;
}

// ---- step

void Box_LevelPass::Init(int32_t i, LevelPassPanel* panel, LevelPassData* data) {
  if (i == 0 || !data) {
    gameObject()->SetActive(false);
    return;
  }
  _passData = data;
  _levelPassPanel = panel;
  _lv = i;
  _pending = 0;
  _queued.clear();
  _isFreeEarn = _isPayEarn = false;
  if (_lvTMP) _lvTMP->SetText(fmt::format("{0}", i));
  CheckLock();
  SetReward();
  CheckGetable();
}

// The paid track counts as locked unless a shop row exists and its Buy is 0. GetReward reads the
// lock object's active state, so this call also decides whether a tap may claim the paid reward.
void Box_LevelPass::CheckLock() {
  const auto& shop = _levelPassPanel ? _levelPassPanel->_shopData : nullptr;
  if (_payLock) _payLock->SetActive(!shop || shop->Buy != 0);
}

void Box_LevelPass::SetReward() {
  ResourceManager& resources = Managers::Resource();
  if (_freeIcon) _freeIcon->SetSprite(resources.GetSprite(AtlasType::Icon, "Diamond"));
  if (_payIcon) _payIcon->SetSprite(resources.GetSprite(AtlasType::Icon, "Diamond"));
  if (_freeRewardTMP) _freeRewardTMP->SetText(engine::text::FormatGeneral(_passData->FreeRewardValue));
  if (_payRewardTMP) _payRewardTMP->SetText(engine::text::FormatGeneral(_passData->PayRewardValue));
}

// Works out both tracks from the owned flags and the player's level: at level 5, step 5 is reached
// and step 6 is not. It also raises the notice flags in the panel's list, which SetSaveData later
// copies into the dump.
void Box_LevelPass::CheckGetable() {
  if (!_passData) return;
  const bool reached = PlayerLevelOr(0) >= _lv;
  auto box = [](engine::ui::Image* image, const std::string* sprites, int i) {
    if (image) image->sprite = sprites[i];
  };
  if (_passData->FreeOwned) {
    if (_freeOwned) _freeOwned->SetActive(true);
    _isFreeGetable = false;
    box(_freeRewardBox, _freeSprites, 1);
    SetEffect(_freeTwinkle, false);
  } else {
    if (_freeOwned) _freeOwned->SetActive(false);
    _isFreeGetable = reached;
    box(_freeRewardBox, _freeSprites, reached ? 1 : 0);
    if (reached) _passData->FreeNotice = true;
    SetEffect(_freeTwinkle, reached);
  }
  if (_passData->PayOwned) {
    _isPayGetable = false;
    if (_payOwned) _payOwned->SetActive(true);
    box(_payRewardBox, _paySprites, 1);
    SetEffect(_payShiny, false);
    SetEffect(_payTwinkle, false);
  } else {
    if (_payOwned) _payOwned->SetActive(false);
    // This looks at the level alone. The lock is tested in GetReward, so a reached paid step shows
    // its effects while it is still locked.
    _isPayGetable = reached;
    box(_payRewardBox, _paySprites, reached ? 1 : 0);
    if (reached) _passData->PayNotice = true;
    SetEffect(_payShiny, reached);
    SetEffect(_payTwinkle, reached);
  }
  // Sent last, so that the notice flags of this step are already up to date when the pass button
  // checks them.
  if (engine::GameObject* button = Managers::UI().Pass.gameObject()) button->SendMessage("CheckNotice");
}

void Box_LevelPass::GetReward() {
  // _pending counts the request in flight and _queued holds the tracks still waiting. Refusing
  // taps while either is in use keeps one track from being sent twice.
  if (!_passData || !_levelPassPanel || _pending > 0 || !_queued.empty()) return;
  if (_passData->FreeOwned && _passData->PayOwned) return;
  if (!_isFreeGetable && !_isPayGetable) return;
  // The queue holds false for the free track and true for the paid one, free first. With both
  // ready and no lock showing it becomes {false, true}; with the lock showing, only the free track
  // goes in.
  if (!_passData->FreeOwned && _isFreeGetable) {
    _isFreeEarn = true;
    _queued.push_back(false);
  }
  if (!(_payLock && _payLock->activeSelf()) && !_passData->PayOwned && _isPayGetable) {
    _isPayEarn = true;
    _queued.push_back(true);
  }
  SendNext();
}

// One track's request at a time: the next goes once the one before has its answer, so each dump
// holds what the server has granted by then and no refused track is marked claimed.
void Box_LevelPass::SendNext() {
  // A request that was sent raises _pending and ends the loop. It goes round again only when
  // EarnDiamond returns false, so the other track still gets its turn.
  while (!_queued.empty() && _pending == 0) {
    const bool isPay = _queued.front();
    _queued.erase(_queued.begin());
    const double amount = isPay ? _passData->PayRewardValue : _passData->FreeRewardValue;
    engine::Debug::Log("[LevelPass] Reward : " + engine::text::FormatGeneral(amount));
    // Done per request and not once per tap: it reads the stored row again, so the paid track's
    // dump already contains the free claim saved just before it.
    _levelPassPanel->SetSaveData(_passData->Index, !isPay, isPay);
    // The rows are rebuilt from JSON as separate objects, so the unconfirmed flags reach the dump
    // but not the live record.
    auto rows = ParseRecordRows<Json_Client_Level_Pass>(RecordRowsToJson(Managers::Data().Client_Level_PassList));
    for (auto& row : rows) {
      if (!row || row->Index != LevelPassPanel::kPassIndex) continue;
      const LevelPassTexts& t = _levelPassPanel->_updateData;
      row->FreeOwned = t.FreeOwned;
      row->PayOwned = t.PayOwned;
      row->FreeNotice = t.FreeNotice;
      row->PayNotice = t.PayNotice;
    }
    Dump dump = ServerManager::CreateDump("Level_Pass", RecordRowsToJson(rows));
    ServerManager::CarryCurrent(dump, StorableDataType::Player);  // the level the steps are for
    engine::Handle<Box_LevelPass> self(this);
    DiamondEarn earn{.type = isPay ? kPayType : kFreeType,
                     .subId = isPay ? 101 : 100,
                     .value = static_cast<double>(amount),
                     .cause = kCause,
                     .dump = std::move(dump),
                     .isEffect = true};
    earn.done = [self, isPay] {
      if (Box_LevelPass* step = self.Get()) {
        // EarnComplete has to come first. It saves the grant, which the next dump must include,
        // and lowers _pending, without which SendNext would stop at once.
        step->EarnComplete(isPay);
        step->SendNext();
      }
    };
    earn.refused = [self, isPay] {
      Box_LevelPass* step = self.Get();
      if (!step) return;
      // The refused request must leave the count before SendNext below, or the remaining track
      // would not be sent.
      step->Answered();
      (isPay ? step->_isPayEarn : step->_isFreeEarn) = false;
      // A refusal changed nothing on the server: the other track still goes. Without a reply the
      // server's outcome is being fetched; the rest waits for the next tap.
      if (PlayerLogic::LastCashRefusal() == 0) step->DropQueued();
      step->SendNext();
    };
    const bool sent = Managers::Game().EarnDiamond(std::move(earn));
    if (sent) {
      ++_pending;
    } else {
      (isPay ? _isPayEarn : _isFreeEarn) = false;
    }
  }
}

// Takes back the earn marks of the tracks that were not sent before emptying the queue, so a later
// tap can queue them anew.
void Box_LevelPass::DropQueued() {
  for (const bool isPay : _queued) (isPay ? _isPayEarn : _isFreeEarn) = false;
  _queued.clear();
}

// A redraw (Init) while a request runs has set the count to 0 already.
void Box_LevelPass::Answered() {
  if (_pending > 0) --_pending;
}

// Turns a granted request into saved state: first the flags in the panel's list, then the stored
// row, then the redraw. Only the granted track's flags change, because the other one may still be
// waiting in _queued.
void Box_LevelPass::EarnComplete(bool isPay) {
  Answered();
  if (!isPay && _isFreeEarn) {
    _passData->FreeNotice = false;
    _passData->FreeOwned = true;
    _isFreeEarn = false;
  }
  if (isPay && _isPayEarn) {
    _passData->PayNotice = false;
    _passData->PayOwned = true;
    _isPayEarn = false;
  }
  if (_levelPassPanel) _levelPassPanel->SavePassData(*_passData);
  CheckGetable();
}
