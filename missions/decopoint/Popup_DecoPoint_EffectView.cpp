/*
 * Explains one rating's effect, drawn from the table row that a tap on a claimed rating sends
 * along. Effect_Kind is the key for everything shown: the icon name, the title text and, with
 * _Content added, the description, so a new kind needs all three. Init fills the popup, and
 * Register binds the operation name "Init" to InitPacked for the opener.
 */
#include "missions/decopoint/Popup_DecoPoint_EffectView.h"

#include <fmt/format.h>

#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void Popup_DecoPoint_EffectView::Init(const Json_Model_DecoPoint_Reward& data) {
  _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, data.Effect_Kind));
  std::string title = TranslateHandler::ReadText(data.Effect_Kind);
  // The title carries the word Replace where the value belongs: "Tips +Replace%" with 5 becomes
  // "Tips +5%". Only the first one is replaced, and a title without it stays as translated.
  const std::string mark = "Replace";
  if (const auto at = title.find(mark); at != std::string::npos)
    title.replace(at, mark.size(), fmt::format("{0}", data.Effect_Value));
  _titleTMP->SetText(title);
  _contentTMP->SetText(TranslateHandler::ReadText(data.Effect_Kind + "_Content"));
  Managers::Font().SetupFont(std::vector<engine::ui::Text*>{_titleTMP, _contentTMP});
}

void Popup_DecoPoint_EffectView::Register() {
  engine::ComponentRegistry::Register<Popup_DecoPoint_EffectView>("Popup_DecoPoint_EffectView");
  engine::ComponentRegistry::RegisterOperation<Popup_DecoPoint_EffectView>("Init",
                                                                           &Popup_DecoPoint_EffectView::InitPacked);
  PopupFacility::RegisterFactory("Popup_DecoPoint_EffectView", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("DecoPoint_EffectView", {700, 600});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_DecoPoint_EffectView>();
    auto* icon = AddPanel(layout.container, "Img_Icon", {0, 150}, {160, 160})->AddComponent<engine::ui::Image>();
    icon->raycastTarget = false;
    popup->_icon = icon;
    popup->_titleTMP = AddLabel(layout.container, "Txt_Title", {0, 0}, {600, 60});
    popup->_contentTMP = AddLabel(layout.container, "Txt_Content", {0, -110}, {600, 120});
    AddButton(layout.container, "Btn_Close", {0, -240}, "Close", OnPopup(root, &Popup_DecoPoint_EffectView::OnHide));
    // The move hands the built popup to the caller; root is a member of a local, which a plain
    // return would not move.
    return std::move(layout.root);
  });
}
