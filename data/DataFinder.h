/*
 * Lets any part of the program look up data without holding an object: a static accessor returns a
 * handler by reference, and the lookup is then made on that handler. Results follow what the store
 * holds at that moment, so a table that is not bound yet looks like one without matching rows.
 * Callers that remove records on a failed lookup have to test for that first, as
 * Check_UpdateFurnitureData does.
 */
#pragma once
// The lookup facade: one instance for the whole run, made on first use and never replaced, holding
// the sixteen lookup handlers. Handlers keep no data; every operation reads the store's lists at
// the moment of the call.
#include "data/handlers/BonusStatHandler.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/EventDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/GuestDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/MergeDataHandler.h"
#include "data/handlers/MissionDataHandler.h"
#include "data/handlers/PassDataHandler.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "data/handlers/UpgradeDataHandler.h"

class DataFinder {
 public:
  static GeneralDataHandler& General();
  static TranslateHandler& Translate();
  static CookwareDataHandler& Cookware();
  static CustomizeDataHandler& Customize();
  static GuestDataHandler& Guest();
  static MissionDataHandler& Mission();
  static FurnitureDataHandler& Furniture();
  static BonusStatHandler& BonusStat();
  static LibraryDataHandler& Library();
  static ResidentDataHandler& Resident();
  static ShopDataHandler& Shop();
  static MergeDataHandler& Merge();
  static PassDataHandler& Pass();
  static EventDataHandler& Event();
  static RemodelingDataHandler& Remodeling();
  static UpgradeDataHandler& Upgrade();

  // Copying is deleted so that there can be no second set of handlers beside the one the accessors
  // return.
  DataFinder(const DataFinder&) = delete;
  DataFinder& operator=(const DataFinder&) = delete;

 private:
  // Private, which leaves Instance() as the place where the object is made.
  DataFinder() = default;
  static DataFinder& Instance();

  // Owns the instance; null until the first accessor call.
  static DataFinder* _dataFinder;

  // Created in this order.
  GeneralDataHandler _general;
  TranslateHandler _translate;
  CookwareDataHandler _cookware;
  CustomizeDataHandler _customize;
  GuestDataHandler _guest;
  MissionDataHandler _mission;
  FurnitureDataHandler _furniture;
  BonusStatHandler _bonusStat;
  LibraryDataHandler _library;
  ResidentDataHandler _resident;
  ShopDataHandler _shop;
  MergeDataHandler _merge;
  PassDataHandler _pass;
  EventDataHandler _event;
  RemodelingDataHandler _remodeling;
  UpgradeDataHandler _upgrade;
};
