// A small stage for dialog scenarios: a real scene with a canvas, full dialogs and pop-up templates
// whose hooks and callbacks write into a journal stamped with the frame they ran in, and authored
// animations that record their progress frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "game/ui/CurrentTopDialog.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIFloatDialog.h"

namespace dialogtest {

constexpr float kDt = 1.0f / 60;

// Rounds instead of cutting off, because the float quotient may land just below a whole number:
// 0.1 seconds are meant to be 6 frames, not 5.
inline int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds / kDt)); }

struct Journal {
    struct Entry {
        std::string who;
        std::string what;
        std::int64_t frame;
    };
    std::vector<Entry> entries;

    void Add(const std::string& who, const std::string& what) {
        // Entries keep the order in which they were added, so two notes from the same frame can
        // still be told apart by their place in the list.
        entries.push_back({who, what, engine::Time::frameCount});
    }
    // Frame of the first such entry, -1 when there is none.
    std::int64_t FrameOf(const std::string& who, const std::string& what) const {
        for (const Entry& e : entries) {
            if (e.who == who && e.what == what) return e.frame;
        }
        return -1;
    }
    int Count(const std::string& who, const std::string& what) const {
        int n = 0;
        // The comparison yields 0 or 1, which is added to the count.
        for (const Entry& e : entries) n += e.who == who && e.what == what;
        return n;
    }
};

// Progress samples of one authored animation: (frame, progress 0..1).
struct Track {
    std::vector<std::pair<std::int64_t, float>> samples;
    // Strictly above p, so with p = 0 this finds the first frame in which the animation has moved.
    // A later from skips the samples of an earlier playing.
    std::int64_t FirstFrameAbove(float p, std::int64_t from = 0) const {
        for (const auto& [frame, value] : samples) {
            if (frame >= from && value > p) return frame;
        }
        return -1;
    }
    std::int64_t FirstFrameAt(float p, std::int64_t from = 0) const {
        for (const auto& [frame, value] : samples) {
            // Compares floats exactly, so p should be a value the animation is handed as such,
            // like its end value 1, and not one somewhere along the way.
            if (frame >= from && value == p) return frame;
        }
        return -1;
    }
    // With no samples the result is -1, which lies outside the progress range and cannot be taken
    // for a real value.
    float Last() const { return samples.empty() ? -1.f : samples.back().second; }
};

template <class Base>
class Recording : public Base {
public:
    Journal* journal = nullptr;

    // The three overrides only write a note and do not call the version of Base, so whatever Base
    // does in these hooks is left out for recorded dialogs.
    void BeforeShow() override { Note("BeforeShow"); }
    void AfterShow() override { Note("AfterShow"); }
    void AfterClose() override { Note("AfterClose"); }

    // Hooks and callbacks are noted under different names, such as AfterShow and
    // afterShowCallback, so a test can check their order. The lambdas hold a plain pointer to the
    // dialog and must not be called after it is gone.
    void SetAllCallbacks() {
        this->beforeShowCallback = [this] { Note("beforeShowCallback"); };
        this->afterShowCallback = [this] { Note("afterShowCallback"); };
        this->beforeCloseCallback = [this] { Note("beforeCloseCallback"); };
        this->afterCloseCallback = [this] { Note("afterCloseCallback"); };
        this->afterJumpToCallback = [this] { Note("afterJumpToCallback"); };
    }

private:
    void Note(const char* what) {
        // The name is read when the note is written, so renaming a dialog affects later entries
        // only. Without a journal the note is dropped.
        if (journal) journal->Add(this->name(), what);
    }
};

struct TestDialog final : Recording<UIDialog> {};
struct TestPopup final : Recording<UIFloatDialog> {};

inline constexpr float kPopupAnim = 0.1f;

struct DialogStage : ::testing::Test {
    engine::Scene scene;
    engine::GameObject* canvas = nullptr;
    Journal journal;
    std::vector<std::unique_ptr<Track>> tracks;

