// The pools of balls and particle bursts, a self-creating singleton filled once at start-up. Each
// list holds exactly its idle objects (inactive); a pool never shrinks and grows when a list runs
// dry, so normal play creates and destroys nothing. Bursts come back by time (4 s after they were
// taken), balls only through RecycleBall.
#pragma once

#include <string>
#include <vector>

#include "common/Singleton.h"
#include "engine/routine/Routine.h"

class NewBall;

class WidgetPool : public Singleton<WidgetPool> {
public:
    static constexpr int BALL_COUNT = 50;
    static constexpr int BRICK_BREAK_COUNT = 10;
    static constexpr int BRICK_BREAK_CHALLENGE_COUNT = 10;
    static constexpr int ADD_BALL_BREAK_COUNT = 5;
    static constexpr int ADD_COIN_BREAK_COUNT = 5;
    static constexpr float EFFECT_SECONDS = 4.f;

    std::vector<NewBall*> balls;
    std::vector<engine::GameObject*> brickBreakEffects;
    std::vector<engine::GameObject*> brickBreakChallengeEffects;
    std::vector<engine::GameObject*> addBallBreakEffects;
    std::vector<engine::GameObject*> addCoinBreakEffects;

    void Init();
    void InactiveAllObj();
    // An idle ball (the last of the list), or a new one when none is idle; active. Constant time.
    NewBall* PopBall();
    // Back to the idle list (once), inactive. Constant time.
    void RecycleBall(NewBall* ball);

    engine::GameObject* PopBrickBreakEffect();
    engine::GameObject* PopBrickBreakChallengeEffect();
    engine::GameObject* PopAddBallBreakEffect();
    engine::GameObject* PopAddCoinBreakEffect();

private:
    static engine::GameObject* CreateEffect(const std::string& templatePath);
    engine::GameObject* PopEffect(std::vector<engine::GameObject*>& list, const std::string& templatePath);
    engine::Routine RecycleEffect(std::vector<engine::GameObject*>* list, engine::GameObject* effect);
};
