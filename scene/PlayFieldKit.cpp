#include "scene/PlayFieldKit.h"

#include <vector>

#include "common/Palette.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/StaticBackdrop.h"
#include "game/data/LayerManager.h"
#include "game/playfield/AimGuide.h"
#include "game/playfield/BallTrails.h"
#include "game/playfield/BottomBorderCheck.h"
#include "game/playfield/CallOut.h"
#include "game/playfield/FieldEffects.h"
#include "game/playfield/LauncherArrow.h"
#include "game/playfield/Player.h"
#include "game/playfield/ScreenFlash.h"
#include "game/playfield/ScreenShake.h"
#include "scene/SortingOrders.h"
#include "scene/UiKit.h"

using namespace uikit;
using engine::TextAnchor;
using engine::Vector2;

namespace playfield_kit {
namespace {

using palette::Faded;

// A wall gets no picture, only a collider. With the pivot in the middle, centre is the middle of
// the box in field coordinates.
void AddWall(const char* name, engine::Transform* field, Vector2 centre, Vector2 size, int layer) {
    GameObject* wall = MakeRect(name, field, size, centre, {0, 0}, {0.5f, 0.5f});
    wall->SetLayer(layer);
    auto* box = wall->AddComponent<engine::BoxCollider2D>();
    // The collider is given its size separately from the rect, so both must get the same value.
    box->SetSize(size);
}

// A round power-up button with its price, and the grey mask that stands in for it during a volley.
void BuildPowerUp(const char* name, engine::Transform* screen, float x, const char* icon, int price,
                  std::function<void()> onClick, GameObject*& button, GameObject*& mask) {
    // button and mask are references to the caller's own pointers, which are filled in as the two
    // objects are made.
    button = MakeRect(name, screen, {104, 104}, {x, 80}, {0, 0}, {0.5f, 0.5f});
    AddButton(button, "Textures/UI/button_circle_purple", std::move(onClick));
    AddIcon(button, icon, {70, 70});
    GameObject* tag = MakeRect("Price", button->transform(), {84, 34}, {0, 0}, {0.5f, 0}, {0.5f, 0.5f});
    AddImage(tag, "Textures/UI/tag", palette::kPanel, engine::ImageType::Sliced);
    GameObject* priceText = MakeRect("PriceText", tag->transform(), {84, 34}, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f});
    // Best fit lets a longer price shrink into the 84 by 34 tag.
    AddText(priceText, std::to_string(price), 24, palette::kCoinText)->resizeTextForBestFit = true;

    // The mask has the button's size and place, so switching from one to the other does not shift
    // the picture. Change both rects together.
    mask = MakeRect(std::string(name) + "Mask", screen, {104, 104}, {x, 80}, {0, 0}, {0.5f, 0.5f});
    AddImage(mask, "Textures/UI/button_circle_grey", Faded(Color::White(), 0.6f));
    AddIcon(mask, icon, {70, 70}, Faded(Color::White(), 0.35f));
    // Starts switched off, so the live button is what shows until the holder of the mask pointer
    // turns it on.
    mask->SetActive(false);
}

// The banner art is 112 pixels tall, its lettering goes between rows 20 and 80 from the top, and it
// is drawn at 150 / 112 canvas units a pixel. A banner with a subtitle is taller: its middle stretches
// and its rims keep their size.
constexpr float kBannerArtHeight = 112;
constexpr float kBannerArtTextTop = 20;
// Rows 20 to 80 are 60 pixels, or about 80 canvas units at the banner's scale.
constexpr float kBannerArtTextBottom = 80;
constexpr float kBannerWidth = 560;
constexpr float kBannerHeight = 150;
// The 40 units added to the plain height all go to the lettering area, which grows from about 80
// to about 120 units, because the rims keep their size.
constexpr float kBannerWithSubtitleHeight = 190;

// The optional aiming guide on the launcher: finer, closer and golden dots beside the drag line's,
// drawn under the launcher's arrow and ball.
void BuildAimGuide(Player* player, GameObject* launcher) {
    GameObject* line = MakeRect("AimGuide", launcher->transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f});
    line->transform()->SetAsFirstSibling();
    auto* renderer = line->AddComponent<engine::LineRenderer>();
    renderer->SetColor(Faded(palette::kGold, 0.75f));
    renderer->SetWidth(0.1f);
    renderer->dotSprite = engine::Sprite::Load("Textures/UI/aim_dot");
    renderer->dotSpacing = 0.2f;
    line->SetActive(false);
    auto* guide = launcher->AddComponent<AimGuide>();
    guide->mPlayer = player;
    guide->mLine = line;
    guide->mLineRenderer = renderer;
}

}  // namespace

