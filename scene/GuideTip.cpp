// The how-to-play guide: three steps, each a picture and a line.
#include "game/ui/UITipGuide.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

// The rows are laid out by a loop over a table, so a step's picture and its text stay paired and
// share one height.
void RegisterGuideTip() {
    popup_template::Register<UITipGuide>(
        "UITipGuide", "How to Play", {true, {620, 900}}, [](UITipGuide* dialog, const Popup& p) {
            struct Step {
                const char* picture;
                const char* text;
            };
            const Step steps[] = {
                {"Textures/Icons/icon_hand", "Drag anywhere to aim the launcher."},
                {"Textures/ball", "Let go: every ball flies, one after another."},
                {"Textures/brick_square", "A hit takes one off a brick's number; at zero it breaks."},
                {"Textures/UI/dead_line", "Keep the bricks off the red line at the bottom."},
            };
            // The y of a row's centre: 240, 110, -20 and -150 for the four steps. A fifth would
            // land at -280, where its text runs into the button, whose top edge is at -290.
            float y = 240;
            for (const Step& step : steps) {
                Icon(p.panel, step.picture, {84, 84}, {-220, y})->raycastTarget = false;
                engine::Text* line = TextAt(p.panel, "Step", step.text, {400, 110}, {50, y}, 28, colors::kText, false);
                line->alignment = engine::TextAnchor::MiddleLeft;
                // Rows are 110 high, so a pitch of 130 leaves 20 units between them.
                y -= 130;
            }
            // Unlike the rows, the button has a fixed place and does not move with the table.
            TextButton(p.panel, "GotIt", "Got it", ButtonColor::Green, {320, 100}, {0, -340},
                       [dialog] { dialog->Close(true); });
        });
}
