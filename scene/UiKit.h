// The one UI building kit of the scene: the building blocks (rect objects, and the images, texts,
// buttons and authored show/hide animations put on them) and the game's reusable pieces made of
// them (panels, buttons with a label or an icon, the close button, badges, progress bars, switches,
// titles and coin counters), all in the generated art's look (Textures/UI, Textures/Icons). Each
// returns what the caller wires or updates; sizes and positions are canvas units. Screen layouts and
// dialog templates are assembled from these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class ParticleSystem;
class Toggle;
class TweenAnimation;
}  // namespace engine

namespace uikit {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// The interface colours are the game's one palette.
namespace colors = ::palette;

enum class ButtonColor { Blue, Green, Red, Gold, Orange, Purple, Grey };
enum class PanelStyle { Dark, Light };

// ---- Building blocks ----

// A rect object of a size at an anchored position: both anchors at `anchor`, the pivot at `pivot`
// (by default centred on its anchor).
GameObject* MakeRect(const std::string& name, Transform* parent, Vector2 size, Vector2 position = {},
                     Vector2 anchor = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f});
// A rect object that fills its parent (stretched anchors, no offset).
GameObject* MakeFill(const std::string& name, Transform* parent);

engine::Image* AddImage(GameObject* object, const std::string& sprite, Color color = Color::White(),
                        engine::ImageType type = engine::ImageType::Simple);
// A text that does not take the pointer.
engine::Text* AddText(GameObject* object, const std::string& text, float size, Color color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = true);
// A button with a picture (sliced when the sprite has borders) that calls onClick.
engine::Button* AddButton(GameObject* object, const std::string& sprite, std::function<void()> onClick,
                          Color color = Color::White());
// An icon child centred on its parent.
engine::Image* AddIcon(GameObject* parent, const std::string& sprite, Vector2 size, Color color = Color::White());
// A scale animation from zero to one: the authored show (forward) / hide (backwards) of a button or
// banner. The object starts hidden at scale zero.
engine::TweenAnimation* AddPopAnimation(GameObject* object, float duration, engine::Ease ease = engine::Ease::OutBack);
// Puts everything drawn under root (inactive parts included) on one draw layer.
void SetSortingOrder(GameObject* root, int order);

// ---- Pieces ----

// A 9-sliced dialog panel.
engine::Image* Panel(Transform* parent, const std::string& name, Vector2 size, Vector2 position = {},
                     PanelStyle style = PanelStyle::Dark);
// A text filling its parent (or a rect of the given size), bold white by default.
engine::Text* Label(Transform* parent, const std::string& text, float fontSize, Color color = colors::kText,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = true);
// A large title with a soft drop shadow.
engine::Text* Title(Transform* parent, const std::string& text, Vector2 position, float fontSize = 64,
                    Color color = colors::kText);
// A pill button with a label in its face area.
engine::Button* TextButton(Transform* parent, const std::string& name, const std::string& label, ButtonColor color,
                           Vector2 size, Vector2 position, std::function<void()> onClick = {});
// A round button with an icon.
engine::Button* IconButton(Transform* parent, const std::string& name, const std::string& icon, ButtonColor color,
                           float diameter, Vector2 position, std::function<void()> onClick = {});
// The red round close button of dialogs.
engine::Button* CloseButton(Transform* parent, Vector2 position, std::function<void()> onClick = {}, float size = 88);
// A small red circle with a number (new gifts, counts).
engine::Text* Badge(Transform* parent, const std::string& text, Vector2 position, float size = 48);
// A progress bar; SetProgress moves its fill.
struct ProgressBar {
    GameObject* root = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* label = nullptr;
};
ProgressBar MakeProgressBar(Transform* parent, Vector2 size, Vector2 position, float value);
void SetProgress(const ProgressBar& bar, float value);
// An on/off switch (sound, music).
engine::Toggle* Switch(Transform* parent, const std::string& name, Vector2 position, bool isOn,
                       std::function<void(bool)> onChanged = {});
// An icon image at a size.
engine::Image* Icon(Transform* parent, const std::string& sprite, Vector2 size, Vector2 position = {},
                    Color color = Color::White());
// A coin icon with the balance beside it; returns the balance text.
engine::Text* CoinCounter(Transform* parent, Vector2 position, int coins);
// A price or video tag.
engine::Text* Tag(Transform* parent, const std::string& text, Vector2 position, Vector2 size = {96, 48});

// A burst of golden sparks that is emitted on demand (a win, a reward).
engine::ParticleSystem* SparkBurst(Transform* parent, const std::string& name, Vector2 position);
// A text in a rect of its own at a position of its parent (passive: it takes no pointer).
engine::Text* TextAt(Transform* parent, const std::string& name, const std::string& text, Vector2 size,
                     Vector2 position, float fontSize, Color color = colors::kText, bool bold = true);
// A switch with its icon and caption on the left, as the sound and music rows of the pop-ups show them.
engine::Toggle* SwitchRow(Transform* parent, const std::string& name, const std::string& icon,
                          const std::string& caption, Vector2 position);
// The same row with an icon that shows the switch as it stands: iconOn while on, iconOff while off.
engine::Toggle* SwitchRow(Transform* parent, const std::string& name, const std::string& iconOn,
                          const std::string& iconOff, const std::string& caption, Vector2 position);

// The keyboard's and gamepad's focus: a gold frame just outside a button or switch, drawn over it on
// its layer, as a child of it (so it moves and scales with it). Returns the frame.
GameObject* FocusHighlight(GameObject* target);

// The open animation of a full screen's content: it fades in and grows from 92 % (played backwards
// on close). The content starts hidden, as the rewound animation leaves it.
engine::TweenAnimation* AddScreenFade(GameObject* content);

// A pop-up as authored: a dimmed backdrop over the whole canvas that takes the pointer, and a
// centred panel with a title and, when asked, the close button on its top-right corner.
// Its animations (the backdrop fades in, then the panel pops) are the pop-up's open chain; played
// backwards they close it.
struct Popup {
    GameObject* root = nullptr;
    Transform* panel = nullptr;
    engine::Text* title = nullptr;
    engine::Button* close = nullptr;
    std::vector<engine::TweenAnimation*> anims;
};
Popup MakePopup(Transform* parent, const std::string& name, const std::string& title, Vector2 panelSize,
                bool closeButton);

std::string ButtonSprite(ButtonColor color);
std::string CircleSprite(ButtonColor color);

}  // namespace uikit
