// The menus' keyboard and gamepad focus on a real canvas: unseen until a key of the menus, the first
// key shows it on the largest button without pressing it, the directions and Tab move it, Enter
// presses the focused button or switch (and the press is not seen again that frame), a pop-up's
// backdrop takes the focus onto the pop-up and back when it goes, a mouse press hides it, and it keeps
// out of the way while the keys play the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/OffscreenScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::ScriptedInput;
using engine::Vector2;

// Sets up a canvas with two wide buttons, a small button and a switch, then lets tests send keys
// through ScriptedInput and read back what KeyFocus did. Focused() gives the name of the focused
// object, clicks the buttons pressed in order, and highlights how often a highlight was asked for.
struct FocusScene {
    FocusScene() {
        // Scripted input is shared by the whole test program, so it is emptied here and again in
        // the destructor; a key left down by one test would otherwise reach the next.
        ScriptedInput::Clear();
        s.scene.AddSystem<engine::Input>();
        focus = s.scene.AddSystem<engine::KeyFocus>(s.scene);
        // The highlight is made as a child of the focused object, which is why tests look for it
        // among the button's children. The callback holds this, so a FocusScene must stay where it
        // was built.
        focus->makeHighlight = [this](GameObject* target) {
            ++highlights;
            return s.scene.CreateGameObject("Highlight", target->transform());
        };
        // A column of two wide buttons over a row of a small button and a switch (canvas units are
        // pixels here, from the centre).
        play = Add<engine::Button>("Play", {400, 120}, {0, 300});
        // As large as Play, 400 x 120 = 48000 against 10000 for the small ones, so size alone does
        // not settle the first focus: it falls on Play, the higher of the two.
        daily = Add<engine::Button>("Daily", {400, 120}, {0, 150});
        shop = Add<engine::Button>("Shop", {100, 100}, {-100, -100});
        sound = Add<engine::Toggle>("Sound", {100, 100}, {100, -100});
        s.Frame();
    }
    ~FocusScene() { ScriptedInput::Clear(); }

    // Without a parent the object goes on the canvas root. The click listener keeps the name
    // pointer itself, so pass a literal or text that outlives the scene. A switch records no
    // click; its effect is read from isOn().
    template <class T>
    T* Add(const char* name, Vector2 size, Vector2 at, engine::Transform* parent = nullptr) {
        GameObject* go = s.scene.CreateGameObject(name, parent ? parent : s.canvasRoot());
        go->AddComponent<engine::Image>();
        go->transform()->SetSizeDelta(size);
        go->transform()->SetAnchoredPosition(at);
        T* selectable = go->AddComponent<T>();
        if constexpr (std::is_same_v<T, engine::Button>) {
            selectable->onClick.AddListener([this, name] { clicks += std::string(name) + " "; });
        }
        return selectable;
    }
    // Down and up are both scripted before the two frames run, so the key is released again on
    // return and the same key can be sent twice in a row.
    void Key(KeyCode key) {
        ScriptedInput::KeyDown(key);
        ScriptedInput::KeyUp(key);
        s.Frame();
        s.Frame();
    }
    std::string Focused() const {
        const GameObject* f = focus->focused();
        return f ? f->name() : "none";
    }

    rendertest::OffscreenScene s;
    engine::KeyFocus* focus = nullptr;
    engine::Button *play = nullptr, *daily = nullptr, *shop = nullptr;
    engine::Toggle* sound = nullptr;
    // Each press adds the name and a space, so two presses of Play would read "Play Play ".
    std::string clicks;
    int highlights = 0;
};

TEST(KeyFocus, TheFirstKeyShowsItOnTheLargestAndTheNextPressesIt) {
    FocusScene f;
    f.s.Frame();
    EXPECT_EQ(f.Focused(), "none") << "unseen for a mouse player";
    EXPECT_EQ(f.highlights, 0);
    f.Key(KeyCode::Return);
    EXPECT_EQ(f.Focused(), "Play");
    EXPECT_EQ(f.clicks, "") << "the first key only shows the focus";
    // Play has no children of its own, so exactly one child means one highlight.
    ASSERT_EQ(f.play->transform()->children().size(), 1u) << "the highlight is drawn on the focused button";
    f.Key(KeyCode::Return);
    EXPECT_EQ(f.clicks, "Play ");
}

