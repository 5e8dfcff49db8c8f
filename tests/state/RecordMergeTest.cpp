// Loading a kind from its local dump: saved rows merged onto the default rows by key, the kinds
// that load differently, and the server fallback when the local copy is missing or unusable.
#include <zlib.h>

#include <functional>
#include <string_view>

#include "support/RecordFixture.h"
#include "state/records/Json_Client_TutorialLog.h"

namespace {

using testing_support::RecordTest;

// Standard Base64 with padding: three bytes become four characters, and a shorter tail is filled
// up with '='. GzipBase64WithMarker relies on the fixed grouping to know where its marker lands.
std::string Base64(const std::string& bytes) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // Written as i + 2 < size rather than i < size - 2, since size is unsigned and the subtraction
  // would wrap for texts shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts through unsigned char matter: a plain char may be signed, and a byte such as 0x8b
    // would then widen to a negative number and overwrite the bits of its neighbours.
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    // Takes the 24 bits six at a time from the top, with shifts 18, 12, 6 and 0.
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
  }
  // One or two bytes are left over. One byte gives two characters and "==", two bytes give three
  // characters and "=".
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    // The third character carries bits of the second byte, so it is padding when there is no
    // second byte.
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// The bytes that Base64 encodes as the eight characters given.
std::string Base64Decode8(const std::string& chars) {
  // The reverse of kAlphabet. Whatever is not a letter, a digit or '+' counts as 63, '=' included,
  // so callers must pass eight real Base64 characters without padding.
  auto value = [](char c) -> unsigned {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    return c == '+' ? 62 : 63;
  };
  std::string out;
  // Two groups of four characters give six bytes. For "Inde" the values are 8, 39, 29 and 30,
  // which pack into the bytes 0x22, 0x77 and 0x5E.
  for (int g = 0; g < 2; ++g) {
    unsigned v = 0;
    for (int k = 0; k < 4; ++k) v = (v << 6) | value(chars[g * 4 + k]);
    out += static_cast<char>((v >> 16) & 255);
    out += static_cast<char>((v >> 8) & 255);
    out += static_cast<char>(v & 255);
  }
  return out;
}

// A gzip stream of text whose file-name field makes its Base64 contain marker8 (eight Base64
// characters whose bytes hold no zero).
std::string GzipBase64WithMarker(const std::string& text, const std::string& marker8) {
  // The ten-byte gzip header, whose fourth byte flags that a zero-ended file name follows. The
  // initializer list keeps the zero bytes; building the string from a literal would stop at the
  // first of them.
  std::string gz = {'\x1f', '\x8b', '\x08', '\x08', 0, 0, 0, 0, 0, '\x03'};
  gz += "aa";  // the name then starts on a three-byte boundary (offset 12)
  // These six bytes sit at offsets 12 to 17, so Base64 turns them into characters 16 to 23,
  // exactly marker8. At an offset not divisible by three the bits would shift and the marker would
  // not appear.
  gz += Base64Decode8(marker8);
  // Ends the file name. A zero byte inside the marker would end it earlier, and the rest of the
  // name would be read as compressed data.
  gz += '\0';
  z_stream zs{};
  // Negative window bits make zlib write a bare deflate stream without its own header and
  // checksum, because the gzip header and trailer are written by hand here.
  deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  // The output buffer is large enough for the whole result, so one deflate call with Z_FINISH
  // completes the stream and no loop is needed.
  std::string body(compressBound(static_cast<uLong>(text.size())) + 64, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = reinterpret_cast<Bytef*>(body.data());
  zs.avail_out = static_cast<uInt>(body.size());
  deflate(&zs, Z_FINISH);
  // Drops the unused end of the buffer; the trailer has to follow the last compressed byte
  // directly.
  body.resize(zs.total_out);
  deflateEnd(&zs);
  gz += body;
  const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
  // The gzip trailer: the CRC-32 of the uncompressed text, then its length, each as four bytes
  // with the lowest first. An unpacker checks both against what it unpacked.
  for (uLong v : {crc, static_cast<uLong>(text.size())})
    for (int b = 0; b < 4; ++b) gz += static_cast<char>((v >> (8 * b)) & 255);
  return Base64(gz);
}

template <class T>
std::vector<T> Rows(const RecordList<T>& list) {
  std::vector<T> out;
  for (const auto& r : list) out.push_back(*r);
  return out;
}

// Tests set the default rows with SetDefaults and the saved copy with WriteDump, then load. Some
// call a loader directly and look at the list it returns; others go through LoadKind and look at
// the lists held by data().
class RecordMergeTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    UseContentCopy();
  }
  // Loads one kind through the store's first load (no table gate, no row-count save).
  void LoadKind(StorableDataType kind) { data().FirstDumpLoadSingle(kind); }
};

// Three defaults meet two saved rows of which one matches. Saved row 2 lands on default row 2,
// defaults 1 and 3 stay as they are, and saved row 4 is dropped because no default has that key.
TEST_F(RecordMergeTest, SavedRowsMergeByKeyAndDefaultsDecideWhichRowsExist) {
  SetDefaults("Achievement", R"([
    {"Index":1,"CurrentCount":0,"State":0,"Complete":"false/false/"},
    {"Index":2,"CurrentCount":0,"State":0,"Complete":"false/false/"},
    {"Index":3,"CurrentCount":0,"State":0,"Complete":"false/false/"}])");
  WriteDump("Achievement", "Achievement", R"([
    {"Index":2,"CurrentCount":70,"State":1,"Complete":"true/false/","Extra":5},
    {"Index":4,"CurrentCount":9,"State":2,"Complete":"true/true/"}])");

  AchievementLoader loader;
  auto list = loader.Load();
  // Fatal on purpose, as the lines below index the list. The unknown member "Extra" in the saved
  // row must not spoil the load either.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->CurrentCount, 0);
  EXPECT_EQ(list[1]->Index, 2);
  EXPECT_EQ(list[1]->CurrentCount, 70);
  EXPECT_EQ(list[1]->State, 1);
  EXPECT_EQ(list[1]->Complete, "true/false/");
  EXPECT_EQ(list[2]->Index, 3);
  EXPECT_TRUE(data().LoadComplete_Achievement);
  EXPECT_FALSE(loader.SameNumberofData());  // 3 defaults, 2 saved: the store saves again
}