    void SetUp() override {
        canvas = scene.CreateGameObject("Canvas");
        canvas->transform()->MakeRect();
        canvas->transform()->SetSizeDelta({720, 1280});
        // The builders capture this fixture, so a pop-up made from a template later in the test
        // writes into its journal.
        engine::TemplateRegistry::Register("Prefabs/TestPopup", [this](engine::Scene& s, engine::Transform* parent) {
            return BuildPopup(s, parent, "TestPopup", {});
        });
        engine::TemplateRegistry::Register("Prefabs/AnimatedPopup",
                                           [this](engine::Scene& s, engine::Transform* parent) {
                                               return BuildPopup(s, parent, "AnimatedPopup", {kPopupAnim});
                                           });
    }
    void TearDown() override {}

    // Adds an authored animation on a part of the dialog; its progress lands in the returned track.
    engine::TweenAnimation* AddAnim(engine::Scene& s, engine::GameObject* dialog, float duration,
                                    Track** trackOut = nullptr) {
        // Each track has its own allocation. The setter below keeps a plain pointer to it, which
        // stays valid when the vector grows and moves its elements.
        tracks.push_back(std::make_unique<Track>());
        Track* track = tracks.back().get();
        engine::GameObject* part = s.CreateGameObject("Part", dialog->transform());
        auto* anim = part->AddComponent<engine::TweenAnimation>();
        anim->kind = engine::TweenAnimation::Kind::Custom;
        anim->duration = duration;
        // Linear easing keeps progress in step with time: an animation of 0.1 seconds is about
        // halfway after 3 of its 6 frames.
        anim->ease = engine::Ease::Linear;
        anim->customSetter = [track](float p) { track->samples.emplace_back(engine::Time::frameCount, p); };
        if (trackOut) *trackOut = track;
        return anim;
    }

    engine::GameObject* BuildPopup(engine::Scene& s, engine::Transform* parent, const std::string& name,
                                   const std::vector<float>& durations) {
        engine::GameObject* go = s.CreateGameObject(name, parent);
        go->transform()->MakeRect();
        go->transform()->SetLocalScale({0.5f, 0.5f, 1});
        go->transform()->SetSizeDelta({300, 200});
        auto* popup = go->AddComponent<TestPopup>();
        // The journal is attached while the pop-up is being built, before MakePopup() renames it.
        // Notes written in between carry the template's name.
        popup->journal = &journal;
        for (float d : durations) popup->anims.push_back(AddAnim(s, go, d));
        return go;
    }

    // A full dialog on the canvas, set up as at start-up (hidden).
    TestDialog* MakeFull(const std::string& name, const std::vector<float>& durations = {},
                         std::vector<Track*>* tracksOut = nullptr) {
        scene.BeginBuild();
        engine::GameObject* go = scene.CreateGameObject(name, canvas->transform());
        go->transform()->MakeRect();
        auto* dialog = go->AddComponent<TestDialog>();
        dialog->journal = &journal;
        for (float d : durations) {
            Track* track = nullptr;
            dialog->anims.push_back(AddAnim(scene, go, d, &track));
            // The tracks come out in the order of the durations, so the track at index i belongs
            // to the animation with duration i.
            if (tracksOut) tracksOut->push_back(track);
        }
        scene.EndBuild();
        // Runs after the build has ended, when the dialog already has its journal and all its
        // animations.
        dialog->InitWidgets();
        return dialog;
    }

    // A pop-up from a template, renamed so the journal tells instances apart.
    TestPopup* MakePopup(const std::string& name, const std::string& templateName = "TestPopup") {
        auto* popup = UIDialog::Create<TestPopup>(canvas->transform(), templateName);
        // Creation may give null, which is passed on to the test unchanged.
        if (popup) popup->gameObject()->SetName(name);
        return popup;
    }

    UIDialog* Top() const {
        CurrentTopDialog* top = CurrentTopDialog::Instance();
        // Null stands both for no top dialog and for no CurrentTopDialog instance at all.
        return top ? top->mCurrentTopDialog.Get() : nullptr;
    }
    std::int64_t Now() const { return engine::Time::frameCount; }
    void Step(int frames) { scene.Step(frames, kDt); }
};

}  // namespace dialogtest
