// Tool toggles, button layouts, trays and the sword attacks.
#include "player/ButtonController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/AnimatorParams.h"
#include "common/Localized.h"
#include "common/SceneIds.h"
#include "common/Sounds.h"
#include "common/Tags.h"
#include "common/ToolModes.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/RunStatics.h"
#include "engine/render/MeshRenderer.h"
#include "player/Player.h"
#include "player/PlayerController.h"

namespace ff {

// Both are static, so they belong to no one controller: Awake points `instance` at the newest one,
// and `atilma` holds the tween of the latest dash.
ButtonController* ButtonController::instance = nullptr;
engine::TweenHandle ButtonController::atilma;

namespace {
// The constant exists only so that the reset is registered during static initialisation. A new
// static of this class that must not carry over needs a line in the callback.
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    ButtonController::instance = nullptr;
    ButtonController::atilma = {};
});
}  // namespace

namespace {

// The arrow and its tray share this time, so a toggle brings both to rest together.
constexpr float kTraySeconds = 0.3f;

void SetShown(engine::ObjectHandle handle, bool shown) {
    if (engine::GameObject* object = handle.Get()) object->SetActive(shown);
}

// Null when there is no farmer or he has no animator; callers must test it.
engine::Animator* FarmerAnimator() {
    PlayerController* player = PlayerController::instance;
    return player ? player->animator.Get() : nullptr;
}

void SetPose(const char* name, bool value) {
    if (engine::Animator* animator = FarmerAnimator()) animator->SetBool(name, value);
}

// A toggle while the arrow still turns, or the tray still slides, sends them
// on to the new place from where they are; the earlier motion gives way.
void RotateTray(engine::ObjectHandle image, float z) {
    engine::GameObject* object = image.Get();
    if (!object) return;
    auto& tweens = engine::Engine::Get().tweens;
    tweens.KillAllOf(image);
    tweens.LocalRotate(object->transform(), {0.0f, 0.0f, z}, kTraySeconds);
}

// A tray slides up or down only.
void MoveTrayTo(engine::ObjectHandle panel, float y) {
    engine::Engine::Get().tweens.KillAllOf(panel);
    SlideTo(panel, {OffsetOf(panel).x, y}, kTraySeconds);
}

float TrayY(engine::ObjectHandle panel) { return OffsetOf(panel).y; }

}  // namespace

void ButtonController::Awake() {
    instance = this;
    // The backpack button may be laid out after the buttons; it is found by its name then.
    if (!Inventory)
        if (engine::GameObject* backpack = gameObject().FindChild("InventoryButton"))
            Inventory = backpack->Handle();
}

void ButtonController::Start() {
    HideTools();
    SetPose(kAnimNoActive, true);
    // The top tray's two places, from the one it is built in.
    tray2ClosedY_ = TrayY(TrayItself2) + (trayAcik2 ? kTray2Travel : 0.0f);
}

void ButtonController::OnDestroy() {
    // Another controller may have taken over in its Awake before this one is destroyed; its
    // pointer must then stay.
    if (instance == this) instance = nullptr;
}

bool ButtonController::InTutorial() const { return gameObject().SceneIndex() == kTutorialScene; }

// ---- tools ------------------------------------------------------------------------

void ButtonController::boollariKapat() {
    // All five flags go down together, and each tool raises its own only afterwards, so at most
    // one tool is in hand. Models and poses are left alone here: callers follow with TakeTool or
    // PutAwayPoses.
    swordAcik = malletAcik = hoeAcik = orakAcik = axeAcik = false;
    ToolModes::Switch(FarmMode::Harvest, false);
    ToolModes::Switch(FarmMode::TilledLand, false);
    ShowToolInHand();
}

