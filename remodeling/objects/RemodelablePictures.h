#pragma once
// The remodelable objects drawn as pictures of the Remodeling atlas, each picture loaded once per
// object: the tunnel (name + "_01" behind, name + "_02" in front), the station floors (one picture
// per station from the name's number part), the playground floor (name + "_01".."_03"), the small
// decorations (name + "_01" and "_02" in the pattern first, second, second, first, second) and the
// outer wall ("OuterWall_001" shows no picture). They show the row of the given Index.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/HandleJson.h"
#include "engine/render/SpriteRenderer.h"
#include "remodeling/objects/RemodelableObject.h"

using SpriteRendererList = std::vector<engine::Handle<engine::SpriteRenderer>>;

class Remodelable_Tunnel : public RemodelableObject {
 public:
  engine::Handle<engine::SpriteRenderer> _tunnel;
  engine::Handle<engine::SpriteRenderer> _tunnelFront;

  template <class V>
  void Visit(V& v) {
    v("_tunnel", _tunnel);
    v("_tunnelFront", _tunnelFront);
  }

  void SetType() override { Type = RemodelingDecoType::Tunnel; }
  void ChangeAppearance(int32_t index) override;
  // Dust (4) at the tunnel and a star burst (6) four units above it.
  void PlayChangedEffect() override;

 private:
  RemodelingPictureCache _pictures;
};

class Remodelable_Floor_Cookware : public RemodelableObject {
 public:
  static constexpr std::string_view kPrefix = "FloorCookware_";
  // Renderer i shows kStationPictures[i] + the number part of the name.
  static constexpr std::array<std::string_view, 7> kStationPictures{
      "FloorCookware_Cauldron_", "FloorCookware_FishGrill_", "FloorCookware_BrickOven_", "FloorCookware_Kalguksu_",
      "FloorCookware_Millstone_", "FloorCookware_Mortar_",   "FloorCookware_Griddle_"};

  SpriteRendererList _cookwareFloorRenderers;

  template <class V>
  void Visit(V& v) {
    v("_cookwareFloorRenderers", _cookwareFloorRenderers);
  }

  void SetType() override { Type = RemodelingDecoType::Floor_Cookware; }
  void ChangeAppearance(int32_t index) override;
  void PlayChangedEffect() override {}

 private:
  RemodelingPictureCache _pictures;
};

class Remodelable_Floor_Playground : public RemodelableObject {
 public:
  SpriteRendererList _playgroundFloorRenderers;

  template <class V>
  void Visit(V& v) {
    v("_playgroundFloorRenderers", _playgroundFloorRenderers);
  }

  void SetType() override { Type = RemodelingDecoType::Floor_Playground; }
  void ChangeAppearance(int32_t index) override;
  void PlayChangedEffect() override {}

 private:
  RemodelingPictureCache _pictures;
};

class Remodelable_Deco1 : public RemodelableObject {
 public:
  // With two pictures, renderer i shows picture kPattern[i % 5].
  static constexpr std::array<int, 5> kPattern{0, 1, 1, 0, 1};

  SpriteRendererList _decoRenderers;

  template <class V>
  void Visit(V& v) {
    v("_decoRenderers", _decoRenderers);
  }

  void SetType() override { Type = RemodelingDecoType::Deco1; }
  void ChangeAppearance(int32_t index) override;
  // Dust (2) one unit above each renderer.
  void PlayChangedEffect() override;

 private:
  RemodelingPictureCache _pictures;
};

class Remodelable_OuterWall : public RemodelableObject {
 public:
  static constexpr std::string_view kNoWall = "OuterWall_001";

  SpriteRendererList _outerWallRenderers;

  template <class V>
  void Visit(V& v) {
    v("_outerWallRenderers", _outerWallRenderers);
  }

  Remodelable_OuterWall() { _pictures.SetNone(std::string(kNoWall)); }
  void SetType() override { Type = RemodelingDecoType::OuterWall; }
  void ChangeAppearance(int32_t index) override;
  // Dust (3) three units above each wall renderer.
  void PlayChangedEffect() override;

 private:
  RemodelingPictureCache _pictures;
};
