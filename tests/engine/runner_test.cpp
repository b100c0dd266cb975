// The headless runner: script checking, commands, determinism, and the real
// executable's exit status.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "EngineTestKit.h"
#include "engine/runner/ScriptRunner.h"
#include "engine/runner/StateDump.h"
#include "engine/ui/UiControls.h"
#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"

using namespace engine;

namespace {

// A scene whose state depends on the random source, physics and the pointer.
void BuildToyScene(World& w) {
    // The scene has no camera and "ground" has no control on it, which the error cases for
    // tap-object, drag-ground and press rely on. Adding either here would change what those cases
    // report.
    GameObject& ground = w.CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<Collider>().shape = Collider::Box({40, 1, 40});
    for (int i = 0; i < 5; ++i) {
        GameObject& ball = w.CreateObject("ball" + std::to_string(i));
        // The positions come from the running engine's own random source, so the seed given to the
        // engine decides where the balls start. The three draws stand in a braced list, which C++
        // evaluates from left to right, so x, y and z take the same draws whatever the compiler.
        // As plain function arguments their order would be open.
        Random& r = Engine::Get().random;
        ball.transform().SetPosition({r.Range(-5.0f, 5.0f), r.Range(2.0f, 6.0f), r.Range(-5.0f, 5.0f)});
        ball.AddComponent<Collider>().shape = Collider::Sphere(0.5f);
        ball.AddComponent<Rigidbody>().freezeRotation = false;
    }
    GameObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Fill();
    GameObject& button = w.CreateObject("Hoe", &canvas.transform());
    // With only a size set, the button sits in the middle of the canvas. On a 1280 x 720 screen
    // its left edge is (1280 - 100) / 2 = 590 and its top is (720 - 100) / 2 = 310, so a tap at
    // 640 360 lands on it.
    button.AddComponent<RectTransform>().sizeDelta = {100, 100};
    button.AddComponent<Image>();
    // The press leaves its trace in the log, where the runner's log command can report it.
    button.AddComponent<Button>().onClick = [] { Log::Info("Hoe pressed"); };
}

// The status comes from the runner's Run, or is 2 when the script did not load. In that second
// case out is empty and err holds the loader's message.
struct RunResult {
    int status;
    std::string out, err;
};

// Runs one script on an engine of its own, so that two calls share no world, clock or random
// source and can be compared. Scene 1 must be registered before Start asks for it, and the script
// is loaded before Start, so a script refused by Load never builds the scene.
RunResult RunScript(const std::string& script, std::uint64_t seed = 7) {
    Log::SetConsoleEcho(false);
    EngineConfig config;
    config.seed = seed;
    Engine engine(config);
    engine.scenes.Register(1, {"toy", BuildToyScene, {}});
    // Adds the ball positions to the dump, since the comparison of two runs needs state that
    // physics and the seed have moved. The function captures nothing and looks up the current
    // world each time it is called. The first push_back turns the missing "balls" entry into an
    // array, and each ball adds an array of three numbers.
    StateDump::Register("balls", [](nlohmann::json& root) {
        for (int i = 0; i < 5; ++i)
            if (GameObject* b = World::Current()->Find("ball" + std::to_string(i))) {
                glm::vec3 p = b->transform().Position();
                root["balls"].push_back({p.x, p.y, p.z});
            }
    });
    std::ostringstream out, err;
    ScriptRunner runner(engine, fftest::kFrame, out, err);
    std::string error;
    // A failed load is folded into the same result as a failed run, so the tests need not know at
    // which of the two stages a line was refused.
    if (!runner.Load(script, error)) return {2, "", error};
    engine.Start(1);
    int status = runner.Run();
    // The dump function was registered through a static call and not on this engine, so it is
    // cleared here and does not pass on to the next run.
    StateDump::Clear();
    Log::SetConsoleEcho(true);
    return {status, out.str(), err.str()};
}

TEST(RunnerTest, TwoRunsOfTheSameScriptEndInTheSameState) {
    // The script mixes counted frames, stick input, a tap on the centre of the screen, where the
    // button is, and a wait in seconds, so a difference in how any of these advances the run would
    // show in the dump.
    const std::string script = "frames 30\nstick 0.5 -1\ntap 640 360\nwait 1.5\ndump\n";
    RunResult first = RunScript(script);
    RunResult second = RunScript(script);
    RunResult otherSeed = RunScript(script, 8);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    // Without this check the equality above could hold merely because the dump left out everything
    // that varies.
    EXPECT_NE(first.out, otherSeed.out) << "the seed does reach the scene";
}

// The dump and log commands write one line of JSON each, while frames and press write nothing to
// the output, so three reads in order pick up the three results. The first log holds just the line
// from the button and the second is an empty array, because a line already printed is not printed
// again.
TEST(RunnerTest, DumpHasTheSceneAndFrameAndLogPrintsOnlyNewLines) {
    RunResult r = RunScript("frames 3\ndump\npress Hoe\nlog\nlog\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string dump, log1, log2;
    std::getline(lines, dump);
    std::getline(lines, log1);
    std::getline(lines, log2);
    auto state = nlohmann::json::parse(dump);
    EXPECT_EQ(state["scene"], 1);
    EXPECT_EQ(state["frame"], 3);
    EXPECT_EQ(nlohmann::json::parse(log1)["log"], nlohmann::json::array({"Hoe pressed"}));
    EXPECT_EQ(nlohmann::json::parse(log2)["log"], nlohmann::json::array());
}

// The ground, the balls and the canvas itself have no button or field, so a single entry is
// expected out of the whole scene. The button has no text under it, and its label is then null,
// not an empty string.
TEST(RunnerTest, TheUiPartListsEveryVisibleControlThatTakesTapsWithItsScreenRectAndLabel) {
    RunResult r = RunScript("frames 2\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto ui = nlohmann::json::parse(r.out)["ui"];
    ASSERT_EQ(ui.size(), 1u) << ui.dump();
    EXPECT_EQ(ui[0]["name"], "Hoe");
    EXPECT_EQ(ui[0]["text"], nullptr);
    // Centred on the 1280 x 720 screen, 100 x 100, from the top left.
    EXPECT_EQ(ui[0]["rect"], nlohmann::json::array({590.0, 310.0, 100.0, 100.0}));
}

TEST(RunnerTest, CaptionsFieldsAndTheControlsThatCannotBeTappedInTheUiPart) {
    // The dump is built straight from the world here: no scene is started and no frame is run, so
    // the rects must be right without a layout pass in between.
    Engine engine;
    GameObject& canvas = engine.world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Fill();
    auto control = [&](const char* name, glm::vec2 at) -> GameObject& {
        GameObject& o = engine.world.CreateObject(name, &canvas.transform());
        auto& rect = o.AddComponent<RectTransform>();
        // Anchors and pivot all sit at the top left corner, and y grows upwards in anchored
        // positions. Negating y therefore lets the tests write places as the dump does, down from
        // the top: {10, 20} becomes the anchored position (10, -20) and is listed as the rect 10,
        // 20, 80, 40.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 1.0f};
        rect.anchoredPosition = {at.x, -at.y};
        rect.sizeDelta = {80.0f, 40.0f};
        o.AddComponent<Image>();
        return o;
    };
    GameObject& captioned = control("Sell", {10.0f, 20.0f});
    captioned.AddComponent<Button>();
    // The label is taken from a Text on a child object, as the button has none itself. The input
    // field further down is labelled with its own text instead.
    GameObject& caption = engine.world.CreateObject("Caption", &captioned.transform());
    caption.AddComponent<RectTransform>().Fill();
    caption.AddComponent<Text>().text = "Sell";
    control("Amount", {100.0f, 20.0f}).AddComponent<InputField>().text = "12";
    control("Locked", {200.0f, 20.0f}).AddComponent<Button>().interactable = false;
    GameObject& hidden = control("Hidden", {300.0f, 20.0f});
    hidden.AddComponent<Button>();
    hidden.SetActive(false);
    control("Backdrop", {400.0f, 20.0f});  // an image, not a control
    auto ui = nlohmann::json(StateDump::Build())["ui"];
    // Five objects were made and two remain: the locked button, the hidden one and the plain image
    // drop out. They stand side by side without touching, so none is missing because another
    // covers it.
    ASSERT_EQ(ui.size(), 2u) << ui.dump();
    // A braced list whose members are all pairs starting with a string becomes a JSON object, so
    // this compares the whole entry and would also catch an extra key.
    EXPECT_EQ(ui[0],
              nlohmann::json({{"name", "Sell"}, {"rect", {10.0, 20.0, 80.0, 40.0}}, {"text", "Sell"}}));
    EXPECT_EQ(ui[1]["name"], "Amount");
    EXPECT_EQ(ui[1]["text"], "12");
}

// What a tap cannot reach is not listed: a control wholly under a cover (a
// screen over everything, a lock laid over it) takes no tap, while controls
// over controls are all listed, so that an overlap shows in the dump.
TEST(RunnerTest, TheUiPartLeavesOutControlsWhollyUnderACoverButListsControlsOverControls) {
    Engine engine;
    auto canvasOf = [&](const char* name, int order) -> GameObject& {
        GameObject& c = engine.world.CreateObject(name);
        // The sort order decides which canvas lies over which; the cover below uses 5 to lie over
        // the Hud at 0.
        c.AddComponent<Canvas>().sortOrder = order;
        c.AddComponent<RectTransform>().Fill();
        return c;
    };
    auto button = [&](GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size) -> GameObject& {
        GameObject& o = engine.world.CreateObject(name, &parent.transform());
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 1.0f};
        rect.anchoredPosition = {at.x, -at.y};
        rect.sizeDelta = size;
        o.AddComponent<Image>();
        o.AddComponent<Button>();
        return o;
    };
    GameObject& hud = canvasOf("Hud", 0);
    button(hud, "Under", {10, 10}, {80, 40});
    // This button spans x 200 to 280 and y 10 to 50, the next one x 240 to 320 and y 20 to 60.
    // They share the area from 240 to 280 by 20 to 50, yet both stay listed.
    button(hud, "Overlapped", {200, 10}, {80, 40});
    button(hud, "Overlapping", {240, 20}, {80, 40});
    GameObject& skill = button(hud, "Skill", {400, 10}, {80, 80});
    // The lock is an image with no button, stretched over the whole of its parent. Being a child
    // it is drawn over the skill, so it takes the taps and the skill drops out of the list.
    GameObject& lock = engine.world.CreateObject("Lock", &skill.transform());
    lock.AddComponent<RectTransform>().Fill();
    lock.AddComponent<Image>();
    auto names = [&] {
        std::vector<std::string> listed;
        // A fresh dump is built on each call, so the list follows the changes made between the
        // checks. It is held in a variable because a range-for straight over a member of the
        // returned value would, before C++23, walk an object already destroyed.
        nlohmann::json all = StateDump::Build();
        for (const auto& c : all["ui"]) listed.push_back(c["name"]);
        return listed;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Under", "Overlapped", "Overlapping"}))
        << "the locked skill";
    lock.SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"Under", "Overlapped", "Overlapping", "Skill"}));
    // This canvas fills the screen but carries no image, so it covers nothing by itself; what
    // hides a button is the image added below.
    GameObject& screen = canvasOf("Cover", 5);
    GameObject& half = engine.world.CreateObject("Half", &screen.transform());
    auto& rect = half.AddComponent<RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    // A tenth of 1280 is 128 pixels. "Under" spans x 10 to 90 and lies wholly inside, while the
    // next button starts at 200 and is untouched.
    rect.anchorMax = {0.1f, 1.0f};  // the left tenth of the screen: over "Under" alone
    rect.sizeDelta = {0.0f, 0.0f};
    half.AddComponent<Image>();
    EXPECT_EQ(names(), (std::vector<std::string>{"Overlapped", "Overlapping", "Skill"}));
}