// The button of the tool in hand stands out from the others, so the player
// sees at a glance what a tap on the world will do.
void ButtonController::ShowToolInHand() {
    // Paints every button from the flags, the unchosen ones too, so it must be called after a flag
    // has changed.
    const std::pair<engine::ObjectHandle, bool> tools[] = {
        {Hoe, hoeAcik}, {Axe, axeAcik}, {Orak, orakAcik}, {Sword, swordAcik}, {Mallet, malletAcik}};
    for (const auto& [button, inHand] : tools)
        if (engine::GameObject* object = button.Get())
            if (auto* image = object->GetComponent<engine::Image>()) ShowChosen(*image, inHand);
}

// The carried item goes with the tools, so he never holds both at once.
void ButtonController::HideTools() {
    for (engine::ObjectHandle tool : Aletler) SetShown(tool, false);
    SetShown(heldItem, false);
}

// `model` is an index into Aletler and is not checked: 0 hoe, 1 axe, 2 Orak, 3 sword, 4 mallet.
// `pose` must be one of the three names in the loop, otherwise no tool pose is set.
void ButtonController::TakeTool(int model, const char* pose) {
    HideTools();
    SetShown(Aletler[static_cast<std::size_t>(model)], true);
    // Sets the wanted pose and clears the other two in one pass. The names are compared as strings
    // because comparing the pointers would compare addresses.
    for (const char* each : {kAnimHoeActive, kAnimSwordActive, kAnimToolActive})
        SetPose(each, std::string(each) == pose);
    SetPose(kAnimNoActive, false);
}

void ButtonController::PutAwayPoses() {
    HideTools();
    SetPose(kAnimHoeActive, false);
    SetPose(kAnimSwordActive, false);
    SetPose(kAnimToolActive, false);
    SetPose(kAnimNoActive, true);
}

void ButtonController::HoePickle() {
    if (!hoeAcik) {
        // Clears hoeAcik along with the rest, which is why the flag is set further down and the
        // buttons are painted a second time.
        boollariKapat();
        Sounds::Click();
        TakeTool(0, kAnimHoeActive);
        hoeAcik = true;
        ShowToolInHand();
        // In other scenes the hoe is only shown in hand; no tilling mode is switched on.
        int scene = gameObject().SceneIndex();
        if (scene == kFarmScene || scene == kTutorialScene) ToolModes::Switch(FarmMode::TilledLand, true);
        return;
    }
    Sounds::ButonKapa();
    PutAwayPoses();
    hoeAcik = false;
    ShowToolInHand();
    if (gameObject().SceneIndex() == kFarmScene) ToolModes::Switch(FarmMode::TilledLand, false);
}

// The axe and the mallet have no action of their own to switch: taking one
// only shows it in hand and sets the pose.
void ButtonController::TogglePlainTool(bool& open, int model) {
    // `open` refers to one of the flags boollariKapat clears, so it may be set to true only after
    // that call.
    if (!open) {
        boollariKapat();
        Sounds::Click();
        TakeTool(model, kAnimToolActive);
        open = true;
        ShowToolInHand();
        return;
    }
    Sounds::ButonKapa();
    PutAwayPoses();
    open = false;
    ShowToolInHand();
}

void ButtonController::AxePickle() { TogglePlainTool(axeAcik, 1); }

void ButtonController::OrakPickle() {
    if (!orakAcik) {
        boollariKapat();
        // Must follow boollariKapat, which switches harvesting off.
        ToolModes::Switch(FarmMode::Harvest, true);
        Sounds::Click();
        TakeTool(2, kAnimToolActive);
        orakAcik = true;
        ShowToolInHand();
        return;
    }
    ToolModes::Switch(FarmMode::Harvest, false);
    Sounds::ButonKapa();
    PutAwayPoses();
    orakAcik = false;
    ShowToolInHand();
}

