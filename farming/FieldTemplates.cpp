// Building the crop, sapling and fruit-tree objects from their content.
#include "farming/FieldTemplates.h"

#include <algorithm>
#include <utility>

#include "common/CollisionLayers.h"
#include "common/Tags.h"
#include "common/UiKit.h"
#include "economy/ItemDatabase.h"
#include "economy/ItemHolder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "farming/CropScript.h"
#include "farming/FruitScript.h"
#include "farming/Growth.h"
#include "farming/SaplingScript.h"
#include "player/HealthScript.h"

namespace ff {

namespace {

// A crop stands on a 1 m tile whose own panel opens with a tap: the crop's box
// leaves a rim of the tile free all round.
constexpr float kPlantBoxWidth = 0.7f;
// A fresh sprout is a few centimetres tall; its box is tall enough to tap.
constexpr float kLowestTapHeight = 0.5f;
// Where a fruit tree's crown begins, as a share of its height: taps on the
// ground behind the trunk stay taps on the ground.
constexpr float kCrownStart = 0.4f;

// The info panel floats this far over the top of the plant. Its pixels are
// the farmer's bars' pixels, so its text and bar read alike at the camera's distance.
constexpr float kPanelGap = 0.35f;
constexpr glm::vec2 kPanelSize{190.0f, 66.0f};  // "100:00:00" fits on one line
constexpr float kPanelUnitsPerPixel = 0.01f;
constexpr float kPanelCorner = 14.0f;

struct Box {
    glm::vec3 size{0.0f};
    glm::vec3 center{0.0f};
};

// The stage models' sizes from the art kit: the tallest stage, and the last
// stage's trunk (what reaches the ground) and crown.
struct Sizes {
    float height = 1.0f;
    Box trunk{{0.4f, 2.5f, 0.4f}, {0.0f, 1.25f, 0.0f}};
    Box crown{{2.2f, 1.5f, 2.2f}, {0.0f, 1.75f, 0.0f}};
};

Sizes SizesOf(const std::vector<std::string>& stages, const engine::ModelLibrary& models) {
    Sizes sizes;
    float tallest = 0.0f;
    const engine::ModelData* last = nullptr;
    for (const std::string& stage : stages)
        if (const engine::ModelData* model = models.Find(stage)) {
            tallest = std::max(tallest, model->boundsMax.y);
            last = model;
        }
    if (!last) return sizes;
    sizes.height = tallest;
    sizes.trunk = {last->footprintMax - last->footprintMin, (last->footprintMin + last->footprintMax) * 0.5f};
    glm::vec3 low = last->boundsMin, high = last->boundsMax;
    low.y = high.y * kCrownStart;
    sizes.crown = {high - low, (low + high) * 0.5f};
    return sizes;
}

// What zombies go for first and second; the farmer comes last.
constexpr int kPlantPriority = 1;
// The health bar floats just under the info panel.
constexpr float kHealthBarGap = 0.12f;

// A box the camera's ray finds that the farmer walks through.
void AddTapBox(engine::GameObject& root, float height, std::uint32_t layer = kLayerDefault) {
    height = std::max(height, kLowestTapHeight);
    auto& box = root.AddComponent<engine::Collider>();
    box.shape = engine::Collider::Box({kPlantBoxWidth, height, kPlantBoxWidth}, {0.0f, height * 0.5f, 0.0f});
    box.isTrigger = true;
    box.layer = layer;
}

// A trunk the farmer walks round (and the navigation steers round), and a
// crown the camera's ray finds.
void AddTreeBoxes(engine::GameObject& root, const Sizes& sizes) {
    root.AddComponent<engine::Collider>().shape = engine::Collider::Box(sizes.trunk.size, sizes.trunk.center);
    auto& obstacle = root.AddComponent<engine::NavMeshObstacle>();
    obstacle.size = sizes.trunk.size;
    obstacle.center = sizes.trunk.center;
    auto& crown = root.AddComponent<engine::Collider>();
    crown.shape = engine::Collider::Box(sizes.crown.size, sizes.crown.center);
    crown.isTrigger = true;
}

// The stage models as children; the first is shown.
std::vector<engine::ObjectHandle> AddStages(engine::GameObject& root,
                                            const std::vector<std::string>& stages) {
    engine::World& world = root.GetWorld();
    std::vector<engine::ObjectHandle> models;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        engine::GameObject& model = world.CreateObject("Stage" + std::to_string(i), &root.transform());
        model.AddComponent<engine::MeshRenderer>().model = stages[i];
        model.SetActive(i == 0);
        models.push_back(model.Handle());
    }
    return models;
}

// The panel over the plant: the countdown over the growth bar, on a dark back
// so both read over the world. World selection shows it when the plant is tapped.
engine::Slider& AddPanel(engine::GameObject& root, float height) {
    engine::World& world = root.GetWorld();
    engine::GameObject& panel = MakeWorldPanel(world, root, "Panel", {0.0f, height + kPanelGap, 0.0f},
                                               kPanelSize, kPanelUnitsPerPixel);
    MakePanel(world, panel, "Back", Fill(), UiStyle::kTitleBack, kPanelCorner, false);
    MakeLabel(world, panel, "Sure", kCountdownDone, Top(0, 4, 182, LineHeight(UiStyle::kCooldownFont)),
              UiStyle::kCooldownFont, UiStyle::kNumber);
    engine::Slider& bar = MakeProgressSlider(world, panel, "ProgressSlider", Bottom(0, 9, 160, 14));
    panel.SetActive(false);
    return bar;
}

engine::Template CropTemplate(const CropContent& c, const Item* item, const Sizes& sizes) {
    return {"Crop_" + c.name, [c, item, sizes](engine::GameObject& root) {
                root.SetTag(kTagCrop);
                root.AddComponent<ItemHolder>().item = item;
                AddTapBox(root, sizes.height, kLayerCropTap);
                auto& crop = root.AddComponent<CropScript>();
                crop.cropKodu = c.code;
                crop.growTimeBetween = c.growTimeBetween;
                crop.growTime = crop.gosterge = c.growTime;
                crop.State = AddStages(root, c.stages);
                crop.ProgressSlider = &AddPanel(root, std::max(sizes.height, kLowestTapHeight));
                AddHealth(root, kPlantPriority, std::max(sizes.height, kLowestTapHeight) + kHealthBarGap);
            }};
}

engine::Template FruitTemplate(const FruitContent& c, const Item* item, const Sizes& sizes) {
    return {"FruitTree_" + c.name, [c, item, sizes](engine::GameObject& root) {
                root.SetTag(kTagTree);
                root.AddComponent<ItemHolder>().item = item;
                AddTreeBoxes(root, sizes);
                auto& tree = root.AddComponent<FruitScript>();
                tree.fruitKodu = c.code;
                tree.growTimeBetween = c.growTimeBetween;
                tree.growTime = tree.gosterge = c.growTime;
                tree.State = AddStages(root, c.stages);
                tree.ProgressSlider = &AddPanel(root, sizes.height);
                AddHealth(root, kPlantPriority, sizes.height + kHealthBarGap);
            }};
}

engine::Template SaplingTemplate(const SaplingContent& c, engine::Template tree, const Sizes& sizes) {
    return {"Sapling_" + c.name, [c, tree = std::move(tree), sizes](engine::GameObject& root) {
                root.SetTag(kTagTree);
                AddTapBox(root, sizes.height);
                auto& sapling = root.AddComponent<SaplingScript>();
                sapling.saplingKodu = c.code;
                sapling.growTimeBetween = c.growTimeBetween;
                sapling.growTime = sapling.gosterge = c.growTime;
                sapling.fruitTree = tree;
                sapling.State = AddStages(root, c.stages);
                sapling.ProgressSlider = &AddPanel(root, std::max(sizes.height, kLowestTapHeight));
                AddHealth(root, kPlantPriority, std::max(sizes.height, kLowestTapHeight) + kHealthBarGap);
            }};
}

const engine::Template* Named(const std::vector<engine::Template>& templates,
                              const std::vector<std::string>& names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return &templates[i];
    return nullptr;
}

FieldTemplates& Installed() {
    static FieldTemplates templates;
    return templates;
}

}  // namespace

