#pragma once
// One decoration box of the decoration shop. Its state follows the player's record: worn, owned,
// for sale for Chur, offered elsewhere (shop packages, the special pack, a running event) or not
// available (an event that is not running). Its tap wears an owned decoration, opens the purchase
// confirmation of one for sale, or leads to the screen that offers it. While shown it recolours
// its price on every Chur spend.
#include <array>
#include <string>
#include <vector>

#include "data/handlers/RemodelingDataHandler.h"
#include "data/model/Json_Model_Remodeling.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Color.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_Remodeling.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class RemodelingDecoPanel;

class Box_RemodelingDecoDetail : public engine::Component {
 public:
  enum class State : int { Equipped = 0, Owned = 1, NeedToPurchase = 2, NeedToIAP = 3, None = 4 };
  // The state objects by index: worn, owned, for sale, not available, offered elsewhere.
  enum StateObject : std::size_t { kWorn = 0, kOwned = 1, kForSale = 2, kNotAvailable = 3, kElsewhere = 4 };
  // The decoration that needs a first remodel.
  static constexpr int32_t kFirstRemodelIndex = 25101;

  static Box_RemodelingDecoDetail* Make(engine::GameObject* parent, std::string name);

  std::array<engine::GameObject*, 5> _stateObjects{};
  engine::ui::Image* _decoIcon = nullptr;
  engine::ui::Image* _categoryIcon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::GameObject* _nameScroll = nullptr;
  std::vector<engine::ui::Text*> _nameTMPList;
  engine::ui::Text* _priceTMP = nullptr;
  bool IsActivated = false;
  engine::Color _brownColor;
  engine::Color _redColor;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Init(RemodelingDecoPanel* panel, const Json_Model_Remodeling& data, RemodelingDecoType decoType);
  void SetState();
  void SetImages();
  void SetTexts();
  bool CheckEvent() const;
  void UpdatePriceColor(MoneyType type);
  void OnSelected();
  void ChangeAppearance();
  void ShowPurchasePopup();
  void MoveShop();
  void Purchased();
  void SetInTutorial();
  void Enable();
  void Disable();

  bool IsOwned() const { return _clientData && _clientData->Owned; }
  bool IsEquipped() const { return _clientData && _clientData->IsEquipped; }
  const std::string& CodeName() const { return _modelData.CodeName; }
  State CurrentState() const { return _state; }
  const engine::BigNumber& Price() const { return _price; }
  const Json_Model_Remodeling& ModelData() const { return _modelData; }

 private:
  void Listen(bool on);
  void RecolourPrice();

  State _state = State::None;
  RemodelingDecoType _decoType = RemodelingDecoType::Floor_Square;
  engine::BigNumber _price;
  engine::Handle<RemodelingDecoPanel> _panel;
  Json_Model_Remodeling _modelData;
  std::shared_ptr<Json_Client_Remodeling> _clientData;
  bool _listening = false;
};
