#include "shop/salesman/SalesmanController.h"

#include "core/Managers.h"
#include "shop/SalesmanManager.h"

bool SalesmanController::IsPoolable() const { return State == CharacterState::Disabled; }

void SalesmanController::Init(const Json_Model_Salesman& row) {
  _data = row;
  SalesmanManager& manager = Managers::Salesman();
  const std::string& type = row.SaleType;
  if (manager.HasStayingSalesman()) {
    if (type == "Rug" || type == "FurnitureSet") manager.SetFurniture();
    else if (type == "Customize") manager.SetCustomize();
    else if (type == "Item") manager.SetItem();
    return;
  }
  if (type == "Customize") manager.DrawCustomize(row.CodeName);
  else if (type == "Rug") manager.DrawFurniture_Rug(row.CodeName);
  else if (type == "Item") manager.DrawItem(row.CodeName);
  else if (type == "FurnitureSet") manager.DrawFurnitureSet(row.CodeName);
}
