// The game's button: the click sound name it falls back to, and the ordinary click it still performs.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/PointerEventData.h"
#include "game/ui/UIButton.h"
#include "support/TempStore.h"

namespace {

TEST(UIButtonTest, AnUnnamedSoundBecomesTheCommonClickAndAClickRunsTheBoundActions) {
    struct Case {
        const char* authored;
        const char* expected;
    };
    for (const Case& c : {Case{"", "btn_click.mp3"}, Case{"new_checkpoint.wav", "new_checkpoint.wav"}}) {
        TempStore store;  // the click reads the stored sound switch
        engine::Scene scene;
        engine::GameObject* go = scene.CreateGameObject("Button");
        scene.BeginBuild();
        auto* button = go->AddComponent<UIButton>();
        button->mAudioName = c.authored;
        scene.EndBuild();
        EXPECT_EQ(button->mAudioName, c.expected);

        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        scene.Step(1, 1.0f / 60);
        button->OnPointerClick(engine::PointerEventData{});
        EXPECT_EQ(clicks, 1);
        button->SetInteractable(false);
        button->OnPointerClick(engine::PointerEventData{});
        EXPECT_EQ(clicks, 1) << "a disabled button does nothing";
    }
}

}  // namespace
