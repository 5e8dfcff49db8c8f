/*
 * Sends the player's requests to the game server and, in the reply callbacks, turns the JSON into
 * static fields, events, popups and a scene change. The readers near the top throw on a missing or
 * unreadable member, and Guarded, around the reply steps that use them, ends such a reply with a
 * log line. A visit runs from the recommendation list to one code, to that player's dump, to the
 * OtherPlayer_ lists and then to the visit scene; a town that cannot be shown leads back to the
 * list through DrawAgain. Diamond calls share SendCash, which follows an accepted call with
 * GetPlayerInfo, where the balance is stored.
 */
#include "server/PlayerLogic.h"

#include "server/UrgentManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "server/CallOutcome.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"
#include "server/Setting.h"
#include "server/http/HttpManager.h"
#include "state/Compression.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"

std::string PlayerLogic::PlayerID;
std::string PlayerLogic::PlayerCode;
std::optional<std::vector<Main_NoticeData>> PlayerLogic::MainNoticeList;
std::optional<UrgentNoticeData> PlayerLogic::UrgentNotice;
// The visited town's records as received, each still a text under its key. FillOtherPlayerRecords
// parses the lists below from it, so it has to be set first.
std::optional<Dump> PlayerLogic::OtherPlayerDump;
RecordList<Json_Client_Player> PlayerLogic::OtherPlayer_PlayerList;
std::shared_ptr<Json_Client_Player> PlayerLogic::OtherPlayer_PlayerData;
RecordList<Json_Client_WearingCostume> PlayerLogic::OtherPlayer_CostumeList;
RecordList<Json_Client_PlacementArea> PlayerLogic::OtherPlayer_PlacementArea;
RecordList<Json_Client_PlacementFurniture> PlayerLogic::OtherPlayer_PlacementFurniture;
RecordList<Json_Client_Cookware> PlayerLogic::OtherPlayer_Cookware;
RecordList<Json_Client_CookwareDecoMission> PlayerLogic::OtherPlayer_CookwareDecoMission;
RecordList<Json_Client_Cookware_Skin> PlayerLogic::OtherPlayer_CookwareSkin;
RecordList<Json_Client_Resident> PlayerLogic::OtherPlayer_Resident;
RecordList<Json_Client_ResidentHouseFurniture> PlayerLogic::OtherPlayer_ResidentFurniture;
RecordList<Json_Client_SpecialDeco> PlayerLogic::OtherPlayer_SpecialDeco;
RecordList<Json_Client_ProfileImage> PlayerLogic::OtherPlayer_ProfileImage;
RecordList<Json_Client_Remodeling> PlayerLogic::OtherPlayer_Remodeling;

namespace {

// The cash calls waiting for their replies, by path; per host, so a new run starts with none.
struct CashCalls {
  std::set<std::string> waiting;
  // A success does not reset this, so it tells about the latest call only when read from that
  // call's notDone step.
  int lastRefusal = 0;
};
CashCalls& Calls() { return engine::Engine::Get().Service<CashCalls>(); }

// Unlike TextOrNone, a missing or unreadable member throws here, so a caller that reads its
// members into locals first can drop a broken reply before it has changed anything.
std::string Text(const engine::json::In& value) {
  std::string out;
  if (value.Missing() || !value.GetString(out)) throw std::runtime_error("missing or unreadable reply member");
  return out;
}
int64_t Int64(const engine::json::In& value) {
  int64_t out = 0;
  if (value.Missing() || !value.GetInt64(out)) throw std::runtime_error("missing or unreadable reply member");
  return out;
}
double Double(const engine::json::In& value) {
  double out = 0;
  if (value.Missing() || !value.GetDouble(out)) throw std::runtime_error("missing or unreadable reply member");
  return out;
}
int32_t Int32(const engine::json::In& value) {
  // Read at 64 bits and checked before the cast, so a number that does not fit is refused instead
  // of being cut down: 2147483647 passes, 2147483648 throws.
  const int64_t out = Int64(value);
  if (out < std::numeric_limits<int32_t>::min() || out > std::numeric_limits<int32_t>::max())
    throw std::runtime_error("reply member out of range");
  return static_cast<int32_t>(out);
}
// Unix seconds within the calendar (years 1 to 9999).
int64_t Moment(const engine::json::In& value) {
  const int64_t out = Int64(value);
  if (!engine::DateTime::InCalendar(out)) throw std::runtime_error("reply moment out of range");
  return out;
}

// Draws of a town to visit since the player asked: after five towns that cannot be shown the
// search ends with the server-error popup instead of asking the server for ever.
constexpr int kMaxVisitDraws = 5;
// Counted across replies, since one search is a chain of separate requests. GetRandomPlayerList
// sets it to 0, and so do a town that passes the checks, an empty list and the end of a search
// that gave up.
struct VisitDraws {
  int count = 0;
};
VisitDraws& Draws() { return engine::Engine::Get().Service<VisitDraws>(); }
// Declared ahead because the two depend on each other: a list request can lead, through
// GetOtherPlayerData, to DrawAgain, which starts the next list request.
void RequestRecommendList();
void DrawAgain() {
  // The count goes up before the comparison. Towns one to four that cannot be shown raise it to 1,
  // 2, 3 and 4 and each asks for a new list; the fifth makes it 5, which resets the count and
  // opens the popup without another request.
  if (++Draws().count >= kMaxVisitDraws) {
    Draws().count = 0;
    engine::Debug::LogWarning("[OtherPlayer] No town to visit");
    OxtelService::CheckError(422);
    return;
  }
  RequestRecommendList();
}

// A success step that finds the reply other than expected ends with a logged error.
template <class F>
void Guarded(const char* what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    Log::Error(what, e.what());
  }
}

