#pragma once
// A friend kind of the friend encyclopedia: its name by position (Library_023 for the first
// kind), its icon and the kind's friends whose reward is taken out of its friends. A tap opens
// the kind's illustrations.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
class Text;
}
class FriendEncycPanel;

class Box_FriendEncyc : public engine::Component {
 public:
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Image* _kindIcon = nullptr;
  engine::ui::Image* _fiil = nullptr;
  engine::ui::Text* _fillTMP = nullptr;
  std::string _kind;
  int _libraryNameNum = 0;

  static Box_FriendEncyc* Make(engine::GameObject* parent, FriendEncycPanel* panel, const std::string& kind);

  const std::string& Kind() const { return _kind; }

  void Init(const std::string& kind, int index);
  void UpdateGUI();
  void SetName();
  // The kind's icon.
  void SetFriendIcon();
  void SetProgress();
  void SetFont();
  void OnSelected();

 private:
  engine::Handle<FriendEncycPanel> _panel;
};
