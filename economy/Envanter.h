// The backpack manager: owns the 25-slot backpack record and offers the
// operations every other subsystem uses — test for space, add one unit, add
// many, remove, merge partial stacks, store a building and the two removals
// that placement uses. Operations that change a slot also update that slot's
// button (picture and count text); AddBuilding, BuildingEksilt and
// SaplingEksilt change the record only, and the buttons show it at the next
// full refresh (EnvanterYenile).
//
// A new unit joins the first stack of the same item that is not full, anywhere
// in the backpack, before it opens the first empty slot.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/Inventory.h"
#include "economy/Item.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiControls.h"

namespace ff {

class Envanter : public engine::Component {
   public:
    static Envanter* Instance;
    static std::shared_ptr<Inventory> staticInventory;  // the same record as `inventory`, set at start
    static int secilenItem;                             // the selected slot
    static bool TohumSelected;                          // the selected slot holds a seed

    std::shared_ptr<Inventory> inventory = std::make_shared<Inventory>();
    std::vector<engine::ObjectHandle> Butonlar;  // slot buttons in slot order; each holds its count text
    std::vector<engine::Ref<engine::Image>> ButonlarImages;  // each slot button's picture
    std::string Bos;                                         // the empty-slot picture
    engine::ObjectHandle EnvanterEkrani;                     // the inventory screen
    const Item* test1 = nullptr;                             // used only by Gecici
    const Item* test2 = nullptr;

    // The inventory screen's information panel and sell panel (EnvanterScreen.cpp).
    engine::ObjectHandle infoAll;  // the information panel
    engine::Ref<engine::Image> InfoSprite;
    engine::Ref<engine::Text> InfoName, InfoDescription;
    engine::Ref<engine::Button> Equip, Place, Use;  // only their enabled state is set here
    engine::ObjectHandle SellPanel;
    engine::Ref<engine::Slider> SellSlider;  // the fraction of the stack to sell, 0..1
    engine::Ref<engine::Text> SellAmount, SellName, GetGoldAmount;
    engine::Ref<engine::Image> SellImage;
    int toSellAmount = 0;  // units the next sale sells

    // What the screen asks of the layers above the backpack, filled in by the
    // scene that has them: whether the mallet is out; putting every tool away;
    // giving the placement keeper the ghost of a building or a sapling (false
    // when the scene has no placement or no ghost for that item); starting the
    // placement; and what "Equip" and "Use" do with the selected item.
    struct Hooks {
        std::function<bool()> malletAcik;
        std::function<void()> Pickleme;
        std::function<bool(const Item&)> ArmGhost;
        std::function<bool()> StartPlacement;
        std::function<void(const Item&)> Equip;
        std::function<void(const Item&)> Use;
    };
    static Hooks hooks;

    bool itemeYerVarMi(const Item& item) const;
    void itemEkleCapsule(const Item& item);
    void AddItem(const Item& item, int sayi);  // units that do not fit are dropped silently
    void ItemEksilt(int sayi, int hangi);
    void ItemEksilt(int sayi);  // on the selected slot
    void EnvanterMerge();
    void AddBuilding(const Building& building, int level);
    static bool EnvanterBosMu();
    static void BuildingEksilt();
    static void SaplingEksilt();
    void itemSec(int sayi);

    void InfoGuncelle();
    void SellPaneliAc();
    void SellMiktarGuncelle();
    void Sat();
    bool BuildKoyGuncelle();  // true when the placement keeper took the item's ghost
    bool SaplingKoyGuncelle();
    const Item* SelectedItem() const;  // the selected slot's item, or null

    void SayiGuncelle(int sayi, int yenideger);
    void SayiGuncelle(int sayi);  // clears the count text
    void FotoGuncelle(int sayi, const std::string& picture);
    void EnvanterYenile();
    // The machine panels' copy of the backpack: the same walk, into their own controls.
    void EnvanterYenile(std::vector<engine::Ref<engine::Image>>& a, std::vector<engine::ObjectHandle>& b,
                        const std::string& bos);
    void Gecici(int miktar);  // test control: test1 for an odd amount, test2 for an even one

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

   private:
    Slot* SlotAt(int index) const;
    static Slot* SelectedStaticSlot();
    int ButtonCount() const;
    static void ShowSlot(const Slot& slot, engine::Image* picture, engine::GameObject* button,
                         const std::string& bos);
};

}  // namespace ff