// Logs the reply and does nothing more. Callers that owe the player a popup or a callback, such as
// SendCash, add it themselves.
void Fail(const Response& res) { Log::Info("Fail", res.Json); }

// For values that may be absent without ending the step, such as log output and single list
// elements.
std::optional<std::string> TextOrNone(const engine::json::In& value) {
  std::string out;
  if (value.Missing() || !value.GetString(out)) return std::nullopt;
  return out;
}

// The recommendation list as one text: a text as it is, an array as its elements joined by ",".
std::string ListText(const engine::json::In& value) {
  if (value.Missing()) return {};
  if (!value.IsArray()) return TextOrNone(value).value_or(value.Serialize());
  std::string out;
  // An element that cannot be read as text becomes an empty one between its commas, and
  // RequestRecommendList drops empty elements when it splits the list again.
  for (std::size_t i = 0; i < value.Size(); ++i) {
    if (i) out += ",";
    out += TextOrNone(value.At(i)).value_or(std::string());
  }
  return out;
}

}  // namespace

// Hands out a reference to the text kept by Response, so an assignment through it changes what the
// reply side remembers. ResetStatics does not clear it.
std::string& PlayerLogic::UrgentChecksum() { return Response::RememberedUrgentChecksum(); }

// ---- player info and renaming

void PlayerLogic::GetPlayerInfo() {
  HttpManager::Request("player/info", true, [](const Response& res) {
    if (!res.Success) return Fail(res);
    Guarded("player/info", [&] {
      Log::Info("Success");
      Log::Info("player", res.Json);
      engine::json::In cash = res.Json["player_cash"];
      Log::Info("[Cash] Player Cash", cash.Missing() ? std::optional<std::string>() : cash.Serialize());
      engine::json::In player = res.Json["player"];
      // Read whole before anything changes: a broken reply leaves the ids and the balance as they were.
      std::string id = Text(player.Member("id"));
      std::string code = Text(player.Member("character_code"));
      const double balance = Double(cash.Member("cash"));
      // Infinity and NaN are doubles too, so a successful read is not enough; without this check
      // such a value would become the balance.
      if (!std::isfinite(balance)) throw std::runtime_error("cash is not a finite number");
      PlayerID = std::move(id);
      PlayerCode = std::move(code);
      // The ids are stored even when no Managers instance exists; the balance lives in the game
      // manager and needs one.
      if (!Managers::Instance()) return;
      Managers::Game().PlayerCash = balance;
      // On the title scene the reply ends with the stored balance: no money events are raised and
      // no save comparison starts.
      if (Managers::Scene().IsActiveScene(SceneType::Title)) return;
      ObserverManager& hub = Managers::Observer();
      // The reply carries only the new balance and not whether it rose or fell, so listeners of
      // the gain event and of the use event are both told.
      ObserverManager::Raise(hub.eGainMoneyByType, MoneyType::Diamond);
      ObserverManager::Raise(hub.eUseMoneyByType, MoneyType::Diamond);
      if (ServerManager* server = Managers::Server()) server->CompareSave(false);
    });
  });
}

