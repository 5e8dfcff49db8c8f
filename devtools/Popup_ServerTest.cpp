/*
 * Connects the panel's buttons to the server code. Most handlers call a static logic class
 * directly, while the advert, mail and save buttons go through the objects held by Managers. The
 * text field is the one input the tester controls: Field() reads it for the dump save, as a record
 * kind, and for the dump load, as a key. No handler keeps a result or reports one back to the
 * panel.
 */
#include "devtools/Popup_ServerTest.h"

#include "account/MailLogic.h"
#include "account/MailManager.h"
#include "core/Managers.h"
#include "devtools/DevServer.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/Selectable.h"
#include "server/AdsSDKObject.h"
#include "server/AdvertisingManager.h"
#include "server/AuthLogic.h"
#include "server/DumpLogic.h"
#include "server/EventLogic.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "state/StorableDataType.h"

// Gives an empty string when no input field is attached, so callers need no null check of their
// own.
std::string Popup_ServerTest::Field() const { return _textField ? _textField->text() : std::string(); }

void Popup_ServerTest::OnClickLogin() {
  if (devtools::IsDevServer()) AuthLogic::OnLogin();
}

void Popup_ServerTest::OnEventPage() {
  if (devtools::IsDevServer()) EventLogic::EventPage();
}

void Popup_ServerTest::OnClickGetPlayerInfo() {
  if (devtools::IsDevServer()) PlayerLogic::GetPlayerInfo();
}

void Popup_ServerTest::OnClickDumpSave() {
  if (!devtools::IsDevServer()) return;
  const std::optional<StorableDataType> kind = ParseStorableDataType(Field());
  // Parsing yields no value for text that names no record kind, and the upload stops here instead
  // of falling back to some default kind.
  if (!kind) return;
  if (ServerManager* server = Managers::Server()) server->OnDumpSave(*kind);
}

void Popup_ServerTest::OnClickDumpList() {
  if (devtools::IsDevServer()) DumpLogic::DumpList();
}

void Popup_ServerTest::OnClickDumpLoad() {
  // The list is flat, a parameter name followed by its value; the field text goes in as it stands,
  // so an empty field still sends a request.
  if (devtools::IsDevServer()) DumpLogic::DumpLoad({std::string("key"), Field()});
}

void Popup_ServerTest::OnRandomPlayerList() {
  if (devtools::IsDevServer()) PlayerLogic::GetRandomPlayerList();
}

void Popup_ServerTest::OnUrgent_Notice() {
  if (devtools::IsDevServer()) PlayerLogic::Urgent_Notice();
}

void Popup_ServerTest::OnShowPrimaryAd() {
  if (devtools::IsDevServer()) Managers::Ads().ShowAds({}, nullptr, "test", engine::BigNumber(1));
}

void Popup_ServerTest::OnShowFallbackAd() {
  if (!devtools::IsDevServer()) return;
  // The SDK object is reached through a handle that can be empty, in which case the press does
  // nothing.
  if (AdsSDKObject* ads = Managers::Ads()._Ads.Get()) ads->ShowFallbackAd();
}

void Popup_ServerTest::ShowMailList() {
  if (devtools::IsDevServer()) MailLogic::MailList();
}

void Popup_ServerTest::SendMail() {
  if (devtools::IsDevServer())
    Managers::Mail().SendMail(123, "ProfileImage_NPC_001@우편테스트", "", "", "Currency/100/10000");
}

void Popup_ServerTest::AllSave() {
  if (!devtools::IsDevServer()) return;
  // Managers::Server() may return null, so it is tested here as in OnClickDumpSave.
  if (ServerManager* server = Managers::Server()) server->CompareSave(false);
}