// A lesson whose saved rows are all clear is finished: the lines added since load clear with it,
// so a save before the start-up check (the first start's upload, a downloaded copy kept) keeps
// them clear. A lesson with an open saved row, or with no saved row, keeps its new lines open.
TEST_F(RecordMergeTest, AFinishedLessonsNewLinesLoadClear) {
  SetDefaults("Tutorial", R"([{"Index":1,"Clear":false},{"Index":2,"Clear":false},{"Index":120,"Clear":false},
    {"Index":121,"Clear":false},{"Index":210,"Clear":false},{"Index":211,"Clear":false}])");
  const std::string saved = R"([{"Index":1,"Clear":true},{"Index":120,"Clear":true},{"Index":121,"Clear":false}])";
  WriteDump("Tutorial", "Tutorial", saved);
  LoadKind(StorableDataType::Tutorial);
  std::vector<std::pair<int32_t, bool>> rows;
  for (const auto& row : data().Client_TutorialList) rows.emplace_back(row->Index, row->Clear);
  EXPECT_EQ(rows, (std::vector<std::pair<int32_t, bool>>{{1, true}, {2, true}, {120, true}, {121, false}, {210, false}, {211, false}}));
  // The same from the server's copy.
  TutorialLoader loader;
  rows.clear();
  for (const auto& row : loader.SuccessDumpLoad("Tutorial", "5", saved)) rows.emplace_back(row->Index, row->Clear);
  EXPECT_EQ(rows[1], (std::pair<int32_t, bool>{2, true}));
  EXPECT_EQ(rows[3], (std::pair<int32_t, bool>{121, false}));
}

