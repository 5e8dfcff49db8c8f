#pragma once
// The game server's player area: this player's id, character code and diamond balance
// ("player/info"), renaming, the two diamond calls that carry the changed records ("cash/earn",
// "cash/use"), the pick of another player's town to visit ("friend/recommend_list", "player/data")
// and the notices. Every operation starts one request and returns at once; the reply is handled
// in a later frame.
//
// A diamond call is sent once per tap: while a cash call with the same path (reason code and sub
// ids) waits for its reply, the same call is refused (logged, false, nothing sent, no callback runs).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "data/model/CompanionRecords.h"
#include "server/DumpData.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_CookwareDecoMission.h"
#include "state/records/Json_Client_Cookware_Skin.h"
#include "state/records/Json_Client_PlacementArea.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ProfileImage.h"
#include "state/records/Json_Client_Remodeling.h"
#include "state/records/Json_Client_Resident.h"
#include "state/records/Json_Client_ResidentHouseFurniture.h"
#include "state/records/Json_Client_SpecialDeco.h"
#include "state/records/Json_Client_WearingCostume.h"
#include "state/records/RecordList.h"

class Response;

// The urgent notice of the last "notice/urgent_notice" reply.
struct UrgentNoticeData {
  std::string message;
  int64_t start_at = 0;
  int64_t change_at = 0;
  int64_t expire_at = 0;
};

class PlayerLogic {
 public:
  // The visit codes used while a tutorial runs (16 characters; accounts on each server).
  static constexpr const char* kTutorialVisitCodeDev = "DEVTOWNVISIT0001";
  static constexpr const char* kTutorialVisitCodeLive = "TOWNVISITGUIDE01";
  // A visited dump must hold more records than this.
  static constexpr std::size_t kMinOtherPlayerDumps = 10;
  // A visited player above this level is visited.
  static constexpr int32_t kMinOtherPlayerLevel = 5;

  static std::string PlayerID;
  static std::string PlayerCode;
  // The urgent-notice checksum last seen in a reply (kept by the reply envelope).
  static std::string& UrgentChecksum();
  // The notices of the last "notice/main_notice" reply; none before the first.
  static std::optional<std::vector<Main_NoticeData>> MainNoticeList;
  static std::optional<UrgentNoticeData> UrgentNotice;

  // ---- the visited town, filled before the visit scene loads
  static std::optional<Dump> OtherPlayerDump;
  static RecordList<Json_Client_Player> OtherPlayer_PlayerList;
  // The first row of OtherPlayer_PlayerList, or none.
  static std::shared_ptr<Json_Client_Player> OtherPlayer_PlayerData;
  static RecordList<Json_Client_WearingCostume> OtherPlayer_CostumeList;
  static RecordList<Json_Client_PlacementArea> OtherPlayer_PlacementArea;
  static RecordList<Json_Client_PlacementFurniture> OtherPlayer_PlacementFurniture;
  static RecordList<Json_Client_Cookware> OtherPlayer_Cookware;
  static RecordList<Json_Client_CookwareDecoMission> OtherPlayer_CookwareDecoMission;
  // Station skins; empty when the visited dump holds none.
  static RecordList<Json_Client_Cookware_Skin> OtherPlayer_CookwareSkin;
  static RecordList<Json_Client_Resident> OtherPlayer_Resident;
  // Resident-house furniture; read only.
  static RecordList<Json_Client_ResidentHouseFurniture> OtherPlayer_ResidentFurniture;
  static RecordList<Json_Client_SpecialDeco> OtherPlayer_SpecialDeco;
  static RecordList<Json_Client_ProfileImage> OtherPlayer_ProfileImage;
  // Remodeling decorations; read only.
  static RecordList<Json_Client_Remodeling> OtherPlayer_Remodeling;

  // ---- calls
  static void GetPlayerInfo();
  static void ChangePlayerName(const std::string& changeName);
  // The completion runs only once the server has accepted; then (grant with isEffect and a HUD
  // diamond display) the flying diamonds, ("cash/use") the mission report "Use_Dia", and a new
  // "player/info". A refusal opens the error popup with 422 and changes nothing. A call that ends
  // without a reply may still have been carried out: the error popup, then a new "player/info"
  // and a new download of the kinds the dump carried, which stay held (no save, no upload) until
  // the server's copies are taken in. notDone runs once after a refusal or an ending without a
  // reply. False: the same call is still waiting (logged, nothing sent, neither callback runs).
  // With claimedIsPaid a refusal as paid before (409 "ALREADY_CLAIMED") is taken as paid: the
  // completion and the new "player/info" follow, with no error popup and no flying diamonds.
  [[nodiscard]] static bool EarnPlayerCash(const std::string& type, int32_t sub_id, double value, Dump dump,
                                           std::function<void()> callback, bool isEffect = false,
                                           engine::GameObject* effectTarget = nullptr,
                                           std::function<void()> notDone = {}, bool claimedIsPaid = false);
  [[nodiscard]] static bool EarnPlayerCash(const std::string& type, const std::vector<int32_t>& sub_id, double value,
                                           Dump dump, std::function<void()> callback, bool isEffect = false,
                                           engine::GameObject* effectTarget = nullptr,
                                           std::function<void()> notDone = {});
  [[nodiscard]] static bool UsePlayerCash(const std::string& type, int32_t sub_id, double value, Dump dump,
                                          std::function<void()> callback, std::function<void()> notDone = {});
  static void GetRandomPlayerList();
  static void GetOtherPlayerData(const std::string& code);
  static void Main_Notice();
  static void Urgent_Notice();

  // ---- the cash calls' paths and the in-flight guard
  static std::string EarnPath(const std::string& type, int32_t sub_id);
  static std::string EarnPath(const std::string& type, const std::vector<int32_t>& sub_ids);
  static std::string UsePath(const std::string& type, int32_t sub_id);
  // A cash call with this path is waiting for its reply.
  static bool IsCashCallWaiting(const std::string& path);
  // The status of the last cash call that failed (0: no reply), for a caller's refusal step: 409
  // is a claim the server has paid before.
  static int LastCashRefusal();

  // Parses the visited player's records out of OtherPlayerDump into the lists, in order.
  static void FillOtherPlayerRecords();

  // Empties every static (a new run).
  static void ResetStatics();

 private:
  static bool SendCash(const std::string& path, bool earn, double value, const Dump& dump,
                       std::function<void()> callback, bool isEffect, engine::GameObject* effectTarget,
                       std::function<void()> notDone, bool claimedIsPaid);
};
