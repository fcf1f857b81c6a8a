// The effect templates. The four bursts are particle systems made at the scene's top level (world
// units): brick debris whose colour the controller sets to the brick's, and the white extra-ball and
// gold coin bursts. The bomb blast and the two laser beams live under the canvas (canvas units); each
// is authored collapsed, opens with its own animation and fades out before it destroys itself.
#include <string>

#include "common/Palette.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "game/playfield/UIEFBomb.h"
#include "game/playfield/UIEFColumnLaser.h"
#include "game/playfield/UIEFRowLaser.h"
#include "scene/Prefabs.h"
#include "scene/SortingOrders.h"

using namespace engine;

namespace {

const Color kAddBallWhite = Color::White();

// Sizes and speeds of a burst in world units for a cell of `cell` world units.
struct BurstShape {
    const char* sprite;
    float cell;
    int count;
    float gravity;
};

ParticleSystem* AddBurst(GameObject* object, const BurstShape& shape, Color color) {
    auto* ps = object->AddComponent<ParticleSystem>();
    ps->sprite = Sprite::Load(shape.sprite);
    ps->startColor = color;
    ps->startLifetimeMin = 0.35f;
    ps->startLifetimeMax = 0.7f;
    ps->startSpeedMin = 1.2f * shape.cell;
    ps->startSpeedMax = 3.2f * shape.cell;
    ps->startSizeMin = 0.08f * shape.cell;
    ps->startSizeMax = 0.16f * shape.cell;
    ps->endSizeFactor = 0.2f;
    ps->fadeOut = true;
    ps->gravityModifier = shape.gravity;
    ps->shapeRadius = 0.3f * shape.cell;
    ps->burstCount = shape.count;
    ps->maxParticles = shape.count * 2;
    ps->playOnEnable = true;
    ps->sortingOrder = sorting_orders::kEffect;
    return ps;
}

TemplateBuilder BrickBurst(const char* name, float cell) {
    return [name, cell](Scene& scene, Transform* parent) {
        GameObject* burst = scene.CreateGameObject(name, parent);
        AddBurst(burst, {"Textures/Effects/chip", cell, 18, 0.25f}, Color::White());
        GameObject* glow = scene.CreateGameObject("Glow", burst->transform());
        AddBurst(glow, {"Textures/Effects/particle", cell * 0.8f, 10, 0.f}, Color::White());
        return burst;
    };
}

TemplateBuilder PickupBurst(const char* name, const char* sprite, Color color) {
    return [name, sprite, color](Scene& scene, Transform* parent) {
        GameObject* burst = scene.CreateGameObject(name, parent);
        AddBurst(burst, {sprite, 1.f, 16, 0.f}, color);
        return burst;
    };
}

// Opens the effect from its authored collapsed scale to full size at once.
void AddOpenAnimation(GameObject* effect, float duration, Ease ease) {
    auto* open = effect->AddComponent<TweenAnimation>();
    open->kind = TweenAnimation::Kind::Scale;
    open->endValue = {1, 1, 1};
    open->duration = duration;
    open->ease = ease;
    open->autoPlay = true;
}

// Fades the picture out over the second half of the effect's 0.8 s.
void AddFadeAnimation(GameObject* effect, SpriteRenderer* face) {
    auto* fade = effect->AddComponent<TweenAnimation>();
    fade->kind = TweenAnimation::Kind::Custom;
    fade->delay = 0.4f;
    fade->duration = 0.35f;
    fade->autoPlay = true;
    fade->customSetter = [face](float p) { face->color.a = 1 - p; };
}

template <class Effect>
TemplateBuilder OpeningEffect(const char* name, const char* sprite, Vector2 size, Vector3 collapsed, float openSeconds,
                              Ease ease) {
    return [=](Scene& scene, Transform* parent) {
        GameObject* effect = scene.CreateGameObject(name, parent);
        effect->transform()->SetLocalScale(collapsed);
        auto* face = effect->AddComponent<SpriteRenderer>();
        face->SetSprite(sprite);
        face->SetSize(size);
        face->sortingOrder = sorting_orders::kEffect;
        AddOpenAnimation(effect, openSeconds, ease);
        AddFadeAnimation(effect, face);
        effect->AddComponent<Effect>();
        return effect;
    };
}

}  // namespace

void RegisterEffectPrefabs() {
    TemplateRegistry::Register("Prefabs/ef_hit_blockbreak", BrickBurst("ef_hit_blockbreak", 1.f));
    TemplateRegistry::Register("Prefabs/ef_hit_blockbreak_Challenge", BrickBurst("ef_hit_blockbreak_Challenge", 0.8f));
    TemplateRegistry::Register("Prefabs/ef_hit_addballbreak",
                               PickupBurst("ef_hit_addballbreak", "Textures/Effects/particle", kAddBallWhite));
    TemplateRegistry::Register("Prefabs/ef_hit_addcoinbreak",
                               PickupBurst("ef_hit_addcoinbreak", "Textures/Effects/spark", palette::kCoin));
    // The blast covers the bomb's cell and the eight around it.
    TemplateRegistry::Register("Prefabs/UIEFBomb", OpeningEffect<UIEFBomb>("UIEFBomb", "Textures/Effects/bomb_blast",
                                                                           {300, 300}, {0, 0, 0}, 0.3f, Ease::OutBack));
    TemplateRegistry::Register("Prefabs/UIEFRowLaser",
                               OpeningEffect<UIEFRowLaser>("UIEFRowLaser", "Textures/Effects/laser_beam_h", {760, 60},
                                                           {1, 0, 1}, 0.2f, Ease::OutQuad));
    TemplateRegistry::Register("Prefabs/UIEFColumnLaser",
                               OpeningEffect<UIEFColumnLaser>("UIEFColumnLaser", "Textures/Effects/laser_beam_v",
                                                              {60, 1400}, {0, 1, 1}, 0.2f, Ease::OutQuad));
}
