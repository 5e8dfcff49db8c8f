/*
 * Plays particle effects from one list per kind, with separate paths for world systems and screen
 * particles. A play request gives up while data is loading, then asks the matching getter for an
 * effect, which comes from the kind's list or is instantiated under a shared parent and added to
 * that list. The play call then places, scales and starts it. Lists only grow until Clear empties
 * them.
 */
#include "core/EffectManager.h"

#include <string>

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace {

bool DataLoading() { return Managers::Data().IsDataLoading; }

}  // namespace

// Maps a world kind to its list. A new world kind needs a case here and an entry in Clear; without
// the case it gets null, and GetParticle then makes a new object for every request.
std::vector<engine::Handle<engine::ParticleSystem>>* EffectManager::WorldList(EffectType effect) {
  switch (effect) {
    case EffectType::Leaf: return &_leafList;
    case EffectType::Dust: return &_dustList;
    case EffectType::DisappearDust: return &_disappearDustList;
    case EffectType::SpineDust: return &_spineDustList;
    case EffectType::SoftDust: return &_softDustList;
    case EffectType::LoveExplosion: return &_loveList;
    case EffectType::StarBurst: return &_starBurstList;
    case EffectType::LevelupCylinder: return &_levelupCylinderList;
    default: return nullptr;
  }
}

std::vector<engine::Handle<engine::UIParticle>>* EffectManager::ScreenList(EffectType effect) {
  switch (effect) {
    case EffectType::Sole: return &_soleList;
    case EffectType::Warning: return &_warningList;
    case EffectType::StarBurstUI: return &_starBurstUIList;
    default: return nullptr;
  }
}

const std::vector<engine::Handle<engine::ParticleSystem>>* EffectManager::ParticleList(EffectType effect) const {
  // Reuses the one switch for const callers; the cast is harmless because WorldList only takes an
  // address and the result goes out as pointer to const.
  return const_cast<EffectManager*>(this)->WorldList(effect);
}
const std::vector<engine::Handle<engine::UIParticle>>* EffectManager::UIParticleList(EffectType effect) const {
  return const_cast<EffectManager*>(this)->ScreenList(effect);
}

void EffectManager::PlayEffect(engine::Vector2 targetPos, EffectType effect, float size, int emitNum, int sort) {
  if (DataLoading()) return;
  engine::ParticleSystem* ps = GetParticle(effect);
  if (!ps) return;
  ps->transform().SetPosition({targetPos.x, targetPos.y, 0});
  // A reused system still has the place, scale and sorting order of its last use, so these are set
  // on every request.
  ps->transform().SetLocalScale({size, size, size});
  ps->sortingOrder = sort;
  // The kinds listed here start the system's own playback and ignore emitNum. The others, such as
  // Leaf, LoveExplosion and LevelupCylinder, emit exactly the number asked for: emitNum 5 gives a
  // call of Emit(5).
  switch (effect) {
    case EffectType::Dust:
    case EffectType::DisappearDust:
    case EffectType::SpineDust:
    case EffectType::SoftDust:
    case EffectType::StarBurst: ps->Play(); break;
    default: ps->Emit(emitNum); break;
  }
}

engine::ParticleSystem* EffectManager::GetParticle(EffectType effect) {
  // Stands in for the list of a kind that has none, so the code below needs no null case; what is
  // added to it is forgotten on return.
  std::vector<engine::Handle<engine::ParticleSystem>> scratch;
  auto* list = WorldList(effect);
  if (!list) list = &scratch;  // screen kinds are never reused here
  for (std::size_t i = 0; i < list->size(); ++i) {
    engine::ParticleSystem* ps = (*list)[i].Get();
    if (!ps) break;  // an effect whose object is gone ends the search
    // A system that is still alive is passed over, so overlapping requests get separate objects:
    // with two Dust systems busy, a third is created and appended.
    if (!ps->IsAlive()) {
      ps->gameObject()->SetActive(true);
      return ps;
    }
  }
  engine::ParticleSystem* created = CreateParticle(effect);
  // A failed creation is not stored, since a null entry would end later searches early.
  if (created) list->emplace_back(created);
  return created;
}

engine::ParticleSystem* EffectManager::CreateParticle(EffectType effect) {
  // The parent is looked up by name before one is made, so an object already present in the scene
  // is used. The handle is tested again on each creation, which replaces a parent that has gone.
  if (!_effectParent) {
    engine::GameObject* parent = engine::GameObject::FindGlobal("Effect Parent");
    if (!parent) parent = engine::GameObject::Create("Effect Parent");
    _effectParent = engine::Handle<engine::GameObject>(parent);
  }
  // The kind's name completes the path, so Dust loads "Effect/GameObject/Dust".
  engine::GameObject* go =
      Managers::Resource().Instantiate("Effect/GameObject/" + std::string(EffectTypeName(effect)), _effectParent.Get());
  // Null when nothing was instantiated or the object has no ParticleSystem; PlayEffect then does
  // nothing.
  return go ? go->GetComponent<engine::ParticleSystem>() : nullptr;
}

void EffectManager::PlayUIEffect(engine::Vector2 targetPos, EffectType effect, float size) {
  if (DataLoading()) return;
  engine::UIParticle* p = GetUIParticle(effect);
  if (!p) return;
  p->transform().SetPosition({targetPos.x, targetPos.y, 0});
  // The size goes to the particle component's own scale, not to the transform as for world
  // effects.
  p->scale = size;
  p->Play();
}

engine::UIParticle* EffectManager::GetUIParticle(EffectType effect) {
  std::vector<engine::Handle<engine::UIParticle>> scratch;
  auto* list = ScreenList(effect);
  if (!list) list = &scratch;
  for (std::size_t i = 0; i < list->size(); ++i) {
    engine::UIParticle* p = (*list)[i].Get();
    if (!p) break;
    for (engine::ParticleSystem* ps : p->particles()) {
      if (!ps->IsAlive(false)) {
        ps->gameObject()->SetActive(true);
        return p;
      }
    }
  }
  engine::UIParticle* created = CreateUIParticle(effect);
  if (created) list->emplace_back(created);
  return created;
}

engine::UIParticle* EffectManager::CreateUIParticle(EffectType effect) {
  if (!_uiEffectParent) {
    engine::GameObject* parent = engine::GameObject::FindGlobal("UIEffect Parent");
    if (!parent) {
      // A new parent is attached to the cursor canvas, when that is found, and moved to the
      // origin.
      parent = engine::GameObject::Create("UIEffect Parent", engine::GameObject::FindGlobal("Canvas - Cursor"));
      parent->transform().SetPosition({0, 0, 0});
    }
    _uiEffectParent = engine::Handle<engine::GameObject>(parent);
  }
  engine::GameObject* go =
      Managers::Resource().Instantiate("Effect/UI/" + std::string(EffectTypeName(effect)), _uiEffectParent.Get());
  return go ? go->GetComponent<engine::UIParticle>() : nullptr;
}

// Drops the handles without destroying any object itself. The two parent handles are kept, as the
// create methods check them before use.
void EffectManager::Clear() {
  for (auto* l : {&_leafList, &_dustList, &_disappearDustList, &_spineDustList, &_softDustList, &_loveList,
                  &_starBurstList, &_levelupCylinderList})
    l->clear();
  _soleList.clear();
  _warningList.clear();
  _starBurstUIList.clear();
}
