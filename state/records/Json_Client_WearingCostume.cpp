/*
 * Loads the saved costume rows while noting which parts each one carried, then merges them over
 * the default rows by Index. Parsing fills the map that the merge reads, so it has to run first
 * for a missing part to be noticed.
 */
#include "state/records/Json_Client_WearingCostume.h"

#include <array>

#include "state/records/CostumeCodes.h"

namespace {

// The copied members in their copy order; the last one may be absent in old saves.
constexpr std::array<std::string_view, 10> kParts = {"Name", "Hair", "SkinColor", "Cloth", "Pants",
                                                     "Hat",  "Acc",  "Dress",     "DollMask", "BigHat"};
// Bit 9 belongs to the tenth kParts entry, and one less is 0x1FF, the nine bits before it. Both
// masks rely on BigHat staying last.
constexpr unsigned kBigHatBit = 1u << 9;
constexpr unsigned kRequiredBits = kBigHatBit - 1;

}  // namespace

WearingCostumeLoader::List WearingCostumeLoader::ParseSavedRows(std::string_view text) {
  List rows = ParseRecordRows<Json_Client_WearingCostume>(text);
  auto doc = engine::json::Document::Parse(text);
  engine::json::In root = doc->Root();
  _present.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    unsigned bits = 0;
    for (std::size_t p = 0; p < kParts.size(); ++p) {
      engine::json::In m = root.At(i).Member(kParts[p]);
      if (!m.Missing() && !m.IsNull()) bits |= 1u << p;
    }
    // Keyed by the row's address, which the merge looks up again.
    _present[rows[i].get()] = bits;
  }
  return rows;
}

void WearingCostumeLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [this](Row& row, const Row& saved) {
    auto it = _present.find(&saved);
    // A row without an entry counts as carrying everything.
    const unsigned bits = it == _present.end() ? (kRequiredBits | kBigHatBit) : it->second;
    if ((bits & kRequiredBits) != kRequiredBits) throw RecordLoadError("worn costume row lacks a part");
    row.Name = costume_codes::Underscored(saved.Name);
    costume_codes::CopyParts(row, saved);
    row.BigHat = (bits & kBigHatBit) ? costume_codes::Underscored(saved.BigHat) : std::string("_0000");
  });
}

WearingCostumeLoader::WearingCostumeLoader() : ReadWriteJsonData(StorableDataType::WearingCostume) {}