FieldTemplates::FieldTemplates(const FieldContent& fields, const ItemDatabase& items,
                               const engine::ModelLibrary& models) {
    for (const CropContent& c : fields.crops) {
        crops_.push_back(CropTemplate(c, items.ByCode(c.item), SizesOf(c.stages, models)));
        cropNames_.push_back(c.name);
    }
    for (const FruitContent& c : fields.fruits) {
        fruits_.push_back(FruitTemplate(c, items.ByCode(c.item), SizesOf(c.stages, models)));
        fruitNames_.push_back(c.name);
    }
    for (const SaplingContent& c : fields.saplings) {
        engine::Template tree;
        if (c.tree >= 0 && static_cast<std::size_t>(c.tree) < fruits_.size())
            tree = fruits_[static_cast<std::size_t>(c.tree)];
        saplings_.push_back(SaplingTemplate(c, std::move(tree), SizesOf(c.stages, models)));
        saplingNames_.push_back(c.name);
    }
}

const engine::Template* FieldTemplates::CropNamed(std::string_view name) const {
    return Named(crops_, cropNames_, name);
}
const engine::Template* FieldTemplates::SaplingNamed(std::string_view name) const {
    return Named(saplings_, saplingNames_, name);
}
const engine::Template* FieldTemplates::FruitNamed(std::string_view name) const {
    return Named(fruits_, fruitNames_, name);
}

void UseFieldTemplates(FieldTemplates templates) { Installed() = std::move(templates); }
const FieldTemplates& GameFieldTemplates() { return Installed(); }
const std::vector<engine::Template>& CropTemplates() { return Installed().Crops(); }
const std::vector<engine::Template>& SaplingTemplates() { return Installed().Saplings(); }
const std::vector<engine::Template>& FruitTemplates() { return Installed().Fruits(); }
const engine::Template* CropTemplateNamed(std::string_view name) { return Installed().CropNamed(name); }
const engine::Template* SaplingTemplateNamed(std::string_view name) { return Installed().SaplingNamed(name); }
const engine::Template* FruitTemplateNamed(std::string_view name) { return Installed().FruitNamed(name); }

}  // namespace ff
