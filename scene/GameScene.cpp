#include "scene/GameScene.h"

#include <array>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/KeyFocus.h"
#include "game/data/LayerManager.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIGame.h"
#include "game/modes/UIGameChallenge.h"
#include "game/modes/UIGameOneShot.h"
#include "game/sound/Speaker.h"
#include "game/ui/CurrentTopDialog.h"
#include "game/ui/GameScreen.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIHome.h"
#include "scene/AdOverlay.h"
#include "scene/CalendarScreen.h"
#include "scene/ChallengeScreen.h"
#include "scene/EndlessScreen.h"
#include "scene/HomeScreen.h"
#include "scene/LevelDatabase.h"
#include "scene/LoadingScreen.h"
#include "scene/OneShotScreen.h"
#include "scene/Prefabs.h"
#include "scene/SelfAdBanner.h"
#include "scene/SkinShopScreen.h"
#include "scene/UiKit.h"

namespace game_scene {

// Sets the collision rule for each pair of the layers in use from a short list of pairs that
// should meet; whatever is not listed is ignored. Pairs with a layer outside the list are left as
// the physics engine has them.
void SetLayerMatrix(engine::Scene& scene) {
    engine::Physics2D& physics = engine::Physics2D::Of(scene);
    LayerManager* layers = LayerManager::Instance();
    const int ball = layers->LayerBall, wall = layers->LayerUI, brick = layers->LayerBrick,
              item = layers->LayerProperty, falling = layers->LayerFallingBall,
              bottom = endless_screen::kLayerBottomBorder, dead = endless_screen::kLayerDeadLine;
    // A new layer must be added here as well as to the pairs below, or the loops never visit it.
    const std::array used = {0, wall, ball, brick, item, falling, bottom, dead};
    // Balls are not paired with themselves, so they pass through one another. A falling ball meets
    // only the bottom border, and the dead line notices bricks and items but not balls.
    const std::array<std::pair<int, int>, 7> meet = {
        {{ball, wall}, {ball, brick}, {ball, item}, {ball, bottom}, {falling, bottom}, {dead, brick}, {dead, item}}};
    for (int a : used) {
        for (int b : used) {
            bool collide = false;
            // A pair counts in either order: a = brick, b = ball matches {ball, brick} by the
            // second half, so both visits give the same answer and the later one does not undo the
            // earlier.
            for (auto [x, y] : meet) collide = collide || (a == x && b == y) || (a == y && b == x);
            // The call takes "ignore", the opposite of "collide", hence the negation.
            physics.IgnoreLayerCollision(a, b, !collide);
        }
    }
}

namespace {

constexpr int kVoicesPerEffect = 4;

// The speaker with its two sources (the looping music, the effects) and its clips under "Sound/".
void BuildSpeaker(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateGameObject("Speaker");
    Speaker* speaker = object->AddComponent<Speaker>();
    speaker->mMusic = object->AddComponent<engine::AudioSource>();
    // The music is opened as a stream here (its headers only); the device decodes it as it plays.
    speaker->mMusic->SetClip(engine::AudioClip::LoadMusic("Sound/music.ogg"));
    speaker->mMusic->SetLoop(true);
    speaker->mMusic->SetVolume(0.6f);
    speaker->mSound = object->AddComponent<engine::AudioSource>();
    // A volley of a hundred balls asks for its hits and breaks by the hundred: four voices of each
    // effect at once are heard as many.
    speaker->mMusic->maxOneShotsPerClip = kVoicesPerEffect;
    speaker->mSound->maxOneShotsPerClip = kVoicesPerEffect;
    const std::pair<engine::AudioClip * Speaker::*, const char*> clips[] = {
        {&Speaker::mAudioShoot, "shoot.wav"},
        {&Speaker::mAudioNextFloor, "next_floor.wav"},
        {&Speaker::mAudioHitBrick, "hit_brick.wav"},
        {&Speaker::mAudioHitBall, "hit_ball.wav"},
        {&Speaker::mAudioHitCoin, "hit_coin.wav"},
        {&Speaker::mAudioHitDoubleLife, "hit_double_life.wav"},
        {&Speaker::mAudioHitFaker, "hit_faker.wav"},
        {&Speaker::mAudioHitLaser, "hit_laser.wav"},
        {&Speaker::mAudioBreakBrick, "break_brick.wav"},
        {&Speaker::mAudioCleanBrick, "clean_brick.wav"},
        {&Speaker::mAudioGameLose, "game_lose.wav"},
        {&Speaker::mAudioNewCheckPoint, "new_checkpoint.wav"},
        {&Speaker::mAudioBomb, "bomb.wav"},
    };
    for (const auto& [clip, file] : clips) speaker->*clip = engine::AudioClip::Load(std::string("Sound/") + file);
    // The hit at every step of a chain is one effect to the voice limit.
    for (std::size_t i = 0; i < speaker->mAudioHitBrickHigher.size(); ++i) {
        engine::AudioClip* higher = engine::AudioClip::Load("Sound/hit_brick_" + std::to_string(i + 1) + ".wav");
        if (higher) higher->ShareVoicesWith(speaker->mAudioHitBrick);
        speaker->mAudioHitBrickHigher[i] = higher;
    }
}

// The menus' keyboard and gamepad focus, drawn with the UI kit; the keys play instead while a game
// is on top with no pop-up over it.
void AddKeyFocus(engine::Scene& scene) {
    if (scene.GetSystem<engine::KeyFocus>()) return;
    auto* focus = scene.AddSystem<engine::KeyFocus>(scene);
    focus->makeHighlight = [](engine::GameObject* target) { return uikit::FocusHighlight(target); };
    focus->keysPlay = [] {
        const CurrentTopDialog* top = CurrentTopDialog::Instance();
        const auto* game = dynamic_cast<const GameScreen*>(top ? top->mCurrentTopDialog.Get() : nullptr);
        return game && game->GetFloatSonDialog().empty();
    };
}

}  // namespace

UIControl* Build(engine::Scene& scene) {
    RegisterAllPrefabs();
    SetLayerMatrix(scene);
    scene.BeginBuild();
    engine::GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->AddComponent<engine::Camera>();

    engine::GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->transform()->MakeRect();
    canvas->AddComponent<engine::Canvas>();
    // The screens are laid out for the phone's portrait shape: on any other screen that shape stays
    // whole and centred, with bands around it.
    canvas->AddComponent<engine::CanvasScaler>()->letterbox = true;

    engine::GameObject* root = scene.CreateGameObject("UIControl");
    UIControl* control = root->AddComponent<UIControl>();
    control->canvas = canvas->transform();
    control->dbLevelManager = level_database::Build(scene);
    control->canvasScaler = canvas->GetComponent<engine::CanvasScaler>();
    control->uiGameOneshot = oneshot_screen::Build(canvas->transform());
    control->uiGame = endless_screen::Build(canvas->transform());
    control->uiGameChallenge = challenge_screen::Build(canvas->transform());
    control->uiHome = home_screen::Build(canvas->transform());
    control->uiDailyChallenge = calendar_screen::Build(canvas->transform());
    // Leaving a game goes home, and a daily game back to its calendar.
    control->uiGame->exitScreen = control->uiHome;
    control->uiGameOneshot->exitScreen = control->uiHome;
    control->uiGameChallenge->exitScreen = control->uiDailyChallenge;
    control->SetModeScreens({.endless = control->uiGame,
                             .daily = control->uiGameChallenge,
                             .oneShot = control->uiGameOneshot,
                             .calendar = control->uiDailyChallenge});
    control->uiSkin = skin_shop_screen::Build(canvas->transform());
    control->uiSelfAdBanner = self_ad_banner::Build(canvas->transform());
    control->uiLoadingScene = loading_screen::Build(canvas->transform());
    BuildSpeaker(scene);
    ad_overlay::Build(scene);
    AddKeyFocus(scene);
    scene.EndBuild();
    return control;
}

}  // namespace game_scene
