/*
 * Turns paths into objects of the loaded scenes and back, presses controls through the event
 * system, and prints the object tree. A press resolves its path, passes a row of checks and
 * reaches EventSystem only when all of them hold; each refusal carries its own status and detail.
 * Nothing is cached: every call walks the scenes as they stand. Reading and writing of paths must
 * count same-named siblings alike, or a printed path would lead to another object.
 */
#include "engine/ui/UITree.h"

#include <optional>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchReach.h"

namespace engine::ui {
namespace {

// Visits the objects named name below go, depth first, until visit returns true; true then.
template <class Visit>
bool FindNamed(GameObject* go, std::string_view name, Visit& visit) {
  // An object about to be destroyed hides its whole branch from the search.
  if (go->IsDestroyRequested()) return false;
  // A match that visit turns down does not end the branch: the search goes on below it, so a
  // nested object of the same name gets its turn.
  if (go->name() == name && visit(go)) return true;
  for (std::size_t i = 0; i < go->childCount(); ++i)
    if (FindNamed(go->child(i), name, visit)) return true;
  return false;
}

std::string Number(float v) { return text::FormatGeneral(v); }

// Kinds follow the order of the components. Flags are gathered on the way and written last, after
// the kinds and the quoted text. With two text-bearing components on one object, the later one's
// text is shown.
std::string Line(const GameObject& go) {
  std::vector<std::string> kinds;
  std::vector<std::string> flags;
  std::string shown;
  for (const auto& c : go.components()) {
    Component* comp = c.get();
    if (comp->IsDestroyRequested() || ComponentCast<RectTransform>(comp)) continue;
    // The first cast that fits names the component, so the type name at the end of the chain
    // serves only components that no branch above took. One with an empty type name adds no kind.
    if (auto* canvas = ComponentCast<Canvas>(comp)) {
      kinds.emplace_back("Canvas");
      flags.push_back("order=" + text::FormatInt(canvas->EffectiveSortingOrder()));
    } else if (auto* group = ComponentCast<CanvasGroup>(comp)) {
      kinds.emplace_back("CanvasGroup");
      if (group->alpha < 1) flags.push_back("alpha=" + Number(group->alpha));
    } else if (auto* text = ComponentCast<Text>(comp)) {
      kinds.emplace_back("Text");
      shown = QuotedText(text->text());
    } else if (auto* image = ComponentCast<Image>(comp)) {
      kinds.emplace_back("Image");
      if (image->HasSprite()) flags.push_back("sprite=" + image->sprite);
    } else if (auto* toggle = ComponentCast<Toggle>(comp)) {
      kinds.emplace_back("Toggle");
      flags.emplace_back(toggle->isOn() ? "on" : "off");
    } else if (auto* slider = ComponentCast<Slider>(comp)) {
      kinds.emplace_back("Slider");
      flags.push_back("value=" + Number(slider->value()));
    } else if (auto* field = ComponentCast<InputField>(comp)) {
      kinds.emplace_back("InputField");
      shown = QuotedText(field->text());
      if (!field->richText) flags.emplace_back("plain text");
    } else if (ComponentCast<Button>(comp)) {
      kinds.emplace_back("Button");
    } else if (ComponentCast<ScrollRect>(comp)) {
      kinds.emplace_back("ScrollView");
    } else if (std::string_view type = comp->TypeName(); !type.empty()) {
      kinds.emplace_back(type);
    }
    // Outside the chain, so that it covers every Selectable, whichever branch named it.
    if (auto* sel = ComponentCast<Selectable>(comp); sel && !sel->IsInteractable()) flags.emplace_back("not interactable");
  }
  std::string line = go.name();
  if (!kinds.empty()) {
    line += " [";
    for (std::size_t i = 0; i < kinds.size(); ++i) line += (i ? ", " : "") + kinds[i];
    line += "]";
  }
  // Empty only when no component carries text: an empty label still prints as a pair of quotes.
  if (!shown.empty()) line += " " + shown;
  if (!go.activeInHierarchy()) flags.emplace_back("inactive");
  for (const auto& f : flags) line += " " + f;
  return line;
}

// An inactive object ends its branch, since what is below it is inactive in the hierarchy too.
// Depth 2 indents by four spaces.
void DumpNode(const GameObject& go, int depth, const DumpOptions& options, std::string& out) {
  if (go.IsDestroyRequested()) return;
  if (!go.activeInHierarchy() && !options.includeInactive) return;
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += Line(go);
  out += '\n';
  for (std::size_t i = 0; i < go.childCount(); ++i) DumpNode(*go.child(i), depth + 1, options, out);
}

// Goes down only as far as the first root canvas on each branch. DumpNode prints everything below
// that one, so searching further inside it could print a part twice.
void DumpCanvases(const GameObject& go, const DumpOptions& options, std::string& out) {
  if (go.IsDestroyRequested()) return;
  if (!go.activeInHierarchy() && !options.includeInactive) return;
  if (const Canvas* c = go.GetComponent<Canvas>(); c && c->isRootCanvas()) {
    DumpNode(go, 0, options, out);
    return;
  }
  for (std::size_t i = 0; i < go.childCount(); ++i) DumpCanvases(*go.child(i), options, out);
}

std::string PathOrNothing(const GameObject* go) { return go ? PathOf(*go) : std::string("nothing"); }

// The child a path step names: "Name" the first child so named, "Name#N" the N-th.
GameObject* ChildAt(const GameObject& parent, std::string_view step) {
  std::string_view name = step;
  std::size_t index = 1;
  // The last '#' counts, so "A#b#3" is the third child named "A#b". A '#' at the very end stays
  // part of the name.
  if (const std::size_t hash = step.rfind('#'); hash != std::string_view::npos && hash + 1 < step.size()) {
    const std::string_view digits = step.substr(hash + 1);
    // Digits alone: "Box#x" and "Box# 2" are names of their own.
    if (digits.find_first_not_of("0123456789") == std::string_view::npos) {
      const std::optional<int64_t> n = text::ParseInt(digits);
      // "Box#0", or a number ParseInt refuses, names no child.
      if (!n || *n < 1) return nullptr;
      name = step.substr(0, hash);
      index = static_cast<std::size_t>(*n);
    }
  }
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    GameObject* child = parent.child(i);
    if (child->IsDestroyRequested() || child->name() != name) continue;
    // Counts down at each match: for "Box#2" the first Box takes index from 2 to 1, the second
    // takes it to 0 and is returned.
    if (--index == 0) return child;
  }
  return nullptr;
}

// Walks the steps of path below from (empty steps are skipped).
GameObject* Walk(GameObject* from, std::string_view path) {
  GameObject* at = from;
  std::size_t start = 0;
  // A step that names no child makes at null and ends the walk. After the last step start is one
  // past the size, which ends it as well.
  while (at && start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (const std::string_view step = path.substr(start, end - start); !step.empty()) at = ChildAt(*at, step);
    start = end + 1;
  }
  return at;
}

}  // namespace

