/*
 * Times one engine step while many small components each shift their own transform, so the cost of
 * calling updates and writing positions is measured together.
 */
#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace {

class Spinner : public engine::Component {
  public:
    void Update() override {
        transform()->set_localPosition(transform()->localPosition() + engine::Vec3{0.01f, 0, 0});
    }
};

// A frame of 1000 updating components spread over 100 objects.
void BM_FrameWithThousandComponents(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < 100; ++i) {
        auto* root = e.CreateObject("root");
        // The spinners sit on the children, not the roots: 100 × 10 makes 1000 of them among 1100
        // objects.
        for (int j = 0; j < 10; ++j) {
            e.CreateObject("child", root->transform())->AddComponent<Spinner>();
        }
    }
    // Steps once untimed, keeping any first-frame work for the new components out of the
    // measurement.
    e.Step(1.0f / 60);
    for (auto _ : state) {
        e.Step(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithThousandComponents);

}  // namespace
