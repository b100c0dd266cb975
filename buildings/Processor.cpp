// A processing machine: its recipes, its panel's operations, the unit in
// process, the catch-up for the time away, storing and saving.
#include "buildings/Processor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "common/AnimatorParams.h"
#include "common/Diller.h"
#include "common/OfflineTime.h"
#include "common/Sounds.h"
#include "common/Tutorial.h"
#include "common/WorldRegistry.h"
#include "economy/Envanter.h"
#include "economy/HudText.h"
#include "economy/XP.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace ff {

namespace {

// The tutorial counts these: wheat put into a machine, orange juice collected.
constexpr int kWheat = 19;
constexpr int kOrangeJuice = 31;

// A unit of 10 s at 60 frames per second ends on frame 600, not 601, when the
// frame times add up to a hair under 10.
constexpr double kTimeAllowance = 1e-5;  // seconds

int CodeOf(const Item* item) { return item ? item->ItemKodu : kEmptySlotCode; }

// Could `units` of each of `goods` go into `slots` one by one, as the backpack
// adds them: the first stack of the same item that is not full, else the first
// empty slot? Worked out on a copy, so nothing is added unless everything fits.
struct Goods {
    const Item* item;
    int units;
};
bool AllFit(std::vector<Slot> slots, const std::array<Goods, 3>& goods) {
    for (const Goods& good : goods) {
        if (!good.item) continue;
        for (int unit = 0; unit < good.units; ++unit) {
            auto stack = std::find_if(slots.begin(), slots.end(),
                                      [&](const Slot& s) { return s.item == good.item && !s.isFull; });
            if (stack == slots.end())
                stack = std::find_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.item; });
            if (stack == slots.end()) return false;
            stack->item = good.item;
            stack->ItemCount += 1;
            if (stack->ItemCount == good.item->StackLimit) stack->isFull = true;
        }
    }
    return true;
}

}  // namespace

// ---- recipes -------------------------------------------------------------------------

int Processor::CanneryOUTPUT(int input) {
    // Tomato, corn, (cabbage), pea, cucumber, (eggplant), (pepper), carrot.
    static constexpr std::array<int, 8> kCans{20, 21, kNoProduct, 22, 23, kNoProduct, kNoProduct, 24};
    if (input < 11 || input > 18) return kNoProduct;
    return kCans[static_cast<std::size_t>(input - 11)];
}
int Processor::PopcornerOUTPUT(int input) { return input == 12 ? 29 : kNoProduct; }
int Processor::JuicerOUTPUT(int input) { return input >= 34 && input <= 37 ? input - 4 : kNoProduct; }
int Processor::LoomOUTPUT(int input) { return input == 26 ? 38 : kNoProduct; }
int Processor::FermenterOUTPUT(int input) { return input == 27 ? 39 : kNoProduct; }
int Processor::ChickenPenOUTPUT(int input) { return input >= 0 && input <= 9 ? 25 : kNoProduct; }
int Processor::SheepBarnOUTPUT(int input) { return input == 19 ? 26 : kNoProduct; }
int Processor::CowBarnOUTPUT(int input) { return input == 19 ? 27 : kNoProduct; }
int Processor::WindmillOUTPUT(int input) { return input == 19 ? 28 : kNoProduct; }

int Processor::ProductCode(int machineCode, int input) {
    switch (machineCode) {
        case kCannery:
            return CanneryOUTPUT(input);
        case kPopcorner:
            return PopcornerOUTPUT(input);
        case kJuicer:
            return JuicerOUTPUT(input);
        case kLoom:
            return LoomOUTPUT(input);
        case kFermenter:
            return FermenterOUTPUT(input);
        case kChickenCoop:
            return ChickenPenOUTPUT(input);
        case kSheepPen:
            return SheepBarnOUTPUT(input);
        case kCowBarn:
            return CowBarnOUTPUT(input);
        case kWindmill:
            return WindmillOUTPUT(input);
        default:
            return kNoProduct;
    }
}

int Processor::WhichMachine(int machineCode) const { return ProductCode(machineCode, CodeOf(ISLEMDE)); }

