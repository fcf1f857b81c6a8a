// The brick templates: the endless brick ("Prefabs/NewBrick", a 100-unit cell), the nine level
// shapes ("Prefabs/NewBrick0" .. "Prefabs/NewBrick8", 80-unit cells: square, four right triangles,
// bomb, row, column and cross laser) and the iron block ("Prefabs/NewIronBrick"). Each is a rect
// cell object centred on its cell: a tinted face, a solid shape a little smaller than the cell (the
// gap keeps balls from wedging between bricks) and its number in bold, which bumps on every hit.
#include <cmath>
#include <string>
#include <vector>

#include "common/Palette.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/data/LayerManager.h"
#include "game/playfield/NewBrick.h"
#include "game/playfield/NewIronBrick.h"
#include "scene/Prefabs.h"

using namespace engine;

namespace {

// Fractions of the cell.
constexpr float kFaceFraction = 0.96f;  // the sprite keeps a transparent margin of its own
constexpr float kShapeFraction = 0.92f;
constexpr float kFontFraction = 0.42f;
constexpr float kNumberRoomFraction = 0.88f;  // of the cell, for the number at the warning pulse's peak
constexpr float kBumpScale = 0.3f;            // the number grows by this much at the top of a bump
constexpr float kBumpSeconds = 0.16f;

enum class Shape { Square, TriangleBL, TriangleBR, TriangleTL, TriangleTR };

struct ShapeInfo {
    const char* sprite;
    Shape shape;
};

// Level shape numbers 0 to 8.
const ShapeInfo kLevelShapes[] = {
    {"Textures/brick_square", Shape::Square},      {"Textures/brick_tri_bl", Shape::TriangleBL},
    {"Textures/brick_tri_br", Shape::TriangleBR},  {"Textures/brick_tri_tl", Shape::TriangleTL},
    {"Textures/brick_tri_tr", Shape::TriangleTR},  {"Textures/brick_bomb", Shape::Square},
    {"Textures/brick_row_laser", Shape::Square},   {"Textures/brick_column_laser", Shape::Square},
    {"Textures/brick_cross_laser", Shape::Square},
};

std::vector<Color> LevelPalette() { return {palette::kBrickChallenge.begin(), palette::kBrickChallenge.end()}; }

// A rect cell object: anchored at the container's origin, pivot in the middle, one cell in size.
GameObject* MakeCell(Scene& scene, Transform* parent, const char* name, float cell, int layer) {
    GameObject* object = scene.CreateGameObject(name, parent);
    Transform* t = object->transform();
    t->SetAnchors({0, 0}, {0, 0});
    t->SetPivot({0.5f, 0.5f});
    t->SetSizeDelta({cell, cell});
    object->SetLayer(layer);
    return object;
}

// The three corners of a right triangle whose right angle sits at the named corner of a square of
// half side h.
std::vector<Vector2> TriangleCorners(Shape shape, float h) {
    switch (shape) {
        case Shape::TriangleBL:
            return {{-h, -h}, {h, -h}, {-h, h}};
        case Shape::TriangleBR:
            return {{-h, -h}, {h, -h}, {h, h}};
        case Shape::TriangleTL:
            return {{-h, -h}, {h, h}, {-h, h}};
        case Shape::TriangleTR:
            return {{h, -h}, {h, h}, {-h, h}};
        case Shape::Square:
            break;
    }
    return {};
}

GameObject* BuildBrick(Scene& scene, Transform* parent, const char* name, const char* sprite, Shape shape, float cell) {
    GameObject* object = MakeCell(scene, parent, name, cell, LayerManager::Instance()->LayerBrick);

    auto* face = object->AddComponent<SpriteRenderer>();
    face->SetSprite(sprite);
    face->SetSize({cell * kFaceFraction, cell * kFaceFraction});

    const PhysicsMaterial2D bouncy{.bounciness = 1, .friction = 0, .restitutionThreshold = 0};
    const float half = cell * kShapeFraction * 0.5f;
    Vector2 numberAt{0, 0};
    if (shape == Shape::Square) {
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize({2 * half, 2 * half});
        box->SetMaterial(bouncy);
    } else {
        const std::vector<Vector2> corners = TriangleCorners(shape, half);
        auto* polygon = object->AddComponent<PolygonCollider2D>();
        polygon->SetPoints(corners);
        polygon->SetMaterial(bouncy);
        // The number sits at the triangle's centroid, where there is room for it.
        numberAt = (corners[0] + corners[1] + corners[2]) / 3.f;
    }

    GameObject* number = scene.CreateGameObject("RankText", object->transform());
    Transform* nt = number->transform();
    nt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    nt->SetPivot({0.5f, 0.5f});
    // The number's box is as large as it can be while the number, grown by the warning pulse around
    // its centre, stays inside the cell with a gap to its neighbours; a number too wide for it is
    // drawn smaller.
    const float room = cell * kNumberRoomFraction / NewBrick::WARNING_PULSE_SCALE;
    nt->SetSizeDelta({room - 2 * std::fabs(numberAt.x) / NewBrick::WARNING_PULSE_SCALE,
                      room - 2 * std::fabs(numberAt.y) / NewBrick::WARNING_PULSE_SCALE});
    nt->SetAnchoredPosition(numberAt);
    auto* text = number->AddComponent<Text>();
    text->text = "10";
    text->fontSize = std::round(cell * kFontFraction);
    text->bold = true;
    text->alignment = TextAnchor::MiddleCenter;
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 4;
    text->raycastTarget = false;
    text->color = Color::White();

    auto* bump = number->AddComponent<TweenAnimation>();
    bump->kind = TweenAnimation::Kind::Custom;
    bump->duration = kBumpSeconds;
    bump->ease = Ease::Linear;
    bump->customSetter = [nt](float p) {
        const float s = 1 + kBumpScale * 4 * p * (1 - p);
        nt->SetLocalScale({s, s, 1});
    };

    auto* brick = object->AddComponent<NewBrick>();
    brick->mFace = face;
    brick->mRankText = text;
    brick->mTextScaleAnim = bump;
    brick->mChallengeColorList = LevelPalette();
    return object;
}

GameObject* BuildIronBrick(Scene& scene, Transform* parent) {
    const float cell = NewBrick::ENDLESS_CELL;
    GameObject* object = MakeCell(scene, parent, "NewIronBrick", cell, LayerManager::Instance()->LayerBrick);
    auto* face = object->AddComponent<SpriteRenderer>();
    face->SetSprite("Textures/brick_iron");
    face->SetSize({cell * kFaceFraction, cell * kFaceFraction});
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize({cell * kShapeFraction, cell * kShapeFraction});
    box->SetMaterial(PhysicsMaterial2D{.bounciness = 1, .friction = 0, .restitutionThreshold = 0});
    object->AddComponent<NewIronBrick>();
    return object;
}

}  // namespace

void RegisterBrickPrefabs() {
    TemplateRegistry::Register("Prefabs/NewBrick", [](Scene& scene, Transform* parent) {
        return BuildBrick(scene, parent, "NewBrick", "Textures/brick_square", Shape::Square, NewBrick::ENDLESS_CELL);
    });
    for (int kind = 0; kind < static_cast<int>(std::size(kLevelShapes)); ++kind) {
        const ShapeInfo info = kLevelShapes[kind];
        const std::string path = "Prefabs/NewBrick" + std::to_string(kind);
        TemplateRegistry::Register(path, [info](Scene& scene, Transform* parent) {
            return BuildBrick(scene, parent, "NewBrick", info.sprite, info.shape, NewBrick::LEVEL_CELL);
        });
    }
    TemplateRegistry::Register("Prefabs/NewIronBrick", BuildIronBrick);
}