// The first step is compared as a whole name, so "#N" is not read as a count there. Paths from
// PathOf begin at an object without a parent, which PathStep gives no number.
GameObject* FindUIObject(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // The first object so named whose path leads to an active object, else the first leading to any.
  GameObject* found = nullptr;
  GameObject* fallback = nullptr;
  // Returning false keeps the search going after an inactive target was noted, because a later
  // object of that name may still lead to an active one.
  auto visit = [&](GameObject* g) {
    GameObject* target = slash == std::string_view::npos ? g : Walk(g, path.substr(slash + 1));
    if (!target || target->IsDestroyRequested()) return false;
    if (target->activeInHierarchy()) {
      found = target;
      return true;
    }
    if (!fallback) fallback = target;
    return false;
  };
  for (Scene* s : Engine::Get().scenes.LoadedScenes()) {
    if (!s) continue;
    for (const auto& root : s->roots())
      if (FindNamed(root.get(), first, visit)) return found;
  }
  return fallback;
}

std::string PathStep(const GameObject& object) {
  const GameObject* parent = object.parent();
  if (!parent) return object.name();
  std::size_t index = 0;
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    const GameObject* sibling = parent->child(i);
    // Siblings about to be destroyed are left out of the count, as ChildAt leaves them out. The
    // object itself is counted even then, so that its own number comes out right.
    if (sibling->IsDestroyRequested() && sibling != &object) continue;
    if (sibling->name() == object.name()) ++index;
    if (sibling == &object) break;
  }
  // Among the children Box, Icon, Box, Box the last gives "Box#3" and the first plain "Box".
  return index > 1 ? object.name() + "#" + text::FormatInt(static_cast<int64_t>(index)) : object.name();
}

