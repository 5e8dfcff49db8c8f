#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageSnapView.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {
namespace {

struct PointerState {
  Handle<GameObject> down;   // object of the down handler
  Handle<GameObject> click;  // object of the click handler
  Handle<GameObject> drag;   // object of the drag handler
  Vector2 pressPosition;
  Vector2 lastPosition;
  bool dragging = false;
  bool eligibleForClick = false;
};

template <class I>
I* HandlerOn(const Handle<GameObject>& h) {
  GameObject* g = h.Get();
  if (!g || !g->activeInHierarchy()) return nullptr;
  for (const auto& c : g->components())
    if (c->IsActiveAndEnabled())
      if (I* i = ComponentCast<I>(c.get())) return i;
  return nullptr;
}

class PointerProcessor {
 public:
  PointerProcessor() { listener_ = Input::AddFrameListener([this] { Process(); }); }

  float dragThreshold = 10.0f;

  void Process() {
    const int n = Input::touchCount();
    for (int i = 0; i < n; ++i) {
      const Touch t = Input::GetTouch(i);
      switch (t.phase) {
        case TouchPhase::Began: Begin(t); break;
        case TouchPhase::Moved: Move(t); break;
        case TouchPhase::Ended: End(t, true); break;
        case TouchPhase::Canceled: End(t, false); break;
        case TouchPhase::Stationary: break;
      }
    }
  }

  PointerEventData Data(int id, const PointerState& s, Vector2 pos) const {
    PointerEventData d;
    d.pointerId = id;
    d.position = pos;
    d.pressPosition = s.pressPosition;
    d.delta = pos - s.lastPosition;
    d.dragging = s.dragging;
    d.pressed = s.click ? s.click.Get() : s.down.Get();
    return d;
  }

  void Begin(const Touch& t) {
    PointerState s;
    s.pressPosition = t.position;
    s.lastPosition = t.position;
    if (GameObject* hit = EventSystem::TopmostAt(t.position)) {
      GameObject* owner = nullptr;
      if (FindHandler<IPointerDownHandler>(hit, &owner)) s.down = Handle<GameObject>(owner);
      if (FindHandler<IPointerClickHandler>(hit, &owner)) s.click = Handle<GameObject>(owner);
      if (FindHandler<IDragHandler>(hit, &owner)) s.drag = Handle<GameObject>(owner);
      s.eligibleForClick = static_cast<bool>(s.click);
    }
    states_[t.fingerId] = s;
    PointerEventData d = Data(t.fingerId, s, t.position);
    if (auto* h = HandlerOn<IPointerDownHandler>(s.down)) h->OnPointerDown(d);
  }

  void Move(const Touch& t) {
    auto it = states_.find(t.fingerId);
    if (it == states_.end()) return;
    PointerState& s = it->second;
    if (!s.dragging && s.drag && Vector2::Distance(s.pressPosition, t.position) > dragThreshold) {
      s.dragging = true;
      s.eligibleForClick = false;
      PointerEventData d = Data(t.fingerId, s, t.position);
      if (auto* h = HandlerOn<IBeginDragHandler>(s.drag)) h->OnBeginDrag(d);
    }
    if (s.dragging) {
      PointerEventData d = Data(t.fingerId, s, t.position);
      if (auto* h = HandlerOn<IDragHandler>(s.drag)) h->OnDrag(d);
    }
    s.lastPosition = t.position;
  }

  void End(const Touch& t, bool released) {
    auto it = states_.find(t.fingerId);
    if (it == states_.end()) return;
    PointerState s = it->second;
    states_.erase(it);
    PointerEventData d = Data(t.fingerId, s, t.position);
    if (auto* h = HandlerOn<IPointerUpHandler>(s.down)) h->OnPointerUp(d);
    if (released && s.eligibleForClick && s.click) {
      GameObject* owner = nullptr;
      if (GameObject* hit = EventSystem::TopmostAt(t.position)) FindHandler<IPointerClickHandler>(hit, &owner);
      if (owner == s.click.Get())
        if (auto* h = HandlerOn<IPointerClickHandler>(s.click)) h->OnPointerClick(d);
    }
    if (s.dragging)
      if (auto* h = HandlerOn<IEndDragHandler>(s.drag)) h->OnEndDrag(d);
  }

