// The physics world grows Box2D's broad-phase buffers before its first body; that must leave the
// broad phase as a fresh Box2D world has it, so the same shapes get the same proxy ids and boxes (and
// so the same pairs, in the same order, and the same simulation).
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

// A static body of boxes and a dynamic body of circles: more tree nodes than a fresh tree holds, so
// the tree grows too. Returns the fixtures in the order they were made.
std::vector<const b2Fixture*> Populate(b2World& world) {
    std::vector<const b2Fixture*> fixtures;
    b2BodyDef wallsDef;
    b2Body* walls = world.CreateBody(&wallsDef);
    for (int i = 0; i < 12; ++i) {
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.25f, b2Vec2(static_cast<float>(i) * 0.7f, 3.0f), 0);
        fixtures.push_back(walls->CreateFixture(&box, 0));
    }
    b2BodyDef ballsDef;
    ballsDef.type = b2_dynamicBody;
    b2Body* balls = world.CreateBody(&ballsDef);
    for (int i = 0; i < 12; ++i) {
        b2CircleShape circle;
        circle.m_radius = 0.1f;
        circle.m_p.Set(static_cast<float>(i % 4) * 0.15f, static_cast<float>(i / 4) * 0.15f);
        fixtures.push_back(balls->CreateFixture(&circle, 1));
    }
    return fixtures;
}

struct Leaf {
    int fixture = -1;  // index in the order made; -1 for an inner node of the tree
    b2AABB box{};
};

std::vector<Leaf> Leaves(const b2World& world, const std::vector<const b2Fixture*>& fixtures) {
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    std::vector<Leaf> leaves;
    const int nodes = 2 * static_cast<int>(fixtures.size()) - 1;
    for (int id = 0; id < nodes; ++id) {
        Leaf leaf;
        if (const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(id))) {
            for (std::size_t i = 0; i < fixtures.size(); ++i)
                if (fixtures[i] == proxy->fixture) leaf.fixture = static_cast<int>(i);
            leaf.box = broadPhase.GetFatAABB(id);
        }
        leaves.push_back(leaf);
    }
    return leaves;
}

TEST(BroadPhaseReserve, ShapesGetTheProxyIdsAndBoxesOfAFreshWorld) {
    Scene scene;
    b2World& reserved = Physics2D::Of(scene).World();
    b2World fresh(b2Vec2(0, 0));
    const auto reservedFixtures = Populate(reserved);
    const auto freshFixtures = Populate(fresh);
    const std::vector<Leaf> got = Leaves(reserved, reservedFixtures);
    const std::vector<Leaf> want = Leaves(fresh, freshFixtures);
    ASSERT_EQ(got.size(), want.size());
    int matched = 0;
    for (std::size_t id = 0; id < want.size(); ++id) {
        EXPECT_EQ(got[id].fixture, want[id].fixture) << "proxy " << id;
        if (want[id].fixture < 0) continue;
        ++matched;
        EXPECT_EQ(got[id].box.lowerBound, want[id].box.lowerBound) << "proxy " << id;
        EXPECT_EQ(got[id].box.upperBound, want[id].box.upperBound) << "proxy " << id;
    }
    EXPECT_EQ(matched, static_cast<int>(freshFixtures.size()));
    EXPECT_EQ(reserved.GetContactManager().m_broadPhase.GetTreeHeight(),
              fresh.GetContactManager().m_broadPhase.GetTreeHeight());
}

}  // namespace
