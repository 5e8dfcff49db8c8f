/*
 * Fills the component registry with the generic widgets, pairing each C++ type with a text name
 * and, where needed, with operations that can be called by name. Each type is registered just
 * before its own operations. The names are plain literals, not derived from the classes, so
 * renaming a class leaves its registered name as it was, and changing a literal breaks whatever
 * refers to the old one.
 */
#include "core/widgets/WidgetTypes.h"

#include <string>

#include "core/widgets/ButtonHoldHandler.h"
#include "core/widgets/Category.h"
#include "core/widgets/ChewyTweener.h"
#include "core/widgets/ImageAnimation.h"
#include "core/widgets/ImageAnimationWithState.h"
#include "core/widgets/ImageRotate.h"
#include "core/widgets/LoopRotation.h"
#include "core/widgets/PageEffect.h"
#include "core/widgets/ShakeRotation.h"
#include "core/widgets/UI_GuestCount.h"
#include "core/widgets/layout/BoxSizeFitter.h"
#include "core/widgets/layout/CellSizeFitter.h"
#include "core/widgets/layout/PanelColorSetter.h"
#include "core/widgets/layout/ResizeButtonScale.h"
#include "core/widgets/layout/ResolutionScaler.h"
#include "core/widgets/layout/ScreenSafeArea.h"
#include "core/widgets/layout/UI_OverrideSorting.h"
#include "core/widgets/recycle/RecycleView.h"
#include "core/widgets/recycle/RecycleView_Campfire.h"
#include "core/widgets/recycle/RecycleView_IntuitiveHousing.h"
#include "core/widgets/recycle/RecycleView_ProfileFrame.h"
#include "core/widgets/recycle/RecycleView_ProfileImage.h"
#include "core/widgets/scroll/AutoHorizontalBannerScroll.h"
#include "core/widgets/scroll/ScrollSnapIndicator.h"
#include "core/widgets/scroll/ScrollViewController.h"
#include "core/widgets/scroll/ScrollViewEventHandler.h"
#include "core/widgets/scroll/SmoothLoopTextScroller.h"
#include "engine/core/ComponentRegistry.h"

