// A small economy scene for tests: a headless engine, a screen canvas, the
// sound player and the economy's managers and HUD, built from a tiny catalogue
// (wheat seeds, carrots of limit 10, a single-unit lantern, a cannery, an
// apple sapling), plus a place in the world where rewards happen and the orb
// targets put at known points, since there is no camera to follow.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Sounds.h"
#include "economy/CASH.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/ItemDatabase.h"
#include "economy/ParticleController.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "scenes/EconomyScene.h"
#include "tests/FrameStepper.h"

namespace economytest {

inline ff::Tohum Seed(int code, const std::string& name, const std::string& crop) {
    ff::Tohum seed;
    seed.ItemKodu = code;
    seed.ItemName = name;
    seed.Icon = name + "_icon";
    seed.StackLimit = 50;
    seed.Fidesi = crop;
    return seed;
}

template <typename Kind>
Kind Goods(int code, const std::string& name, int stackLimit) {
    Kind item;
    item.ItemKodu = code;
    item.ItemName = name;
    item.Icon = name + "_icon";
    item.StackLimit = stackLimit;
    return item;
}

class EconomyTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    ff::ItemDatabase catalogue;
    const ff::Tohum& wheatSeeds = catalogue.Add(Seed(0, "wheat_seeds", "wheat"));
    const ff::Sebze& carrot = catalogue.Add(Goods<ff::Sebze>(1, "carrot", 10));
    const ff::Processed& lantern = catalogue.Add(Goods<ff::Processed>(2, "lantern", 1));
    const ff::Building& cannery = catalogue.Add(Goods<ff::Building>(3, "cannery", 1));
    const ff::Sapling& appleSapling = catalogue.Add(Goods<ff::Sapling>(4, "apple_sapling", 10));
    engine::GameObject* canvas = nullptr;
    engine::GameObject* place = nullptr;  // where a reward happens

    void SetUp() override {
        engine.audio.AddClip({"XP", 44100, {}, 0.5f});
        engine.audio.AddClip({"Gold", 44100, {}, 0.5f});
        engine::World& world = engine.world;
        world.BeginCreation();
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>().Fill();
        ff::BuildSounds(world);
        ff::BuildEconomy(world, *canvas, catalogue);
        place = &world.CreateObject("Field");
        world.EndCreation();
        for (const char* target : {"XPTarget", "GOLDTarget", "CASHTarget"})
            world.Find(target)->transform().SetPosition({10.0f, 0.0f, 0.0f});
        Frames(1);
    }

    void Frames(int n) { fftest::StepFrames(engine, n); }

    static ff::Envanter& Backpack() { return *ff::Envanter::Instance; }
    static ff::Slot& SlotAt(int i) { return Backpack().inventory->Slots[static_cast<std::size_t>(i)]; }
    static ff::GOLD& Gold() { return *ff::GOLD::instance; }
    static ff::XP& Xp() { return *ff::XP::instance; }
    static ff::CASH& Cash() { return *ff::CASH::instance; }

    int LiveOrbs() {
        int orbs = 0;
        for (const char* name : {"xpParticles", "GOLDParticles", "GOLDParticles2", "CASHParticles"})
            orbs += engine.world.Find(name)->GetComponent<engine::ParticleEmitter>()->Count();
        return orbs;
    }
    int OrbsOf(const char* emitter) {
        return engine.world.Find(emitter)->GetComponent<engine::ParticleEmitter>()->Count();
    }

    // Runs frames until every orb has landed (at most ten seconds).
    void LandAllOrbs() {
        fftest::StepUntil(engine, 600, [this] { return LiveOrbs() == 0; });
        ASSERT_EQ(LiveOrbs(), 0) << "orbs still flying after ten seconds";
    }

    std::string TextOf(const char* object) {
        return engine.world.Find(object)->GetComponent<engine::Text>()->text;
    }

    void Fill(int slot, const ff::Item& item, int count, bool full = false) {
        SlotAt(slot) = ff::Slot{&item, count, 0, full};
    }
};

}  // namespace economytest
