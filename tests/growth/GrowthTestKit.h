// Fixtures of the growth tests: a headless engine with nothing in it but the
// crop, sapling or fruit tree under test, made from the game's own templates
// with the step times the test names, and time counted from its first frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/OfflineTime.h"
#include "common/WorldRegistry.h"
#include "economy/ItemDatabase.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ModelData.h"
#include "farming/CropScript.h"
#include "farming/FieldContent.h"
#include "farming/FieldTemplates.h"
#include "farming/FruitScript.h"
#include "farming/SaplingScript.h"
#include "tests/FrameStepper.h"

namespace ff::test {

// Step times of the one crop, sapling and fruit tree of a test's fields.
struct Times {
    int cropBetween = 10;
    int cropGrowTime = 30;
    int saplingBetween = 60;  // grows into the tree after 3 steps
    int treeBetween = 30;     // bears fruit after 2 steps
};

inline FieldContent FieldsOf(const Times& t) {
    FieldContent fields;
    CropContent crop;
    crop.name = "turnip";
    crop.stages = {"turnip_0", "turnip_1", "turnip_2", "turnip_3"};
    crop.growTimeBetween = t.cropBetween;
    crop.growTime = t.cropGrowTime;
    fields.crops.push_back(crop);
    FruitContent tree;
    tree.name = "plum";
    tree.stages = {"plumtree_0", "plumtree_1", "plumtree_2"};
    tree.growTimeBetween = t.treeBetween;
    tree.growTime = 2 * t.treeBetween;
    fields.fruits.push_back(tree);
    SaplingContent sapling;
    sapling.name = "plum";
    sapling.stages = {"sapling_plum_0", "sapling_plum_1", "sapling_plum_2"};
    sapling.growTimeBetween = t.saplingBetween;
    sapling.growTime = 3 * t.saplingBetween;
    fields.saplings.push_back(sapling);
    return fields;
}

// Keeps the log of a test world off the console: with no ground to steer
// round, a tree's trunk tells the navigation it came too early.
struct QuietLog {
    QuietLog() { engine::Log::SetConsoleEcho(false); }
    ~QuietLog() { engine::Log::SetConsoleEcho(true); }
};

class GrowthTest : public ::testing::Test {
   protected:
    QuietLog quiet;
    engine::Engine engine;
    engine::LogCapture log;
    int frames = 0;  // stepped since the objects under test were made

    const FieldTemplates& Templates(const Times& times) {
        templates_ = FieldTemplates(FieldsOf(times), items_, models_);
        return templates_;
    }

    template <class Script>
    Script& Make(const engine::Template& templ, glm::vec3 at = glm::vec3(0.0f),
                 glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        engine::GameObject& object = engine.world.Instantiate(templ, at, rotation);
        return *object.GetComponent<Script>();
    }
    CropScript& NewCrop(const Times& times = {}) { return Make<CropScript>(Templates(times).Crops()[0]); }
    SaplingScript& NewSapling(const Times& times = {}) {
        return Make<SaplingScript>(Templates(times).Saplings()[0]);
    }
    FruitScript& NewTree(const Times& times = {}) { return Make<FruitScript>(Templates(times).Fruits()[0]); }

    // As the loader gives a made-again object its record before its first
    // frame, with the app away for `away` seconds since the save.
    template <class Script>
    void Restore(Script& script, int stage, int timeLeft, int away) {
        decltype(script.Record()) record;
        record.CurrentState = stage;
        record.growTime = timeLeft;
        script.Restore(record);
        OfflineTime::seconds = away;
    }

    // Steps frames until `seconds` have gone by since the first frame of what was made.
    void RunTo(float seconds) {
        while (static_cast<float>(frames) * fftest::kFrame < seconds - 1e-4f) {
            fftest::StepFrames(engine, 1);
            ++frames;
        }
    }
    void FirstFrame() { RunTo(fftest::kFrame); }

    // The one stage model shown, or -1 for none or several.
    static int ShownStage(const std::vector<engine::ObjectHandle>& models) {
        int shown = -1;
        for (std::size_t i = 0; i < models.size(); ++i) {
            engine::GameObject* model = models[i].Get();
            if (!model || !model->ActiveSelf()) continue;
            if (shown != -1) return -1;
            shown = static_cast<int>(i);
        }
        return shown;
    }

    static std::string Shown(const engine::Ref<engine::Text>& text) {
        return text ? text->text : "(no text)";
    }

    int TimersOf(const engine::Component& script) { return engine.world.Sequences().RunningCountOf(&script); }

   private:
    ItemDatabase items_;           // no items: the growth needs none
    engine::ModelLibrary models_;  // no models: the boxes take their plain sizes
    FieldTemplates templates_;
};

}  // namespace ff::test
