/*
 * Makes floor painting known to the engine under fixed names: the component types, the operation
 * that fills a cell, the cell template and both popups.
 */
#include "housing/paint/PaintTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "housing/paint/Box_FlatPaint.h"
#include "housing/paint/Btn_FlatPaintControl.h"
#include "housing/paint/FlatController.h"
#include "housing/paint/FlatPaintBoxView.h"
#include "housing/paint/FlatPaintScrollIndex.h"
#include "housing/paint/Popup_CancleConfirm.h"
#include "housing/paint/Popup_FlatPaint.h"

void RegisterPaintTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<FlatController>("FlatController");
  ComponentRegistry::Register<Btn_FlatPaintControl>("Btn_FlatPaintControl");
  ComponentRegistry::Register<Box_FlatPaint>("Box_FlatPaint");
  ComponentRegistry::Register<FlatPaintScrollIndex>("FlatPaintScrollIndex");
  // The operation is found by this string and takes a row number, so the name must stay the one
  // the list uses.
  ComponentRegistry::RegisterOperation<FlatPaintScrollIndex, int>("ScrollCellIndex", &FlatPaintScrollIndex::ScrollCellIndex);
  ComponentRegistry::Register<FlatPaintBoxView>("FlatPaintBoxView");
  ComponentRegistry::Register<Popup_FlatPaint>("Popup_FlatPaint");
  ComponentRegistry::Register<Popup_CancleConfirm>("Popup_CancleConfirm");
  // This call and the two below hand over builders; the cells and popups themselves are made
  // later.
  FlatPaintBoxView::RegisterCellTemplate();
  Popup_FlatPaint::Register();
  Popup_CancleConfirm::Register();
}
