/*
 * Keeps the barrier beside a station in line with the equipped decoration. The event
 * eCookwareEnabled leads through CheckCondition and TryEnable to UpdateBlockingRodRenderer, which
 * hides the listed barriers and shows the one that GetBlockingRod finds or makes.
 */
#include "restaurant/stations/BlockingRodController.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "restaurant/stations/BlockingRod.h"
#include "restaurant/stations/Cookware.h"

void BlockingRodController::Awake() {
  Managers::Observer().eCookwareEnabled.Add(this, &BlockingRodController::CheckCondition);
}

void BlockingRodController::OnDestroy() {
  // The managers may already be gone at shutdown, so the instance is checked before the observer
  // is used.
  if (Managers::Instance()) Managers::Observer().eCookwareEnabled.Remove(this, &BlockingRodController::CheckCondition);
}

void BlockingRodController::CheckCondition(CookwareType type) {
  const Cookware* cookware = _cookware.Get();
  // The event carries only a station type, so each controller filters for its own.
  if (cookware && cookware->Type() == type) TryEnable();
}

void BlockingRodController::TryEnable() {
  const Cookware* cookware = _cookware.Get();
  // Cookware::Enable sets IsActivated before it raises the event, so this check passes on that
  // path.
  if (cookware && cookware->IsActivated) UpdateBlockingRodRenderer();
}

void BlockingRodController::UpdateBlockingRodRenderer() {
  // Hiding everything first leaves at most one barrier visible, and none when the new name has no
  // template.
  for (const auto& h : _blockingRodList)
    if (BlockingRod* rod = h.Get()) rod->Disable();
  const std::string name = DataFinder::Remodeling().GetEquipped(RemodelingDecoType::BlockingRod).DecoName;
  _curBlockingRod = GetBlockingRod(name);
  if (BlockingRod* rod = _curBlockingRod.Get()) rod->Enable();
}

BlockingRod* BlockingRodController::GetBlockingRod(const std::string& name) {
  for (const auto& h : _blockingRodList)
    if (BlockingRod* rod = h.Get(); rod && rod->Name == name) return rod;
  if (_missing.contains(name)) return nullptr;
  // Served names only name a template inside the folder.
  engine::GameObject* go = engine::Resources::IsPlainName(name)
                               ? Managers::Resource().Instantiate(std::string(kTemplateFolder) + name, gameObject())
                               : nullptr;
  if (!go) {  // the resources log the missing template; it is not asked for again
    _missing.insert(name);
    return nullptr;
  }
  go->SetName(name);
  BlockingRod* rod = go->GetComponent<BlockingRod>();
  if (!rod) rod = go->AddComponent<BlockingRod>();
  // The search at the top compares this name, so the next request reuses the barrier.
  rod->SetName(name);
  _blockingRodList.emplace_back(rod);
  return rod;
}
