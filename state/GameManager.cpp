#include "state/GameManager.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "server/ServerManager.h"

#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"

void GameManager::SetIsTouchBlock(bool block) {
  isTouchBlock_ = block;
  if (!touchBlock_) touchBlock_ = engine::Handle<engine::GameObject>(engine::GameObject::FindGlobal("Touch Block"));
  if (!touchBlock_) {
    // The block object may be inactive while no block is up: look it up among inactive objects too.
    for (engine::Scene* s : engine::Engine::Get().scenes.LoadedScenes()) {
      for (const auto& root : s->roots()) {
        if (root->name() == "Touch Block") touchBlock_ = engine::Handle<engine::GameObject>(root.get());
        else if (auto* g = root->Find("Touch Block")) touchBlock_ = engine::Handle<engine::GameObject>(g);
        if (touchBlock_) break;
      }
      if (touchBlock_) break;
    }
  }
  if (touchBlock_) touchBlock_->SetActive(block);
}

void GameManager::GainMoney(MoneyType type, const engine::BigNumber& value, const std::string& cause,
                            engine::GameObject*, bool, bool, bool) {
  if (ServerManager* server = Managers::Server())
    server->OnLog("item_earn", std::to_string(static_cast<int>(type)), value.ToWholeString() + "/" + cause, false);
  ObserverManager& hub = Managers::Observer();
  ObserverManager::Raise(hub.eGainMoneyByType, type);
  ObserverManager::Raise(hub.eGainMoney);
}
