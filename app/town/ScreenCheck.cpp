#include "app/town/ScreenCheck.h"

#include <fmt/format.h>

#include <functional>
#include <regex>

#include "core/popups/PopupLayout.h"
#include "core/popups/PopupFacility.h"
#include "core/widgets/GetTextFromCodeName.h"
#include "engine/camera/LayerMask.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchReach.h"
#include "engine/ui/UITree.h"
#include "missions/guides/HighlightArea.h"
#include "missions/guides/TouchGuide.h"
#include "missions/guides/UI_DragGuide.h"
#include "missions/guides/UI_TutorialGuideText.h"
#include "server/OxtelService.h"

namespace town {
namespace {


// The text without its inline tags ("<sprite=12>", "<color=#fff>"), trimmed.
std::string PlainText(std::string_view text) {
  std::string out;
  bool inTag = false;
  for (char c : text) {
    if (c == '<') inTag = true;
    else if (c == '>' && inTag) inTag = false;
    else if (!inTag) out += c;
  }
  const std::size_t first = out.find_first_not_of(" \t\n\r");
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(" \t\n\r") - first + 1);
}

// The plain button base that code-built buttons start from.
constexpr const char* kButtonBase = "Btn_Base";
// The layer of the world's objects.
constexpr const char* kWorldLayer = "GameObject";
// The canvas of the placement controls.
constexpr const char* kPlacementControls = "UI_FurnitureController";

bool HasValue(const std::map<std::string, std::string>& texts, const std::string& text) {
  for (const auto& [code, value] : texts)
    if (value == text) return true;
  return false;
}

// Controls that lie under others by design, by the start of their path, each with its reason.
struct CoveredByDesign {
  const char* path;
  const char* reason;
};
constexpr CoveredByDesign kCoveredByDesign[] = {
    {"Popup_Remodeling_Fever/Container/Balloons/",
     "the fever's balloons fly across the screen and past one another; a touch pops the one on top"},
    {"Popup_SeasonPass/Container/Scroll/List/Pay/", "the paid track's lock covers lie over its cells until the pass is bought"},
    {"Popup_Shop/Container/Main/Panels/ShopRoulletPanel/Btn_Roullet", "the prize shows over the machine until it is taken"},
    {"Popup_CapsuleGacha/Container/ShopRoulletPanel/Btn_Roullet", "the prize shows over the machine until it is taken"},
    {"Popup_Profile/Container/PanelView/", "the developer tabs show their panels over the profile's own"},
};

bool CoveredOnPurpose(const std::string& path) {
  for (const CoveredByDesign& c : kCoveredByDesign)
    if (path.rfind(c.path, 0) == 0) return true;
  return false;
}

// The layouts on the screen now: every open popup, and every other shown screen canvas.
struct Layouts {
  std::vector<engine::GameObject*> popups;
  std::vector<engine::GameObject*> screens;
};

Layouts ShownLayouts() {
  Layouts layouts;
  for (engine::Scene* scene : engine::Engine::Get().scenes.LoadedScenes()) {
    if (!scene) continue;
    for (const auto& root : scene->roots()) {
      engine::GameObject* go = root.get();
      if (!go->activeInHierarchy() || go->IsDestroyRequested()) continue;
      const auto* canvas = go->GetComponent<engine::ui::Canvas>();
      if (!canvas || !canvas->IsActiveAndEnabled()) continue;
      if (go->name() == PopupFacility::kPopupCanvasName) {
        for (std::size_t i = 0; i < go->childCount(); ++i)
          if (engine::GameObject* popup = go->child(i); popup->activeInHierarchy() && !popup->IsDestroyRequested())
            layouts.popups.push_back(popup);
      } else {
        layouts.screens.push_back(go);
      }
    }
  }
  return layouts;
}

bool InPopup(const engine::GameObject* object) {
  for (const engine::GameObject* g = object; g; g = g->parent())
    if (!g->parent()) return g->name() == PopupFacility::kPopupCanvasName;
  return false;
}

// The placement controls of the piece being placed: they stand over the screen, as a popup does,
// until the piece is placed.
bool PlacementControl(const engine::GameObject& object) {
  for (const engine::GameObject* g = &object; g; g = g->parent())
    if (!g->parent()) return g->name() == kPlacementControls;
  return false;
}

// A canvas that stands over the world (its controls follow stations, hosts and plots) is on the
// world objects' layer.
bool OverTheWorld(const engine::GameObject& object) {
  for (const engine::GameObject* g = &object; g; g = g->parent())
    if (!g->parent()) return g->layer() == engine::LayerMask::NameToLayer(kWorldLayer);
  return false;
}

bool WholeScreen(const engine::GameObject& object) {
  const engine::Rect r = engine::ui::ScreenRectOf(object);
  return r.x <= 0.5f && r.y <= 0.5f && r.x + r.width >= static_cast<float>(engine::Screen::width()) - 0.5f &&
         r.y + r.height >= static_cast<float>(engine::Screen::height()) - 0.5f;
}

// A graphic of another screen canvas keeps a touch from a screen's control unless it lies in a
// popup (a popup over the screen), over the world, in the placement controls, or spans the whole
// screen (a touch block, a backdrop).
bool CoversScreen(const engine::ui::RaycastResult& hit) {
  return !InPopup(hit.gameObject) && !OverTheWorld(*hit.gameObject) && !PlacementControl(*hit.gameObject) &&
         !WholeScreen(*hit.gameObject);
}

// A control over the world is kept from a touch by another canvas over the world (world controls
// on one another stay so wherever the camera looks); the screen's own controls over it move off
// it as the camera moves.
bool CoversWorld(const engine::ui::RaycastResult& hit) { return OverTheWorld(*hit.gameObject) && !WholeScreen(*hit.gameObject); }

void CheckLabels(engine::GameObject& layout, const std::map<std::string, std::string>& texts,
                 std::vector<ScreenFinding>& out) {
  for (engine::ui::Text* label : layout.GetComponentsInChildren<engine::ui::Text>()) {
    engine::GameObject* go = label->gameObject();
    if (!label->IsActiveAndEnabled() || !go->activeInHierarchy() || engine::ui::GroupsAlpha(*go) <= 0) continue;
    bool hasCode = false;
    std::string code;
    if (const auto* c = go->GetComponent<popup_layout::LabelCode>()) {
      hasCode = true;
      code = c->code;
    } else if (const auto* g = go->GetComponent<GetTextFromCodeName>(); g && g->enabled()) {
      hasCode = true;
      code = g->_codeName == "GameObjectName" ? go->name() : g->_codeName;
    }
    for (ScreenFinding& f : CheckLabelText(label->text(), hasCode, code, texts)) {
      f.path = engine::ui::PathInLayout(*go, layout);
      out.push_back(std::move(f));
    }
  }
}

// A shown control that shows nothing: no text and no picture but the plain button base.
void CheckBlankControls(engine::GameObject& layout, std::vector<ScreenFinding>& out) {
  auto shown = [](const engine::Component& c) {
    return c.IsActiveAndEnabled() && c.gameObject()->activeInHierarchy() && engine::ui::GroupsAlpha(*c.gameObject()) > 0;
  };
  for (engine::ui::Selectable* control : layout.GetComponentsInChildren<engine::ui::Selectable>()) {
    engine::GameObject* go = control->gameObject();
    if (!shown(*control) || !control->IsInteractable()) continue;
    // A control without a sprite of its own is a touch area over what it lies on.
    const auto* own = go->GetComponent<engine::ui::Image>();
    if (!own || own->sprite != kButtonBase) continue;
    bool showsSomething = false;
    for (engine::ui::Text* label : go->GetComponentsInChildren<engine::ui::Text>())
      if (shown(*label) && !PlainText(label->text()).empty()) showsSomething = true;
    for (engine::ui::Image* image : go->GetComponentsInChildren<engine::ui::Image>())
      if (image != own && shown(*image) && image->HasSprite()) showsSomething = true;
    if (!showsSomething) out.push_back({"label", engine::ui::PathInLayout(*go, layout), "blank: it shows no text and no picture"});
  }
}

// A panel of the screen itself that lies wholly past its edge has slid away (it slides in when it
// has something to offer); a control inside a panel that runs past the edge is cut off.
bool SlidAway(const engine::GameObject& control, const engine::GameObject& layout) {
  if (control.parent() != &layout) return false;
  const engine::Rect r = engine::ui::ScreenRectOf(control);
  return r.x + r.width < 0 || r.y + r.height < 0 || r.x > static_cast<float>(engine::Screen::width()) ||
         r.y > static_cast<float>(engine::Screen::height());
}

// Whether target is drawn over guide: on a canvas of a higher order, or of the same order and later
// in the drawing order of the loaded scenes. A world object (on no canvas) is drawn under the UI.
bool DrawnOver(const engine::GameObject& target, const engine::GameObject& guide) {
  const engine::ui::Canvas* over = engine::ui::CanvasOf(target);
  const engine::ui::Canvas* under = engine::ui::CanvasOf(guide);
  if (!over || !under) return false;
  if (over->EffectiveSortingOrder() != under->EffectiveSortingOrder())
    return over->EffectiveSortingOrder() > under->EffectiveSortingOrder();
  // The later of the two in a walk of the scenes, as the hit test orders them.
  const engine::GameObject* later = nullptr;
  std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& g) {
    if (&g == &target || &g == &guide) later = &g;
    for (std::size_t i = 0; i < g.childCount(); ++i) walk(*g.child(i));
  };
  for (engine::Scene* scene : engine::Engine::Get().scenes.LoadedScenes())
    if (scene)
      for (const auto& root : scene->roots()) walk(*root);
  return later == &target;
}

