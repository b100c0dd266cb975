// The smallest scene the settings panel works in: the sound player (clips of a
// second each, the music and the ambience looping), a main canvas, and the
// panel as the farm builds it, with its heads-up button. `more` adds what a
// test needs (a source of its own, a health bar) in the same creation step.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/EnemyTargets.h"
#include "common/SettingsFace.h"
#include "common/Sounds.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "guidance/Settings.h"
#include "scenes/PlayingScene.h"
#include "scenes/SettingsScene.h"
#include "tests/FrameStepper.h"

namespace ff::test {

class SettingsTest : public ::testing::Test {
   protected:
    engine::Engine engine;
    Settings* settings = nullptr;

    void SetUp() override { Build(); }

    void Build(std::function<void(engine::World&)> more = {}) {
        for (const char* clip : {"AnaMusic", "Ambient", "Walking", "Ac", "Kapa"})
            if (!engine.audio.Clip(clip)) engine.audio.AddClip({clip, 44100, {}, 1.0f});
        engine::World& world = engine.world;
        world.BeginCreation();
        BuildSounds(world);
        PlayingScene scene;
        scene.canvas = &MakeScreenCanvas(world, "AnaCanvas");
        BuildSettings(world, scene);
        if (more) more(world);
        world.EndCreation();
        Frames(1);
        settings = Settings::instance;
        ASSERT_NE(settings, nullptr);
    }

    void Frames(int n) { fftest::StepFrames(engine, n); }

    // Moves a slider as the player's drag does: its change event runs its handler.
    void Slide(engine::Ref<engine::Slider>& slider, float value) {
        ASSERT_TRUE(slider);
        slider->SetValue(value);
    }

    // The volumes of the sources the sliders drive, by name.
    struct Volumes {
        float music, ambient, effects1, effects2, walking, orbs;
    };
    Volumes Managed() const {
        const Sounds& s = *Sounds::instance;
        return {s.Music->Volume(),      s.Ambient->Volume(), s.Source->Volume(),
                s.MenuSource->Volume(), s.Walking->Volume(), s.Orbs->Volume()};
    }
    void ExpectEveryVolume(float v, const std::string& when) {
        Volumes m = Managed();
        for (float each : {m.music, m.ambient, m.effects1, m.effects2, m.walking, m.orbs})
            EXPECT_FLOAT_EQ(each, v) << when;
    }
    void ExpectEverySlider(float v, const std::string& when) {
        for (const auto* slider : {&settings->SliderALL, &settings->SliderMusic, &settings->SliderAmbient,
                                   &settings->SliderEffects})
            EXPECT_FLOAT_EQ((*slider)->Value(), v) << when;
    }
    const std::string& SoundPicture() const { return settings->Hop->sprite; }
    const std::string& BarsPicture() const { return settings->Hearth->sprite; }
};

}  // namespace ff::test