engine::GameObject* BuildScreenBackground(engine::Transform* screen) {
    GameObject* back = MakeFill("Background", screen);
    // The picture covers the whole screen, so it is kept from taking the pointer.
    // MakeStaticBackdrop later fetches this same Image from the object.
    AddImage(back, "Textures/UI/background")->raycastTarget = false;
    return back;
}

void MakeStaticBackdrop(engine::GameObject* background, const Field& field) {
    // The background and the field's panel never change: drawn once into one opaque picture.
    auto* backdrop = background->AddComponent<engine::StaticBackdrop>();
    // The order matters: the field's panel is drawn at 0.85 opacity and has to blend over the
    // background, so the background goes in first.
    backdrop->Add(background->GetComponent<engine::Image>());
    backdrop->Add(field.back);
}

// The field is anchored to the middle of the screen's bottom edge with its pivot at its own
// bottom-left corner. Moving it left by half its width centres it: a field 700 wide runs from -350
// to 350 around the middle, and its x = 0 falls on the left wall.
Field BuildField(engine::Transform* screen, float width) {
    // The field's origin is its dead line; it stands centred at the bottom of the screen.
    GameObject* field = MakeRect("Field", screen, {width, kTopWall}, {-width / 2, kFieldOriginY}, {0.5f, 0}, {0, 0});
    // The panel reaches below the dead line down to the bottom border: it starts at -80 and is 790
    // + 80 = 870 high.
    GameObject* back = MakeRect("FieldBack", field->transform(), {width, kTopWall - kBottomBorderTop},
                                {0, kBottomBorderTop}, {0, 0}, {0, 0});
    engine::Image* backImage = AddImage(back, "", Faded(palette::kField, 0.85f));
    backImage->raycastTarget = false;

    const int wallLayer = LayerManager::Instance()->LayerUI;
    // Each side wall is 100 thick and centred 50 outside the field, so its inner face lies exactly
    // at x = 0 or x = width. It runs from -200 to 900, past the top wall and the bottom border,
    // which leaves no gap at the corners.
    AddWall("WallLeft", field->transform(), {-50, 350}, {100, 1100}, wallLayer);
    AddWall("WallRight", field->transform(), {width + 50, 350}, {100, 1100}, wallLayer);
    // The lower face lies at kTopWall. The extra 200 of width carries the wall over the full
    // thickness of both side walls.
    AddWall("WallTop", field->transform(), {width / 2, kTopWall + 50}, {width + 200, 100}, wallLayer);

    // Centred 50 below kBottomBorderTop and 100 high, so the upper face that a falling ball meets
    // is at -80.
    GameObject* bottom = MakeRect("BottomBorder", field->transform(), {width + 200, 100},
                                  {width / 2, kBottomBorderTop - 50}, {0, 0}, {0.5f, 0.5f});
    bottom->SetLayer(kLayerBottomBorder);
    bottom->AddComponent<engine::BoxCollider2D>()->SetSize({width + 200, 100});
    bottom->AddComponent<BottomBorderCheck>();

    // Bricks and items are drawn inside the field only, from the bottom border to the top wall: rows
    // that fly in on a resume or pop in above the top wall stay off the head-up display.
    GameObject* mask = MakeRect("BoardMask", field->transform(), {width, kTopWall}, {0, 0}, {0, 0}, {0, 0});
    // The mask's rect starts at the dead line, y = 0. The negative padding moves the lower
    // clipping edge outwards to -80, so bricks stay visible below the dead line.
    mask->AddComponent<engine::RectMask2D>()->padding.bottom = kBottomBorderTop;
    return {field, mask->transform(), backImage};
}

// The board is one cell high and its bottom edge is on the top wall, so the container's origin
// lies above the visible area. With a cell of 100 the origin is at (50, 840) in the field, and a
// brick at (0, -100) in the container fills the topmost visible cell, from 690 to 790.
engine::Transform* BuildBoardObject(engine::Transform* mask, float width, float cell) {
    GameObject* board = MakeRect("Board", mask, {width, cell}, {0, kTopWall}, {0, 0}, {0, 0});
    const float half = cell / 2;
    return MakeRect("BrickParent", board->transform(), {0, 0}, {half, half}, {0, 0}, {0, 0})->transform();
}

