// The heads-up buttons that choose what the farmer holds and does: the five
// tool toggles with their models in hand and farm modes, the button layouts
// and trays, and in sword mode the slash, the dash skill and the spin skill
// with their hit windows, damage multipliers, effects and skill cooldowns.
#pragma once

#include <array>

#include "common/Selection.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"

namespace ff {

class ButtonController : public engine::Component {
   public:
    static ButtonController* instance;
    static inline engine::ObjectHandle& TheGhost = Selection::TheGhost;  // the building ghost being placed
    static engine::TweenHandle atilma;                                   // the running dash

    engine::ObjectHandle Cancel, Town, Inventory, ToolsAc, ToolsKapa;
    engine::ObjectHandle Hoe, Axe, Orak, Sword, Mallet;
    std::array<engine::ObjectHandle, 3> Attacks;
    std::array<engine::ObjectHandle, 5> Aletler;    // hoe, axe, sickle, sword, mallet in hand
    engine::ObjectHandle heldItem;                  // a backpack item carried in the hand instead of a tool
    engine::Ref<engine::TrailRenderer> swordTrail;  // its time is set per attack; 0 draws none
    engine::ObjectHandle Wind, SwordSpinWind;
    bool swordAcik = false, malletAcik = false, hoeAcik = false, orakAcik = false, axeAcik = false;
    bool trayAcik = true;
    bool trayAcik2 = false;
    static constexpr float kTrayOpenY = 250.0f;    // the bottom tray's offset while open; closed, 0
    static constexpr float kTray2Travel = 160.0f;  // the top tray opens this far down from its closed place
    engine::ObjectHandle trayImage, TrayItself, trayImage2, TrayItself2;
    bool isAttacking = false;
    float HasarCarpani = 1.0f;
    engine::Ref<engine::Collider> swordCollider;
    engine::ObjectHandle SkillLocked1, SkillLocked2;
    engine::Ref<engine::Text> Sayac1, Sayac2;
    int Skill2Cooldown = 5, Skill3Cooldown = 8;
    std::string KilicGeri = "Back", Kilic = "Sword";  // the sword button's caption in and out of sword mode
    engine::Ref<engine::Text> swordImage;
    float launchDistance = 5.0f;
    float launchDuration = 1.0f;

    void HoePickle();
    void AxePickle();
    void OrakPickle();
    void SwordPickle();
    void MalletPickle();
    void Pickleme();
    void ShowToolInHand();  // the button of the tool in hand chosen, the others plain
    // From the backpack: take out the tool of that picture ("hoe", "axe",
    // "sickle", "sword", "mallet"), false for any other; or put every tool
    // away and carry the item of that picture in the hand, at `scale`.
    bool EquipTool(const std::string& picture);
    void HoldItem(const std::string& picture, float scale);

    void HepsiniKapat();
    void ToolsAcc();
    void ToolsKapaa();
    void Standart();
    void BirSeyKoyulacak();
    void CancelButton();

    void TrayOnOff();
    void TrayOnOff2();

    void Attack1();
    void Attack2();
    void Attack3();
    void LaunchPlayer();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

   private:
    float tray2ClosedY_ = 0.0f;
    void boollariKapat();
    void HideTools();
    void TakeTool(int model, const char* pose);
    void PutAwayPoses();
    void TogglePlainTool(bool& open, int model);
    bool CanAttack() const;
    bool InTutorial() const;
    void SetTrailTime(float seconds);
    engine::Sequence TrailOnOff(float seconds);
    engine::Sequence AlevOnOff(float seconds);
    engine::Sequence SpinWindOnOff(float seconds);
    engine::Sequence CarpanDegis(float multiplier, float seconds);
    engine::Sequence Attack3R();
    engine::Sequence Cooldown(int seconds, engine::ObjectHandle lockObject,
                              engine::Ref<engine::Text> counter);
};

}  // namespace ff
