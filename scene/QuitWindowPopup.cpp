// The plain quit prompt: keep playing, or exit (the game is saved and ends).
#include "game/ui/UIQuitWindow.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

// Stores a builder for the quit prompt in the template registry; the fill callback runs each time
// that builder does, once the frame, dialog component and close button exist.
void RegisterQuitWindowPopup() {
    // With true the frame gets its own close button, wired to the same Close(true) as "Play on".
    popup_template::Register<UIQuitWindow>(QuitWindowView::kTemplate, "Quit game?", {true, {600, 520}},
                                           [](UIQuitWindow* dialog, const Popup& p) {
                                               TextAt(p.panel, "Message", "Your progress is saved.\nCome back soon!",
                                                      {520, 130}, {0, 40}, 34, colors::kText, false);
                                               // Centres 270 apart and widths of 250 leave 20 units
                                               // between the buttons.
                                               TextButton(p.panel, "PlayOn", "Play on", ButtonColor::Green, {250, 100},
                                                          {-135, -150}, [dialog] { dialog->Close(true); });
                                               TextButton(p.panel, "Exit", "Exit", ButtonColor::Red, {250, 100},
                                                          {135, -150}, [dialog] { dialog->Exit(); });
                                           });
}
