// The art sample sheet: one screen that shows the generated art the way the game draws it (numbered
// bricks in the palettes, doubled and property bricks, items, the 30 ball skins, buttons, icons,
// switches, a progress bar, the countdown ring, a text with a size tag, the aiming line and a break
// burst). The program shows it instead of the game on --art-sheet.
#pragma once

namespace engine {
class Scene;
}

// Builds the sheet with its own camera and canvas into an empty scene.
void BuildArtSheet(engine::Scene& scene);
