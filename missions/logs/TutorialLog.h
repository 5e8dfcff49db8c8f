#pragma once
// A small task note on the main screen, outside the scripted steps: bound by code name to a saved
// counter row (a fresh row needs one count), it hides while a step runs or a popup shows, looks
// again at its condition when the tutorial ends or a popup closes, and once complete never shows.
// Counts made while a step runs are not counted.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

struct Json_Client_TutorialLog;
namespace engine::ui {
class Text;
}

class TutorialLog : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _text;

  template <class V>
  void Visit(V& v) {
    v("_text", _text);
  }

  void Awake() override;
  void Start() override { Init(); }
  void OnDestroy() override;

  void Init();
  virtual void SetCodeName() = 0;
  virtual void UpdateText() = 0;
  virtual void CheckCondition();
  virtual void Completed();
  virtual void Enable();
  virtual void Disable();
  // One more count (not while a step runs), saved locally.
  void AddCount();

  const std::string& CodeName() const { return _codeName; }
  Json_Client_TutorialLog* _clientData();

 protected:
  // The log's own counted event, subscribed at creation (none by default).
  virtual void SubscribeCount() {}
  virtual void UnsubscribeCount() {}
  void Unsubscribe();

  std::string _codeName;
  std::shared_ptr<Json_Client_TutorialLog> _clientDataField;
  bool _subscribed = false;
};

// Burn furniture: counts every eFurnitureBreak; "{text}\n{current}/{success}".
class TutoBreakFurnitureLog : public TutorialLog {
 public:
  void SetCodeName() override { _codeName = "TutoBreakFurniture"; }
  void UpdateText() override;

 protected:
  void SubscribeCount() override;
  void UnsubscribeCount() override;
};

// Reach player level 3: looked at again at every level-up.
class TutoCookwareLog : public TutorialLog {
 public:
  void SetCodeName() override { _codeName = "TutoCookware"; }
  void UpdateText() override;
  void CheckCondition() override;
  void Enable() override;

 protected:
  void SubscribeCount() override;
  void UnsubscribeCount() override;
};
