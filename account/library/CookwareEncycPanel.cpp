/*
 * Lists the cooking stations and, for a chosen one, its skins beside a large preview. Init builds
 * the station boxes once; SeletedBox then fills the skin list, switches to the detail view and
 * selects the first skin box. SeletedDetailBox updates all parts of the preview from the skin held
 * by that box. Skin boxes are kept in _detailBoxList and used again for the next station.
 */
#include "account/library/CookwareEncycPanel.h"

#include <fmt/format.h>

#include "account/library/Box_CookwareEncyc.h"
#include "account/library/Box_CookwareEncycDetailView.h"
#include "account/library/EncycLayout.h"
#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "restaurant/stations/CookwareSkinEffecter.h"

CookwareEncycPanel* CookwareEncycPanel::Make(engine::GameObject* book) {
  using namespace popup_layout;
  engine::GameObject* go = encyc_layout::MakePanelObject(book, "CookwareEncycPanel");
  auto* panel = go->AddComponent<CookwareEncycPanel>();
  panel->_nomalView = encyc_layout::MakeView(go, "NomalView", {0, 0}, {960, 1200}, {280, 280}, 3);
  panel->_content = panel->_nomalView->FindChild("Content");
  panel->_detailView = AddPanel(go, "DetailView", {0, 0}, {960, 1250});
  engine::GameObject* list = encyc_layout::MakeView(panel->_detailView, "SkinList", {0, -380}, {960, 460}, {160, 160}, 5);
  // Unlike the station view, the detail view is a plain panel that also holds the preview, so the
  // grid for the skin boxes is taken from the list inside it.
  panel->_detailContent = list->FindChild("Content");
  panel->_skinKindNameTMP = AddLabel(panel->_detailView, "Txt_KindName", {0, 580}, {600, 50});
  engine::GameObject* preview = AddPanel(panel->_detailView, "Preview", {0, 200}, {600, 600});
  panel->_cookwareSkeletonGraphic = AddPanel(preview, "Skeleton", {0, 0}, {500, 500})->AddComponent<engine::SkeletonGraphic>();
  panel->_cookwareSkinEffecter = CookwareSkinEffecter::Make(preview, {0, 0}, {500, 500});
  panel->_seletedGradeImage = encyc_layout::AddImage(panel->_detailView, "Img_Grade", {0, -70}, {300, 50}, "Library_Grade");
  panel->_seletedGradeTMP = AddLabel(panel->_detailView, "Txt_Grade", {0, -70}, {300, 50});
  panel->_seletedSkinNameTMP = AddLabel(panel->_detailView, "Txt_SkinName", {0, -130}, {600, 50});
  panel->_detailView->SetActive(false);
  return panel;
}

void CookwareEncycPanel::Init() {
  // A second call would add another box for each station to the same grid.
  if (_isInit) return;
  _isInit = true;
  for (const auto& row : Managers::Data().Model_CookwareList) {
    Box_CookwareEncyc* box = Box_CookwareEncyc::Make(_content, this, row);
    box->Init(row);
    box->UpdateGUI();
  }
  Managers::Font().SetupFont(std::vector<engine::ui::Text*>{_seletedGradeTMP, _seletedSkinNameTMP, _skinKindNameTMP});
}

void CookwareEncycPanel::SeletedBox(Box_CookwareEncyc* box) {
  _skinKindNameTMP->SetText(TranslateHandler::ReadText(box->ModelData().CodeName));
  SetDetailBox(box->ModelData().CodeName);
  ShowDetailView();
  // The skin list has to be filled by now, since the first box supplies the skin for the preview.
  // The handle is checked as well, because a box may have been destroyed while its entry stayed in
  // the list.
  if (!_detailBoxList.empty())
    if (Box_CookwareEncycDetailView* first = _detailBoxList.front().Get()) first->Seleted();
}

void CookwareEncycPanel::SetDetailBox(const std::string& codeName) {
  // Switching off the boxes of the previous station returns them to the pool; without this they
  // would stay in the list beside the new skins.
  DisableAll(_detailBoxList);
  for (const auto& skin : DataFinder::Cookware().FindModelCookwareSkinListBy(codeName)) {
    Box_CookwareEncycDetailView* box = GetDetailBox();
    box->Init(skin);
    box->UpdateGUI();
    box->Enable();
  }
}

void CookwareEncycPanel::SeletedDetailBox(Box_CookwareEncycDetailView* box) {
  const Json_Model_Cookware_Skin& skin = box->ModelData();
  // The code name carries both the asset path and the skin name. A name such as "Oven_Red_02"
  // loads "Cookware/Oven/Oven" and selects the skin "Red-02".
  const std::vector<std::string> parts = engine::text::Split(skin.CodeName, '_');
  const std::string kind = parts.empty() ? std::string() : parts[0];
  _cookwareSkeletonGraphic->SetDataAsset(Managers::Resource().GetSkeletonAsset("Cookware/" + kind + "/" + kind));
  _cookwareSkeletonGraphic->Initialize(true);
  // Both later parts are needed for the skin name, so a shorter code name keeps the skin the
  // skeleton starts with. The slots go back to the setup pose after the change so that they pick
  // up the attachments of the new skin.
  if (_cookwareSkeletonGraphic->valid() && parts.size() >= 3) {
    _cookwareSkeletonGraphic->skeleton().SetSkin(parts[1] + "-" + parts[2]);
    _cookwareSkeletonGraphic->skeleton().SetSlotsToSetupPose();
  }
  _cookwareSkinEffecter->ShowSkin(skin);
  // Grades count from 0 but the text keys from 1: grade 0 reads "SkinGrade_01".
  _seletedGradeTMP->SetText(TranslateHandler::ReadText(fmt::format("SkinGrade_0{0}", skin.Grade + 1)));
  _seletedSkinNameTMP->SetText(TranslateHandler::ReadText(skin.CodeName));
  engine::Color color = box->GradeColor();
  // Only the copy is made translucent; the box keeps its own grade colour.
  color.a = 0.4470588f;
  _seletedGradeImage->color = color;
}

Box_CookwareEncycDetailView* CookwareEncycPanel::GetDetailBox() {
  return TakeDetailBox<Box_CookwareEncycDetailView>(_detailBoxList, [this] {
    // The number only names the object: with four boxes in the list the next is "Box_Detail_5".
    return Box_CookwareEncycDetailView::Make(_detailContent, this, static_cast<int>(_detailBoxList.size()) + 1);
  });
}

void CookwareEncycPanel::ShowDetailView() {
  // The back action may be kept longer than the panel lives, so it holds a handle and does nothing
  // once the panel is gone.
  const engine::Handle<CookwareEncycPanel> self(this);
  SetBackAction([self] {
    if (CookwareEncycPanel* panel = self.Get()) panel->ShowNomalView();
  });
  _nomalView->SetActive(false);
  _detailView->SetActive(true);
}

void CookwareEncycPanel::ShowNomalView() {
  _nomalView->SetActive(true);
  _detailView->SetActive(false);
}
