// Building levels, storing, and the registry of buildings and decor.
#include "buildings/BuildingScript.h"

#include <string>

#include "common/SceneIds.h"
#include "common/Sounds.h"
#include "common/Tutorial.h"
#include "common/WorldRegistry.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"

namespace ff {

namespace {

constexpr int kNewBuildingOrbs = 5, kNewBuildingOrbWorth = 5;
constexpr int kLevelUpOrbs = 10;
constexpr float kShrinkSeconds = 0.5f;

void SetText(const engine::Ref<engine::Text>& text, int value) {
    if (engine::Text* label = text.Get()) label->text = std::to_string(value);
}

void Show(engine::ObjectHandle handle, bool shown) {
    if (engine::GameObject* object = handle.Get()) object->SetActive(shown);
}

const engine::Transform* Farmer() { return Envanter::Instance ? &Envanter::Instance->transform() : nullptr; }

}  // namespace

int BuildingScript::CostForLevel(int level) {
    if (level < 5) return level * 100;
    return (level / 5 + 1) * level * 100;
}

// 1. The tutorial counts it (one the player built: the scene's own stood there already).
// 2. A new building starts at 1 with its burst. 3. It joins the registry. 4. Its
// panel shows the level and the next cost.
void BuildingScript::Start() {
    if (gameObject().SceneIndex() == kTutorialScene && !isStarter) TutorialProgress();
    if (level == 0) {
        level = 1;
        if (XP* xp = XP::instance; xp && Farmer())
            xp->xpPatlat(kNewBuildingOrbs, kNewBuildingOrbWorth, *Farmer());
    }
    if (!isStarter && !registered_) {
        WorldRegistry::Join(WorldRegistry::binalar, gameObject().Handle());
        registered_ = true;
    }
    ShowLevel();
}

void BuildingScript::OnDestroy() {
    if (!registered_) return;
    WorldRegistry::Leave(WorldRegistry::binalar, gameObject().Handle());
    registered_ = false;
}

void BuildingScript::ShowLevel() {
    SetText(level1, level);
    SetText(level2, level);
    SetText(GoldAmountForUP, CostForLevel(level));
}

// 1. Refused without the gold. 2. One level up, paid, with its burst at the
// building. 3. The next cost. 4. The sound, the tap animation, the machine's
// new speed, and the panel goes.
void BuildingScript::LevelUp() {
    GOLD* gold = GOLD::instance;
    const int cost = CostForLevel(level);
    if (!gold || gold->currentGOLD < cost) {
        Show(NotEnoughGoldError, true);
        Sounds::MenuPlay(&Sounds::Deny);
        return;
    }
    level += 1;
    gold->currentGOLD -= cost;
    gold->GoldGuncelle();
    if (XP* xp = XP::instance) xp->xpPatlat(kLevelUpOrbs, level, transform());
    ShowLevel();
    Sounds::Play(&Sounds::BinaLevelUp);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("OnClicked");
    if (onLevelChanged) onLevelChanged();
    Show(BuildingInfo, false);
}

// 1. Refused with no empty slot, or when the machine's contents would not fit
// back into the backpack. 2. Into the backpack with its level, dust, the sound,
// and it shrinks away.
void BuildingScript::Store() {
    Envanter* backpack = Envanter::Instance;
    if (!backpack || !buildingItem || !Envanter::EnvanterBosMu() || (beforeStore && !beforeStore())) {
        Show(NoSpaceError, true);
        Sounds::MenuPlay(&Sounds::Deny);
        return;
    }
    backpack->AddBuilding(*buildingItem, level);
    // It is in the backpack from now on: a save during the shrink must not write it as well.
    OnDestroy();
    Show(KaldirmaTozu, true);
    Sounds::Play(&Sounds::BinaStored);
    Show(BuildingInfo, false);
    StartSequence(ShrinkAway());
}

engine::Sequence BuildingScript::ShrinkAway() {
    const glm::vec3 from = transform().LocalScale();
    co_await engine::Over(kShrinkSeconds,
                          [this, from](float, float t) { transform().SetLocalScale(from * (1.0f - t)); });
    engine::Engine::Get().world.Destroy(gameObject());
}

void BuildingScript::Destroy() { engine::Engine::Get().world.Destroy(gameObject()); }

void DecorScript::Start() {
    if (isStarter || registered_) return;
    WorldRegistry::Join(WorldRegistry::decors, gameObject().Handle());
    registered_ = true;
}

void DecorScript::OnDestroy() {
    if (!registered_) return;
    WorldRegistry::Leave(WorldRegistry::decors, gameObject().Handle());
    registered_ = false;
}

}  // namespace ff
