#include "restaurant/CookwareManager.h"

#include "core/Managers.h"
#include "data/DataManager.h"

void CookwareManager::Clear() {}

int32_t CookwareManager::GetCookwareTotalLevel() const {
  int32_t total = 0;
  for (const auto& record : Managers::Data().Client_CookwareList)
    if (record && record->IsFound) total += record->CookwareLv;
  return total;
}
