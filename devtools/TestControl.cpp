/*
 * Gives each server logic class a button of its own: login, player, dumps, single values, mail,
 * client log and ranking. Each handler checks for the development server, then makes one static
 * call and drops any result. The handlers share no state, but some use matching test values, so
 * one button's data can be asked for by another. Only the name change takes input from the scene.
 */
#include "devtools/TestControl.h"

#include <string>
#include <vector>

#include "account/MailLogic.h"
#include "devtools/DevServer.h"
#include "engine/ui/Selectable.h"
#include "server/AuthLogic.h"
#include "server/DataSingleLogic.h"
#include "server/DumpData.h"
#include "server/DumpLogic.h"
#include "server/LogLogic.h"
#include "server/PlayerLogic.h"
#include "server/RankingLogic.h"
#include "server/ServerRecords.h"
#include "server/http/HttpManager.h"

void TestControl::OnClickLogin() {
  if (devtools::IsDevServer()) AuthLogic::ServerLogin();
}

void TestControl::OnClickGetPlayerInfo() {
  if (devtools::IsDevServer()) PlayerLogic::GetPlayerInfo();
}

void TestControl::OnClickChangePlayerName() {
  // With no input field attached the call is still made, with an empty name.
  if (devtools::IsDevServer()) PlayerLogic::ChangePlayerName(_textInput ? _textInput->text() : std::string());
}

void TestControl::OnClickDumpSave() {
  if (!devtools::IsDevServer()) return;
  // Sends three records in one call, each with its own number, key and value; OnClickDumpLoad asks
  // for the first two by key.
  DumpLogic::DumpSave({DumpData(111, "key1", "value1"), DumpData(222, "key2", "value2"), DumpData(333, "key3", "value3")});
}

void TestControl::OnClickDumpList() {
  if (devtools::IsDevServer()) DumpLogic::DumpList();
}

// The list alternates parameter name and value, so "key" appears twice to ask for two records,
// key1 and key2. Both are keys that OnClickDumpSave sends; its key3 is left out.
void TestControl::OnClickDumpLoad() {
  if (devtools::IsDevServer())
    DumpLogic::DumpLoad({std::string("key"), std::string("key1"), std::string("key"), std::string("key2")});
}

void TestControl::OnClickSingGet() {
  // Asks for k1, which is not among the skey1 to skey3 that OnClickSingMultiSave sends.
  if (devtools::IsDevServer()) DataSingleLogic::SingleGet(HttpManager::MakeParam("key", "k1"));
}

void TestControl::OnClickSingMultiSave() {
  if (!devtools::IsDevServer()) return;
  DataSingleLogic::SingleMultiSave({SingleData("skey1", "svalue1"), SingleData("skey2", "svalue2"), SingleData("skey3", "svalue3")});
}

void TestControl::OnClickSingAll() {
  if (devtools::IsDevServer()) DataSingleLogic::SingleSetAll();
}

void TestControl::OnClickSendMail() {
  if (devtools::IsDevServer()) MailLogic::MailSend(123, "tpa", "", "", "");
}

void TestControl::OnClickSendMailCustom() {
  // Takes one more leading number than MailSend, ahead of the one OnClickSendMail also passes.
  if (devtools::IsDevServer()) MailLogic::MailSendCustom(8, 1234, "tpa", "", "", "");
}

void TestControl::OnClickMailList() {
  if (devtools::IsDevServer()) MailLogic::MailList();
}

void TestControl::OnClickLogClient() {
  if (devtools::IsDevServer()) LogLogic::ClientLogSave("normal", "log_k", std::string("data1111"));
}

void TestControl::OnClickRankingList() {
  if (devtools::IsDevServer()) RankingLogic::RankingList("stage", 1);
}

void TestControl::OnClickRankingPut() {
  // The list, put and self buttons all name the same "stage" ranking, so a score put here belongs
  // to the ranking the other two ask about.
  if (devtools::IsDevServer()) RankingLogic::RankingPut("stage", 12341441);
}

void TestControl::OnClickRankingSelf() {
  if (devtools::IsDevServer()) RankingLogic::RankingSelf("stage");
}
