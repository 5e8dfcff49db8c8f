#pragma once
// The "Friend" tab: the friend kinds (normal view), a kind's illustrations as previews (detail
// view) and one illustration in full with its reward boxes. The back key steps from the full
// illustration to the previews (whose back action, the kind list, is put in place two frames
// later) and from the previews to the kinds.
#include <vector>

#include "account/library/LibraryPanel.h"

class Box_FriendEncyc;
class Box_FriendEncycDetailView;
class FriendIllustView;

class FriendEncycPanel : public LibraryPanel {
 public:
  engine::GameObject* _nomalView = nullptr;
  engine::GameObject* _content = nullptr;
  engine::GameObject* _detailView = nullptr;
  engine::GameObject* _detailContent = nullptr;
  std::vector<engine::Handle<Box_FriendEncycDetailView>> _detailBoxList;
  std::vector<engine::Handle<Box_FriendEncyc>> _nomalBoxList;

  static FriendEncycPanel* Make(engine::GameObject* book);

  FriendIllustView* CurrentIllustView() const { return _curIllustView.Get(); }

  void Init() override;
  void SeletedBox(Box_FriendEncyc* box);
  void SetDetailBox(const std::string& kind);
  void SeletedDetailBox(Box_FriendEncycDetailView* box);
  void ShowDetailView();
  void ShowIllustView();
  Box_FriendEncycDetailView* GetDetailBox();
  void ShowNomalView();

 private:
  void DestroyIllustView();

  engine::Handle<FriendIllustView> _curIllustView;
};
