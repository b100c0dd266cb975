// Walking to a ripe crop or a bearing tree and bringing its produce in.
#include "farming/Harvest.h"

#include "common/AnimatorParams.h"
#include "common/SceneIds.h"
#include "common/Selection.h"
#include "common/Sounds.h"
#include "common/Tags.h"
#include "common/Tutorial.h"
#include "economy/Envanter.h"
#include "economy/ItemHolder.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"
#include "farming/CropScript.h"
#include "farming/FruitScript.h"
#include "player/ButtonController.h"
#include "player/FarmAction.h"

namespace ff {

bool Harvest::HarvestMode = false;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { Harvest::HarvestMode = false; });

constexpr float kArrival = 1.0f;
constexpr int kCropQuest = 2;   // the tutorial's quest that asks for a harvested crop
constexpr int kFruitQuest = 4;  // and the one that asks for picked fruit
constexpr int kCollectBurst = 16;

bool SickleOut() { return ButtonController::instance && ButtonController::instance->orakAcik; }

void PlayAt(engine::Ref<engine::ParticleEmitter>& emitter, glm::vec3 at, int count) {
    if (engine::ParticleEmitter* e = emitter.Get()) {
        e->transform().SetPosition(at);
        e->Emit(count, at);
    }
}

void ShowOnly(const std::vector<engine::ObjectHandle>& stages, std::size_t shown) {
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (engine::GameObject* model = stages[i].Get()) model->SetActive(i == shown);
}

}  // namespace

void Harvest::HarvestSelected() {
    if (isHarvesting) return;
    isHarvesting = true;
    StartSequence(GoAndHarvest(Selection::SelectedObject));
}

// 1. Walk to the target. 2. On arrival face it and work ("PickFruit" for a tree,
// "Harvest" for a crop) while the bar fills, as long as the stick rests, the
// target stays selected and the sickle stays out. 3. Bring the produce in.
engine::Sequence Harvest::GoAndHarvest(engine::ObjectHandle target) {
    FarmActionResult result = FarmActionResult::NotReached;
    const FarmAction action{target, kArrival, static_cast<float>(harvestTime),
                            [target] { return Selection::SelectedObject == target && SickleOut(); },
                            [this, target] {
                                if (engine::GameObject* t = target.Get()) StartWork(*t);
                            }};
    co_await WalkThenWork(action, result);
    SetFarmerPose(kAnimPickFruit, false);
    SetFarmerPose(kAnimHarvest, false);
    if (result == FarmActionResult::Done)
        if (engine::GameObject* t = target.Get()) Collect(*t);
    isHarvesting = false;
}

void Harvest::StartWork(engine::GameObject& target) {
    bool tree = target.CompareTag(kTagTree);
    glm::vec3 at = target.transform().Position();
    FaceFarmerTowards(at, 0.3f);
    SetFarmerPose(tree ? kAnimPickFruit : kAnimHarvest, true);
    if (engine::ParticleEmitter* leaves = yaprak.Get())
        leaves->transform().SetPosition(at + glm::vec3(0.0f, tree ? 2.0f : 0.5f, 0.0f));
}

// The produce goes into the backpack (a full backpack drops it; the crop is
// still taken and the experience still paid) and orbs fly from the farmer.
void Harvest::Collect(engine::GameObject& target) {
    PlayAt(CP, target.transform().Position() + glm::vec3(0.0f, 0.4f, 0.0f), kCollectBurst);
    const ItemHolder* holder = target.GetComponent<ItemHolder>();
    const Item* item = holder ? holder->item : nullptr;
    int quest = kCropQuest;
    if (target.CompareTag(kTagCrop)) {
        if (const CropScript* crop = target.GetComponent<CropScript>())
            if (XP* xp = XP::instance) xp->xpPatlat(crop->cropKodu + 2);
        Sounds::Play(&Sounds::Collect);
        if (item && Envanter::Instance) Envanter::Instance->AddItem(*item, 1);
        engine::Engine::Get().world.Destroy(target);
    } else {
        quest = kFruitQuest;
        Sounds::Play(&Sounds::Collect);
        if (item && Envanter::Instance) Envanter::Instance->AddItem(*item, 1);
        if (FruitScript* fruit = target.GetComponent<FruitScript>()) {
            if (XP* xp = XP::instance) xp->xpPatlat(fruit->fruitKodu * 2);
            ShowOnly(fruit->State, 0);  // the fruit is picked: bare branches again
            fruit->Devam();
        }
    }
    if (gameObject().SceneIndex() == kTutorialScene && Tutorial::instance &&
        Tutorial::instance->GorevSayisi == quest)
        Tutorial::instance->Progress();
}

}  // namespace ff
