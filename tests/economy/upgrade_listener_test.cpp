// A held listening on an upgrade's purchases: it hears only the upgrade it listens to, a new
// Listen leaves the old upgrade, and stopping or going leaves the list as it found it, other
// listeners of the same upgrade untouched.
#include <gtest/gtest.h>

#include <optional>

#include "economy/upgradable_data.h"
#include "economy/upgrade_listener.h"

namespace {

using Game::Morvane::AddData;
using Game::Morvane::MergeData;
using Game::Morvane::UpgradeListener;

struct Ears {
    int heard = 0;
    void Hear() { ++heard; }
};

TEST(UpgradeListener, HearsTheOneUpgradeItListensToUntilItStopsOrGoes) {
    AddData add;
    MergeData merge;
    Ears ears, other;
    UpgradeListener otherListening;
    otherListening.Listen(&add, &other, &Ears::Hear);

    std::optional<UpgradeListener> listening(std::in_place);
    listening->Listen(&add, &ears, &Ears::Hear);
    add.OnUpgrade.Invoke();
    merge.OnUpgrade.Invoke();
    EXPECT_EQ(ears.heard, 1);

    listening->Listen(&merge, &ears, &Ears::Hear);
    EXPECT_EQ(listening->upgrade(), &merge);
    add.OnUpgrade.Invoke();
    merge.OnUpgrade.Invoke();
    EXPECT_EQ(ears.heard, 2) << "the first upgrade was left";
    EXPECT_EQ(add.OnUpgrade.count(), 1u);

    listening->Stop();
    listening->Stop();
    merge.OnUpgrade.Invoke();
    EXPECT_EQ(ears.heard, 2);
    EXPECT_EQ(merge.OnUpgrade.count(), 0u);
    EXPECT_EQ(listening->upgrade(), nullptr);

    listening->Listen(static_cast<AddData*>(nullptr), &ears, &Ears::Hear);
    EXPECT_EQ(listening->upgrade(), nullptr) << "no upgrade, nothing to hear";

    listening->Listen(&merge, &ears, &Ears::Hear);
    listening.reset();
    merge.OnUpgrade.Invoke();
    EXPECT_EQ(ears.heard, 2) << "gone, it no longer hears";
    EXPECT_EQ(merge.OnUpgrade.count(), 0u);

    add.OnUpgrade.Invoke();
    EXPECT_EQ(other.heard, 3) << "the other listener of the first upgrade heard every purchase";
}

}  // namespace
