// Outside text printed to a terminal: controls and bytes that are not UTF-8 shown as '?', printable
// UTF-8 kept; the log's terminal and file sinks print lines that way.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TerminalText.h"
#include "support/TempFolder.h"

namespace {

using engine::TerminalText::Safe;

TEST(TerminalTextTest, ControlsAndBrokenUtf8BecomeQuestionMarksAndPrintableTextStays) {
    // The embedded NUL needs an explicit length of 8, or the string would end after "nul". One
    // literal is split before "31m" because a hex escape would swallow the digits that follow it.
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain text, 100% ok", "plain text, 100% ok"},
        {"red \x1b[31malarm\x1b[0m", "red ?[31malarm?[0m"},
        {"title\x1b]0;owned\x07", "title?]0;owned?"},
        {"two\nlines\r\tand a tab", "two?lines??and a tab"},
        {std::string("nul\0byte", 8), "nul?byte"},
        {"del\x7f", "del?"},
        {"C1 CSI \xc2\x9b"
         "31m and NEL \xc2\x85",
         "C1 CSI ?31m and NEL ?"},
        {"lone \x9b and \xff", "lone ? and ?"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae \xc2\xa0", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae \xc2\xa0"},
        {"cut \xe2\x82", "cut ??"},
        {"overlong \xc0\xaf and surrogate \xed\xa0\x80", "overlong ?? and surrogate ???"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Safe(c.in), c.out);
    }
}

TEST(TerminalTextTest, TheLogFileGetsTheLineMadeSafeAndACaptureTheLineAsWritten) {
    testsupport::TempFolder folder;
    const std::string path = (folder.Path() / "brickfall.log").string();
    engine::Debug::OpenFile(path);
    engine::LogCapture capture;
    engine::Debug::Log("reminder: \x1b[2Jgone");
    // Closed before reading, so the line has reached the file.
    engine::Debug::CloseFile();
    EXPECT_EQ(testsupport::ReadBytes(path), "[I] reminder: ?[2Jgone\n");
    // The capture keeps the raw escape byte, so tests can match a message exactly as it was
    // logged.
    EXPECT_TRUE(capture.Contains("reminder: \x1b[2Jgone"));
}

}  // namespace
