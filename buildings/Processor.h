// Processor: the machine inside a building that turns raw goods into goods of
// higher value (a cannery, a juicer, an animal pen, ...). The player puts a
// number of units of one backpack item into the input slot and starts it; the
// machine turns one unit at a time into its product over processTime seconds,
// which shrinks as the building's level rises, and piles the products up in
// the output slot until the player collects them for experience.
//
// Which product an input gives depends only on the machine's code (binaKodu,
// the building's code) and the input's item code; an input a machine has no
// recipe for is still processed and yields the catalogue item of code 0.
//
// While the app was away the machine made up for it in one step: when it
// starts, the units that would have been finished in the offline time move
// from the input to the output, and a unit that was in process starts again
// from 0.
//
// The building that carries it sets binaKodu, buildingLevel and isStarter; a
// machine that is not a scene's own joins WorldRegistry::binaSlots when it
// starts and leaves it when destroyed. Its panel (buildings/ProcessorPanel.h)
// fills in the controls below; a machine without a panel still works.
//
// The machine remembers its last put-in, the item and the amount; Repeat puts
// that amount of that item in again (as much of it as the backpack still
// holds) and starts, with one press instead of choosing, sliding and pressing.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "common/records/SaveRecords.h"
#include "economy/Inventory.h"
#include "economy/Item.h"
#include "economy/ItemDatabase.h"
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"

namespace ff {

// The machine codes, as the buildings carry them.
enum MachineCode : int {
    kCannery = 0,
    kPopcorner = 1,
    kJuicer = 2,
    kLoom = 3,
    kFermenter = 4,
    kChickenCoop = 5,
    kSheepPen = 6,
    kCowBarn = 7,
    kNoMachine = 8,
    kWindmill = 9,
};
constexpr int kMachineCodes = 10;

// What a lookup gives for an input it has no recipe for: the catalogue item of code 0.
constexpr int kNoProduct = 0;

class Processor : public engine::Component {
   public:
    // The player's backpack record, taken when the machine starts.
    std::shared_ptr<ff::Inventory> Inventory;
    // The panel's copy of the 25 backpack slots: a picture and a button each.
    std::vector<engine::Ref<engine::Image>> EnvanterImages;
    std::vector<engine::ObjectHandle> Butonlar;
    std::string BosSlot;  // the empty-slot picture

    // The three slots; none means empty. The unit in process (ISLEMDE) is
    // counted in neither count.
    const Item* INPUT = nullptr;
    const Item* ISLEMDE = nullptr;
    const Item* OUTPUT = nullptr;
    int INPUTCOUNT = 0;
    int OUTPUTCOUNT = 0;

    int amount = 0;       // units chosen with the amount slider
    int secilenitem = 0;  // the backpack slot chosen in the panel

    engine::Ref<engine::Image> INPUTimage, OUTPUTimage, ISLEMDEimage;
    engine::Ref<engine::Image> PopIcon;         // the chosen item's picture
    engine::Ref<engine::Text> AmountItemName;   // and its name
    engine::Ref<engine::Slider> AmountSlider;   // 0..1 of the chosen slot's count
    engine::Ref<engine::Text> AmountText;       // "chosen/available"
    engine::Ref<engine::Slider> ProcessSlider;  // progress of the unit in process, 0..1
    engine::Ref<engine::Text> InputAmount, OutputAmount;

    float maxProcessTime = 1.0f;             // the machine's base time
    float processTime = 10.0f;               // seconds per unit at the building's current level
    const ItemDatabase* database = nullptr;  // the main catalogue: entry c is the item of code c
    engine::Ref<engine::Animator> animator;  // "IsProcessing" shows the machine at work
    bool isWorking = false;                  // kept with the save; no operation here changes it

    int binaKodu = 0;                    // the machine code, set by whoever builds the building
    std::function<int()> buildingLevel;  // the building's level; 1 while nobody set it
    bool isStarter = false;              // a scene's own building: never registered, never saved
    engine::ObjectHandle panel;          // the machine's panel, once one is built for it

    // The last put-in, which Repeat does again; none before the first.
    const Item* lastInput = nullptr;
    int lastAmount = 0;
    engine::ObjectHandle RepeatButton;      // the panel's "Repeat"
    engine::Ref<engine::Image> RepeatIcon;  // on it: the item it puts in
    engine::Ref<engine::Text> RepeatCount;  // and how many

    // Panel controls.
    void ItemSec(int a);
    void AmountGuncelle();
    void ProcessoreItemYolla();
    void processBaslat();
    void EnvantereItemYolla(bool input);
    void ProcessorEnvanterYenile();
    void Repeat();
    void ShowRepeat();  // the Repeat button's picture, amount and whether it can be pressed
    // The backpack slot Repeat would take from, or -1: the chosen slot if it
    // holds the item, else the first that does, while the input can take it.
    int RepeatSlot() const;
    // Recomputes processTime from the building's level; the building's level-up calls it.
    void HizGuncelle();

    // The product code of the unit in process on machine `machineCode`.
    int WhichMachine(int machineCode) const;
    static int CanneryOUTPUT(int input);
    static int PopcornerOUTPUT(int input);
    static int JuicerOUTPUT(int input);
    static int LoomOUTPUT(int input);
    static int FermenterOUTPUT(int input);
    static int ChickenPenOUTPUT(int input);
    static int SheepBarnOUTPUT(int input);
    static int CowBarnOUTPUT(int input);
    static int WindmillOUTPUT(int input);
    // The product code of `input` on machine `machineCode`.
    static int ProductCode(int machineCode, int input);

    bool UnitInProcess() const { return ISLEMDE != nullptr; }

    // Storing the building: gives the input, the unit in process and the
    // output back to the backpack if all of it fits, and then true; otherwise
    // changes nothing and returns false.
    bool ReturnContents();

    // The machine's part of its building's save record, and the way back.
    // A damaged record never invents items: unknown codes read as empty,
    // negative counts as 0 and a count with no item as 0.
    void WriteTo(BuildingData& record) const;
    void ReadFrom(const BuildingData& record);

    // Leaves the registry ahead of its destruction: a building stored into the
    // backpack shrinks away for a moment, and must not be saved meanwhile.
    void Leave();

    void Start() override;
    void OnDestroy() override;

   private:
    const Item* ItemOfCode(int code) const;
    const Item* ProductOf(const Item& input) const;
    Slot* ChosenSlot() const;
    bool CanTakeIn(const Slot& slot) const;
    int Level() const;

    engine::Sequence UnitSequence();
    engine::Sequence ReloadSequence();
    engine::Sequence ProcessUnit();
    void TakeUnitFromInput();
    void FinishUnit();
    void CatchUp();
    void ReloadUnit();
    void TakeBackInput();
    void CollectOutput();

    void SetProcessing(bool processing);
    void ShowInput();
    void ShowOutput();
    void ShowInProcess();
    void ShowPicture(const engine::Ref<engine::Image>& image, const Item* item) const;

    bool registered_ = false;
};

// The machine for the state dump: the three slots' codes and counts, the speed
// and whether a unit is in process.
nlohmann::json DumpProcessor(const Processor& processor);

}  // namespace ff