// One table of merge rules per kind. Resident keeps the default Item "Fish" over the saved "Old",
// ShopSpecialSale keeps Type 2 over 9, and TutorialLog matches by CodeName and takes Index and
// SuccessCount from the default. SavedTime and MergeItemLog do not merge: their saved rows replace
// the defaults, in saved order.
TEST_F(RecordMergeTest, FieldsAKindDoesNotListComeFromTheDefaults) {
  // The three texts are row arrays: the default rows, the rows in the dump file, and the list
  // expected after loading, as ListToJsonString writes it.
  struct Case {
    StorableDataType kind;
    const char* name;
    const char* defaults;
    const char* saved;
    const char* expected;
  } cases[] = {
      {StorableDataType::Resident, "Resident",
       R"([{"Index":1,"Status":0,"Level":1,"Exp":0,"Talked":false,"Gift":false,"Give":3,"Item":"Fish","Furniture":"F","Owned":false,"Talk_Check":false,"PresentReset":false}])",
       R"([{"Index":1,"Status":3,"Level":4,"Exp":7,"Talked":true,"Gift":true,"Give":1,"Item":"Old","Furniture":"G","Owned":true,"Talk_Check":true,"PresentReset":true}])",
       R"([{"Index":1,"Status":3,"Level":4,"Exp":7,"Talked":true,"Gift":true,"Give":1,"Item":"Fish","Furniture":"G","Owned":true,"Talk_Check":true,"PresentReset":true}])"},
      {StorableDataType::ShopSpecialSale, "ShopSpecialSale",
       R"([{"Index":1,"CodeName":"","Discount":0.0,"Type":2,"BuyLimit":0}])",
       R"([{"Index":1,"CodeName":"Sofa_01","Discount":0.3,"Type":9,"BuyLimit":1}])",
       R"([{"Index":1,"CodeName":"Sofa_01","Discount":0.3,"Type":2,"BuyLimit":1}])"},
      {StorableDataType::TutorialLog, "TutorialLog",
       R"([{"Index":1,"CodeName":"Tutorial_07_Content_03","CurrentCount":0,"SuccessCount":3},{"Index":2,"CodeName":"New_Line","CurrentCount":0,"SuccessCount":1}])",
       R"([{"Index":9,"CodeName":"Tutorial_07_Content_03","CurrentCount":2,"SuccessCount":99},{"Index":5,"CodeName":"Gone_Line","CurrentCount":1,"SuccessCount":1},{"Index":6,"CurrentCount":1}])",
       R"([{"Index":1,"CodeName":"Tutorial_07_Content_03","CurrentCount":2,"SuccessCount":3},{"Index":2,"CodeName":"New_Line","CurrentCount":0,"SuccessCount":1}])"},
      // A log's row made on demand (Index 100 and up) has no default row and is kept as saved.
      {StorableDataType::TutorialLog, "TutorialLog",
       R"([{"Index":1,"CodeName":"Listed","CurrentCount":0,"SuccessCount":3}])",
       R"([{"Index":100,"CodeName":"TutoBreakFurniture","CurrentCount":1,"SuccessCount":1},{"Index":7,"CodeName":"Old_Line","CurrentCount":1,"SuccessCount":1},{"Index":1,"CodeName":"Listed","CurrentCount":2,"SuccessCount":9}])",
       R"([{"Index":1,"CodeName":"Listed","CurrentCount":2,"SuccessCount":3},{"Index":100,"CodeName":"TutoBreakFurniture","CurrentCount":1,"SuccessCount":1}])"},
      {StorableDataType::ShopPackage, "ShopPackage",
       R"([{"Index":1000,"Buy":1,"VariableTime":"","State":0}])",
       R"([{"Index":1000,"Buy":0,"VariableTime":"03/01/2027 12:00:00","State":1},{"Index":5555,"Buy":3,"VariableTime":"","State":0}])",
       R"([{"Index":1000,"Buy":0,"VariableTime":"03/01/2027 12:00:00","State":1}])"},
      {StorableDataType::SalesmanSlot, "SalesmanSlot",
       R"([{"Index":1,"Salseman_CodeName":"","SaleSlot_01":"","SaleSlot_01_Owned":false,"SaleSlot_02":"","SaleSlot_02_Owned":false,"SaleSlot_03":"","SaleSlot_03_Owned":false}])",
       R"([{"Index":1,"Salseman_CodeName":"Salesman_001","SaleSlot_01":"A","SaleSlot_01_Owned":false,"SaleSlot_02":"B","SaleSlot_02_Owned":true,"SaleSlot_03":"C","SaleSlot_03_Owned":false}])",
       R"([{"Index":1,"Salseman_CodeName":"Salesman_001","SaleSlot_01":"A","SaleSlot_01_Owned":false,"SaleSlot_02":"B","SaleSlot_02_Owned":true,"SaleSlot_03":"C","SaleSlot_03_Owned":false}])"},
      {StorableDataType::EventAttend, "EventAttend",
       R"([{"Index":1,"Owned":"false/false/false/false","Notice":"d","IsAttend":false},{"Index":2,"Owned":"false/false/false/false","Notice":"","IsAttend":false}])",
       R"([{"Index":1,"Owned":"true/true","Notice":"s","IsAttend":true},{"Index":2,"Owned":"true/true/True/true/true","Notice":"","IsAttend":false}])",
       R"([{"Index":1,"Owned":"true/true/false/false","Notice":"d","IsAttend":true},{"Index":2,"Owned":"true/true/True/true","Notice":"","IsAttend":false}])"},
      {StorableDataType::CustomizeSlot, "CustomizeSlot",
       R"([{"Index":1,"Name":"","Using":false,"Hair":"_0001","SkinColor":"_0001","Cloth":"_0001","Pants":"_0001","Acc":"_0000","Dress":"_0000","Hat":"_0000","DollMask":"_0000","BigHat":"_0000","Lock":true}])",
       R"([{"Index":1,"Name":"My-Set","Using":true,"Hair":"Hair-0003","SkinColor":"_0002","Cloth":"_0003","Pants":"_0002","Acc":"_0000","Dress":"_0000","Hat":"-0004","DollMask":"_0000","BigHat":"_0001","Lock":false}])",
       R"([{"Index":1,"Name":"My_Set","Using":true,"Hair":"Hair_0003","SkinColor":"_0002","Cloth":"_0003","Pants":"_0002","Acc":"_0000","Dress":"_0000","Hat":"_0004","DollMask":"_0000","BigHat":"_0001","Lock":false}])"},
      {StorableDataType::WearingCostume, "WearingCostume",
       R"([{"Index":1,"SlotName":"PlayerSlot","Name":"Player","Hair":"_0001","SkinColor":"_0001","Cloth":"_0001","Pants":"_0001","Acc":"_0000","Dress":"_0000","Hat":"_0000","DollMask":"_0000","BigHat":"_0003"}])",
       R"([{"Index":1,"SlotName":"Old","Name":"Player","Hair":"Hair-0002","SkinColor":"_0002","Cloth":"_0002","Pants":"_0002","Acc":"_0001","Dress":"_0000","Hat":"_0000","DollMask":"_0000"}])",
       R"([{"Index":1,"SlotName":"PlayerSlot","Name":"Player","Hair":"Hair_0002","SkinColor":"_0002","Cloth":"_0002","Pants":"_0002","Acc":"_0001","Dress":"_0000","Hat":"_0000","DollMask":"_0000","BigHat":"_0000"}])"},
      {StorableDataType::SavedTime, "SavedTime",
       R"([{"Index":0,"CodeName":"MainScene","EndTime":null,"SavedTime":0},{"Index":1,"CodeName":"OfflineTime","EndTime":null,"SavedTime":0},{"Index":2,"CodeName":"Campfire","EndTime":null,"SavedTime":0}])",
       R"([{"Index":3,"CodeName":"ShopRotation","EndTime":"12/31/2026 23:30:00","SavedTime":59},{"Index":0,"CodeName":"MainScene","EndTime":"01/01/2027 01:30:00","SavedTime":0}])",
       R"([{"Index":3,"CodeName":"ShopRotation","EndTime":"12/31/2026 23:30:00","SavedTime":59},{"Index":0,"CodeName":"MainScene","EndTime":"01/01/2027 01:30:00","SavedTime":0}])"},
      {StorableDataType::MergeItemLog, "MergeItemLog",
       R"([{"ItemName":"Brown_01","IsFound":false,"IsRewarded":false}])",
       R"([{"ItemName":"Red_05","IsFound":true,"IsRewarded":false}])",
       R"([{"ItemName":"Red_05","IsFound":true,"IsRewarded":false}])"},
      {StorableDataType::LevelUpBonus, "LevelUpBonus",
       R"([{"Level":2,"Owned01":false,"Owned02":false,"Owned03":false},{"Level":3,"Owned01":false,"Owned02":false,"Owned03":false}])",
       R"([{"Level":3,"Owned01":true,"Owned02":false,"Owned03":true}])",
       R"([{"Level":2,"Owned01":false,"Owned02":false,"Owned03":false},{"Level":3,"Owned01":true,"Owned02":false,"Owned03":true}])"},
      {StorableDataType::ProfileImage, "ProfileImage",
       R"([{"Index":100,"Owned":true,"Using":true,"CurrentCount":0,"Notice":0},{"Index":101,"Owned":false,"Using":false,"CurrentCount":0,"Notice":0}])",
       R"([{"Index":100,"Owned":true,"Using":false,"CurrentCount":0,"Notice":2},{"Index":101,"Owned":true,"Using":true,"CurrentCount":3,"Notice":1}])",
       R"([{"Index":100,"Owned":true,"Using":false,"CurrentCount":0,"Notice":2},{"Index":101,"Owned":true,"Using":true,"CurrentCount":3,"Notice":1}])"},
      {StorableDataType::TokenEvent, "TokenEvent",
       R"([{"Index":1,"EventToken":0.0,"EventBuy":"","EventBonusGet":"","TodayToken":0.0,"ADCount":0,"BonusToken":0.0}])",
       R"([{"Index":1,"EventToken":120.5,"EventBuy":"1/2","EventBonusGet":"1","TodayToken":40.0,"ADCount":2,"BonusToken":5.0}])",
       R"([{"Index":1,"EventToken":120.5,"EventBuy":"1/2","EventBonusGet":"1","TodayToken":40.0,"ADCount":2,"BonusToken":5.0}])"},
      {StorableDataType::Event_Remodel_Mission, "Event_Remodel_Mission",
       R"([{"Index":1,"CurrentCount":0,"RewardClaimStatus":[false,false,false],"NoticeStates":[false,false,false]}])",
       R"([{"Index":1,"CurrentCount":4,"RewardClaimStatus":[true,false],"NoticeStates":[true,true,false]}])",
       R"([{"Index":1,"CurrentCount":4,"RewardClaimStatus":[true,false],"NoticeStates":[true,true,false]}])"},
      {StorableDataType::MergeBoard, "MergeBoard",
       R"([{"Index":0,"State":"Empty","OwnedItem":"None"}])",
       R"([{"Index":0,"State":"Packed","OwnedItem":"Brown_03"}])",
       R"([{"Index":0,"State":"Packed","OwnedItem":"Brown_03"}])"},
  };
  // Some cases adjust the values as well. EventAttend fills "true/true" up to four parts from the
  // default and cuts five parts to four; the costume kinds turn '-' into '_'; WearingCostume
  // without a saved BigHat gets "_0000", not the default "_0003". Event_Remodel_Mission keeps a
  // saved array of two entries at two.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetDefaults(c.name, c.defaults);
    // The file is named after the kind, but the key inside it comes from GetKeyString, and the two
    // can differ: PlacementFurniture is stored under "PlaceFurniture".
    WriteDump(c.name, ServerManager::GetKeyString(c.kind), c.saved);
    // TutorialLog appears twice in the table, so a flag left from its first case could hide a
    // failure in the second.
    data().ClearRecordCompletionFlags();
    LoadKind(c.kind);
    EXPECT_TRUE(Flag(c.kind));
    // This compares text, so the order of rows and members and the way numbers are written count
    // too, not just the values.
    EXPECT_EQ(data().ListToJsonString(c.kind), c.expected);
  }
}

// Each broken file is loaded twice: first with the key absent from the server's list, then with a
// version listed for it. The damage differs, but the outcome must be the same in each round.
TEST_F(RecordMergeTest, UnusableLocalCopiesFallBackToTheServerListOrTheDefaults) {
  const char* defaults = R"([{"Index":1,"Clear":false},{"Index":2,"Clear":false}])";
  // fileText is the whole file, envelope included, because many cases break the envelope itself.
  // In the intact ones "data" is a JSON text inside a JSON string, hence the doubled quoting.
  struct Case {
    const char* name;
    std::string fileText;
  } cases[] = {
      {"duplicate keys", R"([{"version":5,"data":"[{\"Index\":1,\"Clear\":true},{\"Index\":1,\"Clear\":true}]","key":"Tutorial"}])"},
      {"missing data", R"([{"version":5,"key":"Tutorial"}])"},
      {"empty data", R"([{"version":5,"data":"","key":"Tutorial"}])"},
      {"data not an array", R"([{"version":5,"data":"{\"Index\":1}","key":"Tutorial"}])"},
      {"wrong member type", R"([{"version":5,"data":"[{\"Index\":1,\"Clear\":\"maybe\"}]","key":"Tutorial"}])"},
      {"row not an object", R"([{"version":5,"data":"[1,2]","key":"Tutorial"}])"},
      {"empty file", ""},
      {"truncated file", R"([{"version":5,"data":"[{\"Index\":1,\"Cle)"},
      {"empty array", "[]"},
      {"not an array", R"({"version":5,"data":"[]","key":"Tutorial"})"},
      {"bad version", R"([{"version":"soon","data":"[{\"Index\":1,\"Clear\":true}]","key":"Tutorial"}])"},
      {"bad compressed data", R"([{"version":5,"data":"H4sIAAAAAAAA/////","key":"Tutorial"}])"},
  };
  SetDefaults("Tutorial", defaults);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The raw text is written once and serves both loads of the round.
    WriteDumpText("Tutorial", c.fileText);
    // Not in the server's list: the default rows stand and the kind completes.
    OxtelService::DumpLists.clear();
    data().ClearRecordCompletionFlags();
    // Cleared in each round, or the log lines of an earlier case would satisfy the checks below.
    engine::Debug::ClearLines();
    TutorialLoader loader;
    auto list = loader.Load();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0]->Clear);
    EXPECT_FALSE(list[1]->Clear);
    EXPECT_TRUE(data().LoadComplete_Tutorial);
    // The file does exist in these cases; the loader is expected to log this line for an unusable
    // copy as well, followed by the one about the data.
    EXPECT_TRUE(LogContains("[DumpData] File Not Exists Key : Tutorial"));
    EXPECT_TRUE(LogContains("[DumpData] Not Data Key : Tutorial"));
    // Listed with a version: the server copy is asked for and the kind waits for it.
    OxtelService::DumpLists["Tutorial"] = "1700000000";
    // The first load of the round set the flag. It is cleared so that finding it false below says
    // something about the second load.
    data().ClearRecordCompletionFlags();
    engine::Debug::ClearLines();
    TutorialLoader().Load();
    // Completing here would let the default rows pass for the player's data before the server's
    // copy has arrived.
    EXPECT_FALSE(data().LoadComplete_Tutorial);
    EXPECT_TRUE(LogContains("[DumpData] Load Server Key : Tutorial"));
  }
}

