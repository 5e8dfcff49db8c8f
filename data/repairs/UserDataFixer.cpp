/*
 * Derives a total from the client recipe list and writes and saves the achievement only when its
 * count is lower.
 */
#include "data/repairs/UserDataFixer.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"

void UserDataFixer::Awake() {
  DataManager& data = Managers::Data();
  int32_t total = 0;
  // Levels 1, 3 and 4 add 0 + 2 + 3 = 5.
  for (const auto& recipe : data.Client_RecipeUpgradeList)
    if (recipe) total += recipe->RecipeLv - 1;
  // Without the achievement there is nothing to bring up.
  const auto achievement = DataFinder::Library().FindClientAchievementBy("Recipe_Upgrade");
  if (!achievement || achievement->CurrentCount >= total) return;
  achievement->CurrentCount = total;
  data.Save(StorableDataType::Achievement, false);
}
