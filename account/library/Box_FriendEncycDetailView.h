#pragma once
// One illustration of a friend kind: a preview of the illustration; a tap opens it in full.
#include "account/library/EncycDetailBox.h"

class FriendEncycPanel;
class FriendIllustView;

class Box_FriendEncycDetailView : public EncycDetailBox {
 public:
  int _illustNum = 0;

  static Box_FriendEncycDetailView* Make(engine::GameObject* parent, FriendEncycPanel* panel, int number);

  int IllustNum() const { return _illustNum; }
  FriendIllustView* PreviewView() const { return _prevView.Get(); }

  void Init(int illustNum);
  void UpdateView();
  void OnSelected();

 private:
  engine::Handle<FriendEncycPanel> _panel;
  engine::Handle<FriendIllustView> _prevView;
};
