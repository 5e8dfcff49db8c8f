#pragma once
// The popup facility behind UIManager: named popup templates, one kept instance per popup, the
// show and hide animations, the visible list and the popup queue.
//
// Choices of this game:
// - A popup "Popup_X" is built from a factory registered for it (code-built popups, test
//   stand-ins), else from the template "Prefabs/UI/Popup/Popup_X". It is built inactive (it wakes
//   at its first show), named exactly "Popup_X", under the scene's popup canvas
//   ("Canvas - Popup", sorting order 100, made in the active scene when missing).
// - One instance per popup name is kept and reused: hiding deactivates it, never destroys it. A
//   scene change destroys it with its canvas; the next request builds a new one.
// - Showing takes kShowFrames frames and hiding kHideFrames frames (the popup's canvas group fades
//   in and out, the popup takes presses only once fully shown). A popup counts as visible from the
//   start of its show to the end of its hide.
// - The visible list is in show order; the popup shown last is its last entry (the back key's
//   target). Showing a popup puts it on top of the others.
// - The queue holds the names of the popups that were shown and not yet asked to hide, in show
//   order: an entry goes in when the show starts and out when the hide starts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneFile.h"

class PopupFacility {
 public:
  static constexpr int kShowFrames = 6;
  static constexpr int kHideFrames = 6;
  static constexpr int kPopupCanvasOrder = 100;
  static constexpr std::string_view kPopupCanvasName = "Canvas - Popup";
  // Below "Prefabs/".
  static constexpr std::string_view kTemplateFolder = "UI/Popup/";

  enum class State { Hidden, Showing, Shown, Hiding };

  PopupFacility() = default;
  PopupFacility(const PopupFacility&) = delete;
  PopupFacility& operator=(const PopupFacility&) = delete;
  // The show and hide routines write into this object: they stop with it.
  ~PopupFacility();

  // Registers a factory for "Popup_" + name in the current host (replaces an earlier one).
  static void RegisterFactory(std::string_view popupName, engine::TemplateAsset::Factory factory);
  static bool Exists(std::string_view popupName);
  // The names ("Popup_X") of the popups a factory is registered for, in registration order.
  static std::vector<std::string> RegisteredNames();

  // The kept instance of the popup (built on first request), or null when no factory or template
  // has that name.
  engine::GameObject* Get(std::string_view popupName);
  // The kept instance if one exists now (nothing is built).
  engine::GameObject* Instance(std::string_view popupName) const;

  // Starts the show; an already visible popup is left as it is.
  void Show(engine::GameObject* popup);
  // Starts the hide of a popup that is showing or shown; anything else is left alone.
  void Hide(std::string_view popupName);

  State StateOf(const engine::GameObject* popup) const;
  bool IsVisible(const engine::GameObject* popup) const;
  bool AnyVisible() const;
  std::vector<engine::GameObject*> VisiblePopups() const;
  engine::GameObject* LastShown() const;
  bool QueueContains(std::string_view popupName) const;
  std::vector<std::string> QueueNames() const;

  // The popup canvas of the loaded scenes, made when missing.
  static engine::GameObject* PopupCanvas();

 private:
  struct Entry {
    std::string name;  // the full name, "Popup_X"
    engine::Handle<engine::GameObject> popup;
    State state = State::Hidden;
    uint64_t serial = 0;     // the running animation's token
    uint64_t showOrder = 0;  // when the last show started
    engine::RoutineHandle animation;
  };
  Entry* Find(std::string_view popupName);
  const Entry* Find(std::string_view popupName) const;
  const Entry* Find(const engine::GameObject* popup) const;
  Entry* Find(const engine::GameObject* popup);
  void Prune() const;
  engine::Routine ShowRoutine(engine::Handle<engine::GameObject> popup, uint64_t serial);
  engine::Routine HideRoutine(engine::Handle<engine::GameObject> popup, uint64_t serial);

  mutable std::vector<Entry> entries_;
  mutable std::vector<std::string> queue_;
  uint64_t nextSerial_ = 1;
};