 private:
  int listener_ = 0;
  std::map<int, PointerState> states_;
};

PointerProcessor& Processor() { return Engine::Get().Service<PointerProcessor>(); }

// The first graphic of the object that takes touches, or null: the object's graphics share its
// rectangle, so it is the one a touch inside that rectangle hits.
Graphic* TouchedGraphic(const GameObject& go) {
  for (const auto& c : go.components())
    if (auto* g = ComponentCast<Graphic>(c.get()); g && g->TakesRaycasts()) return g;
  return nullptr;
}

// Walks go and what lies under it in drawing order, keeping in out what can take a touch. With a
// point, only the objects hit there are kept, and a clipping view's content is walked only when the
// point is inside the view; without one, everything that could be hit is kept with its clipping views.
void Collect(GameObject* go, const Vector2* point, int& depth, int clip, RaycastSnapshot::Parts& out,
             bool inCanvas = false) {
  if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
  const auto* raycaster = go->GetComponent<GraphicRaycaster>();
  if (raycaster && !raycaster->enabled()) return;
  // A root canvas takes touches through its raycaster only: without one nothing under it does.
  const bool canvasHere = go->GetComponent<Canvas>() != nullptr;
  if (canvasHere && !inCanvas && !raycaster) return;
  ++depth;
  if (Graphic* g = TouchedGraphic(*go)) {
    const Rect rect = ScreenRectOf(*go);
    if (!point || rect.Contains(*point)) {
      const Canvas* canvas = g->canvas();
      out.hits.push_back({{go, g, canvas ? canvas->EffectiveSortingOrder() : 0, depth}, rect, clip});
    }
  }
  // A scroll view or a paged view shows its content only inside its own rectangle: what lies
  // outside (the pages beside the current one) takes no touch.
  const auto* scroll = go->GetComponent<ScrollRect>();
  const auto* paged = go->GetComponent<PageSnapView>();
  if ((scroll && scroll->enabled()) || (paged && paged->enabled())) {
    const Rect view = ScreenRectOf(*go);
    if (point && !view.Contains(*point)) return;
    if (!point) {
      out.clips.push_back({view, clip});
      clip = static_cast<int>(out.clips.size()) - 1;
    }
  }
  for (std::size_t i = 0; i < go->childCount(); ++i) Collect(go->child(i), point, depth, clip, out, inCanvas || canvasHere);
}

void CollectScenes(const Vector2* point, RaycastSnapshot::Parts& out) {
  int depth = 0;
  for (Scene* s : Engine::Get().scenes.LoadedScenes()) {
    if (!s) continue;
    // Roots may be added while walking (nothing here adds any); index access stays valid.
    for (std::size_t i = 0; i < s->roots().size(); ++i) Collect(s->roots()[i].get(), point, depth, -1, out);
  }
}

// Whether a is drawn over b.
bool Above(const RaycastResult& a, const RaycastResult& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  return a.depth > b.depth;
}

}  // namespace

void EventSystem::Ensure() { Processor(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  RaycastSnapshot::Parts parts;
  CollectScenes(&screenPoint, parts);
  std::vector<RaycastResult> out;
  out.reserve(parts.hits.size());
  for (const auto& hit : parts.hits) out.push_back(hit.result);
  std::stable_sort(out.begin(), out.end(), Above);
  return out;
}

RaycastSnapshot::RaycastSnapshot() { CollectScenes(nullptr, parts_); }

GameObject* RaycastSnapshot::TopmostAt(Vector2 screenPoint) const {
  const RaycastResult* top = nullptr;
  for (const auto& hit : parts_.hits) {
    if (!hit.rect.Contains(screenPoint) || (top && !Above(hit.result, *top))) continue;
    bool shown = true;
    for (int c = hit.clip; c >= 0 && shown; c = parts_.clips[static_cast<std::size_t>(c)].parent)
      shown = parts_.clips[static_cast<std::size_t>(c)].view.Contains(screenPoint);
    if (shown) top = &hit.result;
  }
  return top ? top->gameObject : nullptr;
}

GameObject* EventSystem::TopmostAt(Vector2 screenPoint) {
  auto hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverGameObject() { return !RaycastAll(Input::mousePosition()).empty(); }

float EventSystem::pixelDragThreshold() { return Processor().dragThreshold; }
void EventSystem::SetPixelDragThreshold(float pixels) { Processor().dragThreshold = pixels; }

GameObject* EventSystem::PressAt(Vector2 screenPoint) {
  GameObject* hit = TopmostAt(screenPoint);
  if (!hit) return nullptr;
  PointerEventData d;
  d.pointerId = -1;
  d.position = screenPoint;
  d.pressPosition = screenPoint;
  GameObject* downOwner = nullptr;
  GameObject* clickOwner = nullptr;
  IPointerDownHandler* down = FindHandler<IPointerDownHandler>(hit, &downOwner);
  FindHandler<IPointerClickHandler>(hit, &clickOwner);
  Handle<GameObject> downH(downOwner), clickH(clickOwner);
  d.pressed = clickOwner ? clickOwner : downOwner;
  if (down) down->OnPointerDown(d);
  if (auto* up = HandlerOn<IPointerUpHandler>(downH)) up->OnPointerUp(d);
  if (auto* click = HandlerOn<IPointerClickHandler>(clickH)) {
    click->OnPointerClick(d);
    return clickH.Get();
  }
  return nullptr;
}

}  // namespace engine::ui
