// The machine panel: its controls by name drive the machine, and on every
// screen shape a player has (4:3, 16:9 and 21:9 landscape, an upright phone)
// the open panel keeps inside the screen less its 2% margin, its controls
// apart, and every text in a box tall enough for its font.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/UiKit.h"
#include "engine/core/Screen.h"
#include "tests/machines/MachineTestKit.h"

namespace machinetest {
namespace {

// Controls are reached by the names the panel gives them, so renaming one breaks these tests. The
// fixture adds no state of its own: the machine, canvas and backpack come from MachineTest.
class PanelTest : public MachineTest {
   protected:
    engine::GameObject& Find(const std::string& name) {
        engine::GameObject* found = engine.world.Find(name);
        // Throwing ends the test with the missing name instead of dereferencing null in the
        // caller.
        if (!found) throw std::runtime_error("nothing shown named " + name);
        return *found;
    }
    // The handler is called directly, with no pointer event and no look at interactable, so a test
    // about a disabled button has to check that flag itself.
    void Press(const std::string& name) { Find(name).GetComponent<engine::Button>()->onClick(); }
    bool Shown() { return machine->panel.Get()->ActiveSelf(); }
};

// While the panel is closed its slots cannot be found by name. Opening must draw them from the
// inventory, because Fill writes the slot and tells no view about it.
TEST_F(PanelTest, StartsHiddenAndOpensWithTheBackpackAsItIsNow) {
    Machine(ff::kCowBarn);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(engine.world.Find("PSlot0"), nullptr);
    Fill(6, kWheat, 12);  // as a placement would: the record only
    ff::OpenProcessorPanel(*machine);
    Frames(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Find("PSlot6").FindChild("Icon")->GetComponent<engine::Image>()->sprite, "icon19");
    EXPECT_EQ(Find("PSlot6").FindChild("Count")->GetComponent<engine::Text>()->text, "12");
    std::vector<std::string> open;
    // An open panel must also be listed among the ff::OpenPanel objects, where it is found by its
    // object name.
    ff::OpenPanel::All().ForEach([&](ff::OpenPanel& p) { open.push_back(p.gameObject().Name()); });
    EXPECT_NE(std::find(open.begin(), open.end(), "ProcessorPanel"), open.end());
    Press("ProcessorClose");
    EXPECT_FALSE(Shown());
}

// Four wheat are followed all the way. The slider at 0.75 puts in three and leaves one; starting
// moves one of the three into process. After 10.1 seconds the first is milk, the second is in
// process and the third waits in the input, so TakeBack returns just that one.
TEST_F(PanelTest, ItsControlsPutInStartCollectAndTakeBack) {
    Machine(ff::kCowBarn);
    Fill(3, kWheat, 4);
    ff::OpenProcessorPanel(*machine);
    Press("PSlot3");
    EXPECT_EQ(machine->secilenitem, 3);
    EXPECT_EQ(machine->PopIcon->sprite, "icon19");
    EXPECT_EQ(machine->AmountItemName->text, "item19");
    // Choosing a slot starts from no amount, and the text shows the slot's count only once the
    // slider moves, here as 3/4.
    EXPECT_EQ(machine->AmountText->text, "0/0");
    Find("ProcessAmount").GetComponent<engine::Slider>()->SetValue(0.75f);
    EXPECT_EQ(Find("AmountText").GetComponent<engine::Text>()->text, "3/4");
    Press("PutIn");
    EXPECT_EQ(machine->INPUTCOUNT, 3);
    EXPECT_EQ(Find("PSlot3").FindChild("Count")->GetComponent<engine::Text>()->text, "1");
    Press("processBaslat");
    EXPECT_TRUE(machine->UnitInProcess());
    EXPECT_EQ(Find("InProcessSlot").FindChild("Icon")->GetComponent<engine::Image>()->sprite, "icon19");
    Seconds(10.1f);
    Press("Collect");
    EXPECT_EQ(UnitsInBackpack(kMilk), 1);
    Press("TakeBack");
    EXPECT_EQ(machine->INPUTCOUNT, 0);
    EXPECT_EQ(UnitsInBackpack(kWheat), 2)
        << "one left in the slot and one taken back; the third is in process";
    // TakeBack empties the input only; a unit already started carries on.
    EXPECT_TRUE(machine->UnitInProcess());
}

// ---- repeating ---------------------------------------------------------------------------------

class RepeatTest : public PanelTest {
   protected:
    engine::Button& RepeatButton() { return *Find("Repeat").GetComponent<engine::Button>(); }
    // This hides the kit's PutIn, and the arguments mean something else: a backpack slot and a
    // share of its stack, not an item code and a count. It goes through the panel's controls, so
    // the panel must be open.
    void PutIn(int slot, float share) {
        Press("PSlot" + std::to_string(slot));
        Find("ProcessAmount").GetComponent<engine::Slider>()->SetValue(share);
        Press("PutIn");
    }
};

// A quarter of 12 is three, and starting takes one, leaving two in the input. At 10 seconds a
// unit, 30.5 seconds finish all three. Repeat then takes three more from the slot, 12 - 3 - 3 = 6,
// and starts the first without a press of processBaslat.
TEST_F(RepeatTest, OnePressPutsTheLastAmountOfTheLastItemInAgainAndStarts) {
    Machine(ff::kCowBarn);
    Fill(3, kWheat, 12);
    ff::OpenProcessorPanel(*machine);
    EXPECT_FALSE(RepeatButton().interactable) << "nothing to repeat before the first put-in";
    PutIn(3, 0.25f);
    Press("processBaslat");
    ASSERT_EQ(machine->INPUTCOUNT, 2);
    EXPECT_TRUE(RepeatButton().interactable);
    EXPECT_EQ(machine->RepeatIcon->sprite, "icon19") << "it shows what it repeats";
    EXPECT_EQ(machine->RepeatCount->text, "×3");
    Seconds(30.5f);
    ASSERT_FALSE(machine->UnitInProcess());
    Press("Collect");
    Press("Repeat");
    EXPECT_EQ(machine->INPUTCOUNT, 2) << "three more in, one of them at work at once";
    EXPECT_TRUE(machine->UnitInProcess());
    EXPECT_EQ(SlotAt(3).ItemCount, 6);
}

// Repeat remembers an item and an amount, not a slot. It asks for six wheat, meets the stack of
// four first and takes only that, without topping up from the stack of eight.
TEST_F(RepeatTest, ItTakesWhatIsLeftWhereverTheItemIsAndIsRefusedWhenTheMachineCannotTakeIt) {
    Machine(ff::kCowBarn);
    Fill(3, kWheat, 12);
    Fill(5, kCorn, 4);
    ff::OpenProcessorPanel(*machine);
    PutIn(3, 0.5f);  // six
    Press("TakeBack");
    ASSERT_EQ(machine->INPUTCOUNT, 0);
    // The wheat is now in two stacks of four and eight somewhere else.
    SlotAt(3) = ff::Slot{};
    Fill(9, kWheat, 4);
    Fill(12, kWheat, 8);
    ff::OpenProcessorPanel(*machine);
    Press("PSlot5");  // the corn chosen: the wheat is still what Repeat puts in
    Press("Repeat");
    EXPECT_EQ(machine->INPUT, &ItemOf(kWheat));
    // Repeat has already started a unit, so that one is counted beside the input.
    EXPECT_EQ(machine->INPUTCOUNT + (machine->UnitInProcess() ? 1 : 0), 4) << "all the first stack holds";
    EXPECT_EQ(SlotAt(9).ItemCount, 0);
    EXPECT_EQ(machine->lastAmount, 6) << "it remembers the player's amount, not what was left";
    // The input must be empty and the running unit finished before corn can go in: TakeBack clears
    // the first, and 11 seconds outlast the 10 of the second.
    Press("TakeBack");
    Seconds(11.0f);
    // Corn in the machine: the wheat cannot go in beside it.
    PutIn(5, 1.0f);
    ASSERT_EQ(machine->INPUT, &ItemOf(kCorn));
    const int wheatBefore = UnitsInBackpack(kWheat);
    // All four corn went into the machine, so the backpack has none left to repeat with.
    EXPECT_FALSE(RepeatButton().interactable) << "corn was the last put-in now";
    // Set by hand, because a put-in of wheat would be refused while corn is in the input. The
    // button does not follow the field, so ShowRepeat has to run after it.
    machine->lastInput = &ItemOf(kWheat);
    machine->ShowRepeat();
    EXPECT_FALSE(RepeatButton().interactable) << "wheat cannot go in beside the corn";
    // Called past the disabled button: Repeat must refuse by itself and leave both the backpack
    // and the input as they were.
    machine->Repeat();
    EXPECT_EQ(UnitsInBackpack(kWheat), wheatBefore);
    EXPECT_EQ(machine->INPUT, &ItemOf(kCorn));
}

TEST_F(PanelTest, ATapBesideThePanelClosesIt) {
    Machine(ff::kCowBarn);
    ff::OpenProcessorPanel(*machine);
    Frames(1);
    // The backdrop is looked up under the panel's parent, so it has to stay outside the panel's
    // own children.
    engine::GameObject* backdrop =
        machine->panel.Get()->transform().Parent()->gameObject().FindChild("Backdrop");
    ASSERT_TRUE(backdrop && backdrop->ActiveSelf());
    backdrop->GetComponent<engine::Button>()->onClick();
    EXPECT_FALSE(Shown());
}

// ---- layout ----------------------------------------------------------------------------------

struct Size {
    const char* name;
    glm::ivec2 pixels;
};

class PanelLayout : public PanelTest, public ::testing::WithParamInterface<Size> {
   protected:
    void TearDown() override {
        // The screen size is static and outlives the test, so without this reset the last shape
        // tried would carry over into later tests.
        engine::Screen::SetPixelSize({1280, 720});
        PanelTest::TearDown();
    }
};

engine::UiRectArea RectOf(engine::GameObject& object) {
    // The object must carry a RectTransform, since the result is not checked for null.
    return object.GetComponent<engine::RectTransform>()->CanvasRect();
}

bool Inside(const engine::UiRectArea& r, const engine::UiRectArea& area, float slack) {
    return r.min.x >= area.min.x - slack && r.min.y >= area.min.y - slack && r.max.x <= area.max.x + slack &&
           r.max.y <= area.max.y + slack;
}

bool Overlap(const engine::UiRectArea& a, const engine::UiRectArea& b, float slack) {
    // The length shared along each axis, negative when there is a gap. Spans 0..10 and 9..20 share
    // 1, and spans that only touch share 0. Two rects overlap only if both axes share more than
    // the slack.
    float across = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    float down = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return across > slack && down > slack;
}

// Every piece inside its parent, siblings apart, and each text's box a line of its font high.
void ExpectLaidOut(engine::GameObject& parent) {
    constexpr float kSlack = 0.5f;
    engine::UiRectArea outer = RectOf(parent);
    std::vector<engine::GameObject*> pieces;
    for (engine::Transform* child : parent.transform().Children()) pieces.push_back(&child->gameObject());
    for (engine::GameObject* piece : pieces) {
        EXPECT_TRUE(Inside(RectOf(*piece), outer, kSlack))
            << piece->Name() << " reaches out of " << parent.Name();
        if (auto* text = piece->GetComponent<engine::Text>()) {
            // With the slack of 0.5, a font of size 20 needs a box at least 19.5 high.
            EXPECT_GE(RectOf(*piece).Size().y + kSlack, text->fontSize) << piece->Name() << " is cut";
        }
        // Each piece becomes the parent in turn, so the check reaches every depth and ends at
        // pieces without children.
        ExpectLaidOut(*piece);
    }
    // A slot's count stands on its picture's corner, as in the backpack.
    auto onPicture = [](engine::GameObject* a, engine::GameObject* b) {
        // The order counts: pairs are taken in child order, so only an Icon that comes before its
        // Count is excused.
        return a->Name() == "Icon" && b->Name() == "Count";
    };
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            if (!onPicture(pieces[i], pieces[j])) {
                EXPECT_FALSE(Overlap(RectOf(*pieces[i]), RectOf(*pieces[j]), kSlack))
                    << pieces[i]->Name() << " overlaps " << pieces[j]->Name();
            }
}

TEST_P(PanelLayout, KeepsInsideTheMarginWithItsControlsApart) {
    // The shape is set before the panel is built and opened, so both happen at the size under
    // test.
    engine::Screen::SetPixelSize(GetParam().pixels);
    Machine(ff::kCowBarn);
    ff::OpenProcessorPanel(*machine);
    Frames(2);
    engine::GameObject& panel = *machine->panel.Get();
    // The margin is a share of each axis: for a screen of 1280 by 720, 2% is 25.6 at the sides and
    // 14.4 at top and bottom.
    glm::vec2 screen = engine::Screen::Size(), margin = screen * ff::kSafeMargin;
    engine::UiRectArea area = RectOf(panel);
    EXPECT_GE(area.min.x, margin.x);
    EXPECT_GE(area.min.y, margin.y);
    EXPECT_LE(area.max.x, screen.x - margin.x);
    EXPECT_LE(area.max.y, screen.y - margin.y);
    ExpectLaidOut(panel);
    // The layout check passes over a piece that does not exist, so the controls a player needs are
    // also asked for by name.
    for (const char* control :
         {"PSlot0", "PSlot24", "ProcessAmount", "PutIn", "TakeBack", "processBaslat", "Collect",
          "ProcessorClose", "InputSlot", "InProcessSlot", "OutputSlot", "ProcessSlider", "Repeat"})
        EXPECT_NE(engine.world.Find(control), nullptr) << control;
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelLayout,
                         ::testing::Values(Size{"FourByThree", {960, 720}}, Size{"Wide", {1280, 720}},
                                           Size{"UltraWide", {2400, 1080}}, Size{"Upright", {720, 1280}}),
                         [](const ::testing::TestParamInfo<Size>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace machinetest
