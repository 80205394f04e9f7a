// Physics steps on the cutting table at its largest: four bars of five slices of 50 resting
// kinematic pieces (1000 colliders), a few hundred cut pieces falling, the knife trigger sweeping
// across the bars and eight pass triggers.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/physics.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vec3;

constexpr float kStep = 1.0f / 50.0f;
constexpr float kPiece = 0.08f;

GameObject* MakeBox(engine::Engine& e, const char* name, Vec3 at, Vec3 size, bool trigger,
                    engine::Transform* parent = nullptr) {
    GameObject* object = e.CreateObject(name, parent);
    object->transform()->set_localPosition(at);
    auto* box = object->AddComponent<BoxCollider>();
    box->set_size(size);
    box->set_isTrigger(trigger);
    return object;
}

struct Table {
    explicit Table(engine::Engine& e, int falling) : world(e.Subsystem<engine::PhysicsWorld>()) {
        MakeBox(e, "table", {0, -0.05f, 0}, {4, 0.1f, 2}, false);
        for (int bar = 0; bar < 4; ++bar) {
            GameObject* root = e.CreateObject("bar");
            root->transform()->set_localPosition({-0.9f + 0.6f * static_cast<float>(bar), 0, 0});
            for (int slice = 0; slice < 5; ++slice) {
                GameObject* s = e.CreateObject("slice", root->transform());
                s->transform()->set_localPosition({0, kPiece * (0.5f + slice), 0});
                for (int x = 0; x < 5; ++x) {
                    for (int z = 0; z < 10; ++z) {
                        Vec3 at{kPiece * (x - 2.0f), 0, kPiece * (z - 4.5f)};
                        GameObject* piece = MakeBox(e, "piece", at, {kPiece, kPiece, kPiece}, false,
                                                    s->transform());
                        piece->AddComponent<Rigidbody>()->set_isKinematic(true);
                    }
                }
            }
            for (int side = 0; side < 2; ++side) {
                MakeBox(e, "pass", {-0.9f + 0.6f * bar, 0.3f, side ? 0.6f : -0.6f},
                        {0.5f, 0.2f, 0.05f}, true);
            }
        }
        knife = MakeBox(e, "knife", {-1.4f, 0.42f, 0}, {0.02f, 0.1f, 1}, true);
        knifeBody = knife->AddComponent<Rigidbody>();
        knifeBody->set_isKinematic(true);
        knifeBody->set_collisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        std::mt19937 random(3);
        std::uniform_real_distribution<float> x(-1.2f, 1.2f), z(-0.6f, 0.6f), y(1.5f, 3.5f);
        for (int i = 0; i < falling; ++i) {
            Vec3 at{x(random), y(random), z(random)};
            GameObject* piece = MakeBox(e, "cut", at, {kPiece, kPiece, kPiece}, false);
            cut.push_back(piece->AddComponent<Rigidbody>());
            starts.push_back(at);
        }
    }
    // The knife crosses the table in two seconds and comes back, moved by its transform.
    void MoveKnife(int step) {
        float t = static_cast<float>(step % 200) / 100.0f;
        float along = t < 1 ? t : 2 - t;
        knife->transform()->set_localPosition({-1.4f + 2.8f * along, 0.42f, 0});
    }
    void DropAgain() {
        for (std::size_t i = 0; i < cut.size(); ++i) {
            cut[i]->set_position(starts[i]);
            cut[i]->set_velocity({});
        }
    }

    engine::PhysicsWorld& world;
    GameObject* knife;
    Rigidbody* knifeBody;
    std::vector<Rigidbody*> cut;
    std::vector<Vec3> starts;
};

// One fixed step. Falling pieces are dropped again every 35 steps (untimed), so most of them
// are in the air at any time; `awake` reports how many were simulated on average.
void BM_PhysicsStepTableOfFourBars(benchmark::State& state) {
    engine::Engine e;
    Table table(e, static_cast<int>(state.range(0)));
    int step = 0;
    double awake = 0;
    table.world.Step(kStep);
    for (auto _ : state) {
        if (++step % 35 == 0) {
            state.PauseTiming();
            table.DropAgain();
            state.ResumeTiming();
        }
        table.MoveKnife(step);
        table.world.Step(kStep);
        awake += table.world.awakeBodyCount();
    }
    state.counters["colliders"] = table.world.colliderCount();
    state.counters["awake"] = awake / static_cast<double>(step);
}
BENCHMARK(BM_PhysicsStepTableOfFourBars)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

// The knife's per-frame overlap box over the top slices.
void BM_PhysicsOverlapBoxAtTheKnife(benchmark::State& state) {
    engine::Engine e;
    Table table(e, 300);
    table.world.Step(kStep);
    std::vector<engine::Collider*> found;
    float x = -1.2f;
    for (auto _ : state) {
        x = x > 1.2f ? -1.2f : x + 0.01f;
        table.world.OverlapBox({x, 0.42f, 0}, {0.02f, 0.05f, 0.5f}, engine::Quat::Identity(),
                               engine::LayerMask::Everything(), engine::QueryTriggers::Collide,
                               found);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_PhysicsOverlapBoxAtTheKnife)->Unit(benchmark::kMicrosecond);

}  // namespace
