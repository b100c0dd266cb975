// The backpack operations and the slot buttons they keep up to date.
#include "economy/Envanter.h"

#include <algorithm>

#include "economy/HudText.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"

namespace ff {

// Keeps slot contents and slot buttons in step while units enter, leave or move between stacks.
// Units are added one at a time: a space test, then a search for a slot, then the count, its text
// and the full flag. Removal runs the same steps backwards, and merging is built from removal
// followed by adding. Instance methods reach the slots through `inventory`, static ones through
// `staticInventory`, which Start must have set first. The selected index is shared by both groups.
Envanter* Envanter::Instance = nullptr;
std::shared_ptr<Inventory> Envanter::staticInventory;
int Envanter::secilenItem = 0;
bool Envanter::TohumSelected = false;

namespace {
// Initialising this constant registers the reset, so the statics can be put back to their starting
// values without any call from this class.
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    Envanter::Instance = nullptr;
    Envanter::staticInventory.reset();
    Envanter::secilenItem = 0;
    Envanter::TohumSelected = false;
});
}  // namespace

namespace {
engine::Text* CountTextOf(engine::GameObject* button) {
    return button ? button->GetComponentInChildren<engine::Text>(true) : nullptr;
}
}  // namespace

void Envanter::Awake() { Instance = this; }

void Envanter::Start() {
    // Both pointers share one record, so a static removal is seen by the instance methods. The
    // static pointer also keeps the record alive after this component is destroyed.
    staticInventory = inventory;
    EnvanterYenile();
}

void Envanter::OnDestroy() {
    // Clears the pointer only if it still names this object; a newer manager that has already
    // taken over in Awake stays registered.
    if (Instance == this) Instance = nullptr;
}

Slot* Envanter::SlotAt(int index) const {
    // Negative indexes are turned away before the cast to an unsigned type. The result is writable
    // although the method is const, because constness does not pass through the shared pointer.
    if (!inventory || index < 0 || index >= static_cast<int>(inventory->Slots.size())) return nullptr;
    return &inventory->Slots[static_cast<std::size_t>(index)];
}

Slot* Envanter::SelectedStaticSlot() {
    if (!staticInventory || secilenItem < 0 || secilenItem >= static_cast<int>(staticInventory->Slots.size()))
        return nullptr;
    return &staticInventory->Slots[static_cast<std::size_t>(secilenItem)];
}

int Envanter::ButtonCount() const {
    int slots = inventory ? static_cast<int>(inventory->Slots.size()) : 0;
    // The smaller of the two sizes, so an index below it is valid for both the buttons and the
    // slots; callers dereference SlotAt on the strength of that.
    return std::min(static_cast<int>(Butonlar.size()), slots);
}

// ---- space and adding ------------------------------------------------------------

bool Envanter::itemeYerVarMi(const Item& item) const {
    for (int i = 0; i < kSlotCount; ++i) {
        const Slot* slot = SlotAt(i);
        if (slot && ((slot->item == &item && !slot->isFull) || !slot->item)) return true;
    }
    return false;
}

void Envanter::itemEkleCapsule(const Item& item) {
    int buttons = ButtonCount();
    int index = -1;
    // An existing partial stack is preferred; only when none is found does the second loop look
    // for an empty slot.
    for (int i = 0; i < buttons && index < 0; ++i)
        if (SlotAt(i)->item == &item && !SlotAt(i)->isFull) index = i;
    if (index < 0) {
        for (int i = 0; i < buttons && index < 0; ++i)
            if (!SlotAt(i)->item) index = i;
        if (index < 0) {
            engine::Log::Info("Boş yer yok!");
            return;
        }
        SlotAt(index)->item = &item;
        FotoGuncelle(index, item.Icon);
    }
    Slot& slot = *SlotAt(index);
    slot.ItemCount += 1;
    SayiGuncelle(index, slot.ItemCount);
    // Equality is enough because the count rises by one per call. With a limit of 10, the unit
    // that turns 9 into 10 closes the slot; with a limit of 1, the first unit does.
    if (slot.ItemCount == item.StackLimit) slot.isFull = true;
}

void Envanter::AddItem(const Item& item, int sayi) {
    for (int i = 0; i < sayi; ++i)
        if (itemeYerVarMi(item)) itemEkleCapsule(item);
}

// ---- removing and merging --------------------------------------------------------

// Callers never take more than the slot holds; should one try, the slot stops at empty.
void Envanter::ItemEksilt(int sayi, int hangi) {
    Slot* slot = SlotAt(hangi);
    if (!slot || slot->ItemCount <= 0) return;
    // Testing the item on each pass ends the loop once the slot empties: asking for 5 from a slot
    // of 3 runs three times.
    for (int i = 0; i < sayi && slot->item; ++i) {
        slot->ItemCount -= 1;
        SayiGuncelle(hangi, slot->ItemCount);
        slot->isFull = false;
        if (slot->ItemCount == 0) {
            slot->item = nullptr;
            FotoGuncelle(hangi, Bos);
            SayiGuncelle(hangi);
        }
    }
}

