/*
 * Binds a scene object to a shared placement record and keeps the two in step: moving or flipping
 * the object writes the record and saves it. Init must come first, since it collects the renderers
 * that sorting, painting and the tweens work on. Enable then plays the drop and goes through
 * EnableOnly, which joins the area and the room's seat groups; DisableOnly undoes both and leaves
 * the object inactive, ready for the pool. Selection and flipping both run through SelectedTween,
 * which ends by bringing up the control buttons.
 */
#include "housing/furniture/Furniture.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "housing/HousingManager.h"
#include "housing/UI_FurnitureController.h"
#include "housing/furniture/FurnitureObstacle.h"
#include "housing/furniture/SeatGroup.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/Converter.h"
#include "world/grid/GridManager.h"
#include "world/grid/PlacementArea.h"
#include "world/touch/TouchSlots.h"

using Murkhollow::Housing::Converter;
namespace tween = engine::tween;

namespace {

// Added to the scale at the punch's peak: wider by 0.2 and flatter by 0.3. Selection and landing
// share these values so that both feel the same.
constexpr engine::Vector3 kPunch{0.2f, -0.3f, 0};
constexpr float kPunchSeconds = 0.15f;
constexpr int kPunchVibrato = 8;
constexpr float kPunchElasticity = 0.5f;

void PlaySfx(Sound sound) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(sound);
}

}  // namespace

// The seat group is cached before the manager check, so it is known even when no managers exist.
// Both subscriptions use this object as their key, and OnDestroy must remove them by the same key
// because the callbacks capture a raw this.
void Furniture::Awake() {
  _seatGroup = gameObject()->GetComponent<SeatGroup>();
  if (!Managers::Instance()) return;
  ObserverManager& o = Managers::Observer();
  o.eGhostEnabled.Add(this, [this] { SetTranslucentHousingObject(); });
  o.eGhostDisabled.Add(this, [this] { SetOpacityHousingObject(); });
}

void Furniture::OnDestroy() {
  if (!Managers::Instance()) return;
  ObserverManager& o = Managers::Observer();
  o.eGhostEnabled.Remove(this);
  o.eGhostDisabled.Remove(this);
}

bool Furniture::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }

const std::string& Furniture::Name() const {
  // Static, because the method returns a reference that must outlive the call when there is no
  // record.
  static const std::string kNone;
  return ClientData ? ClientData->Name : kNone;
}

SeatGroup* Furniture::GetSeatGroup() const { return _seatGroup.Get(); }

engine::GameObject* Furniture::VisualRoot() const { return _renderer.Get(); }

bool Furniture::InOtherPlayersScene() {
  const SceneManagerEx& scenes = Managers::Scene();
  return scenes.IsActiveScene(SceneType::OtherPlayer) || scenes.IsActiveScene(SceneType::OtherPlayerHouse) ||
         scenes.IsActiveScene(SceneType::OtherResidentHouse);
}

// Can run again on a reused object. A null record is stored and ends the call, leaving the earlier
// name, row and renderer lists in place. The static row must be found before InitObstacle, which
// reads it; when it exists, its Layer overwrites the one in the shared record.
void Furniture::Init(std::shared_ptr<Json_Client_PlacementFurniture> record) {
  ClientData = std::move(record);
  if (!ClientData) return;
  ClientDataName = ClientData->Name;
  ModelData = DataFinder::Furniture().FindServerFurnitureBy(ClientData->Name);
  if (ModelData) ClientData->Layer = ModelData->Layer;
  gameObject()->SetName(ClientData->Name + "(Clone)");
  InitRenderers();
  InitFlip();
  InitObstacle();
}

// The lists are cleared first because a second Init would otherwise hold each renderer twice.
// Sorting uses only what lies under the first child.
void Furniture::InitRenderers() {
  _renderer = gameObject()->FirstChild();
  _sortingGroups.clear();
  _skeletonPartsRenderers.clear();
  _rendererList.clear();
  _skeletonList.clear();
  if (engine::GameObject* root = _renderer.Get()) {
    for (auto* g : root->GetComponentsInChildren<engine::SortingGroup>(true)) _sortingGroups.emplace_back(g);
    for (auto* s : root->GetComponentsInChildren<engine::SkeletonRenderer>(true)) _skeletonPartsRenderers.emplace_back(s);
    for (auto* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) _rendererList.emplace_back(r);
  }
  // Searched from the object itself, not the visual root, so painting also reaches skeletons
  // outside the first child.
  for (auto* s : gameObject()->GetComponentsInChildren<engine::SkeletonRenderer>(true)) _skeletonList.emplace_back(s);
}