void ButtonController::SwordPickle() {
    if (!swordAcik) {
        boollariKapat();
        // The sword has a layout of its own: the whole row is cleared, then the attack buttons
        // appear together with the Sword button, which stays because a second tap on it puts the
        // sword away.
        HepsiniKapat();
        if (swordImage) ShowTranslated(*swordImage, KilicGeri);
        Sounds::Click();
        for (engine::ObjectHandle attack : Attacks) SetShown(attack, true);
        SetShown(Sword, true);
        TakeTool(3, kAnimSwordActive);
        swordAcik = true;
        ShowToolInHand();
        return;
    }
    Sounds::ButonKapa();
    HepsiniKapat();
    // Brings back the row of tools that taking the sword had cleared, and hides the attack buttons
    // again.
    ToolsAcc();
    if (swordImage) ShowTranslated(*swordImage, Kilic);
    PutAwayPoses();
    swordAcik = false;
    ShowToolInHand();
}

void ButtonController::MalletPickle() { TogglePlainTool(malletAcik, 4); }

// Takes a tool by its picture name. The result tells whether the name is a tool at all, so it is
// true for one already in hand; for any other name nothing changes and it is false.
bool ButtonController::EquipTool(const std::string& picture) {
    const std::pair<const char*, bool ButtonController::*> tools[] = {
        {"hoe", &ButtonController::hoeAcik},
        {"axe", &ButtonController::axeAcik},
        {"sickle", &ButtonController::orakAcik},
        {"sword", &ButtonController::swordAcik},
        {"mallet", &ButtonController::malletAcik}};
    // Runs parallel to `tools`: entry i must take the tool whose flag is entry i there. These
    // methods are toggles, so calling one with its flag up would put the tool away, hence the test
    // in the loop.
    void (ButtonController::*const take[])() = {&ButtonController::HoePickle, &ButtonController::AxePickle,
                                                &ButtonController::OrakPickle, &ButtonController::SwordPickle,
                                                &ButtonController::MalletPickle};
    for (std::size_t i = 0; i < std::size(tools); ++i) {
        if (picture != tools[i].first) continue;
        if (!(this->*tools[i].second)) (this->*take[i])();  // already in hand: it stays there
        return true;
    }
    return false;
}

void ButtonController::HoldItem(const std::string& picture, float scale) {
    // Has to come first: it hides heldItem, which is shown again at the end. It also empties his
    // hands when there is no heldItem to show.
    Pickleme();
    engine::GameObject* held = heldItem.Get();
    if (!held) return;
    if (auto* look = held->GetComponent<engine::MeshRenderer>()) look->model = picture;
    held->transform().SetLocalScale(glm::vec3(scale));
    held->SetActive(true);
}

void ButtonController::Pickleme() {
    boollariKapat();
    PutAwayPoses();
}

// ---- layouts ----------------------------------------------------------------------

void ButtonController::HepsiniKapat() {
    // Each layout starts from this blank state and then shows its own buttons, so a layout need
    // not know which one was up before. A new button must be added here or it will linger across
    // layouts.
    for (engine::ObjectHandle b : {Cancel, Inventory, ToolsAc, ToolsKapa, Hoe, Axe, Orak, Sword, Mallet})
        SetShown(b, false);
    // In the tutorial scene Town is left as it is, and neither ToolsKapaa nor Standart shows it
    // there.
    if (!InTutorial()) SetShown(Town, false);
    for (engine::ObjectHandle attack : Attacks) SetShown(attack, false);
}

void ButtonController::ToolsAcc() {
    HepsiniKapat();
    for (engine::ObjectHandle b : {Hoe, Axe, Sword, Orak, Mallet, ToolsKapa}) SetShown(b, true);
}

void ButtonController::ToolsKapaa() {
    HepsiniKapat();
    SetShown(ToolsAc, true);
    if (!InTutorial()) SetShown(Town, true);
    SetShown(Inventory, true);
}

void ButtonController::Standart() {
    HepsiniKapat();
    if (!InTutorial()) SetShown(Town, true);
    SetShown(Inventory, true);
    SetShown(ToolsAc, true);
}

void ButtonController::BirSeyKoyulacak() {
    // Of the buttons handled here only Cancel remains, so CancelButton is the way back from
    // placing something.
    HepsiniKapat();
    SetShown(Cancel, true);
}

