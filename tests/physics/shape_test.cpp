#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "platform/physics/narrow_phase.h"
#include "platform/physics/spatial_grid.h"

namespace {

using engine::Aabb;
using engine::Quat;
using engine::Shape;
using engine::Vec3;

Shape Cube(Vec3 at, float half, Quat turn = Quat::Identity()) {
    return Shape::Box(at, turn, {half, half, half});
}

TEST(NarrowPhase, OverlapsAgreesWithTheSeparatingAxes) {
    const Quat diamond = Quat::Euler(0, 0, 45);
    struct Case {
        const char* name;
        Shape a, b;
        bool overlaps;
    };
    const Case cases[] = {
        {"apart", Cube({0, 0, 0}, 0.5f), Cube({1.1f, 0, 0}, 0.5f), false},
        {"faces touching", Cube({0, 0, 0}, 0.5f), Cube({1, 0, 0}, 0.5f), false},
        {"sunk in", Cube({0, 0, 0}, 0.5f), Cube({0.99f, 0, 0}, 0.5f), true},
        // A diamond's corner reaches 0.707 out: its AABB overlaps, it does not.
        {"corner short", Cube({0, 0, 0}, 0.5f, diamond), Cube({1.15f, 0.9f, 0}, 0.5f), false},
        {"corner in", Cube({0, 0, 0}, 0.5f, diamond), Cube({1.15f, 0, 0}, 0.5f), true},
        // Ridge over crossed ridge: only the axis across both edges separates them.
        {"ridges apart", Cube({0, 0, 0}, 0.5f, Quat::Euler(45, 0, 0)),
         Cube({0, 1.424f, 0}, 0.5f, Quat::Euler(0, 0, 45)), false},
        {"ridges crossed", Cube({0, 0, 0}, 0.5f, Quat::Euler(45, 0, 0)),
         Cube({0, 1.4f, 0}, 0.5f, Quat::Euler(0, 0, 45)), true},
        {"sphere by box corner", Shape::Sphere({0.85f, 0.85f, 0}, 0.4f), Cube({0, 0, 0}, 0.5f),
         false},
        {"sphere on box face", Shape::Sphere({0.85f, 0, 0}, 0.4f), Cube({0, 0, 0}, 0.5f), true},
        {"sphere in box", Shape::Sphere({0.1f, 0, 0}, 0.1f), Cube({0, 0, 0}, 0.5f), true},
        {"spheres apart", Shape::Sphere({0, 0, 0}, 0.5f), Shape::Sphere({1, 0.1f, 0}, 0.5f), false},
        {"spheres in", Shape::Sphere({0, 0, 0}, 0.5f), Shape::Sphere({0.9f, 0, 0}, 0.5f), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Overlaps(c.a, c.b), c.overlaps) << c.name;
        EXPECT_EQ(engine::Overlaps(c.b, c.a), c.overlaps) << c.name << " (swapped)";
        EXPECT_EQ(engine::Penetrate(c.a, c.b).has_value(), c.overlaps) << c.name;
    }
}

TEST(NarrowPhase, PenetrationPushesOutOfTheShallowSide) {
    auto p = engine::Penetrate(Cube({0.3f, 0.95f, 0}, 0.1f), Cube({0, 0, 0}, 1));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->normal, (Vec3{0, 1, 0}));
    EXPECT_NEAR(p->depth, 0.15f, 1e-5f);

    p = engine::Penetrate(Shape::Sphere({-0.95f, 0.2f, 0}, 0.1f), Cube({0, 0, 0}, 1));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->normal, (Vec3{-1, 0, 0}));
    EXPECT_NEAR(p->depth, 0.15f, 1e-5f);
}

