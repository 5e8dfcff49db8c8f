/*
 * Shows an illustration's pieces with their claim state and runs the claim of a piece's reward.
 * Init builds the fixed parts once, binds the pieces to the current friend records, then lays the
 * view out as a preview or with reward boxes. A tap on a piece or a box ends in ProcessReward,
 * which sends the claim, and EarnComplete applies it once granted. The list of pieces and the list
 * of piece and box pairs are shared by all these steps, so SetIllust has to fill the first before
 * anything else reads it.
 */
#include "account/library/FriendIllustView.h"

#include <fmt/format.h>

#include "core/rewards/RewardData.h"
#include "account/library/Box_FriendIllust.h"
#include "account/library/FriendIllustImage.h"
#include "account/library/LibraryCategory.h"
#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "core/utils/Mathz.h"

namespace {

void Place(engine::GameObject* go, engine::Vector2 position) {
  if (auto* rect = go->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = position;
}

// Finds the grid or adds one, so BuildParts and Init can both call it and get the same component.
engine::ui::GridLayoutGroup* Grid(engine::GameObject* content) {
  auto* grid = content->GetComponent<engine::ui::GridLayoutGroup>();
  return grid ? grid : content->AddComponent<engine::ui::GridLayoutGroup>();
}

// The live record of the piece's friend (the list may have been replaced since the piece was made).
std::shared_ptr<Json_Client_Collect_Friend> LiveRecord(const FriendIllustImage* piece) {
  return DataFinder::Library().FindClientFriendBy(piece->gameObject()->name());
}

}  // namespace

void FriendIllustView::Awake() { BuildParts(); }

void FriendIllustView::OnEnable() {
  // Subscribed only while enabled; OnDisable removes the same method, so the two must stay a pair.
  if (Managers::Instance()) Managers::Observer().eFriendCollectionApplied.Add(this, &FriendIllustView::SetIllust);
}

void FriendIllustView::OnDisable() {
  if (Managers::Instance()) Managers::Observer().eFriendCollectionApplied.Remove(this, &FriendIllustView::SetIllust);
}

// Made when the view wakes, or earlier when it is set up under an inactive parent.
void FriendIllustView::BuildParts() {
  if (_built) return;
  _built = true;
  using namespace popup_layout;
  engine::GameObject* go = gameObject();
  _illustPanel = go->FindChild("IllustPanel");
  // The template may bring its own IllustPanel holding the pieces; an empty one is made only when
  // it does not.
  if (!_illustPanel) _illustPanel = AddPanel(go, "IllustPanel", {0, 0}, {600, 760});
  engine::GameObject* background = AddPanel(go, "Background", {0, 0}, {600, 760});
  // Made after IllustPanel, so it has to be moved to the front of the child order to be drawn
  // behind the pieces.
  background->SetAsFirstSibling();
  _background = background->AddComponent<engine::ui::Image>();
  _background->sprite = "Library_IllustBackground";
  _progressPanel = AddPanel(go, "ProgressPanel", {0, -330}, {500, 40});
  _fill = _progressPanel->AddComponent<engine::ui::Image>();
  _fill->sprite = "Library_Fill";
  _fillTMP = AddLabel(_progressPanel, "Txt_Fill", {0, 0}, {300, 40});
  _scrollView = AddPanel(go, "ScrollView", {0, 0}, {480, 760});
  _scrollView->AddComponent<engine::ui::Image>()->sprite = "Library_ScrollView";
  _content = AddPanel(_scrollView, "Content", {0, 0}, {0, 760});
  Grid(_content);
  // Covers the pieces' images too, inactive ones included. It has to happen before any piece's
  // Init, which turns touch back on for claimable pieces; SetIllust therefore calls BuildParts
  // first.
  for (engine::ui::Image* image : go->GetComponentsInChildren<engine::ui::Image>(true)) image->raycastTarget = false;
}

void FriendIllustView::Init(bool onlyIllust) {
  BuildParts();
  // Collects the pieces and sets the completion flag, which the layout steps, the bar and
  // CheckCondition below depend on.
  SetIllust();
  engine::ui::GridLayoutGroup* grid = Grid(_content);
  if (onlyIllust) {
    Place(_illustPanel, {0, 0});
    _illustPanel->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
    grid->cellSize = {486, 370.8f};
    grid->spacing = {24, 24};
    grid->constraintCount = 0;
    // SetIllust has just given claimable pieces a reward label, which the preview takes off again.
    UpdateIllustImage();
  } else {
    _progressPanel->SetActive(false);
    Place(_illustPanel, {-228, 0});
    Place(_scrollView, {500, 0});
    if (auto* rect = _scrollView->GetComponent<engine::ui::RectTransform>()) rect->sizeDelta = {480, 760};
    grid->cellSize = {228, 240};
    grid->spacing = {20, 20};
    grid->constraintCount = 2;
    if (auto* rect = _content->GetComponent<engine::ui::RectTransform>()) rect->sizeDelta = {0, 760};
    // Only this layout makes boxes. In the preview the pair list stays empty, so GainReward finds
    // no match there and claims nothing.
    SetBox();
  }
  UpdateProgressBar();
  CheckCondition();
}

void FriendIllustView::SetIllust() {
  BuildParts();
  // Starts over on each run, so a piece completed since the last run no longer counts against the
  // view.
  _isNotCompleted = false;
  // Pieces are collected once. The parent check keeps only direct children of IllustPanel, which
  // leaves out progress overlays: they have the same component but sit below their piece.
  if (_illustImageList.empty())
    for (FriendIllustImage* piece : _illustPanel->GetComponentsInChildren<FriendIllustImage>(true))
      if (piece->gameObject()->parent() == _illustPanel) _illustImageList.emplace_back(piece);
  const LibraryDataHandler& library = DataFinder::Library();
  for (auto& h : _illustImageList) {
    FriendIllustImage* piece = h.Get();
    if (!piece) continue;
    // The object's name is the key for both the record and the table row, so renaming a piece cuts
    // it off from its friend.
    const std::string& name = piece->gameObject()->name();
    auto record = library.FindClientFriendBy(name);
    piece->Init(record, library.FindModelFriendBy(name));
    // A friend with no record counts as not completed. Completion means the count is reached,
    // whether or not the reward was claimed.
    if (!record || !record->IsCountComplete()) _isNotCompleted = true;
  }
  // Boxes already made show the same records as their pieces.
  for (auto& [piece, box] : _friendIllustDict)
    if (FriendIllustImage* p = piece.Get())
      if (Box_FriendIllust* b = box.Get()) b->Init(p->ClientData, p->ModelData);
}

void FriendIllustView::UpdateIllustImage() {
  for (auto& h : _illustImageList) {
    FriendIllustImage* piece = h.Get();
    if (!piece) continue;
    piece->DisableText();
    if (piece->ClientData && piece->ClientData->HasReward) piece->Enable();
    else piece->Disable();
  }
}

void FriendIllustView::UpdateProgressBar() {
  int claimed = 0;
  for (auto& h : _illustImageList)
    if (FriendIllustImage* piece = h.Get(); piece && piece->ClientData && piece->ClientData->HasReward) ++claimed;
  // The total covers all collected pieces, also those without a record or box: 3 claimed out of 12
  // reads "3/12".
  const int total = static_cast<int>(_illustImageList.size());
  _fill->fillAmount = Murkhollow::Mathz::Math::Percent(static_cast<float>(claimed), static_cast<float>(total));
  _fillTMP->SetText(fmt::format("{0}/{1}", claimed, total));
  Managers::Font().SetupFont(*_fillTMP);
}

void FriendIllustView::CheckCondition() { _backgroundMaterial = _isNotCompleted ? "GrayColor" : ""; }

void FriendIllustView::SetBox() {
  for (auto& h : _illustImageList) {
    FriendIllustImage* piece = h.Get();
    if (!piece || piece->NotCreateBox) continue;
    Box_FriendIllust* box = Box_FriendIllust::Make(_content, piece->gameObject()->name());
    box->Init(piece->ClientData, piece->ModelData);
    _friendIllustDict.emplace_back(engine::Handle<FriendIllustImage>(piece), engine::Handle<Box_FriendIllust>(box));
  }
}

void FriendIllustView::GainReward(FriendIllustImage* piece) {
  // A piece marked NotCreateBox has no pair here, so a tap on it ends without a claim.
  for (auto& [p, box] : _friendIllustDict)
    if (p.Get() == piece) {
      if (Box_FriendIllust* b = box.Get()) ProcessReward(piece, b);
      return;
    }
}

void FriendIllustView::GainReward(Box_FriendIllust* box) {
  for (auto& [piece, b] : _friendIllustDict)
    if (b.Get() == box) {
      if (FriendIllustImage* p = piece.Get()) ProcessReward(p, box);
      return;
    }
}

void FriendIllustView::ProcessReward(FriendIllustImage* piece, Box_FriendIllust* box) {
  // One claim at a time: _rewardImage and _rewardBox hold a single pair, and a second claim would
  // overwrite it before the first is answered.
  if (_isEarning || !piece->ClientData) return;
  _rewardImage = engine::Handle<FriendIllustImage>(piece);
  _rewardBox = engine::Handle<Box_FriendIllust>(box);
  DataManager& data = Managers::Data();
  // Writing the records to JSON and parsing them back gives separate objects. The reward flag is
  // set on those, so the live records stay unclaimed until the grant.
  RecordList<Json_Client_Collect_Friend> copy =
      ParseRecordRows<Json_Client_Collect_Friend>(RecordRowsToJson(data.Client_FriendEncycList));
  for (const auto& row : copy)
    if (row && row->Index == piece->ClientData->Index) row->HasReward = true;
  const engine::Handle<FriendIllustView> self(this);
  // Set before the request goes out: if an answer came during the call itself, setting it
  // afterwards would undo the reset and block later claims.
  _isEarning = true;
  DiamondEarn earn{.type = "CollectFriend",
                   .subId = piece->ModelData.Index,
                   .value = static_cast<double>(piece->ModelData.Quantity),
                   .cause = "Reward_FriendIllust",
                   .dump = ServerManager::CreateDump("Collect_Friend", RecordRowsToJson(copy)),
                   .isEffect = true};
  // The answer can come after the view is destroyed, so both callbacks go through the handle and
  // then do nothing.
  earn.done = [self] {
    if (FriendIllustView* view = self.Get()) view->EarnComplete();
  };
  earn.refused = [self] {
    if (FriendIllustView* view = self.Get()) view->_isEarning = false;
  };
  const bool sent = Managers::Game().EarnDiamond(std::move(earn));
  // A request that was not sent leaves no claim to wait for, so the view is opened for the next
  // tap.
  if (!sent) _isEarning = false;
}

void FriendIllustView::EarnComplete() {
  // Cleared before the early return, so a vanished piece does not block the claims of the others.
  _isEarning = false;
  FriendIllustImage* piece = _rewardImage.Get();
  if (!piece) return;
  piece->Rewarded();
  if (piece->ClientData) piece->ClientData->HasReward = true;
  // If the list was replaced while the claim was waiting, the piece still holds the old record.
  // The live one is looked up by name, marked, and shared with piece and box; Save, the bar and
  // the tab's total come after this because they read the flag.
  if (auto record = LiveRecord(piece)) {
    record->HasReward = true;
    piece->ClientData = record;
  }
  Managers::Data().Save(StorableDataType::Collect_Friend, false);
  if (Box_FriendIllust* box = _rewardBox.Get()) {
    box->_clientData = piece->ClientData;
    box->Rewarded();
  }
  UpdateProgressBar();
  if (engine::GameObject* tab = engine::GameObject::FindGlobal("Tap_Friend"))
    if (auto* category = tab->GetComponent<LibraryCategory>()) category->SetProgressBar();
  ShowRewardPopup();
}

void FriendIllustView::ShowRewardPopup() {
  const FriendIllustImage* piece = _rewardImage.Get();
  // The amount is read from the piece, so without it no reward is shown.
  if (!piece) return;
  Managers::Data().ShowReward({RewardData{"Dia", "101", engine::text::FormatInt(piece->ModelData.Quantity)}});
}