TEST(KeyFocus, DirectionsAndTabMoveItAndEnterPressesWhatItIsOn) {
    const struct {
        std::vector<KeyCode> keys;
        const char* focused;
    } cases[] = {
        {{KeyCode::DownArrow}, "Daily"},
        {{KeyCode::DownArrow, KeyCode::DownArrow}, "Shop"},
        {{KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::RightArrow}, "Sound"},
        {{KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::UpArrow}, "Daily"},
        {{KeyCode::UpArrow}, "Play"},  // nothing above: it stays
        {{KeyCode::Tab, KeyCode::Tab, KeyCode::Tab}, "Sound"},
        {{KeyCode::Tab, KeyCode::Tab, KeyCode::Tab, KeyCode::Tab}, "Play"},
    };
    // Each case starts in a new scene, and the first DownArrow only shows the focus, so the listed
    // keys count from Play. Two downs go to Daily, then Shop: Shop and Sound lie 100 to either
    // side of Daily's centre, and Shop wins the tie. Four Tabs pass Daily, Shop and Sound and wrap
    // to Play.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused);
        FocusScene f;
        f.Key(KeyCode::DownArrow);  // shows it on Play
        for (KeyCode key : c.keys) f.Key(key);
        EXPECT_EQ(f.Focused(), c.focused);
        EXPECT_EQ(f.clicks, "");
    }
    FocusScene f;
    f.Key(KeyCode::Tab);
    for (KeyCode key : {KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::RightArrow}) f.Key(key);
    ASSERT_EQ(f.Focused(), "Sound");
    // The switch starts on without being set here; the flip below is only proved if that holds.
    ASSERT_TRUE(f.sound->isOn());
    f.Key(KeyCode::Space);
    EXPECT_FALSE(f.sound->isOn()) << "a switch flips as a click flips it";
}

TEST(KeyFocus, APressIsNotSeenAgainInItsFrame) {
    FocusScene f;
    f.Key(KeyCode::Return);
    // The key is held and a single frame run, because the check below must look at the very frame
    // of the press. Return is also a Fire key, as the last test shows.
    ScriptedInput::KeyDown(KeyCode::Return);
    f.s.Frame();
    EXPECT_EQ(f.clicks, "Play ");
    EXPECT_FALSE(engine::Controls::Down(engine::Control::Fire)) << "the press closed a menu: no volley beneath";
}

TEST(KeyFocus, APopupsBackdropTakesTheFocusOntoThePopupAndBackWhenItGoes) {
    FocusScene f;
    f.Key(KeyCode::DownArrow);
    f.Key(KeyCode::DownArrow);
    ASSERT_EQ(f.Focused(), "Daily");
    GameObject* popup = f.s.scene.CreateGameObject("Popup", f.s.canvasRoot());
    popup->AddComponent<engine::Image>();
    popup->transform()->SetSizeDelta({720, 1280});
    f.Add<engine::Button>("Close", {80, 80}, {200, 200}, popup->transform());
    f.Add<engine::Button>("Ok", {300, 100}, {0, -200}, popup->transform());
    // The focus was already showing, so one frame without a key moves it: Ok has 300 x 100 = 30000
    // against Close's 6400.
    f.s.Frame();
    EXPECT_EQ(f.Focused(), "Ok") << "the pop-up's largest, without a key";
    f.Key(KeyCode::DownArrow);
    EXPECT_EQ(f.Focused(), "Ok") << "the buttons under the backdrop are out of reach";
    // Shop and Sound are only 100 above Ok while Close is 400 above, yet Up reaches Close, since
    // covered buttons are no candidates.
    f.Key(KeyCode::UpArrow);
    EXPECT_EQ(f.Focused(), "Close");
    popup->SetActive(false);
    f.s.Frame();
    // The focus is chosen afresh as the largest, not restored to Daily, where it was before the
    // pop-up.
    EXPECT_EQ(f.Focused(), "Play");
    EXPECT_EQ(f.clicks, "");
}

TEST(KeyFocus, AMousePressHidesItUntilTheNextKey) {
    FocusScene f;
    f.Key(KeyCode::DownArrow);
    ASSERT_EQ(f.Focused(), "Play");
    ScriptedInput::Press({20, 20});  // over no button
    // Puts the release in a later frame than the press; the two frames below play one each.
    ScriptedInput::NextFrame();
    ScriptedInput::Release();
    f.s.Frame();
    f.s.Frame();
    EXPECT_EQ(f.Focused(), "none");
    // Either outcome counts as gone: the child already removed, or still listed but marked
    // destroyed. The empty test comes first so that children()[0] is not read from an empty list.
    EXPECT_TRUE(f.play->transform()->children().empty() ||
                f.play->transform()->children()[0]->gameObject()->IsDestroyed())
        << "the highlight goes with it";
    f.Key(KeyCode::Return);
    EXPECT_EQ(f.Focused(), "Play");
    EXPECT_EQ(f.clicks, "") << "the key after the mouse shows the focus again first";
}

TEST(KeyFocus, WhileTheKeysPlayTheGameItHidesAndTakesNoKey) {
    FocusScene f;
    bool playing = false;
    // The callback reads the local by reference, so changing playing is enough to switch sides on
    // the next frame.
    f.focus->keysPlay = [&playing] { return playing; };
    f.Key(KeyCode::DownArrow);
    ASSERT_EQ(f.Focused(), "Play");
    playing = true;
    ScriptedInput::KeyDown(KeyCode::Return);
    f.s.Frame();
    EXPECT_EQ(f.Focused(), "none");
    EXPECT_TRUE(engine::Controls::Down(engine::Control::Fire)) << "the key is the game's";
    EXPECT_EQ(f.clicks, "");
    // Return is let go while the game still has the keys, so that no press is left over when the
    // menus take them back.
    ScriptedInput::KeyUp(KeyCode::Return);
    f.s.Frame();
    playing = false;
    f.s.Frame();
    // No key is needed here, unlike after a mouse press.
    EXPECT_EQ(f.Focused(), "Play") << "back on the menus the focus shows again";
}

}  // namespace