// bottom must be lower than top, as the trigger's height is their difference. For width 700,
// bottom -30 and top 10 the trigger is 680 by 40 and centred at (350, -10), which keeps it 10
// units clear of each side wall.
GameObject* BuildDeadLine(const Field& frame, float width, float lookY, float bottom, float top) {
    engine::Transform* field = frame.field->transform();
    GameObject* dead =
        MakeRect("DeadLine", field, {width - 20, top - bottom}, {width / 2, (bottom + top) / 2}, {0, 0}, {0.5f, 0.5f});
    dead->SetLayer(kLayerDeadLine);
    auto* deadBox = dead->AddComponent<engine::BoxCollider2D>();
    deadBox->SetSize({width - 20, top - bottom});
    // A trigger reports what enters it without blocking it, so the line does not act as another
    // wall.
    deadBox->SetIsTrigger(true);
    // The look is placed apart from the trigger: it spans the full width and is centred on lookY,
    // whatever bottom and top are.
    GameObject* deadLook = MakeRect("DeadLineLook", field, {width, 8}, {0, lookY}, {0, 0}, {0, 0.5f});
    AddImage(deadLook, "Textures/UI/dead_line", Faded(palette::kDeadLine, 0.8f), engine::ImageType::Tiled)
        ->raycastTarget = false;
    // The dead line's look goes under the bricks, which are drawn after it.
    frame.mask->SetAsLastSibling();
    return dead;
}

// The launcher is a point without size, in the middle of the field, 60 below the dead line and 20
// above the bottom border.
GameObject* BuildLauncherObject(engine::Transform* field, float width) {
    return MakeRect("Launcher", field, {0, 0}, {width / 2, kLauncherY}, {0, 0}, {0.5f, 0.5f});
}

void WireLauncher(Player* player, GameObject* launcher, engine::Transform* field) {
    GameObject* gun = MakeRect("Gun", launcher->transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f});
    GameObject* arrow = MakeRect("Arrow", gun->transform(), {34, 40}, {0, 26}, {0.5f, 0.5f}, {0.5f, 0});
    engine::Image* arrowImage = AddImage(arrow, "Textures/UI/launcher_arrow", Faded(Color::White(), 0.9f));
    arrowImage->raycastTarget = false;
    // The gun turns as far as the aim goes either side of straight up.
    arrowImage->keptTurns = {90 - Player::MAX_ANGLE, 90 - Player::MIN_ANGLE};
    // Beside a side wall, aimed at it, the arrow draws in so that it does not reach past the wall.
    arrow->AddComponent<LauncherArrow>()->mField = field;
    player->mGun = gun->transform();

    GameObject* ball = MakeRect("Ball", launcher->transform(), {40, 40}, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f});
    auto* face = ball->AddComponent<engine::SpriteRenderer>();
    face->SetSprite("Textures/ball");
    face->SetSize({40, 40});
    face->sortingOrder = sorting_orders::kDisplayBall;
    player->mBall = ball->transform();
    player->mBallFace = face;

    // The count stays under the display ball wherever the launcher moves.
    GameObject* count = MakeRect("BallsNum", ball->transform(), {200, 40}, {0, -24}, {0.5f, 0.5f}, {0.5f, 1});
    player->mBallsNumText = AddText(count, "", 30, palette::kText);
    player->mBallsNumText->resizeTextForBestFit = true;

    GameObject* line = MakeRect("AimLine", field, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    auto* renderer = line->AddComponent<engine::LineRenderer>();
    renderer->SetColor(Faded(Color::White(), 0.8f));
    renderer->SetWidth(0.12f);
    renderer->dotSprite = engine::Sprite::Load("Textures/UI/aim_dot");
    renderer->dotSpacing = 0.3f;
    line->SetActive(false);
    player->mLine = line;
    player->mLineRenderer = renderer;
    BuildAimGuide(player, launcher);
}