TEST(NarrowPhase, SweepsFindTheFirstContactOfAStraightMove) {
    // A thin wall a fast cube would jump over in one discrete test.
    Shape wall = Shape::Box({0, 0, 0}, Quat::Identity(), {0.005f, 1, 1});
    Shape cube = Cube({-1, 0, 0}, 0.05f);
    EXPECT_FALSE(engine::Overlaps(cube.Translated({2, 0, 0}), wall));
    EXPECT_TRUE(engine::OverlapsWhileMoving(cube, {2, 0, 0}, wall));
    EXPECT_FALSE(engine::OverlapsWhileMoving(cube, {0.9f, 0, 0}, wall));
    EXPECT_FALSE(engine::OverlapsWhileMoving(cube, {2, 2.4f, 0}, wall));  // passes above

    auto s = engine::Sweep(cube, {2, 0, 0}, wall);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->enter, (1 - 0.055f) / 2, 1e-5f);
    EXPECT_NEAR(s->exit, (1 + 0.055f) / 2, 1e-5f);
    EXPECT_EQ(s->normal, (Vec3{-1, 0, 0}));

    auto ball =
        engine::Sweep(Shape::Sphere({0, 3, 0}, 0.5f), {0, -4, 0}, Shape::Sphere({0, 0, 0}, 1));
    ASSERT_TRUE(ball);
    EXPECT_NEAR(ball->enter, 1.5f / 4, 1e-5f);
    EXPECT_NEAR(ball->normal.y, 1, 1e-5f);
}

// Unturned boxes take a shortcut through the tests; it must answer exactly as the general
// separating-axis path does on the same boxes (which `aligned = false` forces), since the game's
// runs must not change by a bit.
TEST(NarrowPhase, UnturnedBoxesAnswerExactlyAsTheGeneralPath) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-0.3f, 0.3f), size(0.0f, 0.2f), move(-0.5f, 0.5f);
    auto box = [&] {
        return Shape::Box({at(random), at(random), at(random)}, Quat::Identity(),
                          {size(random), size(random), size(random)});
    };
    auto general = [](Shape s) {
        s.aligned = false;
        return s;
    };
    int overlapping = 0, swept = 0;
    for (int i = 0; i < 4000; ++i) {
        Shape a = box(), b = box();
        // Some moves run along one axis only, as a falling piece's does.
        Vec3 d =
            i % 3 == 0 ? Vec3{0, move(random), 0} : Vec3{move(random), move(random), move(random)};
        ASSERT_TRUE(a.aligned && b.aligned);
        bool overlaps = engine::Overlaps(a, b);
        ASSERT_EQ(overlaps, engine::Overlaps(general(a), general(b))) << i;
        overlapping += overlaps;
        auto p = engine::Penetrate(a, b), q = engine::Penetrate(general(a), general(b));
        ASSERT_EQ(p.has_value(), q.has_value()) << i;
        if (p) {
            ASSERT_EQ(p->normal, q->normal) << i;
            ASSERT_EQ(p->depth, q->depth) << i;
        }
        auto s = engine::Sweep(a, d, b), t = engine::Sweep(general(a), d, general(b));
        ASSERT_EQ(s.has_value(), t.has_value()) << i;
        if (s) {
            ASSERT_EQ(s->enter, t->enter) << i;
            ASSERT_EQ(s->exit, t->exit) << i;
            ASSERT_EQ(s->normal, t->normal) << i;
            ++swept;
        }
        // Against a turned box (the knife) only the unturned side's shadows take the shortcut.
        Shape turned = Shape::Box(b.center, Quat::Euler(10, 20, 30), b.half);
        auto u = engine::Sweep(a, d, turned), w = engine::Sweep(general(a), d, turned);
        ASSERT_EQ(u.has_value(), w.has_value()) << i;
        if (u) {
            ASSERT_EQ(u->enter, w->enter) << i;
            ASSERT_EQ(u->exit, w->exit) << i;
            ASSERT_EQ(u->normal, w->normal) << i;
        }
    }
    // Both answers came up often enough to mean something.
    EXPECT_GT(overlapping, 200);
    EXPECT_GT(swept, 1000);
    EXPECT_FALSE(Cube({0, 0, 0}, 0.5f, Quat::Euler(0, 30, 0)).aligned);
}

