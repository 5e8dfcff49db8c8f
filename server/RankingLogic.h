#pragma once
// The game server's ranking area: list a ranking from an offset, submit a score, read the player's
// own entry. Each call is started and not awaited; a success logs "Success" and the payload, a
// failure only the request layer's own line.
#include <cstdint>
#include <string>

class Response;

class RankingLogic {
 public:
  static void RankingList(const std::string& type, int32_t startOffset);
  static void RankingPut(const std::string& type, int64_t score);
  static void RankingSelf(const std::string& type);

  static void SuccessRanking(const Response& res);
};
