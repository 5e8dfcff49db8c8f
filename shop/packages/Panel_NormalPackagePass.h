#pragma once
// The package tab's list of the pass packages: one Box_ItemPackage_Pass per pass, each naming its
// package row by code in the template and showing the row's title, description and the store's
// price of its product. The list only shows the passes; they are bought on their own screens.
#include <memory>
#include <string>
#include <vector>

#include "data/model/Json_Model_ShopPackage.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui
struct Json_Client_ShopPackage;

class Box_ItemPackage_Pass : public engine::Component {
 public:
  static Box_ItemPackage_Pass* Make(engine::GameObject* parent, std::string packageCode);

  std::string _packageCode;
  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Text* _contentTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  Json_Model_ShopPackage _model;
  std::shared_ptr<Json_Client_ShopPackage> _client;

  void Init();
};

class Panel_NormalPackagePass : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Panel_NormalPackagePass";

  std::vector<Box_ItemPackage_Pass*> _packagePassLists;

  // The pass list of the tab's template, under parent, hidden.
  static Panel_NormalPackagePass* Make(engine::GameObject* parent);

  void Init();
  void TimeSync() {}

  static void Register();
};
