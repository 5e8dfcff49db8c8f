#pragma once
// The local server's towns to visit (the session cookie is needed):
//   "friend/recommend_list"            -> {"recommend_list": "[CODE_1,CODE_2,...]"}
//   "player/data" (form "character_code") -> {"player": {"id", "character_code"},
//                                            "dump": [{"key", "version", "data"}, ...]};
//                                            an unknown code fails with 404 "NOT_FOUND"
// The towns are content/server/visit_towns.json: {"towns": [{"id", "character_code", "dump"}, ...]}.
#include <string>

namespace localserver {

class Store;
class Routes;

// False (and the reason) when the towns file is there but cannot be read.
bool RegisterVisitEndpoints(Routes& routes, Store& store, const std::string& contentRoot, std::string* error = nullptr);

}  // namespace localserver
