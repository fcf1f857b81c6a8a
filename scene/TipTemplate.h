// The two shapes of the small tips: a message with an optional OK button, and a message with the
// gift-video button (the dialog's WatchVideo).
#pragma once

#include <string>

#include "scene/PopupTemplate.h"

namespace tip_template {

// Shared by both shapes, whose positions rely on it: the message ends at y -40, the button starts
// near -120 and ends near -220, and the panel's lower edge is at -280.
inline const engine::Vector2 kTipSize{600, 560};

inline engine::Text* Message(const uikit::Popup& p, const std::string& text) {
    return uikit::TextAt(p.panel, "Message", text, {520, 160}, {0, 40}, 34, uikit::colors::kText, false);
}

// The texts and the flag are captured by value, so the builder does not depend on this call's
// arguments. T needs a Close(bool) method even when okButton is false, since the branch is
// compiled anyway.
template <class T>
void RegisterMessage(const std::string& name, const std::string& title, const std::string& text, bool okButton) {
    popup_template::Register<T>(name, title, {true, kTipSize}, [=](T* dialog, const uikit::Popup& p) {
        Message(p, text);
        if (okButton) {
            uikit::TextButton(p.panel, "OK", "OK", uikit::ButtonColor::Green, {300, 100}, {0, -170},
                              [dialog] { dialog->Close(true); });
        }
    });
}

template <class T>
void RegisterVideoOffer(const std::string& name, const std::string& title, const std::string& text) {
    popup_template::Register<T>(name, title, {true, kTipSize}, [=](T* dialog, const uikit::Popup& p) {
        Message(p, text);
        // The label's leading spaces leave room for the video icon, which covers x -196 to -140 on
        // the 420-wide button.
        engine::Button* watch = uikit::TextButton(p.panel, "WatchVideo", "   Watch video", uikit::ButtonColor::Gold,
                                                  {420, 104}, {0, -170}, [dialog] { dialog->WatchVideo(); });
        uikit::Icon(watch->transform(), "Textures/Icons/icon_video", {56, 56}, {-168, 6})->raycastTarget = false;
    });
}

}  // namespace tip_template