// The message is looked for as a part of the error text, so it can stop short of the exact ending.
// GoogleTest finds PrintTo by the argument's type and prints the case's name in place of its raw
// bytes.
struct BadLine {
    const char* name;
    const char* script;
    const char* message;
    friend void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }
};

class RunnerErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(RunnerErrorTest, ABadLineStopsTheRunWithStatusTwoAndNamesTheLine) {
    // Load runs before the scene starts, so it can judge form alone: commands, counts, numbers and
    // ranges. A line such as "press ground" needs the built scene and can fail only once the run
    // reaches it. Both ways must end in the same status and the same kind of message.
    RunResult r = RunScript(GetParam().script);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RunnerErrorTest,
    ::testing::Values(
        BadLine{"UnknownCommand", "frames 1\njump 3\n", "script line 2: unknown command 'jump'"},
        BadLine{"NotANumber", "# comment\nframes x\n", "script line 2: 'x' is not a number"},
        BadLine{"FramesBeyondAnyCount", "frames 1e300\n",
                "script line 1: '1e300' is beyond the largest number"},
        BadLine{"PreferenceBeyondAnInteger", "pref TutorBitti 3e9\n", "script line 1: '3e9' is beyond"},
        BadLine{"TooManyArguments", "frames 1 2\n", "script line 1: frames takes 1 argument"},
        BadLine{"StickOutOfRange", "stick 2 0\n", "script line 1: stick axes must be within -1..1"},
        BadLine{"PauseNotOnOff", "pause maybe\n", "script line 1: expected on or off"},
        BadLine{"KeyNotDownUp", "key w sideways\n", "script line 1: expected down or up"},
        BadLine{"NoSuchControl", "frames 1\npress Nothing\n",
                "script line 2: no active control named 'Nothing'"},
        BadLine{"NotAButton", "press ground\n", "script line 1: 'ground' is not a button or an input field"},
        BadLine{"TypeTakesOneWord", "type 7 5\n", "script line 1: type takes 1 argument"},
        BadLine{"TypeNotUtf8", "frames 1\ntype \xc3\n", "script line 2: type needs UTF-8 text"},
        BadLine{"NoCamera", "tap-object ball0\n", "script line 1: no camera"},
        BadLine{"DragTakesFiveNumbers", "drag 1 2 3 4\n", "script line 1: drag takes 5 argument"},
        BadLine{"DragBackwardsInTime", "drag 1 2 3 4 -1\n", "script line 1: seconds must not be negative"},
        BadLine{"DragGroundWithoutCamera", "drag-ground 0 0 1 1 0.5\n", "script line 1: no camera"}),
    [](const ::testing::TestParamInfo<BadLine>& p) { return std::string(p.param.name); });