// A canvas whose hit test is switched off takes no touch on purpose (the world's controls while the
// town is being furnished).
bool TouchesOff(const engine::GameObject& layout) {
  const auto* raycaster = layout.GetComponent<engine::ui::GraphicRaycaster>();
  return raycaster && !raycaster->enabled();
}

void CheckTouches(engine::GameObject& layout, std::vector<ScreenFinding>& out) {
  if (TouchesOff(layout)) return;
  for (const engine::ui::UnreachableControl& c :
       engine::ui::FindUnreachableControls(layout, OverTheWorld(layout) ? CoversWorld : CoversScreen))
    if (!SlidAway(*c.control, layout) && !CoveredOnPurpose(c.path)) out.push_back({"touch", c.path, c.why});
}

}  // namespace

std::vector<ScreenFinding> CheckGuides(engine::GameObject& root) {
  std::vector<ScreenFinding> out;
  auto check = [&](const engine::GameObject& guide, const char* what, const engine::GameObject* target) {
    if (!target || !target->activeInHierarchy() || !DrawnOver(*target, guide)) return;
    out.push_back({"guide", engine::ui::PathInLayout(guide, root),
                   fmt::format("the {} is drawn under {} (canvas order {} over {}), which it points at", what,
                               engine::ui::PathOf(*target), engine::ui::CanvasOf(*target)->EffectiveSortingOrder(),
                               engine::ui::CanvasOf(guide)->EffectiveSortingOrder())});
  };
  for (HighlightArea* area : root.GetComponentsInChildren<HighlightArea>())
    if (area->IsShown()) check(*area->gameObject(), "highlight", area->Target());
  for (TouchGuide* guide : root.GetComponentsInChildren<TouchGuide>())
    if (guide->gameObject()->activeInHierarchy()) check(*guide->gameObject(), "touch guide", guide->Target());
  for (UI_DragGuide* guide : root.GetComponentsInChildren<UI_DragGuide>())
    if (guide->IsShown()) {
      check(*guide->gameObject(), "drag guide", guide->StartObject());
      check(*guide->gameObject(), "drag guide", guide->EndObject());
    }
  for (UI_TutorialGuideText* text : root.GetComponentsInChildren<UI_TutorialGuideText>())
    if (text->IsShown()) check(*text->gameObject(), "guide text", text->Target());
  return out;
}

