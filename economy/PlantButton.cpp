// The plant button's seed picture.
#include "economy/PlantButton.h"

#include "economy/Envanter.h"
#include "engine/core/RunStatics.h"

namespace ff {

// Puts the selected seed's icon on a plant button as it is enabled, and makes that button's
// picture the shared geciciTohumImage.
engine::Ref<engine::Image> PlantButton::geciciTohumImage;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { PlantButton::geciciTohumImage = {}; });

const Item* SelectedItem() {
    const auto& inventory = Envanter::staticInventory;
    // No inventory or an index outside its slots counts as nothing selected.
    if (!inventory || Envanter::secilenItem < 0 ||
        Envanter::secilenItem >= static_cast<int>(inventory->Slots.size()))
        return nullptr;
    return inventory->Slots[static_cast<std::size_t>(Envanter::secilenItem)].item;
}
}  // namespace

void PlantButton::OnEnable() {
    geciciTohumImage = Seed;
    engine::Image* seed = Seed.Get();
    if (!seed) return;
    const Item* item = SelectedItem();
    // Without both the seed flag and an item, the empty picture is shown.
    seed->sprite = Envanter::TohumSelected && item ? item->Icon : bosSeed;
}

}  // namespace ff