// A command the game adds runs in its place in the script with its numbers; its lines are checked
// before the first frame like the engine's own, and it takes no frame itself.
TEST(RunnerTest, AGameCommandRunsInItsPlaceWithItsNumbersAndItsLinesAreChecked) {
    Log::SetConsoleEcho(false);
    Engine engine;
    engine.scenes.Register(1, {"toy", BuildToyScene, {}});
    std::ostringstream out, err;
    ScriptRunner runner(engine, fftest::kFrame, out, err);
    std::vector<std::pair<long, double>> calls;  // the frame it ran in, its number
    // The command has to be added before Load, which checks the name and the count of numbers
    // given here. That check is why at(0) finds a number when the command runs.
    runner.AddCommand("language", 1, [&](const std::vector<double>& numbers) {
        calls.emplace_back(engine.time.frameCount, numbers.at(0));
    });
    std::string error;
    // The three refused scripts cover a wrong count, a word that is no number, and 1e20, which a
    // double can hold but no 64-bit integer can. The same runner is used again after each refusal.
    EXPECT_FALSE(runner.Load("frames 1\nlanguage\n", error));
    EXPECT_NE(error.find("script line 2: language takes 1 argument"), std::string::npos) << error;
    EXPECT_FALSE(runner.Load("language tr\n", error));
    EXPECT_NE(error.find("script line 1: 'tr' is not a number"), std::string::npos) << error;
    EXPECT_FALSE(runner.Load("language 1e20\n", error)) << "no index the game could make of it";
    EXPECT_NE(error.find("script line 1: '1e20' is beyond"), std::string::npos) << error;
    EXPECT_TRUE(calls.empty()) << "nothing runs from a script that does not check";
    // The two language lines have no frames between them, so both must see the same frame count.
    // Exactly two calls also show that the refused scripts left nothing behind to run.
    ASSERT_TRUE(runner.Load("frames 2\nlanguage 1\nlanguage 2\nframes 1\n", error)) << error;
    engine.Start(1);
    EXPECT_EQ(runner.Run(), 0) << err.str();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].second, 1.0);
    EXPECT_EQ(calls[1].second, 2.0);
    EXPECT_EQ(calls[0].first, calls[1].first) << "no frame between the two";
    Log::SetConsoleEcho(true);
}