// The reply is only logged. No field here takes over the new name, so a caller that shows it has
// to update its own copy. The optional readers cannot throw on an absent member, so this step runs
// without Guarded.
void PlayerLogic::ChangePlayerName(const std::string& changeName) {
  HttpManager::Request("player/change_name", HttpManager::MakeParam("name", changeName), true,
                       [](const Response& res) {
                         if (!res.Success) return Fail(res);
                         Log::Info("Success");
                         engine::json::In player = res.Json["player"];
                         Log::Info("id", TextOrNone(player.Member("id")), "name",
                                   TextOrNone(player.Member("name")));
                       });
}

// ---- diamonds

std::string PlayerLogic::EarnPath(const std::string& type, int32_t sub_id) {
  return fmt::format("cash/earn?type={0}&sub_id={1}", type, sub_id);
}

// Repeats the sub_id parameter once per id, in the order given: type "x" with ids 3 and 7 gives
// "cash/earn?type=x&sub_id=3&sub_id=7". An empty list leaves only the type. The order matters to
// the in-flight guard, which compares whole paths: 7 and 3 make a different call from 3 and 7.
std::string PlayerLogic::EarnPath(const std::string& type, const std::vector<int32_t>& sub_ids) {
  std::string path = "cash/earn?type=" + type;
  for (int32_t id : sub_ids) path += fmt::format("&sub_id={0}", id);
  return path;
}

std::string PlayerLogic::UsePath(const std::string& type, int32_t sub_id) {
  return fmt::format("cash/use?type={0}&sub_id={1}", type, sub_id);
}

// Paths are compared as exact text. Amount and dump are not part of them, so a second grant with
// the same type and id but another value counts as the same call, while an earn and a use never
// block each other.
bool PlayerLogic::IsCashCallWaiting(const std::string& path) { return Calls().waiting.contains(path); }

int PlayerLogic::LastCashRefusal() { return Calls().lastRefusal; }

bool PlayerLogic::EarnPlayerCash(const std::string& type, int32_t sub_id, double value, Dump dump,
                                 std::function<void()> callback, bool isEffect, engine::GameObject* effectTarget,
                                 std::function<void()> notDone, bool claimedIsPaid) {
  return SendCash(EarnPath(type, sub_id), true, value, dump, std::move(callback), isEffect, effectTarget,
                  std::move(notDone), claimedIsPaid);
}

bool PlayerLogic::EarnPlayerCash(const std::string& type, const std::vector<int32_t>& sub_id, double value, Dump dump,
                                 std::function<void()> callback, bool isEffect, engine::GameObject* effectTarget,
                                 std::function<void()> notDone) {
  // This form has no claimedIsPaid choice: a 409 for a group of ids takes the ordinary refusal
  // way, with the popup and notDone.
  return SendCash(EarnPath(type, sub_id), true, value, dump, std::move(callback), isEffect, effectTarget,
                  std::move(notDone), false);
}

bool PlayerLogic::UsePlayerCash(const std::string& type, int32_t sub_id, double value, Dump dump,
                                std::function<void()> callback, std::function<void()> notDone) {
  return SendCash(UsePath(type, sub_id), false, value, dump, std::move(callback), false, nullptr, std::move(notDone),
                  false);
}


