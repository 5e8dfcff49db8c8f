#pragma once
// A main-screen widget's registration in UIManager: it holds the latest widget stored into it and
// reads as none once that widget's object is destroyed. The widget's class need not be complete
// where the reference is declared; storing and reading it need the full class.
//   Managers::UI().Coin = this;                  // in UI_Coin::OnEnable
//   if (auto* coin = Managers::UI().Coin.Get()) coin->Refresh();
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

template <class T>
class WidgetRef {
 public:
  WidgetRef& operator=(T* widget) {
    component_ = engine::Handle<engine::Component>(static_cast<engine::Component*>(widget));
    return *this;
  }
  WidgetRef& operator=(std::nullptr_t) {
    component_.Reset();
    return *this;
  }
  T* Get() const { return static_cast<T*>(component_.Get()); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return static_cast<bool>(component_); }
  // The widget's scene object, or null.
  engine::GameObject* gameObject() const {
    engine::Component* c = component_.Get();
    return c ? c->gameObject() : nullptr;
  }
  engine::Component* component() const { return component_.Get(); }

 private:
  engine::Handle<engine::Component> component_;
};
