/*
 * Builds the chooser, the requirement popup and the two cell kinds as object trees in code and
 * registers them by name. A cell consists of shared parts, a box of its own kind and an index part
 * that links it to its list. The lists know their cells by template path alone, so the paths given
 * to AddList and those registered at the end have to be the same. Registration has to run before
 * the chooser is first opened.
 */
#include "account/profile/images/ProfileImageLayouts.h"

#include <string>

#include "core/popups/PopupLayout.h"
#include "account/profile/ProfileCategory.h"
#include "account/profile/images/BoxView_ProfileFrame.h"
#include "account/profile/images/BoxView_ProfileImage.h"
#include "account/profile/images/Box_ProfileFrame.h"
#include "account/profile/images/Box_ProfileImage.h"
#include "account/profile/images/Popup_ProfileImage.h"
#include "account/profile/images/Popup_RequireProfileImage.h"
#include "account/profile/images/ProfileBoxScrollIndex.h"
#include "core/popups/PopupFacility.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycleScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "world/characters/SpineController.h"

namespace {

using namespace popup_layout;

constexpr const char* kImageCell = "Prefabs/UI/Profile/Box_ProfileImage";
constexpr const char* kFrameCell = "Prefabs/UI/Profile/Box_ProfileFrame";
constexpr float kCell = 180;
// Cells sit on a 180-unit grid, so four columns take 720 of the list's 780 units.
constexpr int kColumns = 4;

// Lets the compiler deduce the handle's type from the pointer; ownership stays with the object
// tree.
template <class T>
engine::Handle<T> H(T* p) {
  return engine::Handle<T>(p);
}

// The shared parts of a cell: background (takes the tap), icon, selection mark, new badge.
template <class Box>
Box* MakeCellParts(engine::GameObject* go) {
  go->SetLayer(engine::ui::kUILayer);
  // The box is 170 units wide on a 180-unit step, which leaves 10 units between neighbours; the
  // selection mark takes the full 180 and so reaches 5 units past the box on each side.
  go->AddComponent<engine::ui::RectTransform>()->sizeDelta = {kCell - 10, kCell - 10};
  auto* background = go->AddComponent<engine::ui::Image>();
  background->sprite = "Profile_ItemBox";
  auto* box = go->AddComponent<Box>();
  box->_boxImage = H(background);
  box->_icon = H(AddImage(go, "Icon", {0, 0}, {140, 140}, ""));
  engine::ui::Image* selected = AddImage(go, "Selected", {0, 0}, {kCell, kCell}, "Profile_ItemSelected");
  selected->gameObject()->SetActive(false);
  box->_selected = engine::Handle<engine::GameObject>(selected->gameObject());
  engine::ui::Image* notice = AddImage(go, "Notice", {60, 60}, {30, 30}, "Notice_Dot");
  notice->gameObject()->SetActive(false);
  box->_notice = engine::Handle<engine::GameObject>(notice->gameObject());
  // The click handler holds a handle instead of the raw pointer, so a tap that arrives after the
  // box is gone does nothing.
  engine::Handle<Box> tapped(box);
  go->AddComponent<engine::ui::Button>()->onClick.Add(box, [tapped] {
    if (Box* b = tapped.Get()) b->OnSeleted();
  });
  return box;
}

std::unique_ptr<engine::GameObject> MakeImageCell() {
  auto root = engine::GameObject::CreateDetached("Box_ProfileImage");
  auto* box = MakeCellParts<Box_ProfileImage>(root.get());
  engine::GameObject* spine = AddPanel(root.get(), "Skeleton", {0, 0}, {140, 140});
  spine->AddComponent<engine::SkeletonGraphic>();
  box->_skeleton = H(spine->AddComponent<SpineController>());
  // Starts hidden; ShowPicture switches the skeleton on for the two animated rows and shows the
  // icon for the others.
  spine->SetActive(false);
  auto* index = root->AddComponent<ProfileImageBoxScrollIndex>();
  // The list handle stays empty, since the cell is built outside a list; the first ScrollCellIndex
  // looks it up among the parents.
  index->_itemBox = H(box);
  return root;
}

std::unique_ptr<engine::GameObject> MakeFrameCell() {
  auto root = engine::GameObject::CreateDetached("Box_ProfileFrame");
  auto* box = MakeCellParts<Box_ProfileFrame>(root.get());
  auto* index = root->AddComponent<ProfileFrameBoxScrollIndex>();
  index->_itemBox = H(box);
  return root;
}

template <class View>
View* AddList(engine::GameObject* parent, const char* name, const char* cell) {
  engine::GameObject* list = AddPanel(parent, name, {0, -40}, {780, 1000});
  auto* view = list->AddComponent<engine::ui::RecycleScrollView>();
  view->content = H(AddPanel(list, "Content", {0, 0}, {780, 1000})->GetComponent<engine::ui::RectTransform>());
  view->cellSize = {kCell, kCell};
  view->lines = kColumns;
  // The adapter sits on the list object itself, above the content, which is where a cell finds it
  // when it climbs its parents.
  auto* adapter = list->AddComponent<View>();
  adapter->_boxPrefab = cell;
  return adapter;
}

std::unique_ptr<engine::GameObject> MakeChooser() {
  PopupLayout layout = MakePopup("ProfileImage", {900, 1400});
  engine::GameObject* root = layout.root.get();
  auto* popup = root->AddComponent<Popup_ProfileImage>();
  AddCodeLabel(layout.container, "Txt_Title", {0, 640}, {600, 60}, "ProfileImage_Title");
  // The tab handlers outlive this function, so they hold the popup's object by handle and fetch
  // the component at the time of the tap.
  engine::Handle<engine::GameObject> owner(root);
  const char* tabs[] = {"Tab_Image", "Tab_Frame"};
  const char* codes[] = {"ProfileImage_Tab_Image", "ProfileImage_Tab_Frame"};
  // The loop index is tab number, static type and position at once: 0 puts the image tab at x
  // -150, 1 puts the frame tab at 150. The tabs have to be pushed in this order, because
  // SelectCategory uses the number as an index into them.
  for (int i = 0; i < 2; ++i) {
    engine::ui::Button* tab = AddButton(layout.container, tabs[i], {-150.0f + 300.0f * i, 540}, codes[i], [owner, i] {
      if (!owner) return;
      if (auto* p = owner->GetComponent<Popup_ProfileImage>()) p->SelectCategory(i);
    });
    engine::GameObject* go = tab->gameObject();
    auto* category = go->AddComponent<ProfileCategory>();
    category->_buttonImage = H(go->GetComponent<engine::ui::Image>());
    category->_on = "Category_On";
    category->_off = "Category_Off";
    // Both tabs start deselected, after their sprite names are set; OnEnable then selects tab 0.
    category->Deseleted();
    popup->_profileCategories.push_back(H(category));
    engine::ui::Image* badge = AddImage(go, "Notice", {110, 30}, {30, 30}, "Notice_Dot");
    badge->gameObject()->SetActive(false);
    (i == 0 ? popup->_noticeIcon : popup->_noticeFrame) = engine::Handle<engine::GameObject>(badge->gameObject());
  }
  popup->_itemBoxView = H(AddList<BoxView_ProfileImage>(layout.container, "ImageList", kImageCell));
  popup->_frameBoxView = H(AddList<BoxView_ProfileFrame>(layout.container, "FrameList", kFrameCell));
  AddButton(layout.container, "Btn_Confirm", {-150, -620}, "Confirm", OnPopup(root, &Popup_ProfileImage::ConfirmPorifleImage));
  AddButton(layout.container, "Btn_Close", {150, -620}, "Close", OnPopup(root, &Popup_ProfileImage::OnHide));
  // The move is spelled out because layout.root is a member, which a return statement does not
  // move by itself, and a unique_ptr cannot be copied. The object stays at its address, so the
  // pointers and handles taken above still refer to it.
  return std::move(layout.root);
}

std::unique_ptr<engine::GameObject> MakeRequirement() {
  PopupLayout layout = MakePopup("RequireProfileImage", {800, 600});
  engine::GameObject* root = layout.root.get();
  auto* popup = root->AddComponent<Popup_RequireProfileImage>();
  popup->_content = H(AddLabel(layout.container, "Txt_Content", {0, 100}, {700, 200}));
  popup->_countTMP = H(AddLabel(layout.container, "Txt_Count", {0, -50}, {400, 60}));
  AddButton(layout.container, "Btn_Close", {0, -220}, "Close", OnPopup(root, &Popup_RequireProfileImage::OnHide));
  return std::move(layout.root);
}

}  // namespace

void RegisterProfileImageTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_ProfileImage>("Popup_ProfileImage");
  ComponentRegistry::Register<Popup_RequireProfileImage>("Popup_RequireProfileImage");
  ComponentRegistry::Register<BoxView_ProfileImage>("BoxView_ProfileImage");
  ComponentRegistry::Register<BoxView_ProfileFrame>("BoxView_ProfileFrame");
  ComponentRegistry::Register<Box_ProfileImage>("Box_ProfileImage");
  ComponentRegistry::Register<Box_ProfileFrame>("Box_ProfileFrame");
  ComponentRegistry::Register<ProfileImageBoxScrollIndex>("ProfileImageBoxScrollIndex");
  ComponentRegistry::Register<ProfileFrameBoxScrollIndex>("ProfileFrameBoxScrollIndex");
  // Ties the member function to a name, so a cell can be given its row index without the caller
  // knowing the cell's class.
  ComponentRegistry::RegisterOperation<ProfileImageBoxScrollIndex, int>("ScrollCellIndex", &ProfileImageBoxScrollIndex::ScrollCellIndex);
  ComponentRegistry::RegisterOperation<ProfileFrameBoxScrollIndex, int>("ScrollCellIndex", &ProfileFrameBoxScrollIndex::ScrollCellIndex);
  // The factory keys carry the "Popup_" prefix, while the layouts and the show and hide calls use
  // the bare name.
  PopupFacility::RegisterFactory("Popup_ProfileImage", MakeChooser);
  PopupFacility::RegisterFactory("Popup_RequireProfileImage", MakeRequirement);
  engine::Engine::Get().templates.Register(kImageCell, MakeImageCell);
  engine::Engine::Get().templates.Register(kFrameCell, MakeFrameCell);
}