// Common way of both diamond calls. It refuses a call already in flight, holds the record kinds
// the dump carries, sends the dump as the body and settles everything in the reply. True means
// that the request was handed on, not that the diamonds were granted. The value is not sent: it
// only feeds the diamond effect and the mission report, while the balance comes from the
// "player/info" that follows.
bool PlayerLogic::SendCash(const std::string& path, bool earn, double value, const Dump& dump,
                           std::function<void()> callback, bool isEffect, engine::GameObject* effectTarget,
                           std::function<void()> notDone, bool claimedIsPaid) {
  if (IsCashCallWaiting(path)) {
    engine::Debug::LogWarning("[Cash] Still waiting for the same call: " + path);
    return false;
  }
  const std::string body = engine::json::ToJson(dump);
  if (earn) engine::Debug::Log("[Cash] Earn Player Cash Json : " + body);
  // Without a game-server site the call ends before it is sent and no reply will come.
  const bool sendable = HttpManager::Site(HttpManager::Type::Main).has_value();
  // The reply comes in a later frame, so the target is kept as a handle and turned back into a
  // pointer only when the effect is shot.
  engine::Handle<engine::GameObject> target(effectTarget);
  const std::vector<std::string> carried = CallOutcome::CarriedKeys(dump);
  // Until the reply, nothing of the carried kinds is saved or uploaded over what the call carries.
  if (sendable) {
    // Marked and held before the request starts, so no second tap and no save can slip in between.
    // Both are skipped for a call that cannot be sent.
    Calls().waiting.insert(path);
    CallOutcome::Hold(carried);
  }
  // The path and the dump arrive as references that may be gone when the reply comes. The capture
  // therefore owns copies of the path, the body, the carried keys and the sendable flag, and takes
  // over the two callbacks.
  HttpManager::RequestJson(path, body, true, [=, callback = std::move(callback),
                                              notDone = std::move(notDone)](const Response& res) {
    // Erased before any callback runs, so a completion or notDone step may send the same call
    // again at once. For a call that was never marked the erase does nothing.
    Calls().waiting.erase(path);
    // Uses the flag from the time of sending, so each Hold gets exactly one Release even if the
    // site setting has changed in the meantime.
    if (sendable) CallOutcome::Release(carried);
    if (!earn) engine::Debug::Log("[Cash] Use Player Cash Json : " + body);
    // The game has quit: the carried kinds stayed out of its uploads, and the next start takes
    // the server's copies.
    if (!Managers::Instance()) return;
    // Every condition must hold. A 409 with another message, or one for a caller that did not ask
    // for this, falls through to the refusal below.
    if (!res.Success && claimedIsPaid && earn && res.StatusCode == 409 &&
        res.ServerErrorMessage == "SERVER_ALREADY_CLAIMED") {
      // Paid before (a second press, a reply lost to a cut): the player holds it.
      Log::Info("Already claimed");
      if (callback) callback();
      GetPlayerInfo();
      return;
    }
    if (!res.Success) {
      // Stored before notDone runs, because that step may call LastCashRefusal to tell a 409 from
      // other failures.
      Calls().lastRefusal = res.StatusCode;
      Fail(res);
      OxtelService::CheckError(422);
      // Status 0: no reply came (a transport failure or a time-out), so the server may have
      // carried the call out. A call never sent needs nothing fetched.
      if (res.StatusCode == 0 && sendable) CallOutcome::TakeServerOutcome("Cash", carried);
      if (notDone) notDone();
      return;
    }
    Log::Info("Success");
    // Runs before the new balance is requested, so PlayerCash still holds the amount from before
    // this call unless the completion changes it itself.
    if (callback) callback();
    if (earn) {
      // The effect needs both the caller's wish and an existing diamond display; without either
      // the grant still counts and only the animation is left out. The cast drops a fraction, so
      // 30.9 is shown as 30.
      if (engine::GameObject* diamond = Managers::UI().Diamond.gameObject(); isEffect && diamond)
        diamond->SendMessage("Shot", CurrencyShot{engine::BigNumber(static_cast<int32_t>(value)), target.Get()});
    } else {
      Managers::Mission().ReceiveReport("Use_Dia", static_cast<int32_t>(value), false);
    }
    GetPlayerInfo();
  });
  return true;
}

// ---- visits

void PlayerLogic::GetRandomPlayerList() {
  // A search started by the player gets its full number of draws. DrawAgain calls
  // RequestRecommendList directly, because coming through here would reset the count each time and
  // the limit would never be reached.
  Draws().count = 0;
  RequestRecommendList();
}

