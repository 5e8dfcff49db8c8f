#pragma once
// The icon of a token-event reward (bonus box and bonus ladder): the sprite name for the reward's
// type and id, with the icon's scale and place set on the way.
#include <string>
#include <string_view>

namespace engine::ui {
class Image;
}

namespace token_reward {

std::string GetRewardCode(engine::ui::Image* icon, std::string_view type, std::string_view name);
// Shows the icon-atlas sprite of that code on the image (none when the atlas lacks it).
void SetIcon(engine::ui::Image* image, std::string_view code);

}  // namespace token_reward
