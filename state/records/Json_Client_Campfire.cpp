/*
 * Merges saved rows onto the default ones after checking them against the State and Count bounds.
 * The base calls ParseSavedRows for local dumps and server data alike, so both meet the same
 * bounds.
 */
#include "state/records/Json_Client_Campfire.h"

const RowBounds<Json_Client_Campfire>& Json_Client_Campfire::Bounds() {
  static const RowBounds<Json_Client_Campfire> bounds = {
      {"State", [](const Json_Client_Campfire& r) { return r.State >= 0 && r.State <= 2; }},
      {"Count", [](const Json_Client_Campfire& r) { return r.Count >= 0; }}};
  return bounds;
}

// Saved rows are paired by Index and supply State, Count, Premium.
void CampfireLoader::Overwrite() {
  // Saved rows whose Index has no default row are dropped; a repeated saved Index throws.
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.State = saved.State;
    row.Count = saved.Count;
    row.Premium = saved.Premium;
  });
}

CampfireLoader::List CampfireLoader::ParseSavedRows(std::string_view text) {
  return WithinBounds(ParseRecordRows<Row>(text), Row::Bounds(), "Campfire");
}

CampfireLoader::CampfireLoader() : ReadWriteJsonData(StorableDataType::Campfire) {}
