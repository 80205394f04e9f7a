/*
 * Checks the engine's two lookups by type: subsystems, built on first request, and extra services,
 * handed over at construction. Teardown order is read from a global list that the dying objects
 * append to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

std::vector<std::string> g_order;

struct World {
    explicit World(engine::Engine& e) : engine(e) {}
    ~World() { g_order.push_back("world"); }
    engine::Engine& engine;
    int steps = 0;
};

// Unregisters from the world while its scene is torn down, as colliders do.
class Member : public engine::Component {
  public:
    void OnDestroy() override {
        // Uses the world during teardown, which works only because scenes are torn down before
        // subsystems.
        engine::Engine::Current().Subsystem<World>().steps = -1;
        g_order.push_back("member");
    }
};

TEST(Subsystem, MadeOnceAndOutlivesTheScenes) {
    g_order.clear();
    {
        engine::Engine game;
        // FindSubsystem only looks, while Subsystem creates the object on its first call and
        // returns that same one afterwards.
        EXPECT_EQ(game.FindSubsystem<World>(), nullptr);
        World& world = game.Subsystem<World>();
        EXPECT_EQ(&world, &game.Subsystem<World>());
        EXPECT_EQ(&world.engine, &game);
        game.CreateObject("o")->AddComponent<Member>();
    }
    // Read after the inner block, once the engine's destructor has run.
    EXPECT_EQ(g_order, (std::vector<std::string>{"member", "world"}));
}

TEST(Services, ExtraServicesAreFoundByType) {
    engine::EngineServices services;
    services.extra.Put(std::make_unique<std::string>("haptics"));
    engine::Engine game({}, std::move(services));
    ASSERT_NE(game.services().extra.Find<std::string>(), nullptr);
    EXPECT_EQ(*game.services().extra.Find<std::string>(), "haptics");
    EXPECT_EQ(game.services().extra.Find<int>(), nullptr);
}

}  // namespace
