/*
 * Starts the social SDK, or only reports the app as active when the SDK already runs. InitCallback
 * finishes a fresh start and sends an event; OnHideGame stops and resumes game time.
 */
#include "server/SocialSDKObject.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/platform/SocialSdk.h"
#include "engine/time/Time.h"
#include "server/SDKManager.h"

void SocialSDKObject::Awake() {
  using engine::platform::SocialSdk;
  if (SocialSdk::IsInitialized()) {
    SocialSdk::ActivateApp();
    return;
  }
  // The callbacks hold a handle instead of this, so an answer that arrives after the component is
  // destroyed is dropped.
  engine::Handle<SocialSDKObject> self(this);
  SocialSdk::Init(
      [self] {
        if (SocialSDKObject* me = self.Get()) me->InitCallback();
      },
      [self](bool shown) {
        if (SocialSDKObject* me = self.Get()) me->OnHideGame(shown);
      });
}

void SocialSDKObject::InitCallback() {
  using engine::platform::SocialSdk;
  if (!SocialSdk::IsInitialized()) {
    engine::Debug::Log("Failed to Initialize the Social SDK");
    return;
  }
  SocialSdk::ActivateApp();
  engine::Debug::Log("Social SDK Initialized");
  SDKManager* sdk = gameObject() ? gameObject()->GetComponentInParent<SDKManager>() : nullptr;
  // The registry's manager is used only when no parent object carries one.
  if (!sdk) sdk = Managers::Sdk();
  if (sdk) sdk->SendEvent("start_plugin_init_end", true, true);
}

void SocialSDKObject::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }
