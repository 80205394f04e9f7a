/*
 * Checks how the object pool lends copies of a template and gets them back. Nothing records a
 * loan: a copy counts as free while it is inactive in the hierarchy, so callers take one with
 * GetFromPool and claim it by switching it on. The tests build a pool through MakePool, change the
 * switches or parents of its copies and look at what the next request returns. When no copy is
 * free, the pool adds one to the template's list in poolDictionary.
 */
#include <gtest/gtest.h>

#include "cutting/pool/mv_objects_pool.h"
#include "cutting/pool/pool_returner.h"
#include "platform/engine.h"
#include "support/game_fixture.h"

namespace cutting_test {
namespace {

using PoolSystem::MVObjectsPool;

class ObjectPool : public test_support::GameFixture {
  protected:
    // The pool, set up with `count` copies of `slice`.
    MVObjectsPool& MakePool(int count) {
        engine::GameObject* object = game->CreateObject("Pool");
        // Switched off while the component is added, so that the pool finds poolItems filled when
        // switching the object on sets it up.
        object->SetActive(false);
        auto* pool = object->AddComponent<MVObjectsPool>();
        pool->poolItems.emplace_back(slice, count);
        object->SetActive(true);
        return *pool;
    }
    engine::PrefabPtr slice = engine::MakePrefab("Slice", [](engine::GameObject&) {});
};

TEST_F(ObjectPool, CopiesAreMadeUpFrontSwitchedOffUnderThePool) {
    MVObjectsPool& pool = MakePool(5);
    const auto& copies = pool.poolDictionary.at(slice.get());
    ASSERT_EQ(copies.size(), 5u);
    for (const auto& copy : copies) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->parent(), pool.transform());
    }
}

TEST_F(ObjectPool, AFreeCopyIsHandedOutUntilItIsSwitchedOn) {
    MVObjectsPool& pool = MakePool(5);
    engine::GameObject* first = pool.GetFromPool(*slice);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pool.GetFromPool(*slice), first) << "nothing is marked as taken";
    }
    EXPECT_FALSE(first->activeSelf()) << "returned as it was";
    first->SetActive(true);
    // The search runs in list order: with copy 0 on, copy 1 is the first free one.
    engine::GameObject* second = pool.GetFromPool(*slice);
    EXPECT_NE(second, first);
    EXPECT_EQ(second, pool.poolDictionary.at(slice.get())[1].get());
}

TEST_F(ObjectPool, ItGrowsByOneWhenEveryCopyIsInUse) {
    MVObjectsPool& pool = MakePool(2);
    for (int i = 0; i < 2; ++i) {
        pool.GetFromPool(*slice)->SetActive(true);
    }
    engine::GameObject* extra = pool.GetFromPool(*slice);
    EXPECT_EQ(pool.poolDictionary.at(slice.get()).size(), 3u);
    EXPECT_EQ(pool.poolDictionary.at(slice.get()).back().get(), extra);
    EXPECT_TRUE(extra->activeSelf()) << "a new copy is as its template: on";
}

TEST_F(ObjectPool, AnUnknownTemplateIsPooledFromItsFirstRequest) {
    MVObjectsPool& pool = MakePool(1);
    // This template is off, so its new copy is free at once and the second request below returns
    // it again.
    auto other =
        engine::MakePrefab("Other", [](engine::GameObject& root) { root.SetActive(false); });
    engine::GameObject* made = pool.GetFromPool(*other);
    EXPECT_EQ(made->transform()->parent(), pool.transform());
    EXPECT_FALSE(made->activeSelf()) << "as its template: off";
    EXPECT_EQ(pool.GetFromPool(*other), made);
}

TEST_F(ObjectPool, ACopyUnderASwitchedOffParentIsFree) {
    MVObjectsPool& pool = MakePool(1);
    engine::GameObject* copy = pool.GetFromPool(*slice);
    engine::GameObject* bar = game->CreateObject("Bar");
    copy->transform()->SetParent(bar->transform());
    copy->SetActive(true);
    // The only copy is on under a live bar, so this request makes a second one, which is on as
    // well and cannot be the answer below.
    EXPECT_NE(pool.GetFromPool(*slice), copy);
    bar->SetActive(false);
    EXPECT_EQ(pool.GetFromPool(*slice), copy);
}

TEST_F(ObjectPool, AReturnerGoesBackUnderThePoolOnceSwitchedOff) {
    MVObjectsPool& pool = MakePool(0);
    engine::GameObject* bar = game->CreateObject("Bar");
    engine::GameObject* first = game->CreateObject("First", bar->transform());
    first->AddComponent<PoolSystem::PoolReturner>();
    engine::GameObject* second = game->CreateObject("Second", bar->transform());
    second->AddComponent<PoolSystem::PoolReturner>();
    // The step before the switch-off lets the new components start; the one after it carries out
    // the move, which is not done inside SetActive.
    game->Step(1.0f / 60);
    bar->SetActive(false);
    // Switching the bar off reaches both children before either moves.
    EXPECT_EQ(first->transform()->parent(), bar->transform());
    game->Step(1.0f / 60);
    EXPECT_EQ(first->transform()->parent(), pool.transform());
    EXPECT_EQ(second->transform()->parent(), pool.transform());
    EXPECT_TRUE(first->activeSelf()) << "its own switch is left alone";
}

}  // namespace
}  // namespace cutting_test
