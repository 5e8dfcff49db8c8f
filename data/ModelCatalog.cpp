/*
 * Registers the static tables as data: each entry couples a key with functions that parse, bind
 * and count one list of ModelTables through member pointers, so a caller can handle a table by key
 * without naming its row type. Entry generates those functions per table, and the two that take
 * text both go through ParseRows, so normalize and bind judge a text by the same test. The vectors
 * behind Tables() and FlagOrder() are built on first use and then only read. Nothing here writes a
 * completion flag; an entry just says which one belongs to its list.
 */
#include "data/ModelCatalog.h"

#include <type_traits>

#include "engine/json/Json.h"

namespace {

// Declared without a definition, so a ModelTables field that is not a vector stops the build when
// Entry asks for its traits.
template <class T>
struct ListTraits;
template <class Row>
struct ListTraits<std::vector<Row>> {
  using RowType = Row;
  static constexpr bool kShared = false;
};
// More specialised than the form above, so the compiler picks it for lists of shared_ptr.
// Model_FurnitureList gives RowType Json_Model_Furniture and kShared true; without this form
// RowType would be the shared_ptr itself and Entry's row type check would fail.
template <class Row>
struct ListTraits<std::vector<std::shared_ptr<Row>>> {
  using RowType = Row;
  static constexpr bool kShared = true;
};

// Reads a table text: a JSON array of row objects. Unknown members are dropped; a missing member
// keeps the field's empty value; any other defect (not JSON, not an array, a row that is no
// object, a member of the wrong form) makes the whole text unreadable.
template <class Row>
bool ParseRows(std::string_view text, std::vector<Row>& rows) {
  // Handed to the root by address, so it must stay alive for as long as root is used.
  engine::json::ReadContext ctx;
  auto doc = engine::json::Document::Parse(text);
  if (!doc) return false;
  engine::json::In root = doc->Root(&ctx);
  if (!root.IsArray()) return false;
  const std::size_t n = root.Size();
  // Checks the rows before any is read, so [{}, 5] is refused at index 1 with the output still
  // untouched. An empty array skips the loop and passes.
  for (std::size_t i = 0; i < n; ++i)
    if (!root.At(i).IsObject()) return false;
  engine::json::Read(root, rows);
  // Member defects show up only in ctx, after the read, so rows may already hold data when this
  // returns false. Both callers pass a local vector and drop it in that case.
  return ctx.errors.empty();
}

// One table: the row type is Row, the store's list is List and its flag is Flag.
template <class Row, auto List, auto Flag>
ModelTableInfo Entry(std::string_view key, std::string_view listName) {
  using ListType = std::remove_reference_t<decltype(std::declval<ModelTables&>().*List)>;
  using T = ListTraits<ListType>;
  // Stops a key from being paired with another table's list: Resident with Model_PurchaserList
  // would compare Json_Model_Purchaser to Json_Model_Resident and not compile.
  static_assert(std::is_same_v<typename T::RowType, Row>, "the list must hold rows of the table's row type");
  // This checks the type only and cannot tell one flag from another; the right pairing comes from
  // MODEL_TABLE, which builds the flag's name from the list's.
  static_assert(std::is_same_v<decltype(Flag), bool ModelTables::*>, "the flag must be a boolean field");

  // Filled by position, so the values must follow the field order of ModelTableInfo. The string
  // views stay valid because MODEL_TABLE passes string literals.
  ModelTableInfo info{key, listName, Flag, T::kShared, nullptr, nullptr, nullptr};
  // The lambdas capture nothing, which is what lets them convert to plain function pointers; Row,
  // List and Flag reach them as template arguments instead.
  info.normalize = [](std::string_view text) -> std::optional<std::string> {
    std::vector<Row> rows;
    if (!ParseRows(text, rows)) return std::nullopt;
    return engine::json::ToJson(rows);
  };
  // Parses into a local vector first, so a text that fails leaves the stored list as it was.
  info.bind = [](ModelTables& tables, std::string_view text) -> bool {
    std::vector<Row> rows;
    if (!ParseRows(text, rows)) return false;
    // Has to be decided at compile time: for a given list only one of the two assignments has
    // matching types, and the other branch is discarded.
    if constexpr (T::kShared) {
      ListType shared;
      shared.reserve(rows.size());
      // Each row gets its own allocation, so a shared_ptr copied from the old list keeps the old
      // row alive and does not see the new values.
      for (auto& r : rows) shared.push_back(std::make_shared<Row>(std::move(r)));
      tables.*List = std::move(shared);
    } else {
      tables.*List = std::move(rows);
    }
    // True also follows an empty array, which leaves the list empty. The entry's completion flag
    // is not touched, so raising it is up to the caller.
    return true;
  };
  // Gives 0 both before the first bind and after binding an empty array; the size alone cannot
  // tell these apart.
  info.count = [](const ModelTables& tables) -> std::size_t { return (tables.*List).size(); };
  return info;
}

}  // namespace

