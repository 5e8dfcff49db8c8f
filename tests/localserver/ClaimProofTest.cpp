// The claim rules' language on its own: each check kind accepts a claim the records show earned
// and refuses, with its reason, one they do not; each refusal of Parse names what is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "localserver/ClaimProof.h"
#include "localserver/Store.h"

namespace {

using localserver::ClaimProof;
using localserver::DumpRecord;

// A record as the account stores it, or as the call carries it: its version and its rows.
struct Rows {
  // A carried copy is weighed against the stored one by this number: version 2 over 1 counts, 3
  // over 3 does not.
  int64_t version = 0;
  // The rows as JSON text, handed on unparsed, so a test can also store text that is no JSON at
  // all.
  std::string json;
};

// Gives each test a fresh directory of small tables, parses rules against it and judges them
// without a server: the stored and carried records are plain maps built in the test.
class ClaimProofTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's tables.
    // Tests within one process reuse the path, which is why it is emptied before and after each.
    dir_ = std::filesystem::temp_directory_path() / ("town-claimproof-" + std::to_string(::getpid()));
    // A run that died before TearDown may have left tables under the same id; without this a stale
    // table could make a rule parse that names a missing one.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Level 7 has another Kind than 2 and 5, so a rule filtered to Kind 1 pays at 5 and refuses at
    // 7.
    Table("Levels", R"([{"Level":2,"Kind":1},{"Level":5,"Kind":1},{"Level":7,"Kind":2}])");
    // The three lists run in parallel: position 2 means target 10 and amount 50. The stamps case
    // claims 50 with a count of 10, and is refused with a count of 7.
    Table("Stamps", R"([{"Index":1,"Targets":[5,10],"Kinds":[1,1],"Amounts":[20,50]}])");
    // Quests are split by "@" and their parts by "/". The first has the target 3 and ends in the
    // amount 30, so the quests case claims 30 with a state of 3 and is refused with 2.
    Table("Quests", R"([{"Index":1,"Quest_1":"Login/3/Currency/101/30@Play/5/Currency/100/10"}])");
    // Here the amount comes before the threshold: 30 is paid at 100 tokens. The bonus case
    // therefore earns with 150 tokens and falls short with 50.
    Table("Bonuses", R"([{"Index":1,"Bonus":"Currency/101/30/100@Currency/100/5/200"}])");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Table(const std::string& key, const std::string& rows) const {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and a Parse that follows reads it whole.
    std::ofstream(dir_ / (key + ".json")) << rows;
  }
  // Returns null when the rule is refused, with the reason in why if the caller passed one; tests
  // must check the pointer before judging with it.
  std::shared_ptr<const ClaimProof> Parse(const std::string& json, std::string* why = nullptr) const {
    return ClaimProof::Parse(json, dir_.string(), why);
  }
  // Judges the proof against the stored records (by key) and the records the call carries.
  static ClaimProof::Verdict Judge(const ClaimProof& proof, std::optional<int64_t> subId,
                                   const std::map<std::string, Rows>& stored,
                                   const std::map<std::string, Rows>& carried = {}) {
    // The claim holds only a pointer to this vector, so it has to live until the proof has judged.
    // Coming from a map, it holds at most one record for each key.
    std::vector<DumpRecord> records;
    for (const auto& [key, rows] : carried) records.push_back({key, rows.version, rows.json});
    ClaimProof::Claim claim;
    claim.subId = subId;
    claim.carried = &records;
    // Captures the map by reference, which holds because the claim is used up before this function
    // returns.
    claim.stored = [&stored](const std::string& key) -> std::optional<DumpRecord> {
      const auto it = stored.find(key);
      // No value means that nothing is stored under the key, which differs from a stored record
      // that cannot be read: the first is judged as having no rows, the second is refused with its
      // own reason.
      if (it == stored.end()) return std::nullopt;
      return DumpRecord{key, it->second.version, it->second.json};
    };
    return proof.Judge(claim);
  }

 private:
  std::filesystem::path dir_;
};