// A moving knife's axes are worked out once for all the pieces it is tested against. Every
// answer must be the general sweep's, whichever side the knife is on, for still and moving
// pairs, and for the shapes the shortcut hands back (spheres, turned pieces, another box).
TEST(NarrowPhase, TurnedBoxAxesWorkedOutOnceAnswerAsTheGeneralSweep) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> at(-0.3f, 0.3f), size(0.0f, 0.2f), move(-0.5f, 0.5f),
        angle(-180, 180);
    auto place = [&] { return Vec3{at(random), at(random), at(random)}; };
    auto half = [&] { return Vec3{size(random), size(random), size(random)}; };
    EXPECT_FALSE(engine::AxesAgainstUnturned(Cube({0, 0, 0}, 0.5f)));
    EXPECT_FALSE(engine::AxesAgainstUnturned(Shape::Sphere({0, 0, 0}, 0.5f)));
    // Within the tolerance of the world's axes the general tests take it as unturned.
    EXPECT_FALSE(engine::AxesAgainstUnturned(Cube({0, 0, 0}, 0.5f, Quat::Euler(0, 0, 1e-5f))));
    int touching = 0, parted = 0;
    for (int i = 0; i < 6000; ++i) {
        // Some knives turned about one axis only, as the game's is.
        Quat turn = i % 2 ? Quat::Euler(angle(random), angle(random), angle(random))
                          : Quat::Euler(0, 0, angle(random));
        Shape knife = Shape::Box(place(), turn, half());
        auto axes = engine::AxesAgainstUnturned(knife);
        ASSERT_TRUE(axes) << i;
        Shape other = Shape::Box(place(), Quat::Identity(), half());
        if (i % 7 == 0) {
            other = Shape::Sphere(place(), size(random));
        } else if (i % 11 == 0) {
            other = Shape::Box(place(), Quat::Euler(angle(random), 0, 0), half());
        } else if (i % 13 == 0) {
            other = Shape::Box(knife.center, turn, knife.half * 1.5f);  // not the box it is for
        }
        Vec3 d = i % 5 == 0   ? Vec3{}
                 : i % 3 == 0 ? Vec3{0, move(random), 0}
                              : Vec3{move(random), move(random), move(random)};
        bool expected = engine::OverlapsWhileMoving(knife, d, other);
        ASSERT_EQ(engine::OverlapsWhileMoving(knife, d, other, *axes), expected) << i;
        ASSERT_EQ(engine::OverlapsWhileMoving(other, d, knife, *axes),
                  engine::OverlapsWhileMoving(other, d, knife))
            << i << " (swapped)";
        (expected ? touching : parted) += 1;
    }
    EXPECT_GT(touching, 1000);
    EXPECT_GT(parted, 1000);
}

TEST(NarrowPhase, RaysEnterBoxesAndSpheresFromOutsideOnly) {
    engine::Ray ray({-3, 0.2f, 0}, {1, 0, 0});
    auto box = engine::Raycast(Cube({0, 0, 0}, 0.5f, Quat::Euler(0, 90, 0)), ray, 10);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->distance, 2.5f, 1e-5f);
    EXPECT_NEAR(box->normal.x, -1, 1e-5f);
    auto sphere =
        engine::Raycast(Shape::Sphere({0, 0, 0}, 1), engine::Ray({0, 0, -5}, {0, 0, 1}), 10);
    ASSERT_TRUE(sphere);
    EXPECT_NEAR(sphere->distance, 4, 1e-5f);
    EXPECT_FALSE(engine::Raycast(Cube({0, 0, 0}, 0.5f), ray, 2.4f));
    EXPECT_FALSE(engine::Raycast(Cube({0, 0, 0}, 0.5f), engine::Ray({0, 0, 0}, {1, 0, 0}), 10));
}