TEST(RunnerTest, TheGameExecutableChecksItsArgumentsAndScripts) {
    std::string game = std::string(FF_BINARY_DIR) + "/furrowfield";
    auto status = [&](const std::string& args) {
        std::string command = game + " " + args + " >/dev/null 2>&1";
        int raw = std::system(command.c_str());
        // On Linux std::system returns a packed wait status and not the exit code: an exit with 2
        // comes back as 512. When the process did not exit normally the result is -1, which
        // matches none of the expected values.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    fftest::ScratchFolder scratch;
    const std::string dir = scratch / "data";  // made by the game itself
    // Each of these lines has one thing wrong with it: an unknown option, a negative frame time, a
    // preference without a value, a script that is not there. The last call gives the same
    // preference as name=value with a real script and must succeed.
    EXPECT_EQ(status("--headless --data-dir " + dir + " --bogus"), 2);
    EXPECT_EQ(status("--headless --data-dir " + dir + " --frame-dt -1"), 2);
    EXPECT_EQ(status("--headless --data-dir " + dir + " --pref TutorBitti"), 2);
    EXPECT_EQ(status("--headless --data-dir " + dir + " --script /nonexistent/script"), 2);
    const std::string script = scratch.Write("script.txt", "frames 2\ndump\n");
    EXPECT_EQ(status("--headless --data-dir " + dir + " --pref TutorBitti=1 --script " + script), 0);
}

// Every exit with status 2 prints why, without --verbose.
TEST(RunnerTest, EveryRefusalOfTheGameExecutableSaysWhy) {
    struct Case {
        const char* arguments;
        const char* says;
    };
    std::string game = std::string(FF_BINARY_DIR) + "/furrowfield";
    // The process id keeps test processes that run at the same time out of each other's files. The
    // error file stands beside the data folder and not in it, because the shell opens it before
    // the game has had a chance to create that folder.
    std::string dir = "/tmp/ff-refusal-" + std::to_string(::getpid());
    std::string err = dir + "-err.txt";
    // The script /dev/null reads as empty, which leaves the scene index as the one thing to
    // refuse.
    for (Case c : {Case{"--start-scene 3 --script /dev/null", "no scene with build index 3"},
                   Case{"--start-scene 9 --script /dev/null", "no scene with build index 9"},
                   Case{"--bogus", "--bogus"}, Case{"--script /nonexistent/script", "/nonexistent/script"}}) {
        // Only the error stream is kept. The redirection empties the file each time, so a message
        // from an earlier case cannot satisfy a later one.
        std::string command =
            game + " --headless --data-dir " + dir + " " + c.arguments + " >/dev/null 2>" + err;
        int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 2) << c.arguments;
        std::ifstream in(err);
        // The extra parentheses round the first iterator keep this from being read as the
        // declaration of a function.
        std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(said.find(c.says), std::string::npos) << c.arguments << " said: " << said;
    }
    std::filesystem::remove_all(dir);
    std::filesystem::remove(err);
}

}  // namespace

