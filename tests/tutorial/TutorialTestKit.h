// A small tutorial for the controller's tests: the tiny field scene under the
// tutorial's build index, with the waves, a talking old farmer, the spots of
// quests 0 to 7 in a row 10 m east of the farmer, the arrow, the ring, the
// banner and the labels, and the controller wired to them. The farmer is
// moved about by hand; a quest is played by reporting its progress.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Diller.h"
#include "common/WorldRegistry.h"
#include "economy/Envanter.h"
#include "engine/Engine.h"
#include "guidance/NPCScript.h"
#include "guidance/RotatorClamper.h"
#include "guidance/TutorialController.h"
#include "player/ButtonController.h"
#include "player/PlayerController.h"
#include "scenes/GameContent.h"
#include "scenes/WaveScene.h"
#include "tests/fields/FieldTestKit.h"

namespace ff::test {

class TutorialTest : public ::testing::Test {
   protected:
    static constexpr glm::vec3 kFarmer{0.0f, 0.0f, -6.0f};
    static constexpr glm::vec3 kSpot{10.0f, 0.0f, 0.0f};  // every quest's spot
    static constexpr glm::vec3 kAway{0.0f, 0.0f, 0.0f};   // 10 m from it, where the farmer starts

    engine::Engine engine;
    TutorialController* tutorial = nullptr;
    std::vector<int> scenesAsked;  // what the tutorial asked the loader for

    void SetUp() override {
        ASSERT_TRUE(Content().loaded);
        Diller::DIL = 0;
        engine.scenes.Register(kTutorialScene,
                               TinyFieldScene([this](engine::World& world, PlayingScene& scene) {
                                   AddWaves(world, scene);
                                   Wire(world, scene);
                               }));
        ASSERT_TRUE(engine.Start(kTutorialScene));
        Frames(2);
    }

    void Wire(engine::World& world, PlayingScene& scene) {
        auto& t = scene.scripts->AddComponent<TutorialController>();
        tutorial = &t;
        t.texts = &Content().tutorial;
        t.database = &Content().items;
        t.loadThatScene = [this](int to) { scenesAsked.push_back(to); };
        t.AnaCanvas = scene.canvas->Handle();
        engine::GameObject& farmer = world.CreateObject("OldFarmer");
        farmer.transform().SetPosition(kFarmer);
        NPCScript& npc = farmer.AddComponent<NPCScript>();
        engine::GameObject& dialogue = MakeScreenCanvas(world, "NPCCanvas", 5);
        npc.konusma = &MakeLabel(world, dialogue, "konusma", "", Fill(), UiStyle::kCaptionFont);
        npc.AraCanvas = dialogue.Handle();
        npc.Kamerasi = world.CreateObject("Kamerasi", &farmer.transform()).Handle();
        dialogue.SetActive(false);
        t.NPC = &npc;
        t.NPCCanvas = dialogue.Handle();
        t.targets.push_back(farmer.Handle());
        for (int q = 0; q < 8; ++q) {
            engine::GameObject& spot = world.CreateObject("QuestSpot" + std::to_string(q));
            spot.transform().SetPosition(kSpot);
            t.targets.push_back(spot.Handle());
        }
        t.Arrow = &world.CreateObject("Arrow").AddComponent<RotatorClamper>();
        t.Cember = world.CreateObject("Cember").Handle();
        engine::GameObject& labels = MakeScreenCanvas(world, "Labels", 1);
        t.ShortInfo = &MakeLabel(world, labels, "ShortInfo", "", Fill(), UiStyle::kLabelFont);
        t.Borvik = &MakeLabel(world, labels, "Borvik", "", Fill(), UiStyle::kLabelFont);
        t.finish = &MakeLabel(world, labels, "finish", "", Fill(), UiStyle::kLabelFont);
        t.yes = &MakeLabel(world, labels, "yes", "", Fill(), UiStyle::kLabelFont);
        t.no = &MakeLabel(world, labels, "no", "", Fill(), UiStyle::kLabelFont);
        engine::GameObject& banner = MakeScreenCanvas(world, "QuestCompletedCanvas", 4);
        t.QuestCompletedText =
            &MakeLabel(world, banner, "QuestCompletedText", "", Fill(), UiStyle::kLabelFont);
        banner.SetActive(false);
        t.QuestCompletedCanvas = banner.Handle();
        for (const char* name : {"XPBar", "GOLDBar"}) {
            engine::GameObject* bar = scene.canvas->FindChild(name);
            (std::string(name) == "XPBar" ? t.XP : t.GOLD) = bar ? bar->Handle() : engine::ObjectHandle{};
        }
        auto find = [&scene](const char* name) {
            engine::GameObject* found = scene.canvas->FindChild(name);
            return found ? found->Handle() : engine::ObjectHandle{};
        };
        t.Hoe = find("Hoe");
        t.Sword = find("Sword");
        t.Axe = find("Axe");
        t.Orak = find("Orak");
        t.Mallet = find("Mallet");
    }

    void Frames(int n) { fftest::StepFrames(engine, n); }
    void Seconds(float s) { fftest::StepSeconds(engine, s); }

    // The farmer stands at `at` from this frame on.
    void Stand(glm::vec3 at) {
        engine::GameObject* farmer = PlayerController::Oyuncu.Get();
        ASSERT_NE(farmer, nullptr);
        farmer->transform().SetPosition(at);
        if (auto* body = farmer->GetComponent<engine::Rigidbody>()) body->SetVelocity(glm::vec3(0.0f));
    }
    // Every line of the current conversation and the press that ends it.
    void TalkThrough() {
        const int lines =
            static_cast<int>(tutorial->QuotesAll.at(static_cast<std::size_t>(tutorial->GorevSayisi))->size());
        for (int i = 0; i <= lines; ++i) tutorial->QuoteSayisiArtir();
    }
    // The current quest done at its spot, back at the start.
    void FinishQuest(float target) {
        Stand(kSpot);
        tutorial->GorevProgressi = target;
        Frames(1);
        Stand(kAway);
    }
    int Count(int code) const {
        int n = 0;
        for (const Slot& slot : Envanter::staticInventory->Slots)
            if (slot.item && slot.item->ItemKodu == code) n += slot.ItemCount;
        return n;
    }
    void Show(engine::ObjectHandle h, bool shown) {
        if (engine::GameObject* o = h.Get()) o->SetActive(shown);
    }
    bool Shown(engine::ObjectHandle h) const { return h.Get() && h.Get()->ActiveInHierarchy(); }
    bool ArrowShown() const { return tutorial->Arrow && tutorial->Arrow->gameObject().ActiveSelf(); }
    bool ArrowAt(int target) const {
        return tutorial->Arrow &&
               tutorial->Arrow->target == tutorial->targets.at(static_cast<std::size_t>(target));
    }
    bool Pressable(engine::ObjectHandle h) const {
        const engine::GameObject* o = h.Get();
        const auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable;
    }
};

}  // namespace ff::test