// The naming rules hold by construction: row type "Json_Model_" + key, flag "Complete" + list.
#define MODEL_TABLE(Key, List) \
  Entry<Json_Model_##Key, &ModelTables::List, &ModelTables::Complete##List>(#Key, #List)
// Name and member pointer come from one token and cannot drift apart: Model_FurnitureList yields
// "CompleteModel_FurnitureList" and the field of that name.
#define MODEL_FLAG(List) \
  ModelCatalog::Flag { "Complete" #List, &ModelTables::Complete##List }

const std::vector<ModelTableInfo>& ModelCatalog::Tables() {
  // Initialised once, on the first call, and never resized, so the entry pointers that Find
  // returns stay valid while the program runs.
  static const std::vector<ModelTableInfo> kTables = {
      MODEL_TABLE(PlayerInventory, Model_PlayerInventoryList),
      MODEL_TABLE(ShopFurnitureSlot, Model_ShopFurnitureSlotList),
      MODEL_TABLE(Purchaser, Model_PurchaserList),
      MODEL_TABLE(Resident, Model_ResidentList),
      MODEL_TABLE(Furniture, Model_FurnitureList),
      MODEL_TABLE(Customize, Model_CustomizeList),
      MODEL_TABLE(Landmark, Model_LandmarkList),
      MODEL_TABLE(DailyMission, Model_DailyMissionList),
      MODEL_TABLE(Tutorial, Model_TutorialList),
      MODEL_TABLE(LevelUpBonus, Model_LevelUpBonusList),
      MODEL_TABLE(Guest_Gift, Model_Guest_GiftList),
      MODEL_TABLE(Cookware, Model_CookwareList),
      MODEL_TABLE(LevelUpMission, Model_LevelUpMissionList),
      MODEL_TABLE(CookwareDecoMission, Model_CookwareDecoMissionList),
      MODEL_TABLE(NpcExp, Model_NpcExpList),
      MODEL_TABLE(Salesman, Model_SalesmanList),
      MODEL_TABLE(Information_Upgrade, Model_InfomationUpgradeList),
      MODEL_TABLE(Guest_Celeb, Model_GuestCelebList),
      MODEL_TABLE(PassMission, Model_PassMissionList),
      MODEL_TABLE(SpecialDeco, Model_SpecialDecoList),
      MODEL_TABLE(PassReward, Model_PassrewardList),
      MODEL_TABLE(ResidentReward, Model_ResidentRewardList),
      MODEL_TABLE(Cookware_Skin, Model_CookwareSkinList),
      MODEL_TABLE(Achievement, Model_AchievementList),
      MODEL_TABLE(Collect_Friend, Model_CollectFriendList),
      MODEL_TABLE(SkinColor, Model_SkinColorList),
      MODEL_TABLE(SpineSlotGuide, Model_SpineSlotGuideList),
      MODEL_TABLE(TutorialGuideText, Model_TutorialGuideTextList),
      MODEL_TABLE(ShopMoneySlot, Model_ShopMoenySlotList),
      MODEL_TABLE(ProfileImage, Model_ProfileImageList),
      MODEL_TABLE(ShopPackage, Model_ShopPackageList),
      MODEL_TABLE(GuideMission, Model_GuideMissionList),
      MODEL_TABLE(CharTalk, Model_CharTalkList),
      MODEL_TABLE(CharGiftGet, Model_CharGiftGetList),
      MODEL_TABLE(CharLevelup, Model_CharLevelUpList),
      MODEL_TABLE(CharGreeting, Model_CharGreetingtList),
      MODEL_TABLE(SpineAnimation, Model_SpineAnimationList),
      MODEL_TABLE(GachaLevel, Model_GachaLevelList),
      MODEL_TABLE(DecoPoint_Reward, Model_DecoPoint_RewardList),
      MODEL_TABLE(Attendance, Model_AttendanceList),
      MODEL_TABLE(MergeCreateItem, Model_MergeCreateItemList),
      MODEL_TABLE(MergeLv, Model_MergeLvList),
      MODEL_TABLE(MergeItemExp, Model_MergeItemExpList),
      MODEL_TABLE(MergeMission, Model_MergeMissionList),
      MODEL_TABLE(MergeShop, Model_MergeShopList),
      MODEL_TABLE(EventRelease_Item, Model_EventRelease_Item),
      MODEL_TABLE(EventRelease_Bonus, Model_EventRelease_Bonus),
      MODEL_TABLE(EventRelease_Content, Model_EventRelease_Content),
      MODEL_TABLE(SeasonPass, Model_SeasonPassList),
      MODEL_TABLE(TokenEvent, Model_TokenEventList),
      MODEL_TABLE(EventPackage, Model_EventPackageList),
      MODEL_TABLE(Remodeling, Model_RemodelingList),
      MODEL_TABLE(RecipeUpgrade, Model_RecipeUpgradeList),
      MODEL_TABLE(EventAttend, Model_EventAttendList),
      MODEL_TABLE(EventRemodelMission, Model_EventRemodelMissionList),
      MODEL_TABLE(IAPSpecialPack, Model_IAPSpecialPackList),
      MODEL_TABLE(EventDailyMission, Model_EventDailyMissionList),
      MODEL_TABLE(CustomizeSlot, Model_CustomizeSlotList),
      MODEL_TABLE(MergeInventory, Model_MergeInventoryList),
      MODEL_TABLE(MergeCurrency, Model_MergeCurrencyList),
      MODEL_TABLE(EventMergeData, Model_EventMergeDataList),
  };
  return kTables;
}

const ModelTableInfo* ModelCatalog::Find(std::string_view key) {
  // A linear scan that returns the first match. Case counts and list names do not match:
  // "Furniture" is found, while "furniture" and "Model_FurnitureList" run through to null.
  for (const auto& t : Tables())
    if (t.key == key) return &t;
  return nullptr;
}

const std::vector<ModelCatalog::Flag>& ModelCatalog::FlagOrder() {
  // Positions do not line up with Tables(): index 29 is Model_ProfileImageList there but the flag
  // of Model_CharTalkList here. Match the two by member pointer or name, never by index.
  static const std::vector<Flag> kFlags = {
      MODEL_FLAG(Model_PlayerInventoryList),
      MODEL_FLAG(Model_ShopFurnitureSlotList),
      MODEL_FLAG(Model_PurchaserList),
      MODEL_FLAG(Model_ResidentList),
      MODEL_FLAG(Model_FurnitureList),
      MODEL_FLAG(Model_CustomizeList),
      MODEL_FLAG(Model_LandmarkList),
      MODEL_FLAG(Model_DailyMissionList),
      MODEL_FLAG(Model_TutorialList),
      MODEL_FLAG(Model_LevelUpBonusList),
      MODEL_FLAG(Model_Guest_GiftList),
      MODEL_FLAG(Model_CookwareList),
      MODEL_FLAG(Model_LevelUpMissionList),
      MODEL_FLAG(Model_CookwareDecoMissionList),
      MODEL_FLAG(Model_NpcExpList),
      MODEL_FLAG(Model_SalesmanList),
      MODEL_FLAG(Model_InfomationUpgradeList),
      MODEL_FLAG(Model_GuestCelebList),
      MODEL_FLAG(Model_PassMissionList),
      MODEL_FLAG(Model_SpecialDecoList),
      MODEL_FLAG(Model_PassrewardList),
      MODEL_FLAG(Model_ResidentRewardList),
      MODEL_FLAG(Model_CookwareSkinList),
      MODEL_FLAG(Model_AchievementList),
      MODEL_FLAG(Model_CollectFriendList),
      MODEL_FLAG(Model_SkinColorList),
      MODEL_FLAG(Model_SpineSlotGuideList),
      MODEL_FLAG(Model_TutorialGuideTextList),
      MODEL_FLAG(Model_ShopMoenySlotList),
      MODEL_FLAG(Model_CharTalkList),
      MODEL_FLAG(Model_CharGiftGetList),
      MODEL_FLAG(Model_CharLevelUpList),
      MODEL_FLAG(Model_CharGreetingtList),
      MODEL_FLAG(Model_SpineAnimationList),
      MODEL_FLAG(Model_ProfileImageList),
      MODEL_FLAG(Model_ShopPackageList),
      MODEL_FLAG(Model_GuideMissionList),
      MODEL_FLAG(Model_GachaLevelList),
      MODEL_FLAG(Model_DecoPoint_RewardList),
      MODEL_FLAG(Model_MergeCreateItemList),
      MODEL_FLAG(Model_AttendanceList),
      MODEL_FLAG(Model_MergeLvList),
      MODEL_FLAG(Model_MergeItemExpList),
      MODEL_FLAG(Model_MergeMissionList),
      MODEL_FLAG(Model_MergeShopList),
      MODEL_FLAG(Model_EventRelease_Item),
      MODEL_FLAG(Model_EventRelease_Bonus),
      MODEL_FLAG(Model_EventRelease_Content),
      MODEL_FLAG(Model_SeasonPassList),
      MODEL_FLAG(Model_TokenEventList),
      MODEL_FLAG(Model_EventPackageList),
      MODEL_FLAG(Model_RemodelingList),
      MODEL_FLAG(Model_RecipeUpgradeList),
      MODEL_FLAG(Model_EventAttendList),
      MODEL_FLAG(Model_EventRemodelMissionList),
      MODEL_FLAG(Model_IAPSpecialPackList),
      MODEL_FLAG(Model_EventDailyMissionList),
      MODEL_FLAG(Model_CustomizeSlotList),
      MODEL_FLAG(Model_MergeInventoryList),
      MODEL_FLAG(Model_MergeCurrencyList),
      MODEL_FLAG(Model_EventMergeDataList),
  };
  return kFlags;
}

#undef MODEL_TABLE
#undef MODEL_FLAG