// Each rule is parsed once and judged twice with the same subId, so only the records can turn the
// verdict from earned to refused.
TEST_F(ClaimProofTest, EachCheckKindPaysWhatTheRecordsShowAndRefusesWithItsReasonWhatTheyDoNot) {
  struct Case {
    const char* name;
    const char* proof;
    // What this number means depends on the kind: the claimed day for "before" (3), the claimed
    // amount for stamps, quests and bonus (50, 30, 30). The other kinds here carry none.
    std::optional<int64_t> subId;
    // The stored map is the state before the call and the carried map the state it brings. Steps,
    // stamps, quests and bonus compare the two to find the newly set mark, so their carried
    // version is one higher.
    std::map<std::string, Rows> earnedStored, earnedCarried;
    // These stay as close to the earned records as they can, so that the refusal comes from the
    // one condition under test. In "count carried" only the stored level differs: 4 to 5 is one
    // step and passes "most" 1, 3 to 5 is two and does not.
    std::map<std::string, Rows> shortStored, shortCarried;
    // Names the mark that was set, counted from 1: "1:FreeOwned:2" is row Index 1, field
    // FreeOwned, second slot. For "level" it is the level itself.
    const char* step;  // the step an earned claim names ("" for none)
    const char* why;   // the reason of the refusal
  };
  // A few rows lean on finer points. "is" accepts the text "True" for the flag true. "rows" counts
  // levels 1 and 3 but not 0, which gives the 2 it needs. "before" with day 3 looks at days 1 and
  // 2, so the State 0 of day 3 does no harm, while a State 1 on day 2 does. In "steps" PassLevel 2
  // covers the second slot but not the third, which the short call marks.
  const Case cases[] = {
      {"count", R"({"kind":"count","record":"Player","field":"Level","reaches":5})", std::nullopt,
       {{"Player", {1, R"([{"Index":1,"Level":5}])"}}}, {},
       {{"Player", {1, R"([{"Index":1,"Level":4}])"}}}, {},
       "", "Player Level short of its target"},
      {"count carried", R"({"kind":"count","record":"Player","field":"Level","reaches":5,"carried":true,"most":1})",
       std::nullopt,
       {{"Player", {1, R"([{"Index":1,"Level":4}])"}}}, {{"Player", {2, R"([{"Index":1,"Level":5}])"}}},
       {{"Player", {1, R"([{"Index":1,"Level":3}])"}}}, {{"Player", {2, R"([{"Index":1,"Level":5}])"}}},
       "", "Player Level short of its target"},
      {"is", R"({"kind":"is","record":"Player","field":"Tutorial","value":true})", std::nullopt,
       {{"Player", {1, R"([{"Tutorial":"True"}])"}}}, {},
       {{"Player", {1, R"([{"Tutorial":false}])"}}}, {},
       "", "Player Tutorial is not true"},
      {"rows", R"({"kind":"rows","record":"Cookware","where":{"Level":{"above":0}},"reaches":2})", std::nullopt,
       {{"Cookware", {1, R"([{"Level":1},{"Level":3},{"Level":0}])"}}}, {},
       {{"Cookware", {1, R"([{"Level":1},{"Level":0}])"}}}, {},
       "", "too few rows of Cookware"},
      {"before", R"({"kind":"before","record":"Attendance","field":"State","value":2,"day":"sub_id"})", 3,
       {{"Attendance", {1, R"([{"Index":1,"State":2},{"Index":2,"State":2},{"Index":3,"State":0}])"}}}, {},
       {{"Attendance", {1, R"([{"Index":1,"State":2},{"Index":2,"State":1}])"}}}, {},
       "", "the days before the claimed one are not taken in Attendance"},
      {"level", R"({"kind":"level","record":"Player","field":"Level","levels":{"table":"Levels","field":"Level","where":{"Kind":1}}})",
       std::nullopt,
       {{"Player", {1, R"([{"Index":1,"Level":5}])"}}}, {},
       {{"Player", {1, R"([{"Index":1,"Level":7}])"}}}, {},
       "5", "Player Level is no level that pays"},
      {"steps", R"({"kind":"steps","record":"SeasonPass","fields":["FreeOwned"],"reached":{"field":"PassLevel"}})",
       std::nullopt,
       {{"SeasonPass", {1, R"([{"Index":1,"PassLevel":2,"FreeOwned":"false/false/false"}])"}}},
       {{"SeasonPass", {2, R"([{"Index":1,"PassLevel":2,"FreeOwned":"false/true/false"}])"}}},
       {{"SeasonPass", {1, R"([{"Index":1,"PassLevel":2,"FreeOwned":"false/false/false"}])"}}},
       {{"SeasonPass", {2, R"([{"Index":1,"PassLevel":2,"FreeOwned":"false/false/true"}])"}}},
       "1:FreeOwned:2", "the call marks no step that SeasonPass shows reached"},
      {"stamps",
       R"({"kind":"stamps","record":"Achievement","flags":"Stamps","count":"Count","table":"Stamps","targets":"Targets","kinds":"Kinds","amounts":"Amounts"})",
       50,
       {{"Achievement", {1, R"([{"Index":1,"Count":10,"Stamps":[true,false]}])"}}},
       {{"Achievement", {2, R"([{"Index":1,"Count":10,"Stamps":[true,true]}])"}}},
       {{"Achievement", {1, R"([{"Index":1,"Count":7,"Stamps":[true,false]}])"}}},
       {{"Achievement", {2, R"([{"Index":1,"Count":7,"Stamps":[true,true]}])"}}},
       "1:2", "the call marks nothing that Achievement shows reached"},
      {"quests", R"({"kind":"quests","record":"EventDaily","states":"State_","table":"Quests","quests":"Quest_","days":1})",
       30,
       {{"EventDaily", {1, R"([{"Index":1,"State_1":"3/false@0/false"}])"}}},
       {{"EventDaily", {2, R"([{"Index":1,"State_1":"3/true@0/false"}])"}}},
       {{"EventDaily", {1, R"([{"Index":1,"State_1":"2/false@0/false"}])"}}},
       {{"EventDaily", {2, R"([{"Index":1,"State_1":"2/true@0/false"}])"}}},
       "1:1:1", "the call marks nothing that EventDaily shows reached"},
      {"bonus", R"({"kind":"bonus","record":"TokenEvent","flags":"BonusGet","count":"Token","table":"Bonuses","list":"Bonus"})",
       30,
       {{"TokenEvent", {1, R"([{"Index":1,"Token":150,"BonusGet":"false/false"}])"}}},
       {{"TokenEvent", {2, R"([{"Index":1,"Token":150,"BonusGet":"true/false"}])"}}},
       {{"TokenEvent", {1, R"([{"Index":1,"Token":50,"BonusGet":"false/false"}])"}}},
       {{"TokenEvent", {2, R"([{"Index":1,"Token":50,"BonusGet":"true/false"}])"}}},
       "1:1", "the call marks nothing that TokenEvent shows reached"},
  };
  for (const Case& c : cases) {
    // Failures below print the same lines for each case; the trace adds which kind was being
    // judged.
    SCOPED_TRACE(c.name);
    std::string why;
    const auto proof = Parse(c.proof, &why);
    // An assert, since the pointer is dereferenced next. It ends the whole test, so a rule that
    // does not parse also keeps the later cases from running.
    ASSERT_TRUE(proof) << why;
    const ClaimProof::Verdict earned = Judge(*proof, c.subId, c.earnedStored, c.earnedCarried);
    EXPECT_TRUE(earned.earned) << earned.why;
    EXPECT_EQ(earned.step, c.step);
    // An earned verdict carries no reason, just as a refused one carries no step.
    EXPECT_EQ(earned.why, "");
    const ClaimProof::Verdict refused = Judge(*proof, c.subId, c.shortStored, c.shortCarried);
    EXPECT_FALSE(refused.earned);
    // Holds also for the kinds that name a step when earned, so a caller cannot pick up a step
    // from a refusal.
    EXPECT_EQ(refused.step, "");
    EXPECT_EQ(refused.why, c.why);
  }
}