const Item* Processor::ItemOfCode(int code) const {
    if (!database || code == kEmptySlotCode) return nullptr;
    return database->ByCode(code);
}

const Item* Processor::ProductOf(const Item& input) const {
    return ItemOfCode(ProductCode(binaKodu, input.ItemKodu));
}

// ---- start and end ---------------------------------------------------------------------

void Processor::Start() {
    // 1. Join the registry, unless the building is the scene's own.
    if (!isStarter && !registered_) {
        WorldRegistry::Join(WorldRegistry::binaSlots, gameObject().Handle());
        registered_ = true;
    }
    // 2. The backpack; 3. the speed; 4. the animator; 5. the panel's copy of the backpack.
    if (Envanter* envanter = Envanter::Instance) {
        Inventory = envanter->inventory;
        if (BosSlot.empty()) BosSlot = envanter->Bos;
    }
    HizGuncelle();
    if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    ProcessorEnvanterYenile();
    // 6. What was made while the app was away.
    CatchUp();
}

void Processor::OnDestroy() { Leave(); }

void Processor::Leave() {
    if (!registered_) return;
    WorldRegistry::Leave(WorldRegistry::binaSlots, gameObject().Handle());
    registered_ = false;
}

// ---- speed -----------------------------------------------------------------------------

int Processor::Level() const {
    int level = buildingLevel ? buildingLevel() : 1;
    return std::max(1, level);  // a level below 1 (a damaged save) would stop the clock
}

void Processor::HizGuncelle() { processTime = maxProcessTime / (static_cast<float>(Level()) / 10.0f); }

// ---- choosing -------------------------------------------------------------------------

Slot* Processor::ChosenSlot() const {
    ff::Inventory* backpack = Inventory.get();
    if (!backpack && Envanter::Instance) backpack = Envanter::Instance->inventory.get();
    if (!backpack || secilenitem < 0 || secilenitem >= static_cast<int>(backpack->Slots.size()))
        return nullptr;
    return &backpack->Slots[static_cast<std::size_t>(secilenitem)];
}

void Processor::ItemSec(int a) {
    secilenitem = a;
    Slot* slot = ChosenSlot();
    if (!slot || !slot->item) return;
    Sounds::Click();
    if (engine::Image* icon = PopIcon.Get()) icon->sprite = slot->item->Icon;
    if (engine::Text* name = AmountItemName.Get())
        if (const std::string* text = slot->item->NameIn(Diller::DIL)) name->text = *text;
    // A new choice starts from nothing, as its slider shows; an amount left
    // from another slot would put in units the player never chose.
    amount = 0;
    if (engine::Slider* slider = AmountSlider.Get()) slider->SetValueWithoutNotify(0.0f);
    ShowFraction(AmountText, 0, 0);
}

void Processor::AmountGuncelle() {
    Slot* slot = ChosenSlot();
    int available = slot && slot->item ? std::max(0, slot->ItemCount) : 0;
    float share = AmountSlider ? AmountSlider->NormalizedValue() : 0.0f;
    amount = std::clamp(static_cast<int>(std::ceil(share * static_cast<float>(available))), 0, available);
    ShowFraction(AmountText, amount, available);
}

// ---- putting in ------------------------------------------------------------------------

// A stored building carries its level, which a machine cannot keep.
bool Processor::CanTakeIn(const Slot& slot) const {
    if (!slot.item || slot.ItemCount <= 0) return false;
    if (dynamic_cast<const Building*>(slot.item)) return false;
    return !INPUT || INPUT == slot.item;
}

void Processor::ProcessoreItemYolla() {
    Slot* slot = ChosenSlot();
    Envanter* envanter = Envanter::Instance;
    if (!slot || !envanter || !CanTakeIn(*slot)) return;
    // The amount was chosen against the slot as it was then; never more than it holds now.
    amount = std::min(amount, slot->ItemCount);
    if (amount <= 0) return;
    Sounds::Click();
    INPUT = slot->item;
    INPUTCOUNT += amount;
    ShowInput();
    lastInput = INPUT;
    lastAmount = amount;
    envanter->ItemEksilt(amount, secilenitem);
    ProcessorEnvanterYenile();
    AmountGuncelle();
    if (INPUT->ItemKodu == kWheat) TutorialProgress();
}