// A listed version of "0" is a third outcome besides the two in the test above: the kind does not
// complete as an unlisted key does, and no server copy is asked for either.
TEST_F(RecordMergeTest, ServerVersionZeroOrUnlistedKeys) {
  SetDefaults("Cookware", R"([{"Index":1,"CookwareLv":1,"IsFound":false}])");
  MakeDumpFolder();  // no dump file
  OxtelService::DumpLists["Cookware"] = "0";
  CookwareLoader().Load();
  EXPECT_FALSE(data().LoadComplete_Cookware);
  EXPECT_FALSE(LogContains("[DumpData] Load Server Key"));
  // A version text that is no number fails in the server step itself; the store drops it.
  OxtelService::DumpLists["Cookware"] = "later";
  // Called directly, the loader lets the error out. The same load through FirstDumpLoadSingle
  // below must not throw, but it leaves the kind incomplete.
  EXPECT_THROW(CookwareLoader().Load(), RecordLoadError);
  data().FirstDumpLoadSingle(StorableDataType::Cookware);
  EXPECT_FALSE(data().LoadComplete_Cookware);
}

// An empty "[]" can be a real state or a sign of lost data. For the merge-item log it is a real
// state, so the load completes and writes no audit line.
TEST_F(RecordMergeTest, EmptyLocalRecordAsksTheServerExceptForTheMergeItemLog) {
  WriteDump("MergeItemLog", "MergeItemLog", "[]");
  LoadKind(StorableDataType::MergeItemLog);
  EXPECT_TRUE(data().LoadComplete_MergeItemLog);
  EXPECT_EQ(AuditCount("DataLoad"), 0);

  // Every other kind, the tutorial log (keyed by code name, like the merge-item log) among them.
  SetDefaults("TutorialLog", "[]");
  // Loaders are separate types, so each case wraps its call in a function and names its completion
  // flag with a pointer to member. That lets one loop body check them all.
  struct Case {
    const char* key;
    std::function<std::size_t()> load;
    bool DataManager::* complete;
  };
  const std::vector<Case> cases = {
      {"Achievement", [] { return AchievementLoader().Load().size(); }, &DataManager::LoadComplete_Achievement},
      {"TutorialLog", [] { return TutorialLogLoader().Load().size(); }, &DataManager::LoadComplete_TutorialLog},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    WriteDump(c.key, c.key, "[]");
    data().ClearRecordCompletionFlags();
    // The audit checks below expect exactly one line, so lines from the case before must be gone.
    ServerManager::ClearAuditLines();
    engine::Debug::ClearLines();
    const std::size_t rows = c.load();
    EXPECT_FALSE(data().*c.complete) << "the kind waits for the server's copy";
    // The first count finds the line with the right reason and key, the second counts DataLoad
    // lines of any reason. Together they say that this line was written once and no other beside
    // it.
    EXPECT_EQ(AuditCount("DataLoad", "EmptyLocalData", c.key), 1);
    EXPECT_EQ(AuditCount("DataLoad"), 1);
    EXPECT_TRUE(LogContains(std::string("[DumpData] Empty Local Data Key : ") + c.key));
    EXPECT_TRUE(LogContains(std::string("!!! File Dump Load : ") + c.key));
    // Compared as string_view because == on two char pointers compares addresses. The tutorial log
    // is left out of the row check since its defaults were set to "[]" above.
    if (std::string_view(c.key) == "Achievement") {
      EXPECT_GT(rows, 0u) << "the default rows until the server's copy";
    }
  }
}

TEST_F(RecordMergeTest, AHalfDoneMergeLeavesNoSavedValuesInTheDefaults) {
  // The second saved row lacks a part: the whole file is unusable and the first row's values
  // must not stay in the defaults.
  SetDefaults("WearingCostume", R"([
    {"Index":1,"SlotName":"A","Name":"Player","Hair":"_0001","SkinColor":"_0001","Cloth":"_0001","Pants":"_0001","Acc":"_0000","Dress":"_0000","Hat":"_0000","DollMask":"_0000","BigHat":"_0000"},
    {"Index":2,"SlotName":"B","Name":"Partner","Hair":"_0001","SkinColor":"_0001","Cloth":"_0001","Pants":"_0001","Acc":"_0000","Dress":"_0000","Hat":"_0000","DollMask":"_0000","BigHat":"_0000"}])");
  // The second row has no Hair, and that is what makes the file unusable. It has no BigHat either,
  // but that alone is accepted, as the WearingCostume case in the table above shows.
  WriteDump("WearingCostume", "WearingCostume", R"([
    {"Index":1,"Name":"Player","Hair":"_0003","SkinColor":"_0003","Cloth":"_0003","Pants":"_0003","Acc":"_0001","Dress":"_0001","Hat":"_0001","DollMask":"_0001","BigHat":"_0001"},
    {"Index":2,"Name":"Partner","SkinColor":"_0003","Cloth":"_0003","Pants":"_0003","Acc":"_0001","Dress":"_0001","Hat":"_0001","DollMask":"_0001"}])");
  WearingCostumeLoader loader;
  auto list = loader.Load();
  ASSERT_EQ(list.size(), 2u);
  // Row 1 was complete in the file with "_0003". Seeing "_0001" means that values merged before
  // the failure on row 2 were discarded.
  EXPECT_EQ(list[0]->Hair, "_0001");
  EXPECT_EQ(list[1]->Hair, "_0001");
  EXPECT_TRUE(data().LoadComplete_CustomizeData);  // not in the server's list: defaults stand
  EXPECT_TRUE(LogContains("[DumpData] Not Data Key : WearingCostume"));
}