void Envanter::ItemEksilt(int sayi) { ItemEksilt(sayi, secilenItem); }

void Envanter::EnvanterMerge() {
    // Each partial stack is taken out whole and added again unit by unit. With a limit of 10, 7 in
    // slot 2 and 6 in slot 5, slot 5 is emptied, three units fill slot 2 and the other three open
    // the first empty slot.
    for (int i = kSlotCount - 1; i >= 0; --i) {
        Slot* slot = SlotAt(i);
        if (!slot || slot->isFull || !slot->item) continue;
        // The reference is to the catalogue record, not to the slot's pointer, so it outlives the
        // removal below. The count is copied for the same reason.
        const Item& item = *slot->item;
        int count = slot->ItemCount;
        ItemEksilt(count, i);
        AddItem(item, count);
    }
}

// ---- buildings, saplings and the selection ----------------------------------------

void Envanter::AddBuilding(const Building& building, int level) {
    for (int i = 0; i < kSlotCount; ++i) {
        Slot* slot = SlotAt(i);
        if (!slot || slot->item) continue;
        slot->item = &building;
        slot->ItemCount += 1;
        // Marked full at once, so merging skips it and no further unit joins it.
        slot->isFull = true;
        slot->Level = level;
        return;
    }
}

bool Envanter::EnvanterBosMu() {
    if (!staticInventory) return false;
    for (int i = 0; i < kSlotCount && i < static_cast<int>(staticInventory->Slots.size()); ++i)
        if (!staticInventory->Slots[static_cast<std::size_t>(i)].item) return true;
    return false;
}

void Envanter::BuildingEksilt() {
    // Assigning a fresh slot clears the building's level along with its item, count and full flag.
    if (Slot* slot = SelectedStaticSlot()) *slot = Slot{};
}

void Envanter::SaplingEksilt() {
    Slot* slot = SelectedStaticSlot();
    if (!slot) return;
    slot->ItemCount -= 1;
    if (slot->ItemCount == 0) slot->item = nullptr;
    slot->isFull = false;
}

void Envanter::itemSec(int sayi) {
    secilenItem = sayi;
    const Slot* slot = SlotAt(sayi);
    // Casting a null item yields null, so an empty or out-of-range slot counts as no seed.
    TohumSelected = slot && dynamic_cast<const Tohum*>(slot->item) != nullptr;
}

void Envanter::Gecici(int miktar) {
    const Item* item = miktar % 2 != 0 ? test1 : test2;
    if (item) AddItem(*item, miktar);
}

// ---- slot buttons -----------------------------------------------------------------

void Envanter::SayiGuncelle(int sayi, int yenideger) {
    if (sayi < 0 || sayi >= static_cast<int>(Butonlar.size())) return;
    if (engine::Text* text = CountTextOf(Butonlar[static_cast<std::size_t>(sayi)].Get()))
        WriteNumber(*text, yenideger);
}

void Envanter::SayiGuncelle(int sayi) {
    if (sayi < 0 || sayi >= static_cast<int>(Butonlar.size())) return;
    if (engine::Text* text = CountTextOf(Butonlar[static_cast<std::size_t>(sayi)].Get())) text->text.clear();
}

void Envanter::FotoGuncelle(int sayi, const std::string& picture) {
    if (sayi < 0 || sayi >= static_cast<int>(ButonlarImages.size())) return;
    if (engine::Image* image = ButonlarImages[static_cast<std::size_t>(sayi)].Get()) image->sprite = picture;
}

void Envanter::ShowSlot(const Slot& slot, engine::Image* picture, engine::GameObject* button,
                        const std::string& bos) {
    engine::Text* count = CountTextOf(button);
    if (slot.item) {
        if (picture) picture->sprite = slot.item->Icon;
        if (count) WriteNumber(*count, slot.ItemCount);
    } else {
        if (picture) picture->sprite = bos;
        if (count) count->text.clear();
    }
}

void Envanter::EnvanterYenile() { EnvanterYenile(ButonlarImages, Butonlar, Bos); }

void Envanter::EnvanterYenile(std::vector<engine::Ref<engine::Image>>& a,
                              std::vector<engine::ObjectHandle>& b, const std::string& bos) {
    // The length of the walk comes from this manager's own buttons and slots, even for another
    // panel's lists; shorter lists are covered by the size tests below.
    int buttons = ButtonCount();
    for (int i = 0; i < buttons; ++i) {
        auto index = static_cast<std::size_t>(i);
        engine::Image* picture = index < a.size() ? a[index].Get() : nullptr;
        engine::GameObject* button = index < b.size() ? b[index].Get() : nullptr;
        ShowSlot(*SlotAt(i), picture, button, bos);
    }
}

}  // namespace ff