namespace {

void RequestRecommendList() {
  HttpManager::Request("friend/recommend_list", true, [](const Response& res) {
    if (!res.Success) return Fail(res);
    Guarded("friend/recommend_list", [&] {
      Log::Info("Success");
      Log::Info("RandomPlayerList", res.Json);
      const std::string list = ListText(res.Json["recommend_list"]);
      std::string cleaned;
      // The list may come as one text with its brackets still on. "[A1,,B2]" becomes "A1,,B2"
      // here, and the split below yields A1 and B2.
      for (char c : list)
        if (c != '[' && c != ']') cleaned.push_back(c);
      std::vector<std::string> codes;
      std::size_t start = 0;
      while (true) {
        const std::size_t comma = cleaned.find(',', start);
        std::string code = cleaned.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // An empty element names no player.
        if (!code.empty()) codes.push_back(std::move(code));
        // Checked after the element is taken, so the piece behind the last comma, or a list of a
        // single code, is not lost.
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      std::string code;
      // A running tutorial goes to its fixed town whatever the list holds, so this comes before
      // the check for an empty list.
      if (Managers::Instance() && Managers::Tutorial().IsTutorial) {
        code = Managers::Instance()->IsDevServer ? PlayerLogic::kTutorialVisitCodeDev
                                                 : PlayerLogic::kTutorialVisitCodeLive;
      } else if (codes.empty()) {
        Draws().count = 0;
        Log::Error("[OtherPlayer] No player code in the list", res.Json);
        return;
      } else {
        // The pick is used as an index without a further check, so it relies on Range leaving out
        // its upper bound. The list is not empty in this branch: with three codes the picks are 0,
        // 1 and 2.
        const int pick = engine::Random::Range(0, static_cast<int>(codes.size()));
        code = codes[static_cast<std::size_t>(pick)];
      }
      PlayerLogic::GetOtherPlayerData(code);
    });
  });
}

}  // namespace

void PlayerLogic::GetOtherPlayerData(const std::string& code) {
  engine::Debug::Log("[OhterPlayer] Other Player Code : " + code);
  HttpManager::Request("player/data", HttpManager::MakeParam("character_code", code), true, [](const Response& res) {
    if (!res.Success) return Fail(res);
    Guarded("player/data", [&] {
      Log::Info("Success");
      Log::Info("OtherPlayerData", res.Json);
      engine::json::In dumps = res.Json["dump"];
      const std::size_t count = dumps.IsArray() ? dumps.Size() : 0;
      engine::Debug::Log(fmt::format("[OtherPlayer] Dump Count : {0}", count));
      // The limit itself is not enough: a dump of 10 records is passed over, and 11 is the
      // smallest that is read. A reply whose "dump" is not an array counts as 0.
      if (count <= kMinOtherPlayerDumps) {
        DrawAgain();
        return;
      }
      // Built apart and moved over only when every entry could be read, so a broken entry leaves
      // the earlier OtherPlayerDump in place.
      Dump dump;
      for (std::size_t i = 0; i < count; ++i) {
        engine::json::In d = dumps.At(i);
        dump.dump.emplace_back(Int64(d.Member("version")), Text(d.Member("key")), Text(d.Member("data")));
      }
      OtherPlayerDump = std::move(dump);
      engine::json::In player = res.Json["player"];
      std::string id, character;
      // These two are only logged, so their results are not checked; an absent member simply shows
      // as an empty text.
      player.Member("id").GetString(id);
      player.Member("character_code").GetString(character);
      engine::Debug::Log("[OhterPlayer] Other Player ID : " + id);
      engine::Debug::Log("[OhterPlayer] Other Player character : " + character);
      // Has to come before the level check, because the level is read from the parsed player row
      // and not from the reply. If it throws, Guarded ends the visit before any scene change.
      FillOtherPlayerRecords();

      // A town without a player row cannot be shown: another is drawn, as for a low level.
      if (!OtherPlayer_PlayerData || OtherPlayer_PlayerData->Level <= kMinOtherPlayerLevel) {
        DrawAgain();
        return;
      }
      Draws().count = 0;
      if (!Managers::Instance()) return;
      // Set before the transition starts, so the flag already stands when the visit scene loads.
      Managers::Instance()->IsOtherPlayer = true;
      Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::OtherPlayer, InkSprite::Pattern_17,
                                                 nullptr, [] {});
    });
  });
}