void Furniture::InitFlip() {
  engine::Vector3 scale = transform().localScale();
  // Starting from the absolute value makes the result independent of how a reused object was left:
  // x = -1 with Flip false becomes 1, and with Flip true stays -1.
  const float x = std::fabs(scale.x);
  scale.x = ClientData && ClientData->Flip ? -x : x;
  transform().SetLocalScale(scale);
  if (SeatGroup* seats = _seatGroup.Get()) seats->Fliped();
}

void Furniture::InitObstacle() {
  if (ModelData) InitObstacleAs(ModelData->Obstacle);
}

void Furniture::InitObstacleAs(const std::string& kind) {
  if (kind == "none") return;
  // One marker per furniture object, reused when the object shows another record.
  FurnitureObstacle* obstacle = gameObject()->GetComponentInChildren<FurnitureObstacle>(true);
  if (!obstacle) {
    engine::GameObject* made = Managers::Resource().Instantiate("GameObject/Obstacle/FurnitureObstacle", gameObject());
    if (!made) return;
    obstacle = made->GetComponent<FurnitureObstacle>();
    if (!obstacle) return;
  }
  obstacle->Init(kind);
  obstacle->UpdateTransparency();
}

int Furniture::GetOriginalSortingOrder(engine::SortingGroup* sortingGroup) {
  // emplace does nothing when the key is already present, so the order seen on the first call is
  // kept even after SetLayer has changed the live one.
  auto [it, added] = _sortingGroupOriginalOrders.emplace(sortingGroup, sortingGroup->sortingOrder);
  return it->second;
}

int Furniture::GetOriginalSortingOrder(engine::SkeletonRenderer* skeletonRenderer) {
  auto [it, added] = _skeletonPartsRendererOriginalOrders.emplace(skeletonRenderer, skeletonRenderer->sortingOrder);
  return it->second;
}

// Adds to the first-seen order, not the current one, so repeated calls don't pile up: a group that
// began at 2 gets 102 for order 100, then 52 for order 50, not 152.
void Furniture::SetLayer(int order) {
  _layer = order;
  for (const auto& h : _sortingGroups)
    if (engine::SortingGroup* g = h.Get()) {
      const int original = GetOriginalSortingOrder(g);
      g->sortingOrder = order + original;
    }
  for (const auto& h : _skeletonPartsRenderers)
    if (engine::SkeletonRenderer* s = h.Get()) s->sortingOrder = order + GetOriginalSortingOrder(s);
}

// The result includes the group's own first-seen order, so after SetLayer(100) a group that began
// at 2 reports 102. The child search covers an empty list, as before Init; _layer is the last
// resort.
int32_t Furniture::GetLayer() {
  for (const auto& h : _sortingGroups)
    if (engine::SortingGroup* g = h.Get()) return g->sortingOrder;
  if (auto* group = gameObject()->GetComponentInChildren<engine::SortingGroup>(true)) return group->sortingOrder;
  return _layer;
}

float Furniture::GetYPos() { return transform().position().y; }

void Furniture::SetPosition(IntVector2 gridPosition) {
  transform().SetPosition(Converter::GridToWorld(gridPosition));
  if (!ClientData) return;
  ClientData->X = gridPosition.x;
  ClientData->Y = gridPosition.y;
  // Key is derived from the cell, so it has to be rewritten whenever X or Y changes.
  ClientData->Key = Json_Client_PlacementFurniture::CellKey(gridPosition.x, gridPosition.y);
  Managers::Data().Save(StorableDataType::PlacementFurniture, false);
}

void Furniture::ApplyFlipScale() {
  engine::Vector3 scale = transform().localScale();
  scale.x = ClientData && ClientData->Flip ? -1.0f : 1.0f;
  transform().SetLocalScale(scale);
}

// The mirror goes on the object's own transform while the punch scales the visual root, so the two
// don't overwrite each other. The seats and the control buttons depend on the flip and are updated
// after it.
void Furniture::Flip() {
  if (!ClientData) return;
  ClientData->Flip = !ClientData->Flip;
  ApplyFlipScale();
  SelectedTween(nullptr, true);
  if (SeatGroup* seats = _seatGroup.Get()) seats->Fliped();
  if (UI_FurnitureController* ui = Managers::Housing().ControlUI.Get()) ui->SetPosition(GetContolButtonPostion());
  Managers::Data().Save(StorableDataType::PlacementFurniture, false);
}