std::vector<ScreenFinding> CheckLabelText(std::string_view raw, bool hasCode, const std::string& code,
                                          const std::map<std::string, std::string>& texts) {
  std::vector<ScreenFinding> out;
  const std::string text = PlainText(raw);
  if (text.empty()) {
    if (hasCode && code.empty())
      out.push_back({"label", "", "blank: its text code is empty"});
    else if (hasCode && !PlainText(texts.count(code) ? texts.at(code) : code).empty())
      out.push_back({"label", "", fmt::format("blank: its text code \"{}\" was never read", code)});
    return out;
  }
  // A text code shown as it stands.
  static const std::regex kCodeShape("[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+");
  if (auto it = texts.find(text); it != texts.end() && PlainText(it->second) != text && (code == text || !HasValue(texts, text)))
    out.push_back({"label", "", fmt::format("shows the text code \"{}\" (its text: {})", text, engine::ui::QuotedText(it->second))});
  else if (it == texts.end() && std::regex_match(text, kCodeShape) && !HasValue(texts, text))
    out.push_back({"label", "", fmt::format("shows \"{}\", a text code with no text", text)});
  // A countdown below zero, in the countdowns' own forms: "-18s", "-3h -5m", "-00:05" (a skip's
  // amount, "-30 min", is a spelled-out unit and no countdown).
  static const std::regex kNegativeTime(R"((^|[\s(\[:])-\d+[smhd]\b|(^|[\s(\[])-\d+:\d\d)");
  if (std::regex_search(text, kNegativeTime))
    out.push_back({"time", "", fmt::format("shows a negative time: {}", engine::ui::QuotedText(text))});
  // One of a unit in the plural: "1 hours", "-1 days".
  static const std::regex kOnePlural(R"((^|[^\d.,])-?1\s+(seconds|minutes|hours|days|weeks|months|years)\b)",
                                     std::regex::icase);
  if (std::regex_search(text, kOnePlural))
    out.push_back({"plural", "", fmt::format("shows one in the plural: {}", engine::ui::QuotedText(text))});
  return out;
}