namespace {

// Returns the first record with the key, so a later duplicate is ignored. The pointer leads into
// the given dump and is valid only while that dump lives unchanged.
const DumpData* FindDump(const Dump& dump, std::string_view key) {
  for (const auto& d : dump.dump)
    if (d.key == key) return &d;
  return nullptr;
}

// Every list but the player rows, the worn costumes and the placements leaves "[]" as an empty list.
template <class T>
void FillList(RecordList<T>& list, const Dump& dump, std::string_view key, std::string_view logPrefix,
              bool emptyCheck) {
  // Emptied before the lookup, so a missing record leaves an empty list and not the rows of the
  // town visited before.
  list.clear();
  const DumpData* d = FindDump(dump, key);
  if (!d) throw std::runtime_error("no dump for " + std::string(key));
  if (!logPrefix.empty()) engine::Debug::Log(std::string(logPrefix) + d->data);
  if (emptyCheck && d->data == "[]") return;
  list = ParseRecordRows<T>(d->data);
}

}  // namespace

void PlayerLogic::FillOtherPlayerRecords() {
  // Works on a copy. With no dump stored the copy is empty, and the first FillList throws because
  // there is no "Player" record.
  const Dump dump = OtherPlayerDump.value_or(Dump{});
  FillList(OtherPlayer_PlayerList, dump, "Player", "", false);
  // Shares the first row with the list instead of copying it, so both show the same record. It is
  // null when there are no rows, which GetOtherPlayerData checks before it reads the level.
  OtherPlayer_PlayerData = OtherPlayer_PlayerList.empty() ? nullptr : OtherPlayer_PlayerList.front();
  FillList(OtherPlayer_CostumeList, dump, "WearingCostume", "", false);
  FillList(OtherPlayer_PlacementArea, dump, "PlacementArea", "[OtherPlayer] PlacementArea : ", false);

  OtherPlayer_PlacementFurniture.clear();
  {
    const DumpData* d = FindDump(dump, "PlaceFurniture");
    if (!d) throw std::runtime_error("no dump for PlaceFurniture");
    engine::Debug::Log("[OtherPlayer] PlacementFurniture : " + d->data);
    // Decided by the data's form, not by a marker text: compressed text may contain "Index" and
    // a plain empty list does not.
    std::string rows = d->data;
    if (Compression::IsCompressedForm(rows)) {
      rows = Compression::DeCompression(rows);
      engine::Debug::Log("[OtherPlayer] DeCompression PlacementFurniture : " + rows);
    }
    OtherPlayer_PlacementFurniture = ParseRecordRows<Json_Client_PlacementFurniture>(rows);
  }

  FillList(OtherPlayer_Cookware, dump, "Cookware", "[OtherPlayer] Cookware : ", true);
  FillList(OtherPlayer_CookwareDecoMission, dump, "CookDecoMission", "[OtherPlayer] Cookware DecoMission : ", true);
  FillList(OtherPlayer_CookwareSkin, dump, "Cookware_Skin", "[OtherPlayer] Cookware Skin : ", true);
  FillList(OtherPlayer_Resident, dump, "Resident", "[OtherPlayer] Resident : ", true);
  FillList(OtherPlayer_ResidentFurniture, dump, "RHFurniture", "[OtherPlayer] Resident Furniture : ", true);
  FillList(OtherPlayer_SpecialDeco, dump, "SpecialDeco", "[OtherPlayer] SpecialDeco : ", true);
  FillList(OtherPlayer_ProfileImage, dump, "ProfileImage", "[OtherPlayer] ProfileImage : ", true);

  // Only the remodeling record may be missing: the application's default rows stand in.
  try {
    // Any failure leads to the default rows, a record that cannot be parsed as well as a missing
    // one. A record holding "[]" is no failure: the list stays empty and no defaults are loaded.
    FillList(OtherPlayer_Remodeling, dump, "Remodeling", "[OtherPlayer] Remodeling : ", true);
  } catch (const std::exception&) {
    OtherPlayer_Remodeling.clear();
    engine::Debug::Log("[OtherPlayer] Remodeling Not Dump");
    if (auto text = record_io::LoadResource("JsonData/Client/Json_Client_Remodeling")) {
      // Stands outside the try block, so default rows that cannot be parsed throw on to the
      // caller.
      OtherPlayer_Remodeling = ParseRecordRows<Json_Client_Remodeling>(*text);
      engine::Debug::Log("[OtherPlayer] Remodeling Load from client");
    } else {
      engine::Debug::Log("[OtherPlayer] Remodeling Load Failed");
    }
  }
}

