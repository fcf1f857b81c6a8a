// The system clipboard: text put there can be pasted into any other program. A run without a window
// (headless) has no clipboard, so the text goes into the log instead. Either way the last text is
// kept, for the tests.
#pragma once

#include <string>

namespace engine {

class Clipboard {
public:
    // False when a clipboard is there but refused the text.
    static bool SetText(const std::string& text);
    static const std::string& LastText();
};

}  // namespace engine