// This kind accepts members in several forms: numbers as text, text as numbers, and booleans as
// text in any of the spellings used here.
TEST_F(RecordMergeTest, InventoryRowsAreReadMemberByMember) {
  SetDefaults("PlayerInventory", R"([
    {"Index":100,"value":"0","owned":false,"notice":false},
    {"Index":101,"value":"0","owned":false,"notice":false},
    {"Index":500,"value":"0","owned":false,"notice":false}])");
  // The first value has twenty digits, more than a signed 64-bit integer holds and more than a
  // double keeps exactly.
  WriteDump("PlayerInventory", "PlayerInventory", R"([
    {"Index":"100","value":12345678901234567890,"owned":"True","notice":"false"},
    {"Index":101,"value":"12.5","owned":true,"notice":"TRUE"},
    {"Index":999,"value":"3","owned":true,"notice":false}])");
  LoadKind(StorableDataType::PlayerInventory);
  const auto& list = data().Client_PlayerInventoryList;
  // Saved row 999 has no default and is dropped; default row 500 has no saved row and stays at
  // "0".
  ASSERT_EQ(list.size(), 3u);
  // Each digit must survive, so the value has to be carried as text and not pass through a number
  // type on the way.
  EXPECT_EQ(list[0]->value, "12345678901234567890");
  EXPECT_TRUE(list[0]->owned);
  EXPECT_FALSE(list[0]->notice);
  EXPECT_EQ(list[1]->value, "12.5");
  EXPECT_TRUE(list[1]->notice);
  EXPECT_EQ(list[2]->value, "0");
  EXPECT_TRUE(data().LoadComplete_PlayerInventory);

  // A member that does not read fails the whole local copy.
  WriteDump("PlayerInventory", "PlayerInventory", R"([{"Index":100,"value":"5","owned":"yes","notice":false}])");
  data().ClearRecordCompletionFlags();
  LoadKind(StorableDataType::PlayerInventory);
  // Had the row been merged up to the member that fails, this would read "5".
  EXPECT_EQ(data().Client_PlayerInventoryList[0]->value, "0");
  EXPECT_TRUE(LogContains("[DumpData] Not Data Key : PlayerInventory"));
}

// Here the place in the array decides and not the key: the saved row with Index 7 lands on the
// first default.
TEST_F(RecordMergeTest, ResidentRewardsMergeByPosition) {
  SetDefaults("ResidentReward", R"([{"Index":1,"Owned":"false/false"},{"Index":2,"Owned":"false/false"}])");
  WriteDump("ResidentReward", "ResidentReward", R"([{"Index":7,"Owned":true}])");
  LoadKind(StorableDataType::ResidentReward);
  ASSERT_EQ(data().Client_ResidentRewardList.size(), 2u);
  // The default keeps its own Index of 1; only Owned is taken over. The saved value was the
  // boolean true, which becomes the text "true".
  EXPECT_EQ(data().Client_ResidentRewardList[0]->Index, 1);
  EXPECT_EQ(data().Client_ResidentRewardList[0]->Owned, "true");
  EXPECT_EQ(data().Client_ResidentRewardList[1]->Owned, "false/false");

  // More saved rows than defaults: unusable locally, the server path decides.
  WriteDump("ResidentReward", "ResidentReward",
            R"([{"Index":1,"Owned":"a"},{"Index":2,"Owned":"b"},{"Index":3,"Owned":"c"}])");
  // Listing a version sends the load down the server path, which the log check below looks for.
  OxtelService::DumpLists["ResidentReward"] = "10";
  data().ClearRecordCompletionFlags();
  LoadKind(StorableDataType::ResidentReward);  // the store's first load marks it anyway
  // Three saved rows do not fit two defaults. The first must not keep the saved "a", although a
  // row for that position exists.
  EXPECT_EQ(data().Client_ResidentRewardList[0]->Owned, "false/false");
  EXPECT_TRUE(LogContains("[DumpData] Load Server Key : ResidentReward"));
}

// These two kinds have no default rows to merge onto, so the list is what was saved. Their keys
// are short forms, RHFurniture and RHMission, while the files carry the full kind names.
TEST_F(RecordMergeTest, ResidentHouseRecordsAreTheSavedRows) {
  WriteDump("ResidentHouseFurniture", "RHFurniture", R"([{"Index":3,"HouseName":"Resident_001_House","IsClear":true}])");
  ResidentHouseFurnitureLoader loader;
  auto list = loader.Load();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->HouseName, "Resident_001_House");
  EXPECT_TRUE(data().LoadComplete_ResidentHouseFurniture);

  // An empty list is a valid save here: it completes the kind and writes no audit line, unlike
  // Achievement above.
  WriteDump("ResidentHouseMission", "RHMission", "[]");
  EXPECT_TRUE(ResidentHouseMissionLoader().Load().empty());
  EXPECT_TRUE(data().LoadComplete_ResidentHouseMission);
  EXPECT_EQ(AuditCount("DataLoad"), 0);
  // Resetting gives an empty list too, for want of default rows.
  EXPECT_TRUE(ResidentHouseMissionLoader().DumpReset().empty());
}