// ---- notices

void PlayerLogic::Main_Notice() {
  engine::Debug::Log("[Notice] Notice lnauage : " + Setting::language);
  HttpManager::Request("notice/main_notice", HttpManager::MakeParam("language", Setting::GetLanguageToUpper(Setting::language)), true,
                       [](const Response& res) {
                         if (!res.Success) return Fail(res);
                         Guarded("notice/main_notice", [&] {
                           Log::Info("Success");
                           Log::Info("Main_Notice Json", res.Json);
                           // From here on the field holds a list, perhaps an empty one, so "asked
                           // and none" can be told from "no reply yet". Rows are added one at a
                           // time: one that cannot be read ends the loop, and those before it
                           // stay.
                           MainNoticeList = std::vector<Main_NoticeData>{};
                           engine::json::In list = res.Json["main_notice"];
                           if (list.Missing()) {
                             engine::Debug::Log("[Notice] Not main notice");
                             return;
                           }
                           for (std::size_t i = 0; i < list.Size(); ++i) {
                             engine::json::In n = list.At(i);
                             Main_NoticeData notice;
                             notice.link = Text(n.Member("link"));
                             notice.expire_at = Int64(n.Member("expire_at"));
                             notice.id = Int32(n.Member("id"));
                             notice.title = Text(n.Member("title"));
                             notice.start_at = Int64(n.Member("start_at"));
                             notice.type = Text(n.Member("type"));
                             notice.content = Text(n.Member("content"));
                             notice.order = Int32(n.Member("order"));
                             MainNoticeList->push_back(std::move(notice));
                           }
                         });
                       });
}

void PlayerLogic::Urgent_Notice() {
  engine::Debug::Log("[Notice] Urgent Notice Language : " + Setting::language);
  HttpManager::Request("notice/urgent_notice", HttpManager::MakeParam("language", Setting::GetLanguageToUpper(Setting::language)), true,
                       [](const Response& res) {
                         if (!res.Success) return Fail(res);
                         Guarded("notice/urgent_notice", [&] {
                           Log::Info("Success");
                           Log::Info("Urgent_Notice Json", res.Json);
                           Log::Info("Urgent_Notice Urgent", res.UrgentCheck);
                           engine::json::In u = res.Json["urgent_notice"];
                           // Filled apart, so a missing text or a moment outside the calendar
                           // leaves both the stored notice and the urgent manager untouched.
                           UrgentNoticeData notice;
                           notice.message = Text(u.Member("message"));
                           notice.start_at = Moment(u.Member("start_at"));
                           notice.change_at = Moment(u.Member("change_at"));
                           notice.expire_at = Moment(u.Member("expire_at"));
                           if (Managers::Instance())
                             Managers::Urgent().SetUrgent(notice.message, notice.start_at, notice.change_at,
                                                          notice.expire_at);
                           // Last, because the move empties the local message that SetUrgent is
                           // given above. The notice is stored even when there is no Managers
                           // instance.
                           UrgentNotice = std::move(notice);
                         });
                       });
}

// These statics belong to the process and outlive a run, so a new static field needs its line
// here. The waiting cash calls and the draw count are services of the engine host and are not
// touched.
void PlayerLogic::ResetStatics() {
  PlayerID.clear();
  PlayerCode.clear();
  MainNoticeList.reset();
  UrgentNotice.reset();
  OtherPlayerDump.reset();
  OtherPlayer_PlayerList.clear();
  OtherPlayer_PlayerData.reset();
  OtherPlayer_CostumeList.clear();
  OtherPlayer_PlacementArea.clear();
  OtherPlayer_PlacementFurniture.clear();
  OtherPlayer_Cookware.clear();
  OtherPlayer_CookwareDecoMission.clear();
  OtherPlayer_CookwareSkin.clear();
  OtherPlayer_Resident.clear();
  OtherPlayer_ResidentFurniture.clear();
  OtherPlayer_SpecialDeco.clear();
  OtherPlayer_ProfileImage.clear();
  OtherPlayer_Remodeling.clear();
}
