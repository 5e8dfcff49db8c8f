/*
 * Binds the class names of the town's remodelable objects to their C++ types in the engine's
 * component registry. It is one flat list of calls that keeps no state of its own, and a type left
 * out of it is not registered here.
 */
#include "remodeling/objects/RemodelingObjectTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "remodeling/objects/RemodelableFloors.h"
#include "remodeling/objects/RemodelablePictures.h"
#include "remodeling/objects/RemodelableSkeletons.h"
#include "remodeling/objects/Remodelable_BlockingRod.h"
#include "remodeling/objects/Remodelable_Tree.h"

void RegisterRemodelingObjectTypes() {
  using engine::ComponentRegistry;
  // The name is a plain string beside the template argument, so the compiler does not notice when
  // the two differ. Renaming a class leaves its registered name as it was until the string is
  // edited too.
  ComponentRegistry::Register<Remodelable_Floor_Square>("Remodelable_Floor_Square");
  ComponentRegistry::Register<Remodelable_Tree>("Remodelable_Tree");
  ComponentRegistry::Register<Remodelable_Tunnel>("Remodelable_Tunnel");
  ComponentRegistry::Register<Remodelable_Statue>("Remodelable_Statue");
  ComponentRegistry::Register<Remodelable_Bus>("Remodelable_Bus");
  ComponentRegistry::Register<Remodelable_Floor_Market>("Remodelable_Floor_Market");
  ComponentRegistry::Register<Remodelable_Floor_Cookware>("Remodelable_Floor_Cookware");
  ComponentRegistry::Register<Remodelable_Way>("Remodelable_Way");
  ComponentRegistry::Register<Remodelable_Floor_Playground>("Remodelable_Floor_Playground");
  ComponentRegistry::Register<Remodelable_Deco1>("Remodelable_Deco1");
  ComponentRegistry::Register<Remodelable_OuterWall>("Remodelable_OuterWall");
  ComponentRegistry::Register<Remodelable_BlockingRod>("Remodelable_BlockingRod");
}