// The grid must return exactly what a scan of every box returns, however boxes come and go or
// change layers, for queries of every layer and of some.
TEST(SpatialGrid, AnswersLikeABruteForceScanThroughInsertsMovesAndRemoves) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-3, 3);
    std::uniform_real_distribution<float> size(0.01f, 0.4f);
    auto randomBox = [&] {
        Vec3 c{place(random), place(random), place(random)};
        Vec3 e{size(random), size(random), size(random)};
        return Aabb::FromCenterExtents(c, e);
    };
    engine::SpatialGrid grid(0.25f);
    std::vector<Aabb> boxes(300);
    std::vector<bool> present(300, false);
    std::vector<int> layers(300);
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = randomBox();
        if (i == 0) {
            boxes[i] = Aabb{{-50, -1, -50}, {50, 0, 50}};  // a floor spanning too many cells
        }
        layers[i] = static_cast<int>(i % 3) * 8;
        grid.Insert(i, boxes[i], layers[i]);
        present[i] = true;
    }
    for (int round = 0; round < 200; ++round) {
        std::uint32_t i = random() % boxes.size();
        if (round % 3 == 0) {
            present[i] ? grid.Remove(i) : grid.Insert(i, boxes[i], layers[i]);
            present[i] = !present[i];
        } else if (round % 5 == 0) {
            layers[i] = (layers[i] + 8) % 24;  // filed or not
            grid.SetLayer(i, layers[i]);
        } else if (present[i]) {
            boxes[i] = boxes[i].Translated({place(random) * 0.1f, 0, place(random) * 0.1f});
            grid.Move(i, boxes[i]);
        }
        if (round == 100) {
            grid.SetCellSize(0.6f);
        }
        Aabb query = randomBox().Expanded(round % 10 == 0 ? 2 : 0);
        for (std::uint32_t wanted :
             {engine::SpatialGrid::kAllLayers, 1u << 8, (1u << 0) | (1u << 16)}) {
            std::set<std::uint32_t> expected, found;
            for (std::uint32_t j = 0; j < boxes.size(); ++j) {
                if (present[j] && ((wanted >> layers[j]) & 1u) && boxes[j].Overlaps(query)) {
                    expected.insert(j);
                }
            }
            int visits = 0;
            grid.Query(query, wanted, [&](std::uint32_t j) {
                found.insert(j);
                ++visits;
            });
            ASSERT_EQ(found, expected) << "round " << round << ", layers " << wanted;
            ASSERT_EQ(visits, static_cast<int>(found.size())) << "an item was visited twice";
        }
    }
}

