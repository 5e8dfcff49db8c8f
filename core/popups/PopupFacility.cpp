/*
 * Takes popups through Hidden, Showing, Shown and Hiding, with one Entry per kept instance, and
 * fades them with routines that advance one step per frame. Show and Hide change the state at
 * once, stamp the entry with a fresh serial and leave the rest to a routine; a routine that finds
 * another serial or state ends without touching the popup. Lookups run Prune first, which drops
 * entries of destroyed popups and outdated queue names. An Entry pointer is good only until
 * entries_ changes, so it must not be kept across a wait or a wake.
 */
#include "core/popups/PopupFacility.h"

#include <algorithm>

#include "core/DeferredCallHelper.h"
#include "core/popups/PopupBase.h"
#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

std::string TemplatePath(std::string_view popupName) {
  return "Prefabs/" + std::string(PopupFacility::kTemplateFolder) + std::string(popupName);
}

engine::ui::CanvasGroup* GroupOf(engine::GameObject* popup) {
  auto* g = popup->GetComponent<engine::ui::CanvasGroup>();
  return g ? g : popup->AddComponent<engine::ui::CanvasGroup>();
}

// Looks at scene roots only, and passes over an object already marked for destruction, so that no
// new popup is attached to a canvas about to go.
engine::GameObject* FindByName(std::string_view name) {
  for (engine::Scene* s : engine::Engine::Get().scenes.LoadedScenes()) {
    if (!s) continue;
    for (const auto& root : s->roots())
      if (root->name() == name && !root->IsDestroyRequested()) return root.get();
  }
  return nullptr;
}

}  // namespace

PopupFacility::~PopupFacility() {
  for (auto& e : entries_)
    if (e.animation.IsRunning()) DeferredCallHelper::StopRoutine(e.animation);
}

void PopupFacility::RegisterFactory(std::string_view popupName, engine::TemplateAsset::Factory factory) {
  engine::Engine::Get().templates.Register(TemplatePath(popupName), std::move(factory));
}

bool PopupFacility::Exists(std::string_view popupName) {
  return engine::Engine::Get().templates.Exists(TemplatePath(popupName));
}

std::vector<std::string> PopupFacility::RegisteredNames() {
  // With an empty name this is the bare prefix "Prefabs/UI/Popup/", 17 characters; cutting it from
  // "Prefabs/UI/Popup/Popup_Shop" leaves "Popup_Shop".
  const std::string folder = TemplatePath("");
  std::vector<std::string> names;
  // Other templates kept in the folder (pooled buttons under "Utility/") are no popups.
  for (const std::string& path : engine::Engine::Get().templates.FactoryPaths(folder + "Popup_"))
    names.push_back(path.substr(folder.size()));
  return names;
}

engine::GameObject* PopupFacility::PopupCanvas() {
  if (engine::GameObject* c = FindByName(kPopupCanvasName)) return c;
  auto* go = engine::GameObject::Create(std::string(kPopupCanvasName));
  go->SetLayer(engine::ui::kUILayer);
  auto* canvas = go->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = kPopupCanvasOrder;
  go->AddComponent<engine::ui::GraphicRaycaster>();
  go->AddComponent<engine::ui::RectTransform>()->StretchToParent();
  return go;
}

// Const because the read-only queries need it too, hence the mutable vectors. Entries go first,
// since a queue name without an entry is dropped as well. Hide never touches queue_: it sets the
// state to Hiding, and the next call here removes the name.
void PopupFacility::Prune() const {
  std::erase_if(entries_, [](const Entry& e) { return !e.popup; });
  std::erase_if(queue_, [this](const std::string& n) {
    for (const auto& e : entries_)
      if (e.name == n) return e.state != State::Showing && e.state != State::Shown;
    return true;
  });
}

PopupFacility::Entry* PopupFacility::Find(std::string_view popupName) {
  Prune();
  for (auto& e : entries_)
    if (e.name == popupName) return &e;
  return nullptr;
}
const PopupFacility::Entry* PopupFacility::Find(std::string_view popupName) const {
  Prune();
  for (const auto& e : entries_)
    if (e.name == popupName) return &e;
  return nullptr;
}
// A null popup finds nothing, because after Prune the remaining entries hold live objects.
PopupFacility::Entry* PopupFacility::Find(const engine::GameObject* popup) {
  Prune();
  for (auto& e : entries_)
    if (e.popup.Get() == popup) return &e;
  return nullptr;
}
const PopupFacility::Entry* PopupFacility::Find(const engine::GameObject* popup) const {
  Prune();
  for (const auto& e : entries_)
    if (e.popup.Get() == popup) return &e;
  return nullptr;
}

engine::GameObject* PopupFacility::Instance(std::string_view popupName) const {
  const Entry* e = Find(popupName);
  return e ? e->popup.Get() : nullptr;
}

engine::GameObject* PopupFacility::Get(std::string_view popupName) {
  if (Entry* e = Find(popupName)) return e->popup.Get();
  auto asset = engine::Engine::Get().templates.Load(TemplatePath(popupName));
  if (!asset) return nullptr;
  std::unique_ptr<engine::GameObject> tree = asset->Build();
  if (!tree) return nullptr;
  tree->SetName(std::string(popupName));
  tree->SetActive(false);  // wakes at its first show
  engine::GameObject* popup = engine::GameObject::Attach(std::move(tree), PopupCanvas());
  entries_.push_back({std::string(popupName), engine::Handle<engine::GameObject>(popup), State::Hidden, 0, 0, {}});
  return popup;
}

