// Text from outside the program (a schedule's reminders, a script's words, a server's reply) made safe
// to print on a terminal: every control character (C0, DEL, C1) and every byte that is not UTF-8 is
// shown as '?', so no escape sequence reaches the terminal and no line can pose as another. Printable
// UTF-8 passes as it is.
#pragma once

#include <string>
#include <string_view>

namespace engine::TerminalText {

// Appends text, made safe, to out.
void Append(std::string& out, std::string_view text);
std::string Safe(std::string_view text);

}  // namespace engine::TerminalText