void ButtonController::CancelButton() {
    HepsiniKapat();
    for (engine::ObjectHandle b : {Town, Inventory, ToolsAc}) SetShown(b, true);
    ToolModes::Switch(FarmMode::Building, false);
    SetShown(PlayerController::ProgressBar, false);
    // Without a ghost this step is skipped, and the buttons, mode and pose are still restored.
    if (engine::GameObject* ghost = TheGhost.Get()) ghost->GetWorld().Destroy(*ghost);
    SetPose(kAnimBuild, false);
    if (Sounds::instance)
        if (engine::AudioSource* source = Sounds::instance->Source.Get()) {
            // The source is left stopped, not looping and without a clip, so whatever uses it next
            // must set its own.
            source->Stop();
            source->loop = false;
            source->clip = nullptr;
        }
}

// ---- trays ------------------------------------------------------------------------

void ButtonController::TrayOnOff() {
    if (trayAcik) {
        Sounds::ButonKapa();
        RotateTray(trayImage, 0.0f);
        MoveTrayTo(TrayItself, 0.0f);
    } else {
        Sounds::ButonAc();
        RotateTray(trayImage, 180.0f);
        MoveTrayTo(TrayItself, kTrayOpenY);
    }
    // The flag changes at once, not when the slide ends, so a second tap in mid-slide sends the
    // tray back.
    trayAcik = !trayAcik;
}

// The top tray opens 160 down from its closed place and closes back to it:
// both are places, not steps, so toggles in the middle of a slide never add up.
void ButtonController::TrayOnOff2() {
    if (trayAcik2) {
        Sounds::ButonKapa();
        // This arrow is turned the other way round from the first tray's: 180 when closed and 0
        // when open.
        RotateTray(trayImage2, 180.0f);
        MoveTrayTo(TrayItself2, tray2ClosedY_);
    } else {
        Sounds::ButonAc();
        RotateTray(trayImage2, 0.0f);
        MoveTrayTo(TrayItself2, tray2ClosedY_ - kTray2Travel);
    }
    trayAcik2 = !trayAcik2;
}

// ---- attacks ----------------------------------------------------------------------

bool ButtonController::CanAttack() const {
    // An attack is refused until the one before it has finished, which TrailOnOff decides: 1.2
    // seconds after Attack1, 0.5 after Attack2 and 2.2 after Attack3. With no farmer present he
    // counts as not dead.
    PlayerController* player = PlayerController::instance;
    return !isAttacking && !(player && player->isDead);
}

void ButtonController::Attack1() {
    if (!CanAttack()) return;
    Sounds::Play(&Sounds::Slash1);
    StartSequence(TrailOnOff(1.0f));
    if (engine::Animator* animator = FarmerAnimator()) animator->SetTrigger(kAnimAttack1);
}

void ButtonController::Attack2() {
    if (!CanAttack()) return;
    Sounds::Play(&Sounds::Wind);
    // The parts run side by side, each on its own clock: damage is tripled for 0.3 seconds, the
    // next attack is held back for 0.5, and the wind stays for 1.3.
    StartSequence(Cooldown(Skill2Cooldown, SkillLocked1, Sayac1));
    StartSequence(TrailOnOff(0.3f));
    StartSequence(AlevOnOff(0.3f));
    StartSequence(CarpanDegis(3.0f, 0.3f));
    LaunchPlayer();
    if (engine::Animator* animator = FarmerAnimator()) animator->SetTrigger(kAnimAttack2);
}

void ButtonController::Attack3() {
    if (!CanAttack()) return;
    Sounds::Play(&Sounds::RotateWind);
    StartSequence(Cooldown(Skill3Cooldown, SkillLocked2, Sayac2));
    StartSequence(TrailOnOff(2.0f));
    // The spin is a pose held for 2 seconds by Attack3R, not a trigger as in the other attacks.
    // Its length, the wind and the doubled damage use the same 2 seconds and should be changed
    // together.
    StartSequence(Attack3R());
    StartSequence(SpinWindOnOff(2.0f));
    StartSequence(CarpanDegis(2.0f, 2.0f));
}