std::string PathOf(const GameObject& object) {
  std::string path = PathStep(object);
  for (const GameObject* g = object.parent(); g; g = g->parent()) path = PathStep(*g) + "/" + path;
  return path;
}

std::string PressResult::Describe() const {
  switch (status) {
    case Status::Pressed: return "pressed " + detail;
    case Status::NotFound: return "not found: " + detail;
    case Status::Inactive: return "inactive: " + detail;
    case Status::NoHandler: return "no click handler: " + detail;
    case Status::NotInteractable: return "not interactable: " + detail;
    case Status::Blocked: return "blocked by " + detail;
    case Status::OffScreen: return "off the screen: " + detail;
    case Status::OutsideView: return "outside its list's view (scroll it with drag-ui): " + detail;
  }
  return detail;
}

// The checks run from finding the object to hit-testing it, so the status names the first obstacle
// met. Nothing is sent to the UI before the last check passes.
PressResult Press(std::string_view path) {
  using S = PressResult::Status;
  GameObject* target = FindUIObject(path);
  if (!target) return {S::NotFound, std::string(path)};
  if (!target->activeInHierarchy()) return {S::Inactive, PathOf(*target)};
  GameObject* owner = nullptr;
  if (!FindHandler<IPointerClickHandler>(target, &owner)) return {S::NoHandler, PathOf(*target)};
  // Looks at each object from the target up to the one that handles the click. Selectables that
  // take no click are passed over, as they do not decide whether this press works.
  for (GameObject* g = target; g; g = g->parent()) {
    for (Selectable* sel : g->GetComponents<Selectable>())
      if (dynamic_cast<IPointerClickHandler*>(sel) && !sel->IsInteractable()) return {S::NotInteractable, PathOf(*g)};
    if (g == owner) break;
  }
  // The centre is the target's, not the handler's: a path to a label inside a button tests and
  // presses the label's centre.
  const Vector2 centre = ScreenRectOf(*target).center();
  if (!OnScreen(centre))
    return {S::OffScreen, PathOf(*target) + " at (" + Number(centre.x) + ", " + Number(centre.y) + ")"};
  if (const ViewReach reach = ViewReachOf(*target); reach.view && reach.kind != ViewReach::Kind::Inside)
    return {S::OutsideView, PathOf(*reach.view)};
  GameObject* hit = EventSystem::TopmostAt(centre);
  GameObject* hitOwner = nullptr;
  if (hit) FindHandler<IPointerClickHandler>(hit, &hitOwner);
  // Handlers are compared, not the objects hit, so a graphic inside the button may be on top
  // without blocking it. With no hit at all the detail reads "nothing".
  if (!hit || hitOwner != owner) return {S::Blocked, PathOrNothing(hit)};
  EventSystem::PressAt(centre);
  return {S::Pressed, PathOf(*owner)};
}

std::string DumpUITree(const DumpOptions& options) {
  std::string out;
  for (Scene* s : Engine::Get().scenes.LoadedScenes()) {
    if (!s) continue;
    for (const auto& root : s->roots()) DumpCanvases(*root, options, out);
  }
  return out;
}

// Starts at root whether or not it holds a canvas. An inactive root gives an empty text unless
// inactive objects are asked for.
std::string DumpUITree(const GameObject& root, const DumpOptions& options) {
  std::string out;
  DumpNode(root, 0, options, out);
  return out;
}

// Escaping the line break keeps each object on one line of the dump. Other bytes, UTF-8 sequences
// among them, pass through unchanged.
std::string QuotedText(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else if (c == '"' || c == '\\') (out += '\\') += c;
    else out += c;
  }
  return out + "\"";
}

}  // namespace engine::ui
