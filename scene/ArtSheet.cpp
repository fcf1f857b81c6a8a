/*
 * Lays out a fixed sample screen in bands from top to bottom: bricks, items, skins, controls, then
 * a banner beside a launcher. BuildArtSheet makes the camera and the scaled canvas first, because
 * every band hangs its objects on that canvas, and wraps the whole work in BeginBuild and
 * EndBuild. Positions are canvas units measured from the centre, with y growing upwards. Once
 * built, the only code here that still runs is RepeatingBurst, which restarts the break effect on
 * a timer.
 */
#include "scene/ArtSheet.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/Palette.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/playfield/NewBrick.h"
#include "scene/UiKit.h"

using namespace engine;

namespace {

// Keeps a burst going on the sheet so a still frame always shows one.
class RepeatingBurst : public Component {
public:
    float interval = 0.6f;
    void Update() override {
        mClock += Time::deltaTime;
        if (mClock < interval) return;
        // The clock restarts from zero instead of keeping the remainder, so a long frame gives one
        // burst and no catching up.
        mClock = 0;
        // The particle system is looked up on the same object, so this component does nothing on
        // an object without one.
        if (auto* ps = GetComponent<ParticleSystem>()) ps->Emit(ps->burstCount);
    }

private:
    // Starting at 0.45 of the 0.6 s interval brings the first burst after about 0.15 s.
    float mClock = 0.45f;
};

// A brick as the play field draws it: a tinted face sprite and its number on top, in a 100-unit cell.
GameObject* Brick(Transform* field, const char* face, int column, float y, Color color, const std::string& number,
                  const char* mark = nullptr) {
    GameObject* go = GameObject::Create("Brick", field);
    // Columns 0 to 6 land at x -300 to 300, which centres seven 100-unit cells on the field;
    // column 4 is at 100.
    go->transform()->SetLocalPosition({-300.f + 100.f * static_cast<float>(column), y, 0});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(face);
    sr->color = color;
    // A face of 92 in a cell of 100 leaves 8 units between neighbours.
    sr->SetSize({92, 92});
    if (mark) {
        auto* overlay = GameObject::Create("Mark", go->transform())->AddComponent<SpriteRenderer>();
        overlay->SetSprite(mark);
        overlay->SetSize({92, 92});
    }
    if (!number.empty()) {
        GameObject* label = uikit::MakeRect("Number", go->transform(), {92, 92});
        auto* t = label->AddComponent<Text>();
        t->text = number;
        // Three digits or more get the smaller size so that they fit the face: "135" is drawn at
        // 32, "12" at 40.
        t->fontSize = number.size() > 2 ? 32 : 40;
        t->bold = true;
        t->alignment = TextAnchor::MiddleCenter;
        t->raycastTarget = false;
    }
    return go;
}

// The box is 700 wide and centred, so the left-aligned text starts at x -350, level with the left
// edge of the first brick column.
void Caption(Transform* canvas, const std::string& text, float y) {
    GameObject* go = uikit::MakeRect("Caption", canvas, {700, 30}, {0, y});
    uikit::Label(go->transform(), text, 22, uikit::colors::kTextMuted, TextAnchor::MiddleLeft, false);
}

// The fixed indexes below reach normal[7] and doubledPalette[3], so the palettes must hold at
// least eight and four colours.
void BuildBricks(Transform* canvas) {
    // The palettes the bricks themselves use.
    const std::vector<Color> normal = NewBrick::NormalPalette(), doubledPalette = NewBrick::DoublePalette();
    Caption(canvas, "BRICKS: normal, doubled, property, shaped, iron", 538);
    Transform* field = GameObject::Create("Field", canvas)->transform();
    const int ranks[7] = {1, 2, 3, 7, 8, 12, 135};
    for (int c = 0; c < 7; ++c) {
        if (c == 6) continue;  // this cell just broke: the burst stands there
        // The colour goes round the palette by rank: 7 takes entry 7, 8 wraps to entry 0 and 12
        // takes entry 4.
        Brick(field, "Textures/brick_square", c, 470, normal[ranks[c] % 8], std::to_string(ranks[c]));
    }
    const int doubled[4] = {40, 41, 42, 43};
    // Ranks 40 to 43 leave remainders 0 to 3, so each of the first four doubled colours shows
    // once.
    for (int c = 0; c < 4; ++c)
        Brick(field, "Textures/brick_square", c, 370, doubledPalette[doubled[c] % 4], std::to_string(doubled[c]));
    Brick(field, "Textures/brick_square", 4, 370, normal[1], "9", "Textures/brick_mark_bomb");
    Brick(field, "Textures/brick_square", 5, 370, normal[2], "18", "Textures/brick_mark_row_laser");
    Brick(field, "Textures/brick_square", 6, 370, normal[3], "27", "Textures/brick_mark_cross_laser");
    const char* shapes[4] = {"Textures/brick_tri_bl", "Textures/brick_tri_br", "Textures/brick_tri_tl",
                             "Textures/brick_tri_tr"};
    for (int c = 0; c < 4; ++c) Brick(field, shapes[c], c, 270, normal[c], std::to_string(5 + c));
    Brick(field, "Textures/brick_column_laser", 4, 270, normal[7], "31");
    Brick(field, "Textures/brick_iron", 5, 270, Color::White(), "");
    Brick(field, "Textures/brick_square", 6, 270, normal[0], "2", "Textures/brick_mark_column_laser");

    // The break burst of the missing brick, in its colour.
    GameObject* burstObject = GameObject::Create("Burst", field);
    // This is the centre of column 6 in the top row, the cell the loop above skipped.
    burstObject->transform()->SetLocalPosition({300, 470, 0});
    auto* burst = burstObject->AddComponent<ParticleSystem>();
    burst->sprite = Sprite::Load("Textures/Effects/chip");
    // 135 % 8 is 7, the same palette entry the skipped brick would have used, so the chips match
    // it.
    burst->startColor = normal[135 % 8];
    burst->burstCount = 24;
    burst->startSpeedMin = 120;
    burst->startSpeedMax = 320;
    burst->startSizeMin = 10;
    burst->startSizeMax = 22;
    burst->gravityModifier = 0.8f;
    burst->sortingOrder = 10;
    // This timer calls Emit with the burst count set above, sending out 24 chips each time.
    burstObject->AddComponent<RepeatingBurst>();
}

void BuildItems(Transform* canvas) {
    Caption(canvas, "ITEMS", 208);
    const char* items[7] = {"item_add_ball",  "item_coin",         "item_double_life", "item_faker",
                            "item_row_laser", "item_column_laser", "item_cross_laser"};
    for (int i = 0; i < 7; ++i) {
        // The items use the same x steps as the brick columns, so they line up with the bricks
        // above.
        uikit::Icon(canvas, std::string("Textures/Items/") + items[i], {80, 80},
                    {-300.f + 100.f * static_cast<float>(i), 150});
    }
}

void BuildSkins(Transform* canvas) {
    Caption(canvas, "BALL SKINS  (30)", 92);
    // Ten 64-unit cells with nine gaps of 6 take 694 of the 700 width, and three rows with two
    // gaps of 8 take 208 of the 210 height. More than 30 skins would start a fourth row and run
    // out of the box.
    GameObject* grid = uikit::MakeRect("Skins", canvas, {700, 210}, {0, -30});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {64, 64};
    layout->spacing = {6, 8};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 10;
    layout->childAlignment = TextAnchor::MiddleCenter;
    for (Sprite* skin : Sprite::LoadAll("Textures/Skin")) {
        auto* img = GameObject::Create("Skin", grid->transform())->AddComponent<Image>();
        img->sprite = skin;
        img->preserveAspect = true;
    }
}

void BuildControls(Transform* canvas) {
    Caption(canvas, "BUTTONS, ICONS AND WIDGETS", -148);
    uikit::TextButton(canvas, "Play", "PLAY", uikit::ButtonColor::Blue, {210, 88}, {-235, -210});
    uikit::TextButton(canvas, "Retry", "RETRY", uikit::ButtonColor::Green, {210, 88}, {0, -210});
    uikit::TextButton(canvas, "Buy", "30", uikit::ButtonColor::Gold, {210, 88}, {235, -210});
    // The coin is a sibling laid over the left half of the Buy button, not a child of it. With its
    // raycast off, it does not take taps meant for the button.
    Image* coin = uikit::Icon(canvas, "Textures/Icons/icon_coin", {44, 44}, {185, -206});
    coin->raycastTarget = false;

    const char* icons[7] = {"icon_pause",    "icon_home",  "icon_settings", "icon_sound_on",
                            "icon_music_on", "icon_video", "icon_shop"};
    const uikit::ButtonColor colors[7] = {
        uikit::ButtonColor::Blue,   uikit::ButtonColor::Green, uikit::ButtonColor::Grey, uikit::ButtonColor::Purple,
        uikit::ButtonColor::Purple, uikit::ButtonColor::Red,   uikit::ButtonColor::Gold};
    // Icons and colours are paired by index, so the two arrays must keep the same length and
    // order.
    for (int i = 0; i < 7; ++i) {
        uikit::IconButton(canvas, icons[i], std::string("Textures/Icons/") + icons[i], colors[i], 88,
                          {-300.f + 100.f * static_cast<float>(i), -316});
    }

    uikit::CloseButton(canvas, {-300, -420});
    GameObject* gift = uikit::MakeRect("Gift", canvas, {88, 88}, {-190, -420});
    uikit::Icon(gift->transform(), "Textures/Icons/icon_gift", {80, 80});
    uikit::Badge(gift->transform(), "3", {34, 34}, 40);
    uikit::Switch(canvas, "Sound", {-60, -400}, true);
    uikit::Switch(canvas, "Music", {80, -400}, false);
    uikit::Tag(canvas, "VIDEO", {10, -452}, {120, 40});

    // The one-more-chance ring, seven tenths of the way round.
    GameObject* ring = uikit::MakeRect("Ring", canvas, {120, 120}, {270, -430});
    auto* back = ring->AddComponent<Image>();
    back->SetSprite("Textures/UI/ring_bg");
    // The fill is a child of the ring, so it is drawn over the background image and covers the
    // same square.
    GameObject* front = uikit::MakeFill("Fill", ring->transform());
    auto* fill = front->AddComponent<Image>();
    fill->SetSprite("Textures/UI/ring");
    fill->color = uikit::colors::kGold;
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Radial360;
    fill->fillOrigin = Image::kOriginTop;
    // 0.7 of the full circle is 252 degrees, measured from the top.
    fill->fillAmount = 0.7f;
    uikit::Label(ring->transform(), "3", 56);

    uikit::MakeProgressBar(canvas, {440, 36}, {-115, -510}, 0.62f);
}

void BuildBanner(Transform* canvas) {
    GameObject* banner = uikit::MakeRect("Banner", canvas, {470, 112}, {-115, -598});
    auto* img = banner->AddComponent<Image>();
    img->SetSprite("Textures/UI/banner");
    img->type = ImageType::Sliced;
    GameObject* area = uikit::MakeRect("Text", banner->transform(), {400, 64}, {0, 6});
    // The size tag enlarges only the level number, to 46 against 28 for the words around it.
    uikit::Label(area->transform(), "Level <size=46>8</size> Checkpoint", 28);

    // The launcher with its ball, turned to a drag up and to the left, and the aiming line of that drag.
    const float angle = 120;  // degrees from the x axis
    Transform* launcher = GameObject::Create("Launcher", canvas)->transform();
    launcher->SetLocalPosition({270, -610, 0});
    auto* line = launcher->gameObject()->AddComponent<LineRenderer>();
    // The line's points are relative to the launcher, so they start from the ball wherever the
    // launcher stands.
    line->useWorldSpace = false;
    line->dotSprite = Sprite::Load("Textures/UI/aim_dot");
    line->dotSpacing = 24;
    line->startWidth = 12;
    line->endWidth = 7;
    line->startColor = Color::White();
    line->endColor = palette::Faded(Color::White(), 0.3f);
    // For 120 degrees this is about (-0.5, 0.87), up and to the left.
    const Vector2 dir{std::cos(angle * Deg2Rad), std::sin(angle * Deg2Rad)};
    // The line starts 60 units out, at about (-30, 52), to clear the ball and the arrow, and ends
    // 215 units out.
    line->SetPositions({Vector3(dir * 60), Vector3(dir * 215)});
    Transform* gun = GameObject::Create("Gun", launcher)->transform();
    // The arrow points up when unturned, which is 90 degrees from the x axis, so 120 becomes a
    // turn of 30.
    gun->SetLocalRotation(angle - 90);
    auto* arrow = GameObject::Create("Arrow", gun)->AddComponent<SpriteRenderer>();
    arrow->SetSprite("Textures/UI/launcher_arrow");
    // The pivot belongs to the sprite, so SetSprite has to come first. 24/64 puts it 0.375 of the
    // way up.
    arrow->sprite->pivot = {0.5f, 24.f / 64.f};  // the notch of the chevron
    arrow->SetSize({40, 40});
    arrow->color = uikit::colors::kGold;
    // The offset is inside the turned gun, so the arrow swings round the ball: with the 30 degree
    // turn it sits at about (-17, 29) from the launcher.
    arrow->transform()->SetLocalPosition({0, 34, 0});
    // The ball hangs on the launcher, not on the gun, so the aim does not turn it.
    auto* ball = GameObject::Create("Ball", launcher)->AddComponent<SpriteRenderer>();
    ball->SetSprite("Textures/Skin/skin_00");
    ball->SetSize({36, 36});
}

}  // namespace

void BuildArtSheet(Scene& scene) {
    scene.BeginBuild();
    auto* camera = scene.CreateGameObject("Main Camera")->AddComponent<Camera>();
    camera->backgroundColor = uikit::colors::kBackground;
    GameObject* canvasObject = scene.CreateGameObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->Apply();
    Transform* canvas = canvasObject->transform();
    GameObject* background = uikit::MakeFill("Background", canvas);
    auto* bg = background->AddComponent<Image>();
    bg->SetSprite("Textures/UI/background");
    // The background is the canvas's first child, so the widgets added after it are drawn on top.
    bg->raycastTarget = false;

    uikit::Title(canvas, "Brickfall", {0, 592}, 56);
    BuildBricks(canvas);
    BuildItems(canvas);
    BuildSkins(canvas);
    BuildControls(canvas);
    BuildBanner(canvas);
    scene.EndBuild();
}