std::vector<ScreenFinding> CheckLookups(const std::vector<engine::LogLine>& lines) {
  // The text handler's line for a code with no text ("<code> is not found") and the resources'
  // line for a sprite no atlas holds.
  static const std::string kTextMiss = " is not found";
  static const std::string kSpriteMiss = "ResourceManager is Not Found Sprite : ";
  std::vector<ScreenFinding> out;
  for (const engine::LogLine& line : lines) {
    if (line.level != engine::LogLevel::Warning) continue;
    if (line.text.ends_with(kTextMiss)) {
      const std::string code = line.text.substr(0, line.text.size() - kTextMiss.size());
      if (code.find_first_not_of(' ') == std::string::npos)
        out.push_back({"text", "", "the text of the empty code was looked up: a label without a code looks none up"});
      else
        out.push_back({"text", code, fmt::format("the text of \"{}\" was looked up, and it has none", code)});
    } else if (line.text.rfind(kSpriteMiss, 0) == 0) {
      const std::string name = line.text.substr(kSpriteMiss.size());
      out.push_back({"sprite", name, fmt::format("the picture \"{}\" was looked up, and no atlas holds it", name)});
    }
  }
  return out;
}

std::vector<ScreenFinding> CheckScreens(const std::map<std::string, std::string>& texts) {
  std::vector<ScreenFinding> out;
  const Layouts layouts = ShownLayouts();
  for (engine::GameObject* layout : layouts.screens) {
    CheckLabels(*layout, texts, out);
    CheckBlankControls(*layout, out);
    CheckTouches(*layout, out);
    for (ScreenFinding& f : CheckGuides(*layout)) out.push_back(std::move(f));
  }
  for (engine::GameObject* layout : layouts.popups) {
    CheckLabels(*layout, texts, out);
    CheckBlankControls(*layout, out);
    CheckTouches(*layout, out);
  }
  return out;
}

