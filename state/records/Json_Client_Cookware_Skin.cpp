/*
 * Decides whether a station skin is a default one by finding its code name in the static skin
 * table and testing the third "_" part, and restores saved rows on load.
 */
#include "state/records/Json_Client_Cookware_Skin.h"

#include <string_view>

#include "core/Managers.h"
#include "data/DataManager.h"

bool Json_Client_Cookware_Skin::IsDefaultSkin() const {
  if (!Managers::Instance()) return false;
  std::string_view codeName;
  for (const auto& row : Managers::Data().Model_CookwareSkinList) {
    if (row.Index == Index) {
      codeName = row.CodeName;
      break;
    }
  }
  // With no matching row the code name is still empty, has no "_" and yields false.
  return IsDefaultSkinCode(codeName);
}

bool Json_Client_Cookware_Skin::IsDefaultSkinCode(std::string_view codeName) {
  // The third part between "_" separators.
  std::size_t start = 0;
  // Skips two separators: "a_b_0001_c" leaves start at 4, and the part up to the next "_" is
  // "0001".
  for (int part = 0; part < 2; ++part) {
    const std::size_t sep = codeName.find('_', start);
    if (sep == std::string_view::npos) return false;
    start = sep + 1;
  }
  const std::size_t end = codeName.find('_', start);
  return codeName.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start) == "0001";
}

// Saved rows are paired by Index and supply Exp, State and Level.
void Cookware_SkinLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Exp = saved.Exp;
    row.State = saved.State;
    row.Level = saved.Level;
  });
}

Cookware_SkinLoader::Cookware_SkinLoader() : ReadWriteJsonData(StorableDataType::Cookware_Skin) {}