TEST_F(RecordMergeTest, FurnitureLoadsFromPlainOrCompressedDumps) {
  // The second row is deliberately loose: numbers and a boolean as text, and four members left
  // out, among them TotalQty, which must then read as 0.
  const std::string rows =
      R"([{"Index":1,"CodeName":"Sofa_01","HeldQty":-3,"Notice":1,"Owned":true,"LibraryNotice":0,"TotalQty":2,"SelectedQty":0},)"
      R"({"Index":"2","CodeName":"Lamp_02","HeldQty":"4","Owned":"True"}])";
  // The same rows go through both storage forms with the same checks, so the form on disk must
  // make no difference to the list.
  for (bool compressed : {false, true}) {
    SCOPED_TRACE(compressed ? "compressed" : "plain");
    WriteDump("Furniture", "Furniture", compressed ? Compression::CCompress(rows) : rows);
    // Without this the compressed round could pass on the flag set by the plain one.
    data().ClearRecordCompletionFlags();
    FurnitureLoader loader;
    auto list = loader.Load();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->HeldQty, 0);  // never negative
    EXPECT_EQ(list[0]->TotalQty, 2);
    EXPECT_EQ(list[1]->Index, 2);
    EXPECT_EQ(list[1]->HeldQty, 4);
    EXPECT_TRUE(list[1]->Owned);
    EXPECT_EQ(list[1]->TotalQty, 0);
    EXPECT_TRUE(data().LoadComplete_Furniture);
    EXPECT_FALSE(loader.SameNumberofData());  // the store saves it again at once
  }
}

TEST_F(RecordMergeTest, CompressedTextContainingTheMarkerIsStillDecompressed) {
  // Compressed texts whose Base64 holds "Index" / "CodeName" (through the gzip file-name field):
  // a test by marker would take them for plain JSON.
  const std::string places = R"([{"Index":4,"Name":"Tile_01","PlacedAreaNum":12}])";
  // The marker needs eight characters, so "Index" is filled up with B. Filling with A, which
  // stands for 0, would put zero bytes into the file name and end it early.
  const std::string packedPlaces = GzipBase64WithMarker(places, "IndexBBB");
  // These two checks guard the test itself: the marker must really be in the packed text, and the
  // hand-made gzip must unpack to the rows. Otherwise the loads below would prove nothing.
  ASSERT_NE(packedPlaces.find("Index"), std::string::npos);
  ASSERT_EQ(Compression::DeCompression(packedPlaces), places);
  // The packed text is tried on both ways in: first as a server copy, then from the dump file.
  auto fromServer = PlacementFurnitureLoader().SuccessDumpLoad("PlaceFurniture", "10", packedPlaces);
  ASSERT_EQ(fromServer.size(), 1u);
  EXPECT_EQ(fromServer[0]->PlacedAreaNum, 12);
  WriteDump("PlacementFurniture", "PlaceFurniture", packedPlaces);
  auto fromFile = PlacementFurnitureLoader().Load();
  ASSERT_EQ(fromFile.size(), 1u);
  EXPECT_EQ(fromFile[0]->Name, "Tile_01");

  const std::string owned = R"([{"Index":3,"CodeName":"Sofa_01","HeldQty":1}])";
  const std::string packedOwned = GzipBase64WithMarker(owned, "CodeName");
  ASSERT_NE(packedOwned.find("CodeName"), std::string::npos);
  auto furniture = FurnitureLoader().SuccessDumpLoad("Furniture", "10", packedOwned);
  ASSERT_EQ(furniture.size(), 1u);
  EXPECT_EQ(furniture[0]->CodeName, "Sofa_01");
  WriteDump("Furniture", "Furniture", packedOwned);
  EXPECT_EQ(FurnitureLoader().Load().size(), 1u);
  // The Customize loader takes code names from the bound tables, so they must be bound before the
  // load below.
  ASSERT_TRUE(BindAllTables());
  auto parts = CustomizeLoader().SuccessDumpLoad("Customize", "10",
                                                 GzipBase64WithMarker(R"([{"Index":2,"CodeName":"x"}])", "CodeName"));
  ASSERT_EQ(parts.size(), 1u);
  // The saved name "x" gives way to the table's name for Index 2, which also shows that the packed
  // row was read.
  EXPECT_EQ(parts[0]->CodeName, "Hair_0002");
  // Plain JSON of the three kinds is read as it is.
  EXPECT_EQ(FurnitureLoader().SuccessDumpLoad("Furniture", "10", owned).size(), 1u);
}

TEST_F(RecordMergeTest, PlacementRowsFallBackMemberByMember) {
  // This row has no PlacedAreaNum and holds Flip as text. Neither makes the copy unusable; each
  // member is settled on its own.
  WriteDump("PlacementFurniture", "PlaceFurniture",
            Compression::CCompress(R"([{"Index":5,"Name":"Sofa_01","Key":"X:7Y:12","X":7,"Y":12,"Layer":2,"Flip":"true"}])"));
  auto list = PlacementFurnitureLoader().Load();
  ASSERT_EQ(list.size(), 1u);
  // 9999 is what an absent area number reads as; PlacementArea below uses the same value for an
  // absent PlaceSpaceNum.
  EXPECT_EQ(list[0]->PlacedAreaNum, 9999);
  EXPECT_TRUE(list[0]->Flip);
  EXPECT_EQ(list[0]->Key, Json_Client_PlacementFurniture::CellKey(7, 12));
  EXPECT_TRUE(data().LoadComplete_PlacementFurniture);

  // No placed furniture is a valid state, so "[]" completes this kind. PlacementArea treats the
  // same text as lost data further down.
  WriteDump("PlacementFurniture", "PlaceFurniture", "[]");
  data().ClearRecordCompletionFlags();
  EXPECT_TRUE(PlacementFurnitureLoader().Load().empty());
  EXPECT_TRUE(data().LoadComplete_PlacementFurniture);

  WriteDump("PlacementArea", "PlacementArea", R"([{"Purchased":true},{"PlaceSpaceNum":13,"Purchased":"True"}])");
  auto areas = PlacementAreaLoader().Load();
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0]->PlaceSpaceNum, 9999);
  EXPECT_EQ(areas[1]->PlaceSpaceNum, 13);
  EXPECT_TRUE(areas[1]->Purchased);

  WriteDump("PlacementArea", "PlacementArea", "[]");
  ServerManager::ClearAuditLines();
  areas = PlacementAreaLoader().Load();
  // The saved list above had two rows as well, so the count alone does not prove where these came
  // from; the audit line below settles that the empty copy was noticed.
  EXPECT_EQ(areas.size(), 2u);  // the built-in rows
  EXPECT_EQ(AuditCount("DataLoad", "EmptyLocalData", "PlacementArea"), 1);
}