void PopupFacility::Show(engine::GameObject* popup) {
  if (!popup) return;
  Entry* e = Find(popup);
  if (!e) {
    // An object that did not come from Get: adopt it under its own name.
    entries_.push_back({popup->name(), engine::Handle<engine::GameObject>(popup), State::Hidden, 0, 0, {}});
    e = &entries_.back();
  }
  // Only a Hidden popup starts a show, so a request made during the frames of a fade-out has no
  // effect.
  if (e->state != State::Hidden) return;
  e->state = State::Showing;
  e->serial = nextSerial_++;
  e->showOrder = e->serial;
  queue_.push_back(e->name);
  // Copied out because waking the popup can add entries and move the vector's storage, after which
  // e is no longer valid.
  const uint64_t serial = e->serial;
  const std::string name = e->name;
  popup->SetAsLastSibling();
  auto* group = GroupOf(popup);
  // Made transparent and unpressable before activation, so the popup does not flash up at full
  // alpha.
  group->alpha = 0;
  group->interactable = false;
  popup->SetActive(true);  // may wake the popup, whose Awake may add entries
  // A different serial here means the popup was asked to hide while it woke; starting the show
  // routine then would work against the hide.
  if (Entry* again = Find(popup); again && again->serial == serial)
    again->animation = DeferredCallHelper::StartRoutine(ShowRoutine(engine::Handle<engine::GameObject>(popup), serial));
}

engine::Routine PopupFacility::ShowRoutine(engine::Handle<engine::GameObject> popup, uint64_t serial) {
  for (int i = 1; i <= kShowFrames; ++i) {
    co_await engine::NextFrame();
    // Found again after every wait, as other popups may have changed entries_ in the meantime.
    Entry* e = Find(popup.Get());
    if (!popup || !e || e->serial != serial || e->state != State::Showing) co_return;
    GroupOf(popup.Get())->alpha = static_cast<float>(i) / kShowFrames;
  }
  Entry* e = Find(popup.Get());
  if (!e) co_return;
  e->state = State::Shown;
  GroupOf(popup.Get())->interactable = true;
  // This clears _isHide in the popup; otherwise a reused instance would ignore its next Hide.
  for (PopupBase* p : popup->GetComponents<PopupBase>()) p->OnShowFinished();
}

void PopupFacility::Hide(std::string_view popupName) {
  Entry* e = Find(popupName);
  if (!e || (e->state != State::Showing && e->state != State::Shown)) return;
  if (e->animation.IsRunning()) DeferredCallHelper::StopRoutine(e->animation);
  e->state = State::Hiding;
  e->serial = nextSerial_++;
  engine::GameObject* popup = e->popup.Get();
  GroupOf(popup)->interactable = false;
  const uint64_t serial = e->serial;
  e->animation = DeferredCallHelper::StartRoutine(HideRoutine(engine::Handle<engine::GameObject>(popup), serial));
}

engine::Routine PopupFacility::HideRoutine(engine::Handle<engine::GameObject> popup, uint64_t serial) {
  // The fade starts from the present alpha, so a popup hidden halfway through its show does not
  // jump. From 0.5 it goes to about 0.42 after the first frame and to 0 after the sixth.
  const float from = popup ? GroupOf(popup.Get())->alpha : 1.0f;
  for (int i = 1; i <= kHideFrames; ++i) {
    co_await engine::NextFrame();
    Entry* e = Find(popup.Get());
    if (!popup || !e || e->serial != serial || e->state != State::Hiding) co_return;
    GroupOf(popup.Get())->alpha = from * (1.0f - static_cast<float>(i) / kHideFrames);
  }
  Entry* e = Find(popup.Get());
  if (!e) co_return;
  e->state = State::Hidden;
  popup->SetActive(false);
}

PopupFacility::State PopupFacility::StateOf(const engine::GameObject* popup) const {
  const Entry* e = Find(popup);
  return e ? e->state : State::Hidden;
}

bool PopupFacility::IsVisible(const engine::GameObject* popup) const { return StateOf(popup) != State::Hidden; }

bool PopupFacility::AnyVisible() const {
  Prune();
  for (const auto& e : entries_)
    if (e.state != State::Hidden) return true;
  return false;
}

std::vector<engine::GameObject*> PopupFacility::VisiblePopups() const {
  Prune();
  std::vector<const Entry*> shown;
  for (const auto& e : entries_)
    if (e.state != State::Hidden) shown.push_back(&e);
  // Sorted by showOrder because serial also changes when a hide starts. If A is shown (1), then B
  // (2), and A begins to hide (serial 3), A keeps order 1 and B stays the last shown.
  std::sort(shown.begin(), shown.end(), [](const Entry* a, const Entry* b) { return a->showOrder < b->showOrder; });
  std::vector<engine::GameObject*> out;
  for (const Entry* e : shown) out.push_back(e->popup.Get());
  return out;
}

engine::GameObject* PopupFacility::LastShown() const {
  auto list = VisiblePopups();
  return list.empty() ? nullptr : list.back();
}

bool PopupFacility::QueueContains(std::string_view popupName) const {
  for (const auto& n : QueueNames())
    if (n == popupName) return true;
  return false;
}

std::vector<std::string> PopupFacility::QueueNames() const {
  Prune();
  return queue_;
}
