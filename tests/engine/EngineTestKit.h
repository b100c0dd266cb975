// Small fixtures for engine tests: a headless engine, a probe component that
// writes its callbacks into a shared journal, and frames stepped the shared way.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "tests/FrameStepper.h"

namespace testkit {

using Journal = std::vector<std::string>;

// Writes each callback as label, dot and name, so that one journal shows the order of calls across
// several objects. A probe labelled "farmer" that receives the event "Strike" writes
// "farmer.Event:Strike".
class Probe : public engine::Component {
   public:
    // Not owned, and must outlive the probe. While it is null, callbacks leave no entry.
    Journal* journal = nullptr;
    std::string label;
    // Covers FixedUpdate, Update and LateUpdate, which would otherwise flood the journal; the
    // other callbacks are written regardless.
    bool logFrames = false;

    void Write(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override {
        if (logFrames) Write("FixedUpdate");
    }
    void Update() override {
        // Counted even when logFrames is off, so a test can count updates without filling the
        // journal.
        ++updates;
        if (logFrames) Write("Update");
    }
    void LateUpdate() override {
        if (logFrames) Write("LateUpdate");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnTriggerEnter(engine::GameObject& o) override { Write("TriggerEnter:" + o.Name()); }
    void OnTriggerStay(engine::GameObject& o) override { Write("TriggerStay:" + o.Name()); }
    void OnTriggerExit(engine::GameObject& o) override { Write("TriggerExit:" + o.Name()); }
    void OnCollisionEnter(engine::GameObject& o) override { Write("CollisionEnter:" + o.Name()); }
    void OnApplicationPause(bool p) override { Write(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { Write(f ? "Focus" : "FocusLost"); }
    void OnApplicationQuit() override { Write("Quit"); }
    void OnAnimationEvent(std::string_view e) override { Write("Event:" + std::string(e)); }

    int updates = 0;
};

class EngineTest : public ::testing::Test {
   protected:
    Journal journal;  // before the engine: objects still write to it while the engine shuts down
    engine::Engine engine;

    void Frames(int n, float dt = fftest::kFrame) { fftest::StepFrames(engine, n, dt); }
    // The fields are set after AddComponent returns, so a callback made inside that call finds no
    // journal and goes unrecorded.
    Probe& AddProbe(engine::GameObject& o, const std::string& label, bool logFrames = false) {
        Probe& p = o.AddComponent<Probe>();
        p.journal = &journal;
        p.label = label;
        p.logFrames = logFrames;
        return p;
    }
    // Matches whole entries, label included: "Event:Strike" alone would not count
    // "farmer.Event:Strike".
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
};

}  // namespace testkit