// ---- the screen a run lays out for ------------------------------------------------------

namespace {

// Returns the first control of that name, or null when there is none. The pointer leads into the
// dump passed in, so that dump must outlive it and stay unchanged. The dump must have a "ui"
// entry, as the const lookup does not create a missing one.
const nlohmann::json* Control(const nlohmann::json& dump, const std::string& name) {
    for (const auto& c : dump["ui"])
        if (c["name"] == name) return &c;
    return nullptr;
}

nlohmann::json FarmDump(const std::string& size, const std::string& script, const std::string& name) {
    // Gives back the last line of the output, so a script should end with its dump. The check is
    // an EXPECT because an ASSERT cannot be used in a function that returns a value.
    auto lines = fftest::RunGameScript(script, name, "--start-scene 1 --size " + size);
    EXPECT_FALSE(lines.empty()) << size;
    return lines.empty() ? nlohmann::json::object() : lines.back();
}

}  // namespace

// A screen of twice the pixels and the same shape has the same canvas: every
// control is listed in the same order at exactly twice its rect.
TEST(RunnerScreenTest, TheUiRectsArePixelsOfTheScreenTheRunLaysOutFor) {
    nlohmann::json reference = FarmDump("1280x720", "frames 5\ndump\n", "screen-ref");
    nlohmann::json doubled = FarmDump("2560x1440", "frames 5\ndump\n", "screen-double");
    // Two empty lists would agree as well, so the reference must show that there are controls to
    // compare.
    ASSERT_GT(reference["ui"].size(), 3u);
    ASSERT_EQ(doubled["ui"].size(), reference["ui"].size());
    for (std::size_t i = 0; i < reference["ui"].size(); ++i) {
        const auto& a = reference["ui"][i];
        const auto& b = doubled["ui"][i];
        EXPECT_EQ(a["name"], b["name"]);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(b["rect"][k].get<double>(), 2.0 * a["rect"][k].get<double>(), 1e-3) << a["name"];
    }
}

