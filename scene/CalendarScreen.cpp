#include "scene/CalendarScreen.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIDailyChallengeCalendarDateItem.h"
#include "game/modes/UIDailyChallengeCalendarMonthItem.h"
#include "game/modes/UIDailyChallengeCalendarWeekItem.h"
#include "scene/UiKit.h"

using namespace uikit;
using palette::Faded;

namespace calendar_screen {
namespace {

constexpr float kCell = 86;
constexpr float kGap = 6;
constexpr float kGrid = 7 * kCell + 6 * kGap;
constexpr float kPagerY = 366;  // the paging arrows, with the month and its year between them
constexpr float kPager = 88;    // their diameter
constexpr float kGridY = -30;

// A cell's face: the rounded square tinted, with the day number on it.
engine::Text* DayFace(const char* name, Transform* parent, Color face, Color number) {
    // The face ignores touches so that a tap passes through to the day's button beneath. The
    // returned text goes into the item's mText, which gathers the number of every look.
    GameObject* look = MakeFill(name, parent);
    uikit::AddImage(look, "Textures/UI/day_cell", face, engine::ImageType::Sliced)->raycastTarget = false;
    return TextAt(look->transform(), "Date", "", {kCell, kCell}, {0, 0}, 36, number);
}

GameObject* BuildDateItem(engine::Scene&, Transform* parent) {
    GameObject* cell = MakeRect("UIDailyChallengeCalendarDateItem", parent, {kCell, kCell});
    auto* item = cell->AddComponent<UIDailyChallengeCalendarDateItem>();
    GameObject* content = MakeFill("Content", cell->transform());
    item->mContent = content;

    // The selection ring goes round the cell beneath its face, so what the face shows (a complete
    // day's tick in its corner) stays on top of it.
    GameObject* ring = MakeRect("Selected", content->transform(), {kCell + 14, kCell + 14});
    uikit::AddImage(ring, "Textures/UI/ring", palette::kText)->raycastTarget = false;
    item->mSelected = ring;
    ring->SetActive(false);

    // Not yet come: a faint square, its number muted.
    item->mNotArrived = MakeFill("NotArrived", content->transform());
    item->mText.push_back(DayFace("Face", item->mNotArrived->transform(), Faded(palette::kPanel, 0.5f),
                                  Faded(palette::kTextMuted, 0.45f)));

    item->mArrived = MakeFill("Arrived", content->transform());
    // The 31st has no level: a dark square, its number struck through.
    item->mUnplayableDay = MakeFill("UnplayableDay", item->mArrived->transform());
    item->mText.push_back(DayFace("Face", item->mUnplayableDay->transform(), palette::kInk, palette::kTextMuted));
    GameObject* strike = MakeRect("Strike", item->mUnplayableDay->transform(), {kCell * 0.6f, 4});
    uikit::AddImage(strike, "", palette::kDeadLine)->raycastTarget = false;

    // A playable day takes the tap that selects it.
    item->mPlayableDay = MakeFill("PlayableDay", item->mArrived->transform());
    uikit::AddButton(
        item->mPlayableDay, "Textures/UI/day_cell", [item] { item->Select(); }, Faded(Color::White(), 0));
    item->mFinishDay = MakeFill("FinishDay", item->mPlayableDay->transform());
    item->mText.push_back(DayFace("Face", item->mFinishDay->transform(), palette::kLife, palette::kText));
    Icon(item->mFinishDay->transform(), "Textures/Icons/icon_check", {30, 30}, {26, -26})->raycastTarget = false;
    item->mUnfinishDay = MakeFill("UnfinishDay", item->mPlayableDay->transform());
    // A missed day: plain, with the video mark that says what playing it costs.
    item->mPastDay = MakeFill("PastDay", item->mUnfinishDay->transform());
    item->mText.push_back(
        DayFace("Face", item->mPastDay->transform(), Faded(palette::kTextSoft, 0.3f), palette::kText));
    Icon(item->mPastDay->transform(), "Textures/Icons/icon_video", {26, 26}, {27, -27})->raycastTarget = false;
    item->mToday = MakeFill("Today", item->mUnfinishDay->transform());
    item->mText.push_back(DayFace("Face", item->mToday->transform(), palette::kGold, palette::kTextDark));

    return cell;
}

// The label is the same square as a date cell, so both fit the columns of one grid.
GameObject* BuildWeekItem(engine::Scene&, Transform* parent) {
    GameObject* label = MakeRect("UIDailyChallengeCalendarWeekItem", parent, {kCell, kCell});
    auto* item = label->AddComponent<UIDailyChallengeCalendarWeekItem>();
    item->mText = TextAt(label->transform(), "Text", "", {kCell, kCell}, {0, 0}, 30, palette::kTextSoft);
    return label;
}

// The grey arrow, as the play buttons' masks look, that stands over a paging arrow that cannot page further: it takes
// the tap, so the arrow beneath is not pressed. `facing` is 1 for the arrow pointing back, -1 for the other.
GameObject* PageArrowMask(Transform* parent, const char* name, float x, float facing) {
    GameObject* mask = MakeRect(name, parent, {kPager, kPager}, {x, kPagerY});
    uikit::AddImage(mask, CircleSprite(ButtonColor::Grey));
    Icon(mask->transform(), "Textures/Icons/icon_back", {kPager * 0.56f, kPager * 0.56f}, {0, kPager * 4 / 128},
         palette::kTextMuted)
        ->transform()
        ->SetLocalScale({facing, 1, 1});
    mask->SetActive(false);
    return mask;
}

// A play button and the grey mask that stands over it (taking the tap) while no day is selected.
void PlayButton(Transform* parent, const char* name, const char* label, ButtonColor color, const char* icon,
                UIDailyChallengeCalendarMonthItem* grid, GameObject*& button, GameObject*& mask) {
    // All the play buttons and masks share this size and place, so one button, with or without its
    // mask, should be active at a time.
    constexpr Vector2 kSize{380, 112};
    constexpr Vector2 kAt{0, -470};
    // Whichever variant is tapped, the call is the same Play on the month item; the button passes
    // on nothing about its kind.
    engine::Button* b = TextButton(parent, name, label, color, kSize, kAt, [grid] { grid->Play(); });
    if (icon) Icon(b->transform(), icon, {54, 54}, {-130, 6})->raycastTarget = false;
    button = b->gameObject();
    // The mask is created after the button, so it lies on top, and its image keeps its raycast on
    // to stop the tap.
    mask = MakeRect(std::string(name) + "Mask", parent, kSize, kAt);
    uikit::AddImage(mask, ButtonSprite(ButtonColor::Grey), Color::White(), engine::ImageType::Sliced);
    TextAt(mask->transform(), "Text", "Pick a day", kSize, {0, 4}, 40, palette::kTextMuted);
}

}  // namespace

// This has to run before anything asks the registry for either path.
void RegisterCalendarItemPrefabs() {
    engine::TemplateRegistry::Register("Prefabs/UIDailyChallengeCalendarDateItem", BuildDateItem);
    engine::TemplateRegistry::Register("Prefabs/UIDailyChallengeCalendarWeekItem", BuildWeekItem);
}

UIDailyChallenge* Build(Transform* canvas) {
    GameObject* screen = MakeFill("UIDailyChallenge", canvas);
    uikit::AddImage(MakeFill("Background", screen->transform()), "Textures/UI/background")->raycastTarget = false;
    auto* calendar = screen->AddComponent<UIDailyChallenge>();
    GameObject* content = MakeFill("Content", screen->transform());
    calendar->anims = {AddScreenFade(content)};
    Transform* c = content->transform();

    IconButton(c, "BackHome", "Textures/Icons/icon_back", ButtonColor::Blue, 100, {-290, 560},
               [calendar] { calendar->BackHome(); });
    calendar->mCoin = CoinCounter(c, {250, 560}, 0);
    Title(c, "Daily Challenge", {0, 462}, 64, palette::kGold);

    IconButton(c, "LastPage", "Textures/Icons/icon_back", ButtonColor::Purple, kPager, {-270, kPagerY},
               [calendar] { calendar->LastPage(); });
    calendar->mLastPageMask = PageArrowMask(c, "LastPageMask", -270, 1);
    IconButton(c, "NextPage", "Textures/Icons/icon_back", ButtonColor::Purple, kPager, {270, kPagerY},
               [calendar] { calendar->NextPage(); })
        ->transform()
        ->Find("Icon")
        ->SetLocalScale({-1, 1, 1});  // the same arrow, pointing the other way
    calendar->mNextPageMask = PageArrowMask(c, "NextPageMask", 270, -1);
    calendar->mCalendarMonth = TextAt(c, "CalendarMonth", "", {420, 60}, {0, kPagerY + 14}, 52);
    calendar->mCalendarYear = TextAt(c, "CalendarYear", "", {420, 34}, {0, kPagerY - 32}, 28, palette::kTextSoft);

    Panel(c, "GridPanel", {kGrid + 40, 7 * kCell + 6 * kGap + 40}, {0, kGridY});
    GameObject* gridObject = MakeRect("CalendarMonthItem", c, {kGrid, 7 * kCell + 6 * kGap}, {0, kGridY});
    auto* grid = gridObject->AddComponent<UIDailyChallengeCalendarMonthItem>();
    GameObject* cells = MakeFill("DateItemParent", gridObject->transform());
    auto* layout = cells->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {kCell, kCell};
    layout->spacing = {kGap, kGap};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 7;
    grid->mDateItemParent = cells->transform();
    calendar->mCalendarMonthItem = grid;

    PlayButton(c, "PlayButton", "Play", ButtonColor::Green, "Textures/Icons/icon_play", grid, grid->mPlayButton,
               grid->mPlayButtonMask);
    PlayButton(c, "VideoPlayButton", "   Play", ButtonColor::Gold, "Textures/Icons/icon_video", grid,
               grid->mVideoPlayButton, grid->mVideoPlayButtonMask);
    PlayButton(c, "ReplayButton", "   Replay", ButtonColor::Blue, "Textures/Icons/icon_retry", grid,
               grid->mReplayButton, grid->mReplayButtonMask);
    // Until a day is picked the free play button stands under its mask.
    grid->mVideoPlayButton->SetActive(false);
    grid->mVideoPlayButtonMask->SetActive(false);
    grid->mReplayButton->SetActive(false);
    grid->mReplayButtonMask->SetActive(false);

    IconButton(c, "WatchAds", "Textures/Icons/icon_gift", ButtonColor::Red, 100, {290, -470},
               [calendar] { calendar->WatchAds(); });
    return calendar;
}

}  // namespace calendar_screen
