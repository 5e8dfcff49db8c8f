// Game-wide services: the touch block, toasts, the review, package windows, the highlight and the
// in-app web page. The wallet, the items and the start-up queues have files of their own.
#include "state/GameManager.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/platform/WebView.h"
#include "engine/render/SortingGroup.h"
#include "server/ServerTime.h"
#include "state/GameManagerSteps.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "world/CharacterManager.h"
#include "world/camera/CameraController.h"
#include "world/characters/Player.h"
#include "world/characters/SpineController.h"

using namespace game_manager;

// ---- game-wide services

void GameManager::SetIsTouchBlock(bool block) {
  // The flag is set before the lookup, so IsTouchBlock answers correctly even when no block object
  // is found.
  isTouchBlock_ = block;
  // The handle is kept between calls; the search runs again only when it no longer points to a
  // live object.
  if (!touchBlock_) touchBlock_ = engine::Handle<engine::GameObject>(engine::GameObject::FindGlobal("Touch Block"));
  if (!touchBlock_) {
    // The block object may be inactive while no block is up: look it up among inactive objects too.
    for (engine::Scene* s : engine::Engine::Get().scenes.LoadedScenes()) {
      for (const auto& root : s->roots()) {
        // The root's own name is compared first, then Find searches beneath it. The first match
        // ends both loops.
        if (root->name() == "Touch Block") touchBlock_ = engine::Handle<engine::GameObject>(root.get());
        else if (auto* g = root->Find("Touch Block")) touchBlock_ = engine::Handle<engine::GameObject>(g);
        if (touchBlock_) break;
      }
      if (touchBlock_) break;
    }
  }
  if (touchBlock_) touchBlock_->SetActive(block);
}

void GameManager::SendMessage(const std::string& message) {
  if (!_messageUI) _messageUI = engine::Handle<engine::GameObject>(engine::GameObject::FindGlobal("UI_GameMessage"));
  // Without a "UI_GameMessage" object the toast is dropped, and the next call looks for it again.
  if (_messageUI) _messageUI->SendMessage("ShowMessage", message);
}

void GameManager::OnReview() {
  Json_Client_Player* player = Data().PlayerData();
  // A missing player record does not stop the popup; only a record marked as reviewed does.
  if (player && player->IsReview) return;
  Managers::UI().ShowPopup("Review");
}

void GameManager::OpenPackage(std::string_view name) {
  ShopDataHandler& shop = DataFinder::Shop();
  const Json_Model_ShopPackage row = shop.FindModelShopPackageBy(name);
  const auto record = shop.FindClientShopPackageBy(row.Index);
  // A filled VariableTime means the window has already started, so a repeated call neither extends
  // nor restarts it. A package without a client record is left alone.
  if (!record || !record->VariableTime.empty()) return;
  // The end of the window is stored, not its start: with LimitTime 3600, opening at 12:00:00
  // stores 13:00:00.
  record->VariableTime = engine::text::FormatDateTime(ServerTime::Now().AddSeconds(row.LimitTime));
  Data().Save(StorableDataType::ShopPackage, true);
}

// Uses its own stack instead of recursion. g is listed even when inactive, but an inactive child
// is skipped together with everything below it.
std::vector<engine::GameObject*> GameManager::FindAllChild(engine::GameObject* g) {
  std::vector<engine::GameObject*> out;
  if (!g) return out;
  std::vector<engine::GameObject*> stack{g};
  while (!stack.empty()) {
    engine::GameObject* current = stack.back();
    stack.pop_back();
    out.push_back(current);
    // Children are pushed last to first so that the first is popped first: g with children A
    // (holding A1) and B gives g, A, A1, B.
    for (std::size_t i = current->childCount(); i-- > 0;)
      if (engine::GameObject* child = current->child(i); child && child->activeSelf()) stack.push_back(child);
  }
  return out;
}

// ---- highlight and in-app web page

void GameManager::HighLight(engine::SortingGroup* target, bool on, bool withPlayer) {
  Player* player = Managers::Character().Player.Get();
  SpineController* skeleton = player ? player->Spine() : nullptr;
  if (on && withPlayer && skeleton) skeleton->SetSortingOrder(skeleton->SortingOrder() + 5);
  if (!on) {
    // Leaving resets the skeleton whatever withPlayer says, so a caller need not remember how it
    // entered.
    if (skeleton) skeleton->SetSortingOrder(0);
    if (CameraController* cam = Camera.Get()) cam->ClearFocus();
  }
  // The target's order moves relative to its current value, so each call with on needs one
  // matching call without it: 2 becomes 7 and then 2 again, while entering twice would give 12.
  const int step = on ? 5 : -5;
  if (target) target->sortingOrder += step;
}

namespace {

constexpr std::string_view kWebViewScheme = "USER_ CUSTOM_SCHEME";

// The callback's name is logged first for each type; the switch then adds details. Open and Close
// add a line only when they carry an error.
void LogWebViewCallback(const engine::platform::WebViewCallback& c) {
  using Type = engine::platform::WebViewCallbackType;
  engine::Debug::Log(std::string("OnCallback: ") + engine::platform::WebViewCallbackTypeName(c.type));
  switch (c.type) {
    case Type::Open:
      if (!c.error.empty()) engine::Debug::Log(fmt::format("Fail to open WebView. Error:{0}", c.error));
      break;
    case Type::Close:
      if (!c.error.empty()) engine::Debug::Log(fmt::format("Fail to close WebView. Error:{0}", c.error));
      break;
    case Type::PageLoaded: engine::Debug::Log(fmt::format("Loaded Page:{0}", c.url)); break;
    case Type::PageStarted: engine::Debug::Log(fmt::format("PageStarted Url : {0}", c.url)); break;
    case Type::CustomScheme:
      // An error takes precedence over the data. Without one, the data is logged only if it
      // matches the scheme, so other data leaves just the name line above.
      if (!c.error.empty())
        engine::Debug::Log(fmt::format("Fail to custom scheme. Error:{0}", c.error));
      else if (c.data == kWebViewScheme || c.data.find("CUSTOM_SCHEME") != std::string::npos)
        engine::Debug::Log(fmt::format("scheme:{0}", c.data));
      break;
    case Type::ExecuteJavascript:
      engine::Debug::Log(fmt::format("ExecuteJavascript data : {0}, error : {1}", c.data, c.error));
      break;
    case Type::MultiWindowOpen:
    case Type::MultiWindowClose:
    case Type::GoBack:
    case Type::GoForward:
    case Type::BackButtonClose: engine::Debug::Log(engine::platform::WebViewCallbackTypeName(c.type)); break;
  }
}

}  // namespace

void GameManager::ShowGameWebView(const std::string& url) {
  engine::platform::WebViewSettings settings;
  settings.style = engine::platform::WebViewStyle::FullScreen;
  settings.orientation = engine::platform::WebViewOrientation::Default;
  // Clearing cookies and cache keeps sign-ins and stored pages of an earlier opening from carrying
  // over into this one.
  settings.clearCookies = true;
  settings.clearCache = true;
  settings.showNavigationBar = true;
  settings.showCloseButton = true;
  settings.multipleWindows = true;
  // Registers the same constant that LogWebViewCallback compares with, so the two stay in step
  // when it changes.
  settings.customSchemes = {std::string(kWebViewScheme)};
  // The settings are moved into the call and must not be read afterwards.
  engine::platform::WebView::Open(url, std::move(settings), LogWebViewCallback);
}
