#pragma once

#include "engine/core/object.h"

namespace merivalo::Orvendel {

// The view of a native advertisement. No back-end serves that format, so the app raises nothing.
class NativeAdDisplay : public Component {
 public:
  Event<> OnNativeAdInitialized;
};

// Moves a native advertisement to its place among the menu's elements, once it has been filled.
class NativeAdRemoteMenuOrder : public Component {
 public:
  // The remote order holds over `menuOrder`. When both are negative the element stays put.
  NativeAdRemoteMenuOrder(NativeAdDisplay& display, Object& menuElement, int menuOrder = -1)
      : m_nativeAdDisplay(display), m_nativeAdMenuElementGO(menuElement), m_menuOrder(menuOrder) {}

  void SetMenuOrder();

 private:
  void OnCreate() override;

  Ref<NativeAdDisplay> m_nativeAdDisplay;
  Ref<Object> m_nativeAdMenuElementGO;
  int m_menuOrder;
};

}  // namespace merivalo::Orvendel
