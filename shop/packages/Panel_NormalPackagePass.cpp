/*
 * Builds the list of pass packages and fills it from the shop data. Construction and filling are
 * separate steps: Make creates the boxes with their package codes and empty labels, and Init later
 * reads the rows, texts and prices. Init can be repeated to refresh the texts, since it creates no
 * objects.
 */
#include "shop/packages/Panel_NormalPackagePass.h"

#include <utility>

#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "server/IAPManager.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

// The pass packages of the list, in list order.
constexpr const char* kPassPackages[] = {"Package_SeasonPass", "Package_RemodelPass", "Package_LevelPass",
                                         "Package_CookwarePass_1", "Package_CookwarePass_2"};

}  // namespace

// The object's name is built from packageCode before the string is moved into the box; moving it
// earlier would leave the name without its code.
Box_ItemPackage_Pass* Box_ItemPackage_Pass::Make(engine::GameObject* parent, std::string packageCode) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, "Box_" + packageCode, {0, 0}, {1000, 220});
  go->AddComponent<engine::ui::Image>()->sprite = "Shop_Box_Package";
  auto* box = go->AddComponent<Box_ItemPackage_Pass>();
  box->_packageCode = std::move(packageCode);
  box->_titleTMP = AddLabel(go, "Txt_Title", {-120, 55}, {700, 60});
  box->_contentTMP = AddLabel(go, "Txt_Content", {-120, -35}, {700, 100});
  box->_priceTMP = AddLabel(go, "Txt_Price", {360, 0}, {240, 60});
  return box;
}

// The stored code selects the model row, and that row's Index then selects both the client record
// and the store product, so the model has to be looked up first.
void Box_ItemPackage_Pass::Init() {
  _model = DataFinder::Shop().FindModelShopPackageBy(std::string_view(_packageCode));
  _client = DataFinder::Shop().FindClientShopPackageBy(_model.Index);
  // A row without a title or content key gets blank text instead of a translation lookup.
  if (_titleTMP) _titleTMP->SetText(_model.CodeName.empty() ? std::string() : TranslateHandler::ReadText(_model.CodeName));
  if (_contentTMP) _contentTMP->SetText(_model.Content.empty() ? std::string() : TranslateHandler::ReadText(_model.Content));
  // The store's price of the pass, as the other package boxes show theirs.
  if (_priceTMP) _priceTMP->SetText(IAPManager::GetPackageLabel(IAPManager::GetProductId(_model.Index)));
  Managers::Font().InitFontsInPopup(transform(), "");
}

// Boxes are 220 high and step down by 240, leaving gaps of 20: the five centres are at y = 500,
// 260, 20, -220 and -460, which fits the panel's height of 1300. Another pass needs a check of
// that height.
Panel_NormalPackagePass* Panel_NormalPackagePass::Make(engine::GameObject* parent) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, kObjectName, {0, -40}, {1080, 1300});
  auto* panel = go->AddComponent<Panel_NormalPackagePass>();
  float y = 500;
  for (const char* code : kPassPackages) {
    Box_ItemPackage_Pass* box = Box_ItemPackage_Pass::Make(go, code);
    if (auto* rt = box->gameObject()->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = {0, y};
    y -= 240;
    panel->_packagePassLists.push_back(box);
  }
  // The list starts hidden, so whoever opens it must activate it.
  go->SetActive(false);
  return panel;
}

void Panel_NormalPackagePass::Init() {
  for (Box_ItemPackage_Pass* box : _packagePassLists)
    if (box) box->Init();
}

void Panel_NormalPackagePass::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Panel_NormalPackagePass>("Panel_NormalPackagePass");
  ComponentRegistry::Register<Box_ItemPackage_Pass>("Box_ItemPackage_Pass");
  // Registering Init as a named operation lets it be invoked by name as well as directly.
  ComponentRegistry::RegisterOperation<Panel_NormalPackagePass>("Init", &Panel_NormalPackagePass::Init);
}
