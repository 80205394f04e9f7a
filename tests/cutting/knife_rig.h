#pragma once
// A knife controller on its own, with its three points along z and its own settings, on a
// running game (temporary save folder), with a journal of its two callbacks.
#include <string>
#include <utility>
#include <vector>

#include "cutting/knife/knife_controller.h"
#include "cutting/knife/knife_controller_data.h"
#include "cutting/morvane_game_manager.h"
#include "economy/morvane_data.h"
#include "platform/engine.h"
#include "support/game_fixture.h"

namespace cutting_test {

class KnifeRigTest : public test_support::GameFixture {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Short start, long start and end of the cut along z.
    static constexpr engine::Vec3 kShort{0, 0.5f, 2};
    static constexpr engine::Vec3 kLong{0, 0.5f, 5};
    static constexpr engine::Vec3 kEnd{0, 0.5f, -1};

    // Builds the controller (first frame not run yet); switched off when not `awake`.
    Morvane::Morvane::Knife::KnifeController& MakeKnife(bool moveAtAwake = true,
                                                        bool awake = true) {
        engine::GameObject* rig = game->CreateObject("Rig");
        rig->SetActive(awake);
        auto* controller = rig->AddComponent<Morvane::Morvane::Knife::KnifeController>();
        controller->knifeControllerDataSo = &settings;
        controller->moveAtAwake = moveAtAwake;
        controller->knifeStartPointShort = Point(rig, "Short", kShort);
        controller->knifeStartPointLong = Point(rig, "Long", kLong);
        controller->knifeEndPoint = Point(rig, "End", kEnd);
        controller->knifeTransform = game->CreateObject("Knife", rig->transform())->transform();
        controller->OnCuttingStart.AddListener([this] { Note("start"); });
        controller->OnCuttingEnd.AddListener([this] { Note("end"); });
        return *controller;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game->Step(kFrame);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Runs until the next journal entry; returns its name and the seconds it took.
    std::pair<std::string, float> Next(float limit = 30) {
        std::size_t seen = journal.size();
        float start = game->clock().unscaledTime;
        while (journal.size() == seen && game->clock().unscaledTime - start < limit) {
            game->Step(kFrame);
        }
        return {journal.size() > seen ? journal[seen].first : "",
                game->clock().unscaledTime - start};
    }
    void Note(const char* what) { journal.emplace_back(what, game->clock().unscaledTime); }
    // The Speed upgrade, its bonus curve flattened so speeds are round numbers.
    Game::Morvane::SpeedData& Speed() {
        auto& speed = static_cast<Game::Morvane::SpeedData&>(
            *MorvaneDataSo::GetUpgradeDataByType(Morvane::UpgradeType::Speed));
        speed.speedExtraIncreaseAmount.customEase = engine::KeyframedCurve::Flat(0, 0, 100);
        return speed;
    }

    Morvane::Morvane::Knife::KnifeControllerDataSO settings;
    std::vector<std::pair<std::string, float>> journal;

  private:
    engine::Transform* Point(engine::GameObject* rig, const char* name, engine::Vec3 at) {
        engine::Transform* point = game->CreateObject(name, rig->transform())->transform();
        point->set_position(at);
        return point;
    }
};

}  // namespace cutting_test