void BuildFieldEffects(engine::Transform* screen, const Field& field, Player* player) {
    engine::Transform* at = field.field->transform();
    GameObject* trailsObject = MakeRect("BallTrails", at, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    auto* trails = trailsObject->AddComponent<BallTrails>();
    trails->mPlayer = player;
    trails->sortingOrder = sorting_orders::kTrail;

    auto* effects = at->gameObject()->AddComponent<FieldEffects>();
    effects->mShake = screen->gameObject()->AddComponent<ScreenShake>();
    GameObject* flashObject = MakeFill("Flash", screen);
    auto* flash = flashObject->AddComponent<ScreenFlash>();
    flash->color = Faded(palette::kText, 0.22f);
    flash->sortingOrder = sorting_orders::kFlash;
    effects->mFlash = flash;

    const float width = at->rect().width;
    // Below the banners (which stand in the upper half), in the field's open middle.
    GameObject* clear = MakeRect("BoardClearCallOut", at, {width, 90}, {width / 2, kTopWall * 0.4f}, {0, 0});
    engine::Text* word = AddText(clear, "Board clear!", 60, palette::kGold);
    word->sortingOrder = sorting_orders::kBanner;
    auto* callOut = clear->AddComponent<CallOut>();
    callOut->mText = word;
    clear->SetActive(false);
    effects->mBoardClear = callOut;
    player->mEffects = effects;
}

// actions is taken by value because each callback is moved out of it into its button. The
// power-ups are placed from the bottom-left corner and the other two from the bottom-right, so
// both pairs keep to their edges on a wider screen. Within a pair the centres are 120 apart and
// the buttons 104 wide, a gap of 16.
void BuildButtons(engine::Transform* screen, Player* player, ButtonActions actions) {
    BuildPowerUp("BricksCutValueBtn", screen, 80, "Textures/Icons/icon_power_halve", 20,
                 std::move(actions.bricksCutValue), player->mBricksCutValueBtn, player->mBricksCutValueMask);
    BuildPowerUp("BricksCutRowBtn", screen, 200, "Textures/Icons/icon_power_break_row", 10,
                 std::move(actions.bricksCutRow), player->mBricksCutRowBtn, player->mBricksCutRowMask);

    GameObject* down = MakeRect("BallsDownBtn", screen, {104, 104}, {-80, 80}, {1, 0}, {0.5f, 0.5f});
    AddButton(down, "Textures/UI/button_circle_green", std::move(actions.fallDown));
    AddIcon(down, "Textures/Icons/icon_balls_down", {64, 64});
    // AddPopAnimation leaves the button at scale zero, so it stays unseen until the player plays
    // the stored animation. The speed-up button works the same way.
    player->mBtnBallsDown = AddPopAnimation(down, 0.25f);

    GameObject* speed = MakeRect("SpeedUpBtn", screen, {104, 104}, {-200, 80}, {1, 0}, {0.5f, 0.5f});
    AddButton(speed, "Textures/UI/button_circle_gold", std::move(actions.speedUp));
    AddIcon(speed, "Textures/Icons/icon_speed_up", {64, 64});
    player->mBtnSpeedUp = AddPopAnimation(speed, 0.25f);
}

// subtitle is both a switch and a result: null gives the low banner with a title alone, and
// otherwise the new text is written through it. y is measured from the middle of the screen.
engine::TweenAnimation* BuildBanner(const char* name, engine::Transform* screen, float y, const std::string& title,
                                    engine::Text** subtitle) {
    const float height = subtitle ? kBannerWithSubtitleHeight : kBannerHeight;
    GameObject* banner = MakeRect(name, screen, {kBannerWidth, height}, {0, y}, {0.5f, 0.5f}, {0.5f, 0.5f});
    engine::Image* art = AddImage(banner, "Textures/UI/banner", Color::White(), engine::ImageType::Sliced);
    // The multiplier is 112 / 150, about 0.75, which enlarges the sliced rims by 150 / 112. It
    // uses the plain height on purpose, so the rims are equally thick on both kinds of banner.
    art->pixelsPerUnitMultiplier = kBannerArtHeight / kBannerHeight;
    art->raycastTarget = false;
    // The lettering area in the banner's units.
    const float unitsPerPixel = kBannerHeight / kBannerArtHeight;
    // For the plain banner top is 75 - 26.8 = 48.2 and bottom is -75 + 42.9 = -32.1, so the title
    // is centred about 8 above the middle, where the art has its lettering area.
    const float top = height / 2 - kBannerArtTextTop * unitsPerPixel;
    const float bottom = -height / 2 + (kBannerArtHeight - kBannerArtTextBottom) * unitsPerPixel;
    // With a subtitle the title takes the upper part of the area and the subtitle the lower.
    const float split = subtitle ? bottom + (top - bottom) * 0.45f : bottom;
    std::vector<engine::Graphic*> graphics = {art};
    GameObject* text =
        MakeRect("Title", banner->transform(), {500, 60}, {0, (split + top) / 2}, {0.5f, 0.5f}, {0.5f, 0.5f});
    graphics.push_back(AddText(text, title, 44, palette::kBannerText));
    // With height 190 the area runs from -52.1 to 68.2 and is split at about 2, which centres the
    // title near 35 and the subtitle near -25.
    if (subtitle) {
        GameObject* sub =
            MakeRect("Subtitle", banner->transform(), {520, 40}, {0, (bottom + split) / 2}, {0.5f, 0.5f}, {0.5f, 0.5f});
        *subtitle = AddText(sub, "", 28, palette::kBannerText, TextAnchor::MiddleCenter, false);
        // The subtitle joins the list so that it gets the same draw order as the art and the
        // title. A graphic left out would not be lifted with them.
        graphics.push_back(*subtitle);
    }
    // A banner tells the player something at the moment bricks burst: it stays over the bursts.
    for (engine::Graphic* graphic : graphics) graphic->sortingOrder = sorting_orders::kBanner;
    // The banner starts at scale zero, and the caller shows it by playing the returned animation.
    return AddPopAnimation(banner, 0.35f);
}

// Each group is anchored to its own side of the hud with a margin of 24, so the space between them
// takes up any change in width. Only the balance text is returned, because it is the part that
// changes.
engine::Text* BuildPauseAndCoins(engine::Transform* hud, std::function<void()> onPause) {
    GameObject* pause = MakeRect("PauseButton", hud, {96, 96}, {24, 10}, {0, 0.5f}, {0, 0.5f});
    AddButton(pause, "Textures/UI/button_circle_blue", std::move(onPause));
    AddIcon(pause, "Textures/Icons/icon_pause", {52, 52});

    GameObject* coins = MakeRect("Coins", hud, {190, 64}, {-24, 10}, {1, 0.5f}, {1, 0.5f});
    AddImage(coins, "Textures/UI/tag", palette::kPanel, engine::ImageType::Sliced);
    // The icon covers 6 to 58 of the tag's 190 units and the count's box 62 to 174, which leaves 4
    // between them.
    GameObject* coinIcon = MakeRect("CoinIcon", coins->transform(), {52, 52}, {32, 0}, {0, 0.5f}, {0.5f, 0.5f});
    AddImage(coinIcon, "Textures/Icons/icon_coin")->raycastTarget = false;
    // The count's box ends where the icon ends, so a long count shrinks instead of running under it.
    GameObject* coinText = MakeRect("CoinText", coins->transform(), {112, 56}, {-16, 0}, {1, 0.5f}, {1, 0.5f});
    engine::Text* coinCount = AddText(coinText, "", 36, palette::kCoinText, TextAnchor::MiddleRight);
    coinCount->resizeTextForBestFit = true;
    return coinCount;
}

GameObject* BuildDragGuide(engine::Transform* screen) {
    // Under the field, right of the power-ups: the bricks never come down this far, and the volley
    // buttons that share the place only pop in after the shot that puts the hint away.
    GameObject* guide = MakeRect("DragGuide", screen, {440, 150}, {kDragGuideX, kDragGuideY}, {0.5f, 0}, {0.5f, 0.5f});
    GameObject* hand = MakeRect("Hand", guide->transform(), {80, 80}, {-50, 15}, {0.5f, 0.5f}, {0.5f, 0.5f});
    AddImage(hand, "Textures/Icons/icon_hand", Faded(Color::White(), 0.85f))->raycastTarget = false;
    auto* sway = hand->AddComponent<engine::TweenAnimation>();
    sway->kind = engine::TweenAnimation::Kind::AnchorPos;
    sway->endValue = {30, 45, 0};
    sway->duration = 1.0f;
    sway->loops = -1;
    sway->autoPlay = true;
    GameObject* text = MakeRect("Text", guide->transform(), {440, 40}, {0, -50}, {0.5f, 0.5f}, {0.5f, 0.5f});
    AddText(text, "Drag to aim, release to shoot", 26, palette::kTextSoft, TextAnchor::MiddleCenter, false);
    return guide;
}

}  // namespace playfield_kit
