// A tiny scene for the machines: a headless engine, a screen canvas, the sound
// player and the economy's managers built from a small catalogue whose codes
// are the game's (seeds 0..9, produce 10..19 and 34..37, processed goods
// 20..33, 38 and 39, one building at 40), and one object carrying a Processor
// with its panel.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "buildings/Processor.h"
#include "buildings/ProcessorPanel.h"
#include "common/OfflineTime.h"
#include "common/Sounds.h"
#include "common/WorldRegistry.h"
#include "economy/Envanter.h"
#include "economy/ItemDatabase.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/UiRect.h"
#include "scenes/EconomyScene.h"
#include "tests/FrameStepper.h"

namespace machinetest {

inline constexpr int kWheat = 19, kMilk = 27, kWool = 26, kCorn = 12, kCabbage = 13, kOrange = 35;
inline constexpr int kLantern = 40;  // a building: a stored one carries its level

class MachineTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    ff::ItemDatabase catalogue;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* building = nullptr;
    ff::Processor* machine = nullptr;
    int level = 1;  // the building's level, as the building would report it

    MachineTest() {
        for (int code = 0; code <= 39; ++code) {
            if (code <= 9)
                Add<ff::Tohum>(code, 50);
            else if (code <= 19 || (code >= 34 && code <= 37))
                Add<ff::Sebze>(code, 30);
            else
                Add<ff::Processed>(code, 20);
        }
        Add<ff::Building>(kLantern, 1);
    }

    template <typename Kind>
    void Add(int code, int stackLimit) {
        Kind item;
        item.ItemKodu = code;
        item.ItemName = "item" + std::to_string(code);
        item.Icon = "icon" + std::to_string(code);
        item.StackLimit = stackLimit;
        catalogue.Add(std::move(item));
    }

    void SetUp() override {
        ff::WorldRegistry::Clear();
        ff::OfflineTime::seconds = 0;
        engine::World& world = engine.world;
        world.BeginCreation();
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>().Fill();
        ff::BuildSounds(world);
        ff::BuildEconomy(world, *canvas, catalogue);
        world.EndCreation();
        for (const char* target : {"XPTarget", "GOLDTarget", "CASHTarget"})
            world.Find(target)->transform().SetPosition({10.0f, 0.0f, 0.0f});
        Frames(1);
    }

    void TearDown() override {
        ff::OfflineTime::seconds = 0;
        ff::WorldRegistry::Clear();
    }

    // A building of machine `code` with its machine and panel; `before` runs
    // before the machine's first frame, as a loader's restore would.
    template <typename Before>
    ff::Processor& Machine(int code, Before&& before) {
        engine::World& world = engine.world;
        world.BeginCreation();
        building = &world.CreateObject("Building");
        machine = &building->AddComponent<ff::Processor>();
        machine->binaKodu = code;
        machine->database = &catalogue;
        machine->buildingLevel = [this] { return level; };
        ff::BuildProcessorPanel(world, *canvas, *machine);
        before(*machine);
        world.EndCreation();
        Frames(1);
        return *machine;
    }
    ff::Processor& Machine(int code) {
        return Machine(code, [](ff::Processor&) {});
    }

    void Frames(int n) { fftest::StepFrames(engine, n); }
    void Seconds(float s) { fftest::StepSeconds(engine, s); }

    const ff::Item& ItemOf(int code) { return *catalogue.ByCode(code); }
    static ff::Envanter& Backpack() { return *ff::Envanter::Instance; }
    static ff::Slot& SlotAt(int i) { return Backpack().inventory->Slots[static_cast<std::size_t>(i)]; }
    void Fill(int slot, int code, int count) {
        const ff::Item& item = ItemOf(code);
        SlotAt(slot) = ff::Slot{&item, count, 0, count == item.StackLimit};
    }
    // Every slot full of something the tests never put in a machine.
    void FillBackpack() {
        for (int i = 0; i < ff::kSlotCount; ++i) Fill(i, 20, 20);
    }
    int UnitsInBackpack(int code) {
        int units = 0;
        for (const ff::Slot& slot : Backpack().inventory->Slots)
            if (slot.item && slot.item->ItemKodu == code) units += slot.ItemCount;
        return units;
    }

    // Puts `count` units of `code` into the machine through its own operations.
    void PutIn(int code, int count, int slot = 0) {
        Fill(slot, code, count);
        machine->ItemSec(slot);
        machine->AmountSlider->SetValue(1.0f);
        machine->ProcessoreItemYolla();
    }

    int Code(const ff::Item* item) { return item ? item->ItemKodu : ff::kEmptySlotCode; }
    int XpOrbs() {
        return engine.world.Find("xpParticles")->GetComponent<engine::ParticleEmitter>()->Count();
    }
};

}  // namespace machinetest
