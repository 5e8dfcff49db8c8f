#include "missions/stations/DecoMission.h"

#include <fmt/format.h>

#include <string_view>

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "server/PlayerLogic.h"

void DecoMission::Init(const std::string& cookwareName) {
  _model = DataFinder::Mission().FindModelCookwareDecoMissionBy(cookwareName);
  if (Managers::Scene().CurrentSceneType == SceneType::OtherPlayer)
    _client = lookup::FindSharedBy(PlayerLogic::OtherPlayer_CookwareDecoMission, &Json_Client_CookwareDecoMission::Index,
                                   _model.Index);
  else
    _client = DataFinder::Mission().FindClientCookwareDecoMissionBy(cookwareName);
  CookwareName = cookwareName;
}

std::string DecoMission::GetTitleName() const { return TranslateHandler::ReadText(CookwareName + "_Title"); }

void DecoMission::StartMission() {
  if (!_client) return;
  const std::string current = _client->GetCurrentMission();
  const std::size_t slash = current.find('/');
  CurMissionName = current.substr(0, slash);
  CurSuccessCount = 0;
  if (slash != std::string::npos)
    if (auto target = engine::text::ParseInt(std::string_view(current).substr(slash + 1)))
      CurSuccessCount = static_cast<int32_t>(*target);
  CurProgressCount = _client->CurCount;
}

void DecoMission::NextMission() {
  if (_client && !_client->IsFound) {
    const int32_t step = _client->GetCurrentMissionNum();
    if (step >= _client->GetTotalMissionCount()) {
      _client->IsFound = true;
    } else {
      _client->CurMission = fmt::format("Mission_{:02}", step + 1);
      _client->CurCount = 0;
    }
    Managers::Data().Save(StorableDataType::CookwareDecoMission, false);
    StartMission();
  }
  CompleteMission();
}

void DecoMission::ActiveDecoObjects(bool isActive) {
  for (std::size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->SetActive(isActive);
}

void DecoMission::EnableArrow() {}

void DecoMission::DisableArrow() {}