// A query for a layer that holds only a few items reads those few instead of every item or the
// cells; it must find what they hold and meet them in the same order, since movers stop on the
// first surface they meet. Small grids are scanned in full, large ones walked by cell.
TEST(SpatialGrid, FewWantedItemsComeInTheOrderOfAFullQuery) {
    for (int crowd : {300, 6}) {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> place(-2, 2), size(0.01f, 0.3f);
        engine::SpatialGrid grid(0.25f);
        constexpr int kCrowd = 8, kFew = 2;
        std::vector<Aabb> boxes;
        std::vector<int> layers;
        auto add = [&](Aabb box, int layer) {
            grid.Insert(static_cast<std::uint32_t>(boxes.size()), box, layer);
            boxes.push_back(box);
            layers.push_back(layer);
        };
        for (int i = 0; i < crowd; ++i) {
            Vec3 c{place(random), place(random), place(random)};
            add(Aabb::FromCenterExtents(c, {size(random), size(random), size(random)}), kCrowd);
        }
        add(Aabb{{-60, -1, -60}, {60, 0, 60}}, kFew);  // too big for any level
        add(Aabb{{-61, -2, -61}, {61, -1, 61}}, kFew);
        add(Aabb::FromCenterExtents({0, 0.5f, 0}, {1.5f, 0.1f, 1}), kFew);  // a table
        for (int i = 0; i < (crowd > 24 ? 8 : 3); ++i) {
            // Pairs sharing a cell, and boxes on several levels.
            Vec3 c{place(random), place(random), place(random)};
            float e = i < 4 ? 0.02f : 0.4f * static_cast<float>(i);
            add(Aabb::FromCenterExtents(c, {e, e, e}), kFew);
            add(Aabb::FromCenterExtents(c + Vec3{0.01f, 0, 0}, {e, e, e}), kFew);
        }
        for (int round = 0; round < 300; ++round) {
            auto i = static_cast<std::uint32_t>(random() % boxes.size());
            if (round % 7 == 0) {
                layers[i] = layers[i] == kFew ? kCrowd : kFew;  // the few change as they go
                grid.SetLayer(i, layers[i]);
            } else if (round % 11 == 0) {
                grid.Remove(i);
                grid.Insert(i, boxes[i], layers[i]);
            } else {
                boxes[i] = boxes[i].Translated({place(random) * 0.2f, 0, 0});
                grid.Move(i, boxes[i]);
            }
            Vec3 c{place(random), place(random), place(random)};
            Aabb query = Aabb::FromCenterExtents(c, {size(random) * 4, size(random) * 4, 0.5f});
            std::vector<std::uint32_t> few, full, expected;
            grid.Query(query, 1u << kFew, [&](std::uint32_t j) { few.push_back(j); });
            grid.Query(query, [&](std::uint32_t j) {
                if (layers[j] == kFew) {
                    full.push_back(j);
                }
            });
            for (std::uint32_t j = 0; j < boxes.size(); ++j) {
                if (layers[j] == kFew && boxes[j].Overlaps(query)) {
                    expected.push_back(j);
                }
            }
            ASSERT_EQ(few, full) << crowd << " in the crowd, round " << round;
            std::sort(few.begin(), few.end());
            ASSERT_EQ(few, expected) << crowd << " in the crowd, round " << round;
        }
    }
}
// A box spanning more cells than the grid holds items is answered by reading every item; what it
// meets must come in the order a walk over the cells gives, which the same query walks once
// far-off items make reading them all the dearer way.
TEST(SpatialGrid, ABigQueryReadingEveryItemMeetsThemAsAWalkWould) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-1, 1), size(0.01f, 0.1f);
    engine::SpatialGrid grid(0.25f);
    std::uint32_t next = 0;
    auto add = [&](Aabb box, int layer) { grid.Insert(next++, box, layer); };
    add(Aabb{{-60, -1, -60}, {60, 0, 60}}, 1);  // too big for any level
    for (int i = 0; i < 40; ++i) {
        Vec3 c{place(random), place(random), place(random)};
        float e = i % 10 == 0 ? 0.4f : size(random);  // a few a level or two up
        add(Aabb::FromCenterExtents(c, {e, e, e}), 1);
        if (i % 8 == 0) {
            add(Aabb::FromCenterExtents(c, {e, e, e}), 1);  // sharing a cell
        }
    }
    const Aabb query{{-1.2f, -1.2f, -1.2f}, {1.2f, 1.2f, 1.2f}};
    auto meet = [&] {
        std::vector<std::uint32_t> met;
        grid.Query(query, 1u << 1, [&](std::uint32_t j) { met.push_back(j); });
        return met;
    };
    std::vector<std::uint32_t> read = meet();
    EXPECT_GT(read.size(), 40u);
    for (int i = 0; i < 5000; ++i) {
        add(Aabb::FromCenterExtents(
                {100.0f + static_cast<float>(i % 50), 0, static_cast<float>(i / 50)},
                {0.05f, 0.05f, 0.05f}),
            2);
    }
    EXPECT_EQ(meet(), read);
}

}  // namespace