const std::vector<KnownScreenFinding>& KnownScreenFindings() {
  // Findings that other work mends, by script, each with its reason. Take a line off when its
  // finding is gone: a listed finding that no longer shows fails the play-through.
  // Mended on another branch (no script: any run may show them): take these off once it is merged.
  static const std::vector<KnownScreenFinding> kKnown = {
      {"", "touch", "Popup_Shop/Container/Main/Panels/ShopFurnitureSetPanel/Panel_FurnitureSet/Content/Set_*",
       "the shop's set row is given its scroll view's content on another branch"},
      {"", "label", "Popup_CookwareSkin/Container/Content/*",
       "the skin cells' select buttons show nothing; the station's skin popup is mended on another branch"},
      {"", "touch", "Popup_CookwareSkin/Container/Content/*",
       "the Rare and Epic cells lie off the screen; the station's skin popup is mended on another branch"},
      {"", "sprite", "Icon_Housing_Resident_001",
       "the resident tab's picture is missing from the atlases; the housing screens are mended on another branch"},
      {"", "touch", "Popup_MainHousing/Container/HousingPanel/Btn_HousingFilter/DropDown/Box_Housing_Filter_*",
       "the housing filter's entries past the sixth run below the screen; the housing screens are mended on another "
       "branch"},
  };
  return kKnown;
}

ScreenCheck::ScreenCheck(std::string scriptName, const std::vector<KnownScreenFinding>& known)
    : scriptName_(std::move(scriptName)) {
  for (const KnownScreenFinding& k : known)
    if (k.script.empty()) anyRun_.push_back({k.kind, k.path});
    else if (scriptName_ == k.script) known_.insert({k.kind, k.path});
}

bool ScreenCheck::KnownInAnyRun(const std::pair<std::string, std::string>& key) const {
  for (const auto& [kind, path] : anyRun_) {
    if (kind != key.first) continue;
    if (path == key.second || (path.ends_with('*') && key.second.starts_with(std::string_view(path).substr(0, path.size() - 1))))
      return true;
  }
  return false;
}

void ScreenCheck::Attach(ScriptHost& host) {
  host.afterStep = [this, note = host.note](const ScriptStep& step) {
    // A step that played no frame left the screens as they were.
    if (engine::Time::frameCount() == checkedFrame_) return;
    checkedFrame_ = engine::Time::frameCount();
    for (const std::string& line : AfterStep(step.line)) note(line);
  };
}

std::vector<std::string> ScreenCheck::AfterStep(int line) { return After(fmt::format("script line {}", line)); }

std::vector<std::string> ScreenCheck::After(const std::string& moment) {
  std::vector<std::string> lines;
  std::vector<ScreenFinding> found = CheckScreens(OxtelService::codeDict);
  const std::vector<engine::LogLine>& log = engine::Debug::Lines();
  if (logRead_ > log.size()) logRead_ = 0;  // the log was cleared
  for (ScreenFinding& f : CheckLookups({log.begin() + static_cast<std::ptrdiff_t>(logRead_), log.end()}))
    found.push_back(std::move(f));
  logRead_ = log.size();
  for (const ScreenFinding& f : found) {
    auto [it, added] = seen_.try_emplace({f.kind, f.path}, Seen{moment, f.what});
    if (!added) continue;
    const bool known = known_.count({f.kind, f.path}) > 0 || KnownInAnyRun({f.kind, f.path});
    lines.push_back(fmt::format("screen check after {}: {} \"{}\": {}{}", moment, f.kind, f.path, f.what,
                                known ? " (known)" : ""));
  }
  return lines;
}

std::vector<std::string> ScreenCheck::Faults() const {
  std::vector<std::string> faults;
  for (const auto& [key, seen] : seen_)
    if (!known_.count(key) && !KnownInAnyRun(key))
      faults.push_back(fmt::format("{} \"{}\" after {}: {}", key.first, key.second, seen.moment, seen.what));
  for (const auto& key : known_)
    if (!seen_.count(key))
      faults.push_back(fmt::format("the known finding {} \"{}\" no longer shows: take it off the list", key.first, key.second));
  return faults;
}

}  // namespace town