TEST_F(ClaimProofTest, ACarriedCopyCountsOnlyWhenNewerThanTheStoredOne) {
  // With "most" 1 a carried level of 5 is believed only over a stored 4, and only if its version
  // is higher. The refusals below break one of these conditions at a time.
  const auto proof = Parse(R"({"kind":"count","record":"Player","field":"Level","reaches":5,"carried":true,"most":1})");
  ASSERT_TRUE(proof);
  // The rise from 4 to 5 would be allowed, but both versions are 3. The carried copy is left out
  // and the stored 4 is short of 5.
  EXPECT_FALSE(Judge(*proof, std::nullopt, {{"Player", {3, R"([{"Index":1,"Level":4}])"}}}, {{"Player", {3, R"([{"Index":1,"Level":5}])"}}})
                   .earned);
  // Further ahead than "most" allows: one act of play does not take it there.
  EXPECT_FALSE(Judge(*proof, std::nullopt, {{"Player", {1, R"([{"Index":1,"Level":3}])"}}}, {{"Player", {2, R"([{"Index":1,"Level":5}])"}}})
                   .earned);
  // Nothing stored yet: judged from the defaults (no rows), from which a carried copy one step ahead
  // is believed.
  const auto first = Parse(R"({"kind":"count","record":"Player","field":"Level","reaches":1,"carried":true,"most":1})");
  ASSERT_TRUE(first);
  // With no stored row the count starts at 0, so a carried 1 is a rise of one, just what "most"
  // allows.
  EXPECT_TRUE(Judge(*first, std::nullopt, {}, {{"Player", {1, R"([{"Index":1,"Level":1}])"}}}).earned);
  // With neither a stored nor a carried record the count stays 0 and misses the target 1.
  EXPECT_FALSE(Judge(*first, std::nullopt, {}).earned);
  // Unreadable rows must not pass for a record that is absent, or a damaged account would be
  // judged from the defaults. The reason names the record.
  const ClaimProof::Verdict unreadable = Judge(*proof, std::nullopt, {{"Player", {1, "not json"}}});
  EXPECT_FALSE(unreadable.earned);
  EXPECT_EQ(unreadable.why, "the stored Player cannot be read");
}