void ButtonController::LaunchPlayer() {
    engine::GameObject* farmer = PlayerController::Oyuncu.Get();
    if (!farmer) return;
    engine::Transform& t = farmer->transform();
    // The target is fixed at the start, so turning during the dash does not bend it.
    const glm::vec3 to = t.Position() + t.Forward() * launchDistance;
    // Through the farmer's body, which stops at the first solid thing in the way;
    // a farmer without one (a bare stand-in) is simply moved.
    if (Player* body = farmer->GetComponent<Player>())
        atilma =
            engine::To(engine::Ref<Player>(body), &Player::DashPosition, &Player::DashTo, to, launchDuration);
    else
        atilma = engine::Engine::Get().tweens.Move(t, to, launchDuration);
}

void ButtonController::SetTrailTime(float seconds) {
    if (engine::TrailRenderer* trail = swordTrail.Get()) trail->time = seconds;
}

engine::Sequence ButtonController::TrailOnOff(float seconds) {
    if (swordCollider) swordCollider->SetEnabled(true);
    // Stays up for the trail's time plus the 0.2 seconds below, and the sword's collider stays
    // enabled for as long. CanAttack relies on it to keep two attacks from overlapping.
    isAttacking = true;
    SetTrailTime(seconds);
    co_await engine::WaitSeconds{seconds};
    SetTrailTime(0.0f);
    co_await engine::WaitSeconds{0.2f};
    isAttacking = false;
    // Tested again because the collider may have gone during the waits.
    if (swordCollider) swordCollider->SetEnabled(false);
}

engine::Sequence ButtonController::AlevOnOff(float seconds) {
    SetShown(Wind, true);
    // The wind outlasts the attack by a second: 0.3 gives 1.3.
    co_await engine::WaitSeconds{seconds + 1.0f};
    SetShown(Wind, false);
}

engine::Sequence ButtonController::SpinWindOnOff(float seconds) {
    SetShown(SwordSpinWind, true);
    co_await engine::WaitSeconds{seconds};
    SetShown(SwordSpinWind, false);
}

// Ends by setting 1, not the earlier value, so two of these must not overlap. They do not, because
// each multiplier ends before its attack does: 0.3 of 0.5 seconds for Attack2, 2 of 2.2 for
// Attack3.
engine::Sequence ButtonController::CarpanDegis(float multiplier, float seconds) {
    HasarCarpani = multiplier;
    co_await engine::WaitSeconds{seconds};
    HasarCarpani = 1.0f;
}

engine::Sequence ButtonController::Attack3R() {
    SetPose(kAnimAttack3, true);
    co_await engine::WaitSeconds{2.0f};
    SetPose(kAnimAttack3, false);
}

// The arguments are taken by value so that they live in the coroutine across its waits; references
// could dangle once the caller has returned. The lambda below may capture by reference for the
// same reason, as it is used while the coroutine is suspended.
engine::Sequence ButtonController::Cooldown(int seconds, engine::ObjectHandle lockObject,
                                            engine::Ref<engine::Text> counter) {
    SetShown(lockObject, true);
    const float n = static_cast<float>(seconds);
    // Whole seconds left, rounded up; never below 0, however long the last frame.
    co_await engine::Over(n, [&](float elapsed, float) {
        engine::Engine::Get().CountdownRuns(counter.Get());
        // With 5 seconds, 1.2 elapsed leaves 3.8 and shows 4. A long last frame that reaches 6.1
        // would give -1, which the max turns into 0.
        if (counter) counter->text = std::to_string(std::max(0, static_cast<int>(std::ceil(n - elapsed))));
    });
    SetShown(lockObject, false);
}

}  // namespace ff