// ---- processing ------------------------------------------------------------------------

void Processor::processBaslat() {
    if (INPUTCOUNT <= 0 || !INPUT || UnitInProcess()) return;
    ISLEMDE = INPUT;
    // Outputs never mix: a unit whose product is not the output's waits in the input.
    const Item* product = ItemOfCode(WhichMachine(binaKodu));
    if (!product || (OUTPUT && OUTPUT != product)) {
        ISLEMDE = nullptr;
        return;
    }
    ShowInProcess();
    StartSequence(UnitSequence());
}

engine::Sequence Processor::UnitSequence() {
    // 1. At work, at the building's speed now, with one unit out of the input.
    SetProcessing(true);
    HizGuncelle();
    TakeUnitFromInput();
    // 2-3. The unit's time, then its product.
    co_await ProcessUnit();
}

engine::Sequence Processor::ReloadSequence() {
    // A unit saved in process starts again from 0; it left the input long ago.
    SetProcessing(true);
    HizGuncelle();
    co_await ProcessUnit();
}

// Compared with processTime every frame, so a level-up during the unit shortens it at once.
engine::Sequence Processor::ProcessUnit() {
    double elapsed = 0.0;
    while (elapsed + kTimeAllowance < processTime) {
        elapsed += engine::Time::DeltaTime();
        if (engine::Slider* slider = ProcessSlider.Get())
            slider->SetValue(std::min(1.0f, static_cast<float>(elapsed / processTime)));
        co_await engine::NextFrame();
    }
    FinishUnit();
}

void Processor::TakeUnitFromInput() {
    INPUTCOUNT = std::max(0, INPUTCOUNT - 1);
    if (INPUTCOUNT <= 0) INPUT = nullptr;
    ShowInput();
}

void Processor::FinishUnit() {
    if (engine::Slider* slider = ProcessSlider.Get()) slider->SetValue(0.0f);
    OUTPUT = ItemOfCode(WhichMachine(binaKodu));
    if (OUTPUT) OUTPUTCOUNT += 1;
    ShowOutput();
    ISLEMDE = nullptr;
    ShowInProcess();
    if (INPUTCOUNT <= 0)
        SetProcessing(false);
    else
        processBaslat();
}

// ---- the time away ---------------------------------------------------------------------

void Processor::CatchUp() {
    // 1. The units the time away would have finished.
    double finished = processTime > 0.0f ? std::floor(OfflineTime::Credited() / processTime) : 0.0;
    int units = static_cast<int>(std::min(finished, static_cast<double>(std::max(0, INPUTCOUNT))));
    engine::Log::Info("Miktar: " + std::to_string(units));
    // 2. They go from the input to the output, where the output is free for
    // them: empty, or holding the input's own product already.
    if (INPUT && units > 0) {
        const Item* product = ProductOf(*INPUT);
        if (product && (!OUTPUT || OUTPUT == product)) {
            INPUTCOUNT -= units;
            OUTPUTCOUNT += units;
            OUTPUT = product;
            if (INPUTCOUNT <= 0) INPUT = nullptr;
        }
    }
    // 3. Both slots as they are now; 4. a unit saved in process starts again.
    ShowInput();
    ShowOutput();
    if (ISLEMDE) ReloadUnit();
}

void Processor::ReloadUnit() {
    const Item* product = ItemOfCode(WhichMachine(binaKodu));
    if (!product || (OUTPUT && OUTPUT != product)) {
        // Only a damaged save gets here: the unit goes back to the input
        // rather than mixing outputs, or waits in the machine if it cannot.
        if (INPUT && INPUT != ISLEMDE) return ShowInProcess();
        INPUT = ISLEMDE;
        INPUTCOUNT += 1;
        ISLEMDE = nullptr;
        ShowInput();
        return ShowInProcess();
    }
    ShowInProcess();
    StartSequence(ReloadSequence());
}