TEST_F(ClaimProofTest, ParseRefusesEachMalformedRuleAndSaysWhy) {
  // Each pair is a rule and the exact reason expected. Most rules are complete but for one
  // mistake; where several parts are missing, the reason shows which is looked at first, as with
  // "kind" before "record". A table name with a path in it is refused as a name, while "Missing"
  // is a proper name without a file. An empty "where" is accepted, so that rule gets as far as its
  // bad "less". The last rule is a list of two valid checks, refused because a verdict has room
  // for one step.
  const std::pair<const char*, const char*> cases[] = {
      {"not json", "the proof is not JSON"},
      {"[]", "the proof has no check"},
      {"[1]", "a proof's check is not an object"},
      {R"({"kind":"nope"})", R"(the proof's kind "nope" is unknown)"},
      {R"({"field":"Level","reaches":1})", R"(the proof's "kind" is not a text)"},
      {R"({"kind":"count","field":"Level","reaches":1})", R"(the proof's "record" is not a text)"},
      {R"({"kind":"count","record":"Player","field":"Level"})", "the proof has no target"},
      {R"({"kind":"count","record":"Player","field":"Level","reaches":true})",
       R"(the proof's target is none of a number, "sub_id" or a table cell)"},
      {R"({"kind":"count","record":"Player","field":"Level","reaches":{"table":"../Levels","field":"Level"}})",
       R"(the proof names the table "../Levels")"},
      {R"({"kind":"count","record":"Player","field":"Level","reaches":{"table":"Missing","field":"Level"}})",
       "the proof's table Missing cannot be read"},
      {R"({"kind":"count","record":"Player","field":"Level","reaches":{"table":"Levels","field":"Level","item":0}})",
       R"(the proof's "item" is no position)"},
      {R"({"kind":"count","record":"Player","field":"Level","reaches":{"table":"Levels","field":"Level","plus":"1"}})",
       R"(the proof's "plus" is no number)"},
      {R"({"kind":"count","record":"Player","field":"Level","reaches":1,"row":1})", R"(the proof's "row" is not an object)"},
      {R"({"kind":"count","record":"Player","field":"Level","reaches":1,"carried":"yes"})",
       R"(the proof's "carried" is not a flag)"},
      {R"({"kind":"count","record":"Player","field":"Level","reaches":1,"spent":-1})", R"(the proof's "spent" is no amount)"},
      {R"({"kind":"count","record":"Player","field":"Level","reaches":1,"from":"0"})", R"(the proof's "from" is no number)"},
      {R"({"kind":"count","record":"Player","field":"Level","reaches":1,"within":1})", R"(the proof's "within" is not an object)"},
      {R"({"kind":"count","record":"Player","field":"Level","reaches":1,"carried":true})",
       R"(the proof's carried count of one target has neither "most" nor "within")"},
      {R"({"kind":"is","record":"Player","field":"Tutorial"})", R"(the proof's "is" has no value)"},
      {R"({"kind":"rows","record":"Cookware","reaches":1})", R"(the proof's "where" is not an object)"},
      {R"({"kind":"rows","record":"Cookware","where":{"Level":{"above":"0"}},"reaches":1})",
       R"(the proof's condition on Level is none of a value, {"above"} or {"not"})"},
      {R"({"kind":"rows","record":"Cookware","where":{},"reaches":1,"less":1})", R"(the proof's "less" is not an object)"},
      {R"({"kind":"before","record":"Attendance","field":"State","day":2})", R"(the proof's "before" has no value)"},
      {R"({"kind":"before","record":"Attendance","field":"State","value":2,"day":0})",
       R"(the proof's "day" is none of "sub_id" or a day)"},
      {R"({"kind":"level","record":"Player","field":"Level"})", R"(the proof's "levels" is not an object)"},
      {R"({"kind":"steps","record":"SeasonPass","fields":[],"reached":{"field":"PassLevel"}})",
       R"(the proof's "fields" is no list)"},
      {R"({"kind":"steps","record":"SeasonPass","fields":[1],"reached":{"field":"PassLevel"}})",
       R"(the proof's "fields" holds no text)"},
      {R"({"kind":"steps","record":"SeasonPass","fields":["FreeOwned"]})", R"(the proof's "reached" is not an object)"},
      {R"({"kind":"steps","record":"SeasonPass","fields":["FreeOwned"],"reached":{"field":"PassLevel"},"unlocked":1})",
       R"(the proof's "unlocked" is not an object)"},
      {R"({"kind":"steps","record":"SeasonPass","fields":["FreeOwned"],"reached":{"field":"PassLevel"},"unlocked":{"FreeOwned":1}})",
       R"(the proof's "unlocked" names no member)"},
      {R"({"kind":"steps","record":"SeasonPass","fields":["FreeOwned"],"reached":{"field":"PassLevel"},"pays":1})",
       R"(the proof's "pays" is not an object)"},
      {R"({"kind":"steps","record":"SeasonPass","fields":["FreeOwned"],"reached":{"field":"PassLevel"},"pays":{"table":"Levels"}})",
       R"(the proof's "pays" has no fields)"},
      {R"({"kind":"steps","record":"SeasonPass","fields":["FreeOwned"],"reached":{"field":"PassLevel"},"pays":{"table":"Levels","fields":[]}})",
       "the proof pays no field for each of its fields"},
      {R"({"kind":"quests","record":"EventDaily","states":"State_","table":"Quests","quests":"Quest_","days":0})",
       R"(the proof's "days" is no count)"},
      {R"([{"kind":"level","record":"Player","field":"Level","levels":{"table":"Levels","field":"Level"}},)"
       R"({"kind":"bonus","record":"TokenEvent","flags":"BonusGet","count":"Token","table":"Bonuses","list":"Bonus"}])",
       "two checks of a proof name the claim's step"},
  };
  for (const auto& [proof, reason] : cases) {
    // Declared inside the loop so that a reason left by the case before cannot satisfy this one.
    std::string why;
    EXPECT_FALSE(Parse(proof, &why)) << proof;
    // Compares the whole text, so rewording a reason in the parser means changing it here too. The
    // rule is printed on failure because no trace names the case.
    EXPECT_EQ(why, reason) << proof;
  }
}

}  // namespace
