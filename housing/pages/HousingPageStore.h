#pragma once
// Where the layout pages live: the page rows of the application's resources with the player's
// saved pages merged onto them by Index, read from and written to the local dump file
// "Json_Dump_HousingPage.json" (the server's dump load leaves page rows out, so this file is what
// keeps them). Also the names a page may set: houses and wallpapers listed in content.
#include <string>

#include "server/DumpData.h"
#include "state/records/Json_Client_HousingPage.h"
#include "state/records/RecordList.h"

class HousingPageStore {
 public:
  static constexpr const char* kKey = "HousingPage";
  static constexpr const char* kDefaultHouse = "House_BrokenHouse_01";
  static constexpr const char* kDefaultWallPaper = "Myhome_Wall_001";

  static RecordList<Json_Client_HousingPage> Load();
  // Writes the pages to the local dump file; false when nothing could be written.
  static bool Save(const RecordList<Json_Client_HousingPage>& pages);
  // The pages as the record dump of a purchase.
  static Dump CreateDump(const RecordList<Json_Client_HousingPage>& pages);
  static std::string FilePath();

  // The house a page may use: the starting house or a house furniture the player owns; anything
  // else gives the starting house (logged).
  static std::string CheckedHouse(const std::string& name);
  // A wallpaper listed in content (the starting one or a wallpaper row); anything else gives the
  // starting wallpaper (logged).
  static std::string CheckedWallPaper(const std::string& name);
};
