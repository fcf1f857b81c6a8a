// The head-up display's numbers on the real endless screen, drawn: the score, the best score, the
// coins and the ball count fit their boxes at any value a game can reach, and the coins never run
// under the coin icon.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/modes/EndlessFixture.h"

namespace {

void ExpectFitsItsBox(const engine::Text* label) {
    const engine::Rect box = label->transform()->rect();
    EXPECT_GT(label->renderedSize().x, 0) << "drawn";
    EXPECT_LE(label->renderedSize().x, box.width + 0.5f) << label->text;
    EXPECT_LE(label->renderedSize().y, box.height + 0.5f) << label->text;
}

TEST(HudNumbers, FitTheirBoxesAtAnyValueAGameCanReach) {
    EndlessFixture f;
    f.scene->AddSystem<engine::Renderer>(*f.scene, engine::RendererOptions{true, 720, 1280, "test"});
    engine::Text* coin = f.game()->mCoin;
    const engine::Transform* icon = coin->transform()->parent()->Find("CoinIcon");
    ASSERT_NE(icon, nullptr);
    const float iconRight = icon->localPosition().x + icon->rect().max().x;
    for (const int value : {7, 12345, 999999, 1234567, INT_MAX}) {
        SCOPED_TRACE(value);
        DataUser::Instance()->GetDataUser().coins = value;
        f.game()->UpdateDataState();
        f.game()->mBestScore->text = f.game()->BestScoreText(value);
        f.game()->mScore->text = std::to_string(value);
        f.game()->mCurrentBallsNum = value;
        f.player()->StarNewGame();
        f.Step(1);
        for (const engine::Text* label : {coin, f.game()->mScore, f.game()->mBestScore, f.player()->mBallsNumText}) {
            ExpectFitsItsBox(label);
        }
        // The coins stand right-aligned in their box: their left edge stays clear of the icon.
        const float coinLeft =
            coin->transform()->localPosition().x + coin->transform()->rect().max().x - coin->renderedSize().x;
        EXPECT_GE(coinLeft, iconRight);
    }
}

}  // namespace
