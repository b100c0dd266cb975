// The hoe's ghost: its colour, its nudges and the tilling it starts.
#include "farming/TilledCanPlaceable.h"

#include "common/AnimatorParams.h"
#include "common/SceneIds.h"
#include "common/Selection.h"
#include "common/Sounds.h"
#include "common/ToolModes.h"
#include "common/Tutorial.h"
#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"
#include "farming/PlacementGhost.h"
#include "farming/TilledLandKoy.h"
#include "player/ButtonController.h"
#include "player/FarmAction.h"
#include "player/Navigation.h"
#include "player/PlayerController.h"

namespace ff {

bool TilledCanPlaceable::canPlace = true;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { TilledCanPlaceable::canPlace = true; });

constexpr float kArrival = 2.0f;  // metres from the ghost the farmer works from

bool HoeInHand() { return ButtonController::instance && ButtonController::instance->hoeAcik; }

bool SamePoint(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

void ShowActionBar(bool shown) {
    if (engine::GameObject* bar = PlayerController::ProgressBar.Get()) bar->SetActive(shown);
}

}  // namespace

// A new ghost starts free: whatever blocked an earlier ghost says nothing about this spot.
void TilledCanPlaceable::Awake() {
    canPlace = true;
    ShowColour(true);
    Progress = PlayerController::ProgressBarSlider;
    ShowActionBar(false);
}

void TilledCanPlaceable::ShowColour(bool free) { ShowGhostFree(gameObject(), free, free ? Cyan : Red); }

// ---- what it overlaps -----------------------------------------------------------------

void TilledCanPlaceable::OnTriggerEnter(engine::GameObject& other) {
    if (!BlocksGhost(other)) return;
    ShowColour(false);
    canPlace = false;
}

void TilledCanPlaceable::OnTriggerStay(engine::GameObject& other) { OnTriggerEnter(other); }

void TilledCanPlaceable::OnTriggerExit(engine::GameObject& other) {
    if (!BlocksGhost(other)) return;
    ShowColour(true);
    canPlace = true;
}

// ---- the buttons ----------------------------------------------------------------------

void TilledCanPlaceable::Move(int a) {
    if (a < 0 || a > 4) return;
    koyuyoring = false;
    engine::Transform& ghost = transform();
    if (a == 0) {
        Sounds::Play(&Sounds::Rotate);
        DonmeDerecesi = (DonmeDerecesi + 15) % 360;
        TurnGhost(ghost, DonmeDerecesi);
    } else {
        Sounds::Play(&Sounds::Move);
        SlideGhost(ghost, NudgeOffset(ghost, a));
    }
    moved = true;
    if (TilledLandKoy* hoe = TilledLandKoy::Instance) hoe->ClearRow();  // laid from where the ghost stood
}

// One press tills one tile at most: a press while the soil is being worked is
// refused, and a press while the farmer is still on his way starts the walk
// afresh instead of adding a second one.
void TilledCanPlaceable::Place() {
    if (!canPlace || koyuyoring) {
        Sounds::Play(&Sounds::Deny);
        return;
    }
    Sounds::Play(&Sounds::Pick);
    Navigation::kalanMesafe = kArrival;
    StopSequence(approach_);
    approach_ = StartSequence(TillInTurn());
}

// ---- tilling --------------------------------------------------------------------------

bool TilledCanPlaceable::StillTilling(glm::vec3 remembered) const {
    return SamePoint(Selection::SecilenYer, remembered) && HoeInHand() && !moved;
}

// 1. Till where the ghost stands, as one press always did. 2. While the row
// holds a free cell, step onto it and till that too. 3. The last tile sends
// the ghost one unit along +X, ready for the next press.
engine::Sequence TilledCanPlaceable::TillInTurn() {
    for (;;) {
        FarmActionResult result = FarmActionResult::NotReached;
        co_await BunuKoy(result);
        if (result != FarmActionResult::Done) {
            if (TilledLandKoy* hoe = TilledLandKoy::Instance) hoe->ClearRow();
            co_return;
        }
        if (!StepOntoRow()) break;
    }
    transform().SetPosition(transform().Position() + glm::vec3(1.0f, 0.0f, 0.0f));
}

bool TilledCanPlaceable::StepOntoRow() {
    TilledLandKoy* hoe = TilledLandKoy::Instance;
    glm::vec3 cell;
    if (!hoe || !hoe->NextInRow(cell)) return false;
    transform().SetPosition(cell);
    Sounds::Play(&Sounds::Pick);
    return true;
}

// 1. Walk over to the ghost. 2. On arrival work the soil (the "Tile" pose),
// facing the ghost, while the bar fills over BuildTime. 3. Make the tile.
engine::Sequence TilledCanPlaceable::BunuKoy(FarmActionResult& result) {
    moved = false;
    const glm::vec3 remembered = Selection::SecilenYer;
    const FarmAction action{gameObject().Handle(), kArrival, static_cast<float>(BuildTime),
                            [this, remembered] { return StillTilling(remembered); },
                            [this] {
                                moved = false;
                                koyuyoring = true;
                                SetFarmerPose(kAnimTile, true);
                                FaceFarmerTowards(transform().Position(), 0.3f);
                            }};
    co_await WalkThenWork(action, result);
    EndTilling();
    if (result == FarmActionResult::Done)
        Complete();
    else if (!HoeInHand())
        SetEnabled(false);
}

void TilledCanPlaceable::EndTilling() {
    SetFarmerPose(kAnimTile, false);
    koyuyoring = false;
}

void TilledCanPlaceable::Complete() {
    engine::World& world = engine::Engine::Get().world;
    if (MainObject) world.Instantiate(MainObject, transform().Position(), transform().Rotation());
    ToolModes::Switch(FarmMode::Building, false);
    if (gameObject().SceneIndex() == kTutorialScene && Tutorial::instance)
        Tutorial::instance->GorevProgressi += 1.0f;
}

// Also when the ghost goes with the hoe: the mode ends with it and the
// farmer stops any tilling he was doing.
void TilledCanPlaceable::OnDisable() {
    if (ToolModes::IsOn(FarmMode::TilledLand)) ToolModes::Switch(FarmMode::TilledLand, false);
    if (koyuyoring) {
        ShowActionBar(false);
        EndTilling();
    }
}

}  // namespace ff
