// The diagnostic block on its own: before its first frame it keeps its object
// and logs the object's name and then its place.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "scenes/KayitDeneme.h"
#include "tests/FrameStepper.h"

namespace ff {
namespace {

TEST(KayitDenemeTest, BeforeItsFirstFrameItKeepsItsObjectAndLogsItsNameThenItsPlace) {
    engine::Engine engine;
    engine::LogCapture log;
    engine::GameObject& probe = engine.world.CreateObject("Kayit");
    probe.transform().SetPosition({1.5f, 0.0f, -2.25f});
    KayitDeneme& block = probe.AddComponent<KayitDeneme>();
    EXPECT_FALSE(block.Bu.Get()) << "nothing before its start";
    fftest::StepFrames(engine, 1);
    EXPECT_EQ(block.Bu.Get(), &probe);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Kayit");
    EXPECT_EQ(log.Lines()[1].text, R"({"x":1.5,"y":0.0,"z":-2.25})");
    block.Yukle();
    block.Kaydet();
    EXPECT_EQ(log.Lines().size(), 3u) << "Kaydet logs again, Yukle does nothing";
    fftest::StepFrames(engine, 2);
    EXPECT_EQ(log.Lines().size(), 3u) << "it acts once";
}

}  // namespace
}  // namespace ff