void RegisterWidgetTypes() {
  using engine::ComponentRegistry;
  // Scrolling and paging.
  ComponentRegistry::Register<AutoHorizontalBannerScroll>("AutoHorizontalBannerScroll");
  // The component class is deduced from the member pointer, so an operation without arguments
  // needs no template arguments.
  ComponentRegistry::RegisterOperation("OnClickNext", &AutoHorizontalBannerScroll::OnClickNext);
  ComponentRegistry::RegisterOperation("OnClickPrev", &AutoHorizontalBannerScroll::OnClickPrev);
  ComponentRegistry::RegisterOperation("CheckEvent", &AutoHorizontalBannerScroll::CheckEvent);
  // An operation that takes a value names its class and parameter type explicitly; here the page
  // arrives as text.
  ComponentRegistry::RegisterOperation<AutoHorizontalBannerScroll, const std::string&>(
      "GoPage", &AutoHorizontalBannerScroll::GoPage);
  ComponentRegistry::Register<ScrollSnapIndicator>("ScrollSnapIndicator");
  // The indicator's refresh is registered as an operation so that it can be bound by name, for
  // example to a scroll event.
  ComponentRegistry::RegisterOperation("UpdateState", &ScrollSnapIndicator::UpdateState);
  // Only the type is registered, so no method of this controller can be reached by name through
  // this function.
  ComponentRegistry::Register<ScrollViewController>("ScrollViewController");
  ComponentRegistry::Register<ScrollViewEventHandler>("ScrollViewEventHandler");
  // The cast selects the overload that takes no arguments, which is the form registered under this
  // name.
  ComponentRegistry::RegisterOperation("OnPointerDown",
                                       static_cast<void (ScrollViewEventHandler::*)()>(&ScrollViewEventHandler::OnPointerDown));
  ComponentRegistry::RegisterOperation("OnDragged", &ScrollViewEventHandler::OnDragged);
  ComponentRegistry::RegisterOperation("OnClicked", &ScrollViewEventHandler::OnClicked);
  ComponentRegistry::Register<SmoothLoopTextScroller>("SmoothLoopTextScroller");
  // Takes the text to scroll as its one argument, passed by const reference as in the method's own
  // signature.
  ComponentRegistry::RegisterOperation<SmoothLoopTextScroller, const std::string&>("SetText",
                                                                                   &SmoothLoopTextScroller::SetText);
  // Layout and screen adapters.
  ComponentRegistry::Register<ScreenSafeArea>("ScreenSafeArea");
  // This type and the three after it do their work in Awake or Start, so they need no operations.
  // A new adapter that must be triggered from a scene needs a RegisterOperation line as well.
  ComponentRegistry::Register<ResolutionScaler>("ResolutionScaler");
  ComponentRegistry::Register<BoxSizeFitter>("BoxSizeFitter");
  ComponentRegistry::Register<CellSizeFitter>("CellSizeFitter");
  ComponentRegistry::Register<UI_OverrideSorting>("UI_OverrideSorting");
  ComponentRegistry::Register<ResizeButtonScale>("ResizeButtonScale");
  // The class has no Awake or Start of its own, so the scaling happens only when this operation or
  // other code calls it.
  ComponentRegistry::RegisterOperation("ResizeButtons", &ResizeButtonScale::ResizeButtons);
  // The colour setters are not registered: they are overloaded for a Color and for text, and code
  // calls them directly.
  ComponentRegistry::Register<PanelColorSetter>("PanelColorSetter");
  ComponentRegistry::Register<UI_GuestCount>("UI_GuestCount");
  // Animations, input behaviours and the tab look.
  ComponentRegistry::Register<ChewyTweener>("ChewyTweener");
  ComponentRegistry::Register<ShakeRotation>("ShakeRotation");
  ComponentRegistry::Register<ImageAnimation>("ImageAnimation");
  // The same operation name is registered again below for ImageAnimationWithState; the member
  // pointer's class tells the two apart.
  ComponentRegistry::RegisterOperation("Reset_Animation", &ImageAnimation::Reset_Animation);
  ComponentRegistry::RegisterOperation("Stop_Animation", &ImageAnimation::Stop_Animation);
  ComponentRegistry::Register<ImageAnimationWithState>("ImageAnimationWithState");
  ComponentRegistry::RegisterOperation("Reset_Animation", &ImageAnimationWithState::Reset_Animation);
  // The trigger is passed as an int, so the argument bound to it must be a number rather than a
  // name.
  ComponentRegistry::RegisterOperation<ImageAnimationWithState, int>("SetTrigger", &ImageAnimationWithState::SetTrigger);
  ComponentRegistry::Register<ImageRotate>("ImageRotate");
  ComponentRegistry::Register<LoopRotation>("LoopRotation");
  ComponentRegistry::Register<PageEffect>("PageEffect");
  ComponentRegistry::Register<ButtonHoldHandler>("ButtonHoldHandler");
  // As with the scroll handler, the cast picks the version without arguments. Press and release
  // are registered as a pair, since a hold needs both its start and its end.
  ComponentRegistry::RegisterOperation("OnPointerDown",
                                       static_cast<void (ButtonHoldHandler::*)()>(&ButtonHoldHandler::OnPointerDown));
  ComponentRegistry::RegisterOperation("OnPointerUp",
                                       static_cast<void (ButtonHoldHandler::*)()>(&ButtonHoldHandler::OnPointerUp));
  ComponentRegistry::Register<Category>("Category");
  // Recycled list adapters.
  ComponentRegistry::Register<Demo::RecycleView>("Demo.RecycleView");
  // The registered names of the list adapters keep the namespace, written with a dot instead of
  // the C++ "::", and the prefix is part of the name to look up.
  ComponentRegistry::Register<Demo::RecycleView_Campfire>("Demo.RecycleView_Campfire");
  ComponentRegistry::Register<Demo::RecycleView_IntuitiveHousing>("Demo.RecycleView_IntuitiveHousing");
  ComponentRegistry::Register<Demo::RecycleView_ProfileFrame>("Demo.RecycleView_ProfileFrame");
  ComponentRegistry::Register<Demo::RecycleView_ProfileImage>("Demo.RecycleView_ProfileImage");
}