engine::Vector3 Furniture::GetContolButtonPostion() const {
  engine::Vector3 offset = _pointerPos;
  // With an offset x of 0.5 and the object at x = 10, the point is at 10.5, or at 9.5 when
  // flipped.
  if (ClientData && ClientData->Flip) offset.x = -offset.x;
  return transform().position() + offset;
}

void Furniture::EnableControlButton() {
  if (InOtherPlayersScene()) return;
  HousingManager& housing = Managers::Housing();
  housing.SelectFurniture(this, false);
  UI_FurnitureController* ui = housing.ControlUI.Get();
  if (!ui) return;
  // Category 5 takes the branch without flipping; furniture with no static row gets all the
  // buttons.
  if (ModelData && ModelData->Category == static_cast<int>(5))
    ui->DisableFlipBtn();
  else
    ui->ActivateAll();
  ui->SetPosition(GetContolButtonPostion());
  ui->Enable();
}

void Furniture::KillTweens() {
  if (_spawnSeq) _spawnSeq->Kill(true);
  if (_selectSeq) _selectSeq->Kill(true);
  _spawnSeq.reset();
  _selectSeq.reset();
}

void Furniture::SelectedTween(std::function<void()> action, bool playSFX) {
  if (playSFX) PlaySfx(Sound::Effect_Button);
  // The previous punch must end before a new one starts, or the new one would take a half-punched
  // scale as its base.
  KillTweens();
  if (engine::GameObject* root = _renderer.Get())
    _selectSeq = tween::PunchScale(root->transform(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
  if (action) action();
  EnableControlButton();
}

void Furniture::Subscribe() { SubscribeTouchSlots(this); }

void Furniture::Selected() {
  if (InOtherPlayersScene()) return;
  const TutorialManager& tutorial = Managers::Tutorial();
  // During a tutorial a tap counts only while the tutorial's touch keys include None.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  SelectedTween(nullptr, true);
}

// The drop starts 3 units from the resting place, on a side chosen by the current area tag: a root
// resting at y = 1 on the floor starts at y = 4. Without a tag it starts where it ends, and
// without a visual root the base is zero.
engine::Vector3 Furniture::GetSpawnStartPosition() const {
  engine::Vector3 at = _renderer ? _renderer->transform().localPosition() : engine::Vector3{};
  switch (Managers::Housing().CurAreaTag) {
    case AreaTagType::FloorArea: at.y += 3; break;
    case AreaTagType::LeftWallArea: at.x += 3; break;
    case AreaTagType::RightWallArea: at.x -= 3; break;
    case AreaTagType::None: break;
  }
  return at;
}

void Furniture::PlayHousingDeploySound() { PlaySfx(Sound::Effect_HousingDeploy); }

void Furniture::PlayDustEffects() {
  if (!ClientData) return;
  const engine::Vector3 at = transform().position();
  // Footprint cells are offsets, added to the object's world position.
  for (const FitCell& c : ClientData->GetFits(ClientData->Flip))
    Managers::Effect().PlayEffect({at.x + c.x, at.y + c.y}, EffectType::Dust, 2, 1, 0);
}

void Furniture::LandingEffect() {
  PlayDustEffects();
  const std::size_t cells = ClientData ? ClientData->GetFits(ClientData->Flip).size() : 0;
  const engine::Vector3 at = transform().position();
  // The burst grows with the footprint: 4 cells give 1.8, and no record gives 1.
  Managers::Effect().PlayEffect(at.xy(), EffectType::StarBurst, 1 + 0.2f * static_cast<float>(cells), 1, 99);
}

void Furniture::SpawnTween(std::function<void()> action) {
  // While data is loading, furniture appears without sound, effects or control buttons, but the
  // action still runs.
  if (Managers::Data().IsDataLoading) {
    if (action) action();
    return;
  }
  // Must precede the read of the root's local position below, which is taken as the landing point;
  // a drop still running would supply a point in mid-air.
  KillTweens();
  if (Managers::Housing().GhostActivated()) {
    PlayHousingDeploySound();
    LandingEffect();
    if (action) action();
  } else {
    // The callbacks run later, so they hold a handle and do nothing if the furniture has been
    // destroyed by then.
    engine::Handle<Furniture> self(this);
    auto seq = tween::MakeSequence();
    seq->InsertCallback(0.1f, [self] {
      if (self) self->PlayHousingDeploySound();
    });
    if (engine::GameObject* root = _renderer.Get()) {
      const engine::Vector3 end = root->transform().localPosition();
      root->transform().SetLocalPosition(GetSpawnStartPosition());
      seq->Append(tween::LocalMove(root->transform(), end, 0.15f)->SetEase(tween::Ease::InQuad));
      seq->AppendCallback([self] {
        if (self) self->LandingEffect();
      });
      seq->Append(tween::PunchScale(root->transform(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity));
    } else {
      seq->AppendCallback([self] {
        if (self) self->LandingEffect();
      });
    }
    seq->AppendCallback(std::move(action));
    seq->SetTarget(this);
    _spawnSeq = seq;
  }
  EnableControlButton();
}

void Furniture::Enable() {
  engine::Handle<Furniture> self(this);
  // While the ghost is active or data is loading, this callback runs inside SpawnTween, before
  // EnableOnly has joined the area and activated the object. Otherwise it runs at the end of the
  // drop.
  SpawnTween([self] {
    if (self) Managers::Housing().SelectFurniture(self.Get(), false);
  });
  EnableOnly();
}

void Furniture::Disable(bool withDust) {
  PlaySfx(Sound::Effect_HousingDelete);
  if (withDust) PlayDustEffects();
  DisableOnly();
}

int Furniture::GetCurrentHousingLocation() const {
  return static_cast<int>(Converter::PlaceAreaTypeToHousingLocation(ClientData ? ClientData->PlacedAreaNum : 9999));
}

// The first area whose type number matches the record wins. With no match _area stays empty, and
// the next EnableOnly tries again.
void Furniture::SetArea() {
  if (!ClientData) return;
  for (const auto& h : Managers::Grid().PlacementAreaList)
    if (PlacementArea* area = h.Get(); area && area->HasAreaType() && area->areaTypeNum() == ClientData->PlacedAreaNum) {
      area->RegisterFurniture(this);
      _area = area;
      return;
    }
}

void Furniture::RegisterSeatGroup() {
  SeatGroup* seats = _seatGroup.Get();
  if (!seats || _seatRoom >= 0) return;
  // The room is remembered so that unregistering uses the room actually joined, even if the
  // record's area has changed since. A value of 0 or more also blocks a second registration.
  _seatRoom = GetCurrentHousingLocation();
  Managers::Housing().AddSeatGroup(static_cast<HousingLocation>(_seatRoom), seats);
}

void Furniture::UnregisterSeatGroup() {
  SeatGroup* seats = _seatGroup.Get();
  if (!seats || _seatRoom < 0) return;
  Managers::Housing().RemoveSeatGroup(static_cast<HousingLocation>(_seatRoom), seats);
  _seatRoom = -1;
  seats->Disable();
}

void Furniture::EnableOnly() {
  // An area already held is kept, so a changed PlacedAreaNum isn't looked up here until _area has
  // been cleared.
  if (!_area) SetArea();
  ApplyFlipScale();
  RegisterSeatGroup();
  gameObject()->SetActive(true);
}

// Deactivating comes last because an inactive object counts as free for the pool; by then it has
// left its area and seat groups.
void Furniture::DisableOnly() {
  if (PlacementArea* area = _area.Get()) area->RemoveFurniture(this);
  _area.Reset();
  UnregisterSeatGroup();
  gameObject()->SetActive(false);
}

// With skeletonAlphaOnly the skeletons keep their own red, green and blue and only fade; sprites
// take the full colour either way.
void Furniture::Paint(float r, float g, float b, float a, bool skeletonAlphaOnly) {
  for (const auto& h : _rendererList)
    if (engine::SpriteRenderer* s = h.Get()) s->color = {r, g, b, a};
  for (const auto& h : _skeletonList)
    if (engine::SkeletonRenderer* s = h.Get()) {
      if (skeletonAlphaOnly)
        s->skeleton().color.a = a;
      else
        s->skeleton().color = {r, g, b, a};
    }
}

void Furniture::SetTranslucentHousingObject() {
  if (Managers::Housing().IsGridViewON) return;
  Paint(1, 1, 1, 0.5f, true);
}

void Furniture::SetOpacityHousingObject() {
  if (Managers::Housing().IsGridViewON) return;
  Paint(1, 1, 1, 1, true);
}

void Furniture::SetDeletion() {
  IsPendingDeletion = true;
  Paint(1, 0, 0, 1, false);
}

void Furniture::ClearDeletion() {
  IsPendingDeletion = false;
  // Passes false because SetDeletion also tinted the skeletons; restoring alpha alone would leave
  // them red.
  Paint(1, 1, 1, 1, false);
}
