/*
 * Switches one panel between a list of friend kinds, previews of the chosen kind and a single
 * large illustration. A tapped kind box fills the detail boxes and then shows them; a tapped
 * detail box instantiates an illustration directly under the panel. The Show methods swap which
 * views are active, and showing either list also destroys the open illustration. Back actions hold
 * a handle to the panel, so one that runs after the panel is gone does nothing.
 */
#include "account/library/FriendEncycPanel.h"

#include <fmt/format.h>

#include "account/library/Box_FriendEncyc.h"
#include "account/library/Box_FriendEncycDetailView.h"
#include "account/library/EncycLayout.h"
#include "account/library/FriendIllustView.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/handlers/LibraryDataHandler.h"
#include "engine/ui/RectTransform.h"

FriendEncycPanel* FriendEncycPanel::Make(engine::GameObject* book) {
  engine::GameObject* go = encyc_layout::MakePanelObject(book, "FriendEncycPanel");
  auto* panel = go->AddComponent<FriendEncycPanel>();
  panel->_nomalView = encyc_layout::MakeView(go, "NomalView", {0, 0}, {960, 1200}, {280, 280}, 3);
  panel->_content = panel->_nomalView->FindChild("Content");
  panel->_detailView = encyc_layout::MakeView(go, "DetailView", {0, 0}, {960, 1200}, {440, 340}, 2);
  panel->_detailContent = panel->_detailView->FindChild("Content");
  panel->_detailView->SetActive(false);
  return panel;
}

void FriendEncycPanel::Init() {
  if (_isInit) return;
  _isInit = true;
  int index = 0;
  for (const std::string& kind : DataFinder::Library().FindAllFriendKinds()) {
    Box_FriendEncyc* box = Box_FriendEncyc::Make(_content, this, kind);
    box->Init(kind, index++);
    box->UpdateGUI();
    _nomalBoxList.emplace_back(box);
  }
}

void FriendEncycPanel::SeletedBox(Box_FriendEncyc* box) {
  // Filling comes before showing, because ShowDetailView refreshes only the detail boxes marked
  // activated.
  SetDetailBox(box->Kind());
  ShowDetailView();
}

void FriendEncycPanel::SetDetailBox(const std::string& kind) {
  DisableAll(_detailBoxList);
  for (const int32_t illust : DataFinder::Library().FindIllustsBy(kind)) {
    Box_FriendEncycDetailView* box = GetDetailBox();
    box->Init(illust);
    box->Enable();
  }
}

Box_FriendEncycDetailView* FriendEncycPanel::GetDetailBox() {
  // The factory numbers a new box from the list size plus one: with 3 boxes in the list, the next
  // is made as number 4.
  return TakeDetailBox<Box_FriendEncycDetailView>(_detailBoxList, [this] {
    return Box_FriendEncycDetailView::Make(_detailContent, this, static_cast<int>(_detailBoxList.size()) + 1);
  });
}

void FriendEncycPanel::ShowDetailView() {
  const engine::Handle<FriendEncycPanel> self(this);
  DeferredCallHelper::SkipFrame(
      [self] {
        FriendEncycPanel* panel = self.Get();
        if (!panel) return;
        panel->SetBackAction([self] {
          if (FriendEncycPanel* p = self.Get()) p->ShowNomalView();
        });
      },
      2);
  _nomalView->SetActive(false);
  _detailView->SetActive(true);
  // A claim in the large illustration changes the friend records, so both lists are refreshed
  // here, which also runs on the way back from it.
  for (auto& h : _nomalBoxList)
    if (Box_FriendEncyc* box = h.Get()) box->SetProgress();
  for (auto& h : _detailBoxList)
    if (Box_FriendEncycDetailView* box = h.Get(); box && box->IsActivated) box->UpdateView();
  DestroyIllustView();
}

void FriendEncycPanel::SeletedDetailBox(Box_FriendEncycDetailView* box) {
  DestroyIllustView();
  engine::GameObject* made =
      Managers::Resource().Instantiate(fmt::format(FriendIllustView::kTemplate, box->IllustNum()), gameObject());
  // When nothing could be instantiated the previews stay up, since ShowIllustView, which hides
  // them, is not reached.
  if (!made) return;
  if (auto* rect = made->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {-100, 0};
  FriendIllustView* view = made->GetComponent<FriendIllustView>();
  if (!view) return;
  _curIllustView = engine::Handle<FriendIllustView>(view);
  view->Init(false);
  ShowIllustView();
}

void FriendEncycPanel::ShowIllustView() {
  const engine::Handle<FriendEncycPanel> self(this);
  SetBackAction([self] {
    if (FriendEncycPanel* panel = self.Get()) panel->ShowDetailView();
  });
  // The illustration is a child of the panel and not of either view, so it stays visible when both
  // are hidden.
  _nomalView->SetActive(false);
  _detailView->SetActive(false);
}

void FriendEncycPanel::ShowNomalView() {
  _nomalView->SetActive(true);
  _detailView->SetActive(false);
  DestroyIllustView();
}

void FriendEncycPanel::DestroyIllustView() {
  if (FriendIllustView* view = _curIllustView.Get()) engine::Destroy(view->gameObject());
  // Cleared at once, so CurrentIllustView returns null from here on.
  _curIllustView = {};
}
