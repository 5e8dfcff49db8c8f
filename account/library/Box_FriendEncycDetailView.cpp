/*
 * Shows a half-size copy of one illustration and passes a tap on it to the owning panel. Make
 * builds the box hidden, Init puts an illustration into it, and UpdateView refreshes what Init
 * made. The panel and the preview are held through handles that are checked at each use, so a
 * destroyed one is skipped.
 */
#include "account/library/Box_FriendEncycDetailView.h"

#include <fmt/format.h>

#include "account/library/EncycLayout.h"
#include "account/library/FriendEncycPanel.h"
#include "account/library/FriendIllustView.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/ui/Graphic.h"

Box_FriendEncycDetailView* Box_FriendEncycDetailView::Make(engine::GameObject* parent, FriendEncycPanel* panel,
                                                           int number) {
  using namespace encyc_layout;
  engine::GameObject* go = MakeDetailObject(parent, number, {440, 340});
  go->AddComponent<engine::ui::Button>();
  auto* box = go->AddComponent<Box_FriendEncycDetailView>();
  BindTap(box, &Box_FriendEncycDetailView::OnSelected);
  box->_panel = engine::Handle<FriendEncycPanel>(panel);
  go->SetActive(false);
  return box;
}

// Can be called again for another illustration, so the old preview goes first. Its handle is
// emptied before the new one is made: when instantiation fails, PreviewView returns null and
// UpdateView does nothing.
void Box_FriendEncycDetailView::Init(int illustNum) {
  if (FriendIllustView* old = _prevView.Get()) engine::Destroy(old->gameObject());
  _prevView = {};
  _illustNum = illustNum;
  engine::GameObject* made =
      Managers::Resource().Instantiate(fmt::format(FriendIllustView::kTemplate, illustNum), gameObject());
  if (!made) return;
  made->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  if (FriendIllustView* view = made->GetComponent<FriendIllustView>()) {
    view->Init(true);
    _prevView = engine::Handle<FriendIllustView>(view);
  }
}

void Box_FriendEncycDetailView::UpdateView() {
  if (FriendIllustView* view = _prevView.Get()) {
    view->UpdateIllustImage();
    view->UpdateProgressBar();
  }
}

void Box_FriendEncycDetailView::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (FriendEncycPanel* panel = _panel.Get()) panel->SeletedDetailBox(this);
}