// An empty furniture list is neither accepted nor replaced by defaults: the result is empty and
// the kind stays incomplete. That differs from PlacementFurniture, where "[]" completes.
TEST_F(RecordMergeTest, FurnitureEmptyLocalRecordMarksNothing) {
  WriteDump("Furniture", "Furniture", "[]");
  EXPECT_TRUE(FurnitureLoader().Load().empty());
  EXPECT_FALSE(data().LoadComplete_Furniture);
  // Missing file, key not in the server list: the empty list completes.
  files().DeleteFile(DumpFile("Furniture"));
  FurnitureLoader().Load();
  EXPECT_TRUE(LogContains("!!! File Not Exists Dump Key : Furniture"));
  EXPECT_TRUE(LogContains("!!! Not All Data"));
  // The flag was still false after the load of "[]", so it is this load, without a file, that set
  // it.
  EXPECT_TRUE(data().LoadComplete_Furniture);
}

TEST_F(RecordMergeTest, ServerCopiesMergeOntoFreshDefaults) {
  SetDefaults("Information_Upgrade", R"([{"Index":1,"Lv":0},{"Index":2,"Lv":0}])");
  // Only Index 2 is in the server's copy. Index 1 comes from the defaults, so the list still has
  // both rows.
  auto info = Information_UpgradeLoader().SuccessDumpLoad("InfoUpgrade", "1700000000", R"([{"Index":2,"Lv":5}])");
  ASSERT_EQ(info.size(), 2u);
  EXPECT_EQ(info[1]->Lv, 5);
  // The version text is stored as a number. ServerData is reached through the class, so it
  // outlives the temporary loader that filled it.
  EXPECT_EQ(Information_UpgradeLoader::ServerData().version, 1700000000);
  EXPECT_EQ(Information_UpgradeLoader::ServerData().key, "InfoUpgrade");

  engine::Debug::ClearLines();
  info = Information_UpgradeLoader().SuccessDumpLoad("InfoUpgrade", "1", "[]");
  // Lv was 5 after the load before. Back at 0, it shows that each server copy is merged onto fresh
  // defaults and not onto the last result.
  EXPECT_EQ(info[1]->Lv, 0);
  EXPECT_TRUE(LogContains("Info Reset"));

  SetDefaults("Recipe_Upgrade", R"([{"Index":1,"RecipeLv":1}])");
  // From the server, "[]" means a reset to the defaults and is accepted. The same text in the
  // local file is taken as lost data, as the check after this one shows.
  auto recipe = Recipe_UpgradeLoader().SuccessDumpLoad("RecipeUpgrade", "1", "[]");
  ASSERT_EQ(recipe.size(), 1u);
  EXPECT_EQ(recipe[0]->RecipeLv, 1);
  EXPECT_TRUE(LogContains("RecipeUpgrade Reset"));
  // A local "[]" for the recipe record asks the server instead.
  WriteDump("Recipe_Upgrade", "RecipeUpgrade", "[]");
  Recipe_UpgradeLoader().Load();
  EXPECT_EQ(AuditCount("DataLoad", "EmptyLocalData", "RecipeUpgrade"), 1);

  // Costume parts take their code names from the table on every server load.
  ASSERT_TRUE(BindAllTables());
  auto parts = CustomizeLoader().SuccessDumpLoad(
      "Customize", "1", Compression::CCompress(R"([{"Index":2,"CodeName":"Old_Name","Owned":true},{"Index":9999,"CodeName":"Kept"}])"));
  // Unlike the merged kinds, a saved part without a table row is not dropped: Index 9999 stays and
  // keeps its saved name.
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0]->CodeName, "Hair_0002");
  EXPECT_EQ(parts[1]->CodeName, "Kept");
  // Two saved rows with one key fail the server copy (the downloader keeps the old list).
  EXPECT_THROW(TutorialLoader().SuccessDumpLoad("Tutorial", "1", R"([{"Index":1},{"Index":1}])"), RecordLoadError);
  // Here the rows text is valid JSON, but the version text "x" is no number.
  EXPECT_THROW(TutorialLoader().SuccessDumpLoad("Tutorial", "x", "[]"), RecordLoadError);
}

// Goes through the catalog's entry, which loads a server copy and binds it to the store's list,
// instead of a loader whose result is merely returned.
TEST_F(RecordMergeTest, CatalogServerLoadBindsOrKeepsTheList) {
  // Fills the lists first, so that the text kept in "before" is a real list and the comparison
  // after the failed load means something.
  data().FirstDumpLoad();
  const auto& info = RecordCatalog::Get(StorableDataType::GuideMission);
  const std::string before = data().ListToJsonString(StorableDataType::GuideMission);
  EXPECT_THROW(info.successDumpLoad(data(), "GuideMission", "1", "not json"), RecordLoadError);
  // The error must come before anything is bound, so the player keeps the old list when a server
  // copy is unreadable.
  EXPECT_EQ(data().ListToJsonString(StorableDataType::GuideMission), before);
  info.successDumpLoad(data(), "GuideMission", "1", R"([{"Index":101,"CurrentCount":4,"State":1}])");
  // Relies on Index 101 being the first GuideMission row in the content used here; with other
  // content the merged row would sit elsewhere.
  EXPECT_EQ(data().Client_GuideMissionList[0]->CurrentCount, 4);
}

}  // namespace