// On a 21:9 screen the backpack keeps to the top right corner of the 2400 x
// 1080 pixels, and a tap at the pixels where the dump lists the tools button
// presses it.
TEST(RunnerScreenTest, ATapAtThePixelsWhereTheDumpListsAButtonPressesIt) {
    nlohmann::json before = FarmDump("2400x1080", "frames 5\ndump\n", "screen-wide");
    const nlohmann::json* backpack = Control(before, "InventoryButton");
    const nlohmann::json* tools = Control(before, "ToolsAc");
    ASSERT_TRUE(backpack && tools) << before["ui"].dump();
    const auto& b = (*backpack)["rect"];
    // A rect is left, top, width, height, so the sum is the right edge. It has to fall between
    // 2160 and 2400.
    EXPECT_GT(b[0].get<double>() + b[2].get<double>(), 2400.0 * 0.9) << "at the right of the wide screen";
    EXPECT_LE(b[0].get<double>() + b[2].get<double>(), 2400.0);
    const auto& t = (*tools)["rect"];
    double x = t[0].get<double>() + t[2].get<double>() / 2, y = t[1].get<double>() + t[3].get<double>() / 2;
    // The canvas here is 1600 x 720, a scale of 1.5. Were the tap read as canvas pixels, any x
    // above 1600 would miss the canvas altogether.
    ASSERT_GT(x, 1600.0) << "beyond the canvas's own width: only a pixel position reaches it";
    // The tap goes to a second run of the game, which is laid out the same after the same five
    // frames. The two frames after it give the press time to show in the dump.
    nlohmann::json after = FarmDump(
        "2400x1080", "frames 5\ntap " + std::to_string(x) + " " + std::to_string(y) + "\nframes 2\ndump\n",
        "screen-tap");
    EXPECT_EQ(after["ButtonController"]["shown"]["tools"], true) << "the tap opened the tool bar";
}

// `drag` holds the pointer down at the first pixels and moves it to the second:
// from the joystick's centre to the right, the farmer walks right for the
// second it lasts (a drag that starts on a control is the control's), and
// stops once it is up.
TEST(RunnerScreenTest, ADragFromTheJoystickWalksTheFarmerWhileItLasts) {
    nlohmann::json before = FarmDump("1280x720", "frames 5\ndump\n", "drag-ref");
    const nlohmann::json* stick = Control(before, "Joystick");
    ASSERT_NE(stick, nullptr);
    const auto& r = (*stick)["rect"];
    double x = r[0].get<double>() + r[2].get<double>() / 2, y = r[1].get<double>() + r[3].get<double>() / 2;
    // The numbers are the start, the end and the seconds. With y unchanged the pull is straight to
    // the right.
    std::string drag = "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + 100) +
                       " " + std::to_string(y) + " 1\n";
    // The first dump is taken as the drag ends and the second 30 frames later, so one run shows
    // both the walk and the stop.
    auto lines = fftest::RunGameScript("frames 5\n" + drag + "dump\nframes 30\ndump\n", "drag-walk",
                                       "--start-scene 1 --size 1280x720");
    ASSERT_EQ(lines.size(), 2u);
    const auto& walked = lines[0]["player"]["position"];
    const auto& later = lines[1]["player"]["position"];
    EXPECT_GT(walked[0].get<double>(), 1.0) << "right on the screen is +X, -Z on the farm";
    EXPECT_LT(walked[2].get<double>(), -1.0);
    // The margin of 0.3 leaves room for a short slowing down, while a farmer who kept walking
    // would go well past it.
    EXPECT_NEAR(later[0].get<double>(), walked[0].get<double>(), 0.3) << "he stops when the finger is up";
}
