/*
 * Builds each ranking request as name and value pairs and hands them all the same completion
 * callback, Finish, which passes successful replies on to SuccessRanking.
 */
#include "server/RankingLogic.h"

#include "server/http/HttpManager.h"

namespace {

// A failed response stops here, so SuccessRanking logs res.Json without testing Success itself.
void Finish(const Response& res) {
  if (res.Success) RankingLogic::SuccessRanking(res);
}

}  // namespace

void RankingLogic::RankingList(const std::string& type, int32_t startOffset) {
  HttpManager::Request("ranking/list", HttpManager::MakeParam("type", type, "start_offset", startOffset), true, &Finish);
}

void RankingLogic::RankingPut(const std::string& type, int64_t score) {
  HttpManager::Request("ranking/put", HttpManager::MakeParam("type", type, "score", score), true, &Finish);
}

void RankingLogic::RankingSelf(const std::string& type) {
  HttpManager::Request("ranking/self", HttpManager::MakeParam("type", type), true, &Finish);
}

void RankingLogic::SuccessRanking(const Response& res) { Log::Info("Success", res.Json); }
