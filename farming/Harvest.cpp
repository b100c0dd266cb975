// Walking to a ripe crop or a bearing tree and bringing its produce in.
#include "farming/Harvest.h"

#include <algorithm>
#include <string>

#include "common/AnimatorParams.h"
#include "common/SceneIds.h"
#include "common/Selection.h"
#include "common/Sounds.h"
#include "common/Tags.h"
#include "common/Texts.h"
#include "common/Toast.h"
#include "common/Tutorial.h"
#include "economy/Envanter.h"
#include "economy/ItemHolder.h"
#include "economy/MarketTexts.h"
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
constexpr std::size_t kRowRoom = 64;  // crops a drag queues before the queue has to grow

constexpr int kRipe = 3;  // a crop's last stage

bool RipeCrop(engine::ObjectHandle handle) {
    engine::GameObject* object = handle.Get();
    const CropScript* crop = object ? object->GetComponent<CropScript>() : nullptr;
    return crop && object->CompareTag(kTagCrop) && crop->currentStage == kRipe;
}

// Gone from the field, or a crop no longer ripe: nothing left to harvest there.
bool Gone(engine::ObjectHandle handle) {
    engine::GameObject* object = handle.Get();
    return !object || (object->GetComponent<CropScript>() && !RipeCrop(handle));
}

// Whether one more unit of the crop's produce fits in the backpack.
bool RoomFor(engine::ObjectHandle handle) {
    engine::GameObject* object = handle.Get();
    const ItemHolder* holder = object ? object->GetComponent<ItemHolder>() : nullptr;
    Envanter* backpack = Envanter::Instance;
    return !holder || !holder->item || !backpack || backpack->itemeYerVarMi(*holder->item);
}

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

void Harvest::Awake() {
    ModeKeeperOf::Awake();
    queued_.reserve(kRowRoom);
}

void Harvest::HarvestSelected() {
    if (isHarvesting) return;
    Begin(Selection::SelectedObject, true);
}

void Harvest::Queue(engine::ObjectHandle crop) {
    if (crop == current_ || std::find(queued_.begin(), queued_.end(), crop) != queued_.end()) return;
    if (!isHarvesting)
        Begin(crop, false);
    else
        queued_.push_back(crop);
}

void Harvest::Begin(engine::ObjectHandle first, bool tapped) {
    isHarvesting = true;
    StartSequence(HarvestInTurn(first, tapped));
}

engine::ObjectHandle Harvest::TakeNext() {
    if (queued_.empty()) return {};
    engine::ObjectHandle next = queued_.front();
    queued_.erase(queued_.begin());
    return next;
}

// 1. The first one, exactly as a tap harvests it. 2. Then every crop the
// finger queued, in the order it passed them. The single harvest's rule that
// its target stays selected keeps working: each crop is the selection while
// it is harvested, so a tap elsewhere cancels it, and with it the row.
engine::Sequence Harvest::HarvestInTurn(engine::ObjectHandle first, bool tapped) {
    queued_.insert(queued_.begin(), first);
    while (!queued_.empty()) {
        engine::ObjectHandle target = TakeNext();
        bool queued = !(tapped && target == first);
        if (queued && !RipeCrop(target)) continue;  // eaten, or harvested some other way, meanwhile
        if (queued && !RoomFor(target)) {
            Toast::Show(std::string(Tr(MarketTexts::kInventoryFull)));
            break;
        }
        current_ = target;
        Selection::SelectedObject = target;
        FarmActionResult result = FarmActionResult::NotReached;
        co_await GoAndHarvest(target, result);
        // A crop that went while the farmer was on his way or at work, or one he
        // could not reach, is passed over; a cancel is the player's, and ends the row.
        if (result == FarmActionResult::Cancelled && !Gone(target)) break;
    }
    current_ = {};
    queued_.clear();
    isHarvesting = false;
}

// 1. Walk to the target. 2. On arrival face it and work ("PickFruit" for a tree,
// "Harvest" for a crop) while the bar fills, as long as the stick rests, the
// target stays selected and the sickle stays out. 3. Bring the produce in.
engine::Sequence Harvest::GoAndHarvest(engine::ObjectHandle target, FarmActionResult& result) {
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
