/*
 * Binds the component types of the housing screens to string names, so that templates and messages
 * can reach them by text. It makes three kinds of entry: the types themselves, operations that are
 * called by name, and the cell templates and popup builders that the classes' own static functions
 * add. A list popup needs all three, since its cells are found by template and filled by message.
 */
#include "housing/popups/HousingPopups.h"

#include "engine/core/ComponentRegistry.h"
#include "housing/popups/Box_TotalAbility.h"
#include "housing/popups/Popup_TotalAbility.h"
#include "housing/popups/Btn_HousingFilter.h"
#include "housing/popups/FurnitureBoxView.h"
#include "housing/popups/HousingTutorialHandler.h"
#include "housing/popups/Popup_AskOpinion.h"
#include "housing/popups/Popup_IntuitiveHousing.h"
#include "housing/popups/Popup_Housing.h"

void RegisterHousingPopups() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_TotalAbility>("Popup_TotalAbility");
  ComponentRegistry::Register<Box_TotalAbility>("Box_TotalAbility");
  Popup_TotalAbility::Register();
  ComponentRegistry::Register<Popup_Housing>("Popup_Housing");
  ComponentRegistry::Register<HousingCategory>("HousingCategory");
  ComponentRegistry::Register<FurnitureBoxView>("FurnitureBoxView");
  ComponentRegistry::Register<Box_Furniture>("Box_Furniture");
  ComponentRegistry::Register<FurnitureScrollIndex>("FurnitureScrollIndex");
  // The list sends "ScrollCellIndex" with a row number to fill a cell, so this text has to stay
  // equal to the one it sends, whatever the method is called.
  ComponentRegistry::RegisterOperation<FurnitureScrollIndex, int>("ScrollCellIndex", &FurnitureScrollIndex::ScrollCellIndex);
  // Takes no argument and lands on Box_Furniture itself, while the fill above goes through
  // FurnitureScrollIndex; a list cell therefore needs both components.
  ComponentRegistry::RegisterOperation<Box_Furniture>("ScrollCellReturn", &Box_Furniture::ScrollCellReturn);
  FurnitureBoxView::RegisterCellTemplate();
  Popup_Housing::Register();
  ComponentRegistry::Register<ResizeViewButton>("ResizeViewButton");
  ComponentRegistry::Register<HousingTutorialHandler>("HousingTutorialHandler");
  ComponentRegistry::Register<Btn_HousingFilter>("Btn_HousingFilter");
  ComponentRegistry::Register<Box_Housing_Filter>("Box_Housing_Filter");
  ComponentRegistry::Register<Popup_AskOpinion>("Popup_AskOpinion");
  ComponentRegistry::Register<Popup_UseFurniture>("Popup_UseFurniture");
  ComponentRegistry::Register<Box_UseFurniture>("Box_UseFurniture");
  Popup_AskOpinion::Register();
  ComponentRegistry::Register<Popup_IntuitiveHousing>("Popup_IntuitiveHousing");
  ComponentRegistry::Register<IntuitiveHousingCategory>("IntuitiveHousingCategory");
  ComponentRegistry::Register<IntuitiveFurnitureBoxView>("IntuitiveFurnitureBoxView");
  ComponentRegistry::Register<Box_IntuitiveHousing>("Box_IntuitiveHousing");
  ComponentRegistry::Register<IntuitiveFurnitureScrollIndex>("IntuitiveFurnitureScrollIndex");
  // Same operation text as for FurnitureScrollIndex; the class given as template argument is what
  // tells the two entries apart.
  ComponentRegistry::RegisterOperation<IntuitiveFurnitureScrollIndex, int>("ScrollCellIndex",
                                                                          &IntuitiveFurnitureScrollIndex::ScrollCellIndex);
  IntuitiveFurnitureBoxView::RegisterCellTemplate();
  Popup_IntuitiveHousing::Register();
  Popup_UseFurniture::Register();
}
