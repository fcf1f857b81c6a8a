/*
 * Checks when a text makes a new picture, what that picture looks like and how large it is. The
 * tests change a text's fields, step an offscreen scene and then read its render count, its
 * rendered and drawn sizes or the pixels themselves. Numbers, alone or after a label, are composed
 * from glyphs rendered earlier and shared between texts; the tests hold those against the same
 * string with a space added, which is drawn whole. The glyph count is static, so tests compare it
 * with a value taken beforehand and not with a fixed number.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/NumberGlyphs.h"
#include "engine/render/OffscreenScene.h"

namespace uitest {
namespace {

using engine::Color;
using engine::Text;

// Two digits at size 40 fit easily in the 200 x 100 rect, so nothing wraps or shrinks until a test
// changes the text.
Text* MakeText(rendertest::OffscreenScene& s) {
    auto* t = s.scene.CreateGameObject("Number", s.canvasRoot())->AddComponent<Text>();
    t->transform()->SetSizeDelta({200, 100});
    t->text = "12";
    t->fontSize = 40;
    t->alignment = engine::TextAnchor::MiddleCenter;
    return t;
}

TEST(Text, RasterisesOnlyWhenWhatItShowsChanges) {
    rendertest::OffscreenScene s;
    Text* t = MakeText(s);
    s.scene.Step(3, 1.f / 60.f);
    ASSERT_EQ(t->renderCount(), 1);
    EXPECT_GT(t->renderedSize().x, 10);

    // The changes are applied one after another to the same text, so the totals depend on their
    // order. The colour case counts because red, green and blue differ; alpha alone does not.
    struct Change {
        const char* what;
        void (*apply)(Text*);
        int renders;  // total after the change
    } changes[] = {
        {"same content again", [](Text* x) { x->text = "12"; }, 1},
        {"alpha only", [](Text* x) { x->color.a = 0.5f; }, 1},
        {"object scale (bump)",
         [](Text* x) {
             x->transform()->SetLocalScale({1.5f, 1.5f, 1});
         },
         1},
        {"content", [](Text* x) { x->text = "11"; }, 2},
        {"colour", [](Text* x) { x->color = Color::FromRGBA(255, 0, 0, 128); }, 3},
        {"font size", [](Text* x) { x->fontSize = 48; }, 4},
        {"bold", [](Text* x) { x->bold = true; }, 5},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(t);
        // The second frame would show a text that went on rasterising after its change.
        s.scene.Step(2, 1.f / 60.f);
        EXPECT_EQ(t->renderCount(), c.renders);
    }
}

TEST(Text, DrawsItsGlyphsInsideItsRectAndSizeTagsGrowText) {
    rendertest::OffscreenScene s;
    Text* t = MakeText(s);
    t->text = "88";
    s.Frame();
    // The glyphs are white on the dark background, centred on the screen's middle (360, 640).
    int lit = 0, outside = 0;
    // The area scanned is wider than the text's rect, which covers x 260 to 460 and y 590 to 690,
    // so that stray pixels around it are found.
    for (int y = 540; y < 740; ++y) {
        for (int x = 200; x < 520; ++x) {
            if (s.Pixel(x, y).r > 200) (x >= 260 && x < 460 && y >= 590 && y < 690 ? lit : outside)++;
        }
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(outside, 0);
    const float plain = t->renderedSize().y;
    // The tag doubles the size from 40 to 80, and the tallest glyph sets the height of the line.
    t->text = "8<size=80>8</size>";
    s.Frame();
    EXPECT_GT(t->renderedSize().y, plain * 1.6f);
    // The line break gives two lines and the first is too wide for 200 units, so it wraps into a
    // third.
    t->text = "a long line of words\nthat wraps";
    t->fontSize = 30;
    s.Frame();
    EXPECT_LE(t->renderedSize().x, 200.5f);
    EXPECT_GT(t->renderedSize().y, 30 * 2.5f) << "at least three lines";
}

TEST(Text, AMissingFontIsLoggedAndTextIsSkipped) {
    engine::LogCapture log;
    engine::Font::SetFolder("/no/fonts/here");
    {
        rendertest::OffscreenScene s;
        Text* t = MakeText(s);
        s.scene.Step(3, 1.f / 60.f);
        // The failed attempt counts as the one rendering, so the text does not try again each
        // frame and the log has one entry.
        EXPECT_EQ(t->renderCount(), 1);
        EXPECT_EQ(t->renderedSize().x, 0);
    }
    // The folder is a static setting, so the missing path must not stay in force for later tests.
    engine::Font::SetFolder("");
    EXPECT_EQ(log.Count("cannot open the font /no/fonts/here/DejaVuSans.ttf"), 1);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST(Text, ANumberIsDrawnFromGlyphsRenderedOnce) {
    rendertest::OffscreenScene s;
    Text* t = MakeText(s);
    t->bold = true;
    // Shows each digit and sign once, so that their glyphs exist before the count is taken.
    t->text = "0123456789x+-";
    s.Frame();
    const auto glyphs = engine::NumberGlyphs::glyphsRendered();
    const int pictures = t->renderCount();
    for (int n = 1; n <= 120; ++n) {
        // The products run from 7919 to 950280 and stay below the modulus, so no number repeats
        // and each one needs a new picture.
        t->text = std::to_string(n * 7919 % 1000000);
        s.Frame();
    }
    EXPECT_EQ(engine::NumberGlyphs::glyphsRendered(), glyphs) << "no glyph rendered again";
    EXPECT_EQ(t->renderCount(), pictures + 120) << "a new picture for each number";
    // And it shows the number: the same lit pixels as the same number rasterised as text would give
    // (a space after the number makes it text).
    t->text = "80";
    s.Frame();
    auto lit = [&] {
        int n = 0;
        for (int y = 540; y < 740; ++y) {
            for (int x = 200; x < 520; ++x) n += s.Pixel(x, y).r > 128 ? 1 : 0;
        }
        return n;
    };
    // This compares how many pixels are lit and not where, so the change of alignment below does
    // not matter.
    const int composed = lit();
    t->text = "80 ";
    t->alignment = engine::TextAnchor::MiddleLeft;
    s.Frame();
    EXPECT_GT(composed, 200);
    EXPECT_EQ(lit(), composed);
}

TEST(Text, ALabelAndANumberAreComposedWhereTheWholeStringWouldBeDrawn) {
    for (const bool bestFit : {false, true}) {
        SCOPED_TRACE(bestFit ? "best fit" : "fixed size");
        rendertest::OffscreenScene s;
        Text* t = MakeText(s);
        t->transform()->SetSizeDelta({400, 100});
        // From the left edge, the space added for comparison cannot shift the visible glyphs, and
        // the two pictures can be compared pixel by pixel.
        t->alignment = engine::TextAnchor::MiddleLeft;
        t->resizeTextForBestFit = bestFit;
        // The picture of each text: which pixels are lit, over the text's rect.
        auto picture = [&](const std::string& text) {
            t->text = text;
            s.Frame();
            std::vector<bool> lit;
            for (int y = 580; y < 700; ++y) {
                for (int x = 150; x < 570; ++x) lit.push_back(s.Pixel(x, y).r > 128);
            }
            return lit;
        };
        // Renders the label and all ten digits up front, so the numbers below need no new glyphs.
        picture("Best :  0123456789");
        const auto glyphs = engine::NumberGlyphs::glyphsRendered();
        for (const char* number : {"38", "7", "2048", "38"}) {
            const auto composed = picture(std::string("Best :  ") + number);
            // A space after the number makes it text, rendered whole.
            EXPECT_EQ(picture(std::string("Best :  ") + number + " "), composed) << number;
        }
        EXPECT_EQ(engine::NumberGlyphs::glyphsRendered(), glyphs) << "no glyph rendered again";
        // Too wide for its rect and kept on one line, it shrinks to fit as the whole string would.
        t->transform()->SetSizeDelta({120, 100});
        t->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        t->text = "Best :  2048";
        s.Frame();
        if (bestFit) {
            EXPECT_LT(t->drawnFontSize(), 40.f);
            EXPECT_LE(t->renderedSize().x, 120.5f);
        }
    }
}

// A text that fits keeps size 40. One that does not must shrink into the rect and still fill over
// 160 of its 200 units, so a size far too small fails as well.
TEST(Text, BestFitShrinksOnlyWhatDoesNotFitItsRect) {
    rendertest::OffscreenScene s;
    Text* t = MakeText(s);  // 200 x 100, size 40
    t->resizeTextForBestFit = true;
    t->bold = true;
    struct Case {
        const char* text;
        bool keepsSize;
    } cases[] = {{"12", true},          {"Best :  99", true},          {"123456789012", false},
                 {"2147483647", false}, {"Best :  2147483647", false}, {"x1600", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        t->text = c.text;
        s.Frame();
        EXPECT_LE(t->renderedSize().x, 200.5f);
        EXPECT_LE(t->renderedSize().y, 100.5f);
        if (c.keepsSize) {
            EXPECT_EQ(t->drawnFontSize(), 40);
        } else {
            EXPECT_LT(t->drawnFontSize(), 40);
            EXPECT_GT(t->renderedSize().x, 200 * 0.8f) << "no smaller than it needs to be";
        }
    }
    // With best fit off the same digits keep their size and run past the rect, since they have no
    // space to wrap at.
    t->resizeTextForBestFit = false;
    t->text = "123456789012";
    s.Frame();
    EXPECT_EQ(t->drawnFontSize(), 40);
    EXPECT_GT(t->renderedSize().x, 200);
}

}  // namespace
}  // namespace uitest