// ---- taking back and collecting -------------------------------------------------------------

void Processor::EnvantereItemYolla(bool input) {
    if (input)
        TakeBackInput();
    else
        CollectOutput();
}

void Processor::TakeBackInput() {
    Envanter* envanter = Envanter::Instance;
    if (!envanter) return;
    while (INPUTCOUNT > 0 && INPUT && envanter->itemeYerVarMi(*INPUT)) {
        Sounds::ButonKapa();
        envanter->itemEkleCapsule(*INPUT);
        INPUTCOUNT -= 1;
        if (INPUTCOUNT <= 0) INPUT = nullptr;
        ShowInput();
        ProcessorEnvanterYenile();
    }
}

void Processor::CollectOutput() {
    Envanter* envanter = Envanter::Instance;
    if (!envanter || OUTPUTCOUNT <= 0 || !OUTPUT) return;
    Sounds::Play(&Sounds::Collect);
    while (OUTPUTCOUNT > 0 && OUTPUT && envanter->itemeYerVarMi(*OUTPUT)) {
        if (OUTPUT->ItemKodu == kOrangeJuice) TutorialProgress();
        envanter->itemEkleCapsule(*OUTPUT);
        OUTPUTCOUNT -= 1;
        ShowOutput();
        ProcessorEnvanterYenile();
        // One orb fewer for each unit taken: n units give n - 1, n - 2, ... 0.
        if (XP* xp = XP::instance) xp->xpPatlat(OUTPUTCOUNT);
        if (OUTPUTCOUNT <= 0) {
            OUTPUT = nullptr;
            ShowOutput();
        }
    }
}

void Processor::ProcessorEnvanterYenile() {
    if (Envanter* envanter = Envanter::Instance) envanter->EnvanterYenile(EnvanterImages, Butonlar, BosSlot);
    ShowRepeat();
}

// ---- repeating ---------------------------------------------------------------------------

int Processor::RepeatSlot() const {
    ff::Inventory* backpack = Inventory.get();
    if (!backpack && Envanter::Instance) backpack = Envanter::Instance->inventory.get();
    if (!backpack || !lastInput || lastAmount <= 0) return -1;
    auto holds = [&](int i) {
        const Slot& slot = backpack->Slots[static_cast<std::size_t>(i)];
        return slot.item == lastInput && CanTakeIn(slot);
    };
    const int slots = static_cast<int>(backpack->Slots.size());
    if (secilenitem >= 0 && secilenitem < slots && holds(secilenitem)) return secilenitem;
    for (int i = 0; i < slots; ++i)
        if (holds(i)) return i;
    return -1;
}

// 1. The slot that holds the remembered item, chosen as a tap on it would.
// 2. The remembered amount, or what is left of it, put in. 3. Started. The
// machine keeps remembering the amount the player chose, not what was left.
void Processor::Repeat() {
    int slot = RepeatSlot();
    if (slot < 0) {
        Sounds::Play(&Sounds::Deny);
        return;
    }
    const int remembered = lastAmount;
    ItemSec(slot);
    amount = remembered;
    ProcessoreItemYolla();
    lastAmount = remembered;
    processBaslat();
    ShowRepeat();
}

void Processor::ShowRepeat() {
    ShowPicture(RepeatIcon, lastInput);
    if (engine::Text* count = RepeatCount.Get()) {
        count->text.clear();
        if (lastInput) count->text.append("×").append(std::to_string(lastAmount));
    }
    if (engine::GameObject* button = RepeatButton.Get())
        if (auto* control = button->GetComponent<engine::Button>()) control->interactable = RepeatSlot() >= 0;
}

// ---- storing ----------------------------------------------------------------------------

