/*
 * Keeps idle balls and break effects ready, so that play can reuse objects instead of making new
 * ones. Init fills the stocks and switches everything off. A pop takes from a stock or, when it is
 * empty, makes a new object that joins the stock later, so a stock can grow past its first size.
 * Balls come back through RecycleBall, effects by themselves through a timed coroutine.
 */
#include "game/playfield/WidgetPool.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/playfield/NewBall.h"

using engine::GameObject;

namespace {
const std::string kBrickBreak = "Prefabs/ef_hit_blockbreak";
const std::string kBrickBreakChallenge = "Prefabs/ef_hit_blockbreak_Challenge";
const std::string kAddBallBreak = "Prefabs/ef_hit_addballbreak";
const std::string kAddCoinBreak = "Prefabs/ef_hit_addcoinbreak";
}  // namespace

GameObject* WidgetPool::CreateEffect(const std::string& templatePath) {
    GameObject* effect = engine::Instantiate(templatePath);
    if (!effect) engine::Debug::LogError("no effect made from " + templatePath);
    return effect;
}

void WidgetPool::Init() {
    for (int i = 0; i < BALL_COUNT; ++i) {
        // A ball that cannot be made is left out, so the stock may start smaller than BALL_COUNT.
        if (NewBall* ball = NewBall::Creat()) {
            ball->isPooled = true;
            balls.push_back(ball);
        }
    }
    const struct {
        std::vector<GameObject*>* list;
        const std::string* path;
        int count;
    } bursts[] = {{&brickBreakEffects, &kBrickBreak, BRICK_BREAK_COUNT},
                  {&brickBreakChallengeEffects, &kBrickBreakChallenge, BRICK_BREAK_CHALLENGE_COUNT},
                  {&addBallBreakEffects, &kAddBallBreak, ADD_BALL_BREAK_COUNT},
                  {&addCoinBreakEffects, &kAddCoinBreak, ADD_COIN_BREAK_COUNT}};
    for (const auto& burst : bursts) {
        for (int i = 0; i < burst.count; ++i) {
            if (GameObject* effect = CreateEffect(*burst.path)) burst.list->push_back(effect);
        }
    }
    InactiveAllObj();
}

// Reaches only what is idle in the lists; balls and effects now in use are not touched.
void WidgetPool::InactiveAllObj() {
    for (NewBall* ball : balls) ball->gameObject()->SetActive(false);
    for (auto* list : {&brickBreakEffects, &brickBreakChallengeEffects, &addBallBreakEffects, &addCoinBreakEffects}) {
        for (GameObject* effect : *list) effect->SetActive(false);
    }
}

NewBall* WidgetPool::PopBall() {
    NewBall* ball = nullptr;
    if (!balls.empty()) {
        // Idle balls are all alike: the last one comes off without moving the others.
        ball = balls.back();
        balls.pop_back();
        // The flag has to match membership of the list, because RecycleBall trusts it when
        // deciding whether to add the ball.
        ball->isPooled = false;
    } else {
        ball = NewBall::Creat();
        if (!ball) return nullptr;
    }
    if (!ball->gameObject()->activeSelf()) ball->gameObject()->SetActive(true);
    return ball;
}

void WidgetPool::RecycleBall(NewBall* ball) {
    if (!ball) return;
    // A ball already in the pool is not added again: a second entry would let PopBall give the
    // same ball to two users.
    if (!ball->isPooled) {
        ball->isPooled = true;
        balls.push_back(ball);
    }
    ball->gameObject()->SetActive(false);
}

GameObject* WidgetPool::PopEffect(std::vector<GameObject*>& list, const std::string& templatePath) {
    GameObject* effect = nullptr;
    if (!list.empty()) {
        // Effects leave from the front and return at the back, so the one idle longest is used
        // next.
        effect = list.front();
        list.erase(list.begin());
    } else {
        effect = CreateEffect(templatePath);
        if (!effect) return nullptr;
    }
    effect->SetActive(true);
    // The coroutine keeps the address of the list through its wait, so the list must be a member
    // of the pool and not a local one.
    StartCoroutine(RecycleEffect(&list, effect));
    return effect;
}

// Whoever popped the effect must be done with it after EFFECT_SECONDS, since from then on it can
// be handed out again.
engine::Routine WidgetPool::RecycleEffect(std::vector<GameObject*>* list, GameObject* effect) {
    co_await engine::WaitForSeconds{EFFECT_SECONDS};
    list->push_back(effect);
    effect->SetActive(false);
}

GameObject* WidgetPool::PopBrickBreakEffect() { return PopEffect(brickBreakEffects, kBrickBreak); }
GameObject* WidgetPool::PopBrickBreakChallengeEffect() {
    return PopEffect(brickBreakChallengeEffects, kBrickBreakChallenge);
}
GameObject* WidgetPool::PopAddBallBreakEffect() { return PopEffect(addBallBreakEffects, kAddBallBreak); }
GameObject* WidgetPool::PopAddCoinBreakEffect() { return PopEffect(addCoinBreakEffects, kAddCoinBreak); }
