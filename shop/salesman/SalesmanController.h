#pragma once
// The travelling salesman. Pooled: free once its state is Disabled; the salesman pool hands out
// only salesmen of the requested kind. Init takes its static row and has the goods of the visit
// drawn (a new visit) or restored from the record (a staying salesman), by its sale type.
#include "core/IPoolable.h"
#include "data/model/Json_Model_Salesman.h"
#include "world/characters/CharacterController.h"

class SalesmanController : public CharacterController, public IPoolable {
 public:
  bool IsPoolable() const override;
  void Init(const Json_Model_Salesman& row);

  const Json_Model_Salesman& Data() const { return _data; }

 private:
  Json_Model_Salesman _data;
};