bool Processor::ReturnContents() {
    bool empty = INPUTCOUNT <= 0 && !ISLEMDE && OUTPUTCOUNT <= 0;
    Envanter* envanter = Envanter::Instance;
    if (!envanter || !envanter->inventory) return empty;
    std::array<Goods, 3> goods{Goods{INPUT, std::max(0, INPUTCOUNT)}, Goods{ISLEMDE, ISLEMDE ? 1 : 0},
                               Goods{OUTPUT, std::max(0, OUTPUTCOUNT)}};
    if (!AllFit(envanter->inventory->Slots, goods)) return false;
    StopAllSequences();
    for (const Goods& good : goods)
        for (int unit = 0; good.item && unit < good.units; ++unit) envanter->itemEkleCapsule(*good.item);
    INPUT = ISLEMDE = OUTPUT = nullptr;
    INPUTCOUNT = OUTPUTCOUNT = 0;
    if (engine::Slider* slider = ProcessSlider.Get()) slider->SetValue(0.0f);
    SetProcessing(false);
    ShowInput();
    ShowInProcess();
    ShowOutput();
    ProcessorEnvanterYenile();
    return true;
}

// ---- saving -----------------------------------------------------------------------------

void Processor::WriteTo(BuildingData& record) const {
    record.inputID = CodeOf(INPUT);
    record.outputID = CodeOf(OUTPUT);
    record.islemdeID = CodeOf(ISLEMDE);
    record.inputcount = INPUT ? INPUTCOUNT : 0;
    record.outputcount = OUTPUT ? OUTPUTCOUNT : 0;
    record.isWorking = isWorking;
}

void Processor::ReadFrom(const BuildingData& record) {
    INPUT = ItemOfCode(record.inputID);
    OUTPUT = ItemOfCode(record.outputID);
    ISLEMDE = ItemOfCode(record.islemdeID);
    INPUTCOUNT = INPUT ? std::max(0, record.inputcount) : 0;
    OUTPUTCOUNT = OUTPUT ? std::max(0, record.outputcount) : 0;
    // A slot with an item but no units is an empty slot.
    if (INPUTCOUNT == 0) INPUT = nullptr;
    if (OUTPUTCOUNT == 0) OUTPUT = nullptr;
    isWorking = record.isWorking;
}

// ---- showing ----------------------------------------------------------------------------

void Processor::SetProcessing(bool processing) {
    if (engine::Animator* a = animator.Get()) a->SetBool(kAnimIsProcessing, processing);
}

void Processor::ShowPicture(const engine::Ref<engine::Image>& image, const Item* item) const {
    engine::Image* picture = image.Get();
    if (!picture) return;
    const std::string& sprite = item ? item->Icon : BosSlot;
    if (picture->sprite != sprite) picture->sprite = sprite;
}

void Processor::ShowInput() {
    ShowPicture(INPUTimage, INPUT);
    if (engine::Text* text = InputAmount.Get()) {
        if (INPUT && INPUTCOUNT > 0)
            WriteNumber(*text, INPUTCOUNT);
        else
            text->text.clear();
    }
}

void Processor::ShowOutput() {
    ShowPicture(OUTPUTimage, OUTPUT);
    if (engine::Text* text = OutputAmount.Get()) {
        if (OUTPUT && OUTPUTCOUNT > 0)
            WriteNumber(*text, OUTPUTCOUNT);
        else
            text->text.clear();
    }
}

void Processor::ShowInProcess() { ShowPicture(ISLEMDEimage, ISLEMDE); }

// ---- dump -------------------------------------------------------------------------------

nlohmann::json DumpProcessor(const Processor& processor) {
    return {{"binaKodu", processor.binaKodu},
            {"INPUT", CodeOf(processor.INPUT)},
            {"INPUTCOUNT", processor.INPUTCOUNT},
            {"ISLEMDE", CodeOf(processor.ISLEMDE)},
            {"OUTPUT", CodeOf(processor.OUTPUT)},
            {"OUTPUTCOUNT", processor.OUTPUTCOUNT},
            {"processTime", processor.processTime},
            {"isWorking", processor.isWorking},
            {"unitInProcess", processor.UnitInProcess()},
            {"lastInput", CodeOf(processor.lastInput)},
            {"lastAmount", processor.lastAmount}};
}

}  // namespace ff
