// Content loading: models first, because everything else names them; then
// the fields, because the catalogue's seeds and saplings name their crops and
// saplings; then the catalogue, whose produce the fields name and whose items
// the level lists announce and the shops sell.
#include "scenes/GameContent.h"

#include <vector>

#include "common/ContentFile.h"
#include "common/Texts.h"
#include "engine/core/Log.h"
#include "farming/FieldTemplates.h"

namespace ff {

namespace {

// Loads the game's content into one static GameContent and checks the references between its
// parts. LoadGameContent reads the parts in dependency order, so each check can look names up in
// parts already in the store; the first failure stops the load with a message. The fields and the
// catalogue refer to each other, so the fields' produce is checked in a second pass once the items
// exist. Content() hands out the same store and runs the load itself if no load has finished yet.
GameContent& Store() {
    static GameContent content;
    return content;
}

// A seed names its crop and a sapling item its sapling by their names in the
// fields content; a building's ghost and object are art kit models.
ItemTemplateNames KnownTemplates(const engine::ModelLibrary& models, const FieldContent& fields) {
    // Every model name goes into both building sets, because the model list does not tell ghosts
    // from finished buildings. Passing this check therefore proves that a model exists, not that
    // it suits the role.
    ItemTemplateNames names;
    for (const CropContent& crop : fields.crops) names.crops.insert(crop.name);
    for (const SaplingContent& sapling : fields.saplings) names.saplingGhosts.insert(sapling.name);
    for (const engine::ModelData& model : models.All()) {
        names.buildingGhosts.insert(model.name);
        names.buildingObjects.insert(model.name);
    }
    return names;
}

// Returns the first missing model as a message, or an empty string when all stages are found;
// callers take empty to mean no fault. An entry with no stages passes.
std::string StageModelFault(const std::vector<std::string>& stages, const engine::ModelLibrary& models) {
    for (const std::string& stage : stages)
        if (!models.Find(stage)) return "stage model \"" + stage + "\" is not in the art kit";
    return {};
}

// What a harvest yields is a vegetable or a fruit of the catalogue.
std::string ProduceFault(int code, const ItemDatabase& items) {
    // The lookup must be tested before the cast below, since the second message reads the item's
    // name.
    const Item* item = items.ByCode(code);
    if (!item) return "item " + std::to_string(code) + " is not in the item catalogue";
    // The cast also accepts classes derived from Sebze, so a further kind of produce passes if it
    // inherits from it.
    if (!dynamic_cast<const Sebze*>(item))
        return "item " + std::to_string(code) + " (\"" + item->ItemName + "\") is not a Sebze";
    return {};
}

// A template because crops, saplings and fruits are separate types; an entry needs only a `stages`
// list and an EntryLabel overload. `list` is the list's name for the message, which reads path,
// entry label, then fault, and only the first bad entry is reported.
template <class Entry>
bool CheckStages(const std::string& path, std::string_view list, const std::vector<Entry>& entries,
                 const engine::ModelLibrary& models, std::string& error) {
    for (const Entry& entry : entries)
        if (std::string fault = StageModelFault(entry.stages, models); !fault.empty()) {
            error = path + ": " + FieldContent::EntryLabel(list, entry) + ": " + fault;
            return false;
        }
    return true;
}

// The twin of CheckStages for entries with an `item` code. It needs a filled catalogue, so it
// cannot run inside LoadFields, which comes before the items.
template <class Entry>
bool CheckProduce(const std::string& path, std::string_view list, const std::vector<Entry>& entries,
                  const ItemDatabase& items, std::string& error) {
    for (const Entry& entry : entries)
        if (std::string fault = ProduceFault(entry.item, items); !fault.empty()) {
            error = path + ": " + FieldContent::EntryLabel(list, entry) + ": " + fault;
            return false;
        }
    return true;
}

// Fills a local copy and moves it into `out` only after every check passes, so a failed call
// leaves `out` untouched. The || chain stops at the first failure, which keeps that failure's
// message in `error`.
bool LoadFields(const std::string& path, const engine::ModelLibrary& models, FieldContent& out,
                std::string& error) {
    FieldContent fields;
    if (!FieldContent::Load(path, fields, error) ||
        !CheckStages(path, "crops", fields.crops, models, error) ||
        !CheckStages(path, "saplings", fields.saplings, models, error) ||
        !CheckStages(path, "fruits", fields.fruits, models, error))
        return false;
    out = std::move(fields);
    return true;
}

// Parse looks names up in the models and crops and codes in the items, so all three must be loaded
// before this call. The lambdas capture `content` by reference and are used only during the call.
bool LoadFarmWork(const std::string& path, GameContent& content, std::string& error) {
    auto isModel = [&](std::string_view name) { return content.models.Find(std::string(name)) != nullptr; };
    auto isCrop = [&](std::string_view name) {
        for (const CropContent& crop : content.fields.crops)
            if (crop.name == name) return true;
        return false;
    };
    return LoadContentFile(path, error, [&](std::string_view text, std::string& fault) {
        return FarmWorkContent::Parse(text, isModel, isCrop, content.items, content.farmWork, fault);
    });
}

// Needs the models and the item catalogue in place, since both are handed to the parser for its
// checks.
bool LoadBuildings(const std::string& path, GameContent& content, std::string& error) {
    auto isModel = [&](std::string_view name) { return content.models.Find(std::string(name)) != nullptr; };
    return LoadContentFile(path, error, [&](std::string_view text, std::string& fault) {
        return BuildingContent::Parse(text, content.items, isModel, content.buildings, fault);
    });
}

// Reads one file per name in kSceneLayouts: "farm" comes from layouts/farm.json under the asset
// folder. Indexing the map creates the entry before the file is read, so the work is done on a
// local map that is dropped on failure instead of leaving a half-filled entry in `out`.
bool LoadLayouts(const std::string& assetFolder, const engine::ModelLibrary& library,
                 std::map<std::string, std::vector<LayoutPart>, std::less<>>& out, std::string& error) {
    ModelNames models;
    for (const engine::ModelData& model : library.All()) models.insert(model.name);
    std::map<std::string, std::vector<LayoutPart>, std::less<>> layouts;
    for (const char* name : kSceneLayouts)
        if (!SceneLayout::Load(assetFolder + "/layouts/" + name + ".json", models, layouts[name], error))
            return false;
    out = std::move(layouts);
    return true;
}

}  // namespace

// Returns a reference, so the fallback is a static empty list that outlives the call. The map's
// std::less<> lets find take the string_view without building a std::string.
const std::vector<LayoutPart>& GameContent::Layout(std::string_view name) const {
    static const std::vector<LayoutPart> kNone;
    auto found = layouts.find(name);
    return found == layouts.end() ? kNone : found->second;
}

// The fallback of 1 keeps an unknown code from yielding a zero time.
float GameContent::MaxProcessTimeOf(int binaKodu) const {
    const MachineEntry* machine = machines.Machine(binaKodu);
    return machine ? machine->maxProcessTime : 1.0f;
}

std::string DefaultAssetFolder() { return FF_ASSET_DIR; }

bool LoadGameContent(const std::string& assetFolder, std::string& error) {
    GameContent& content = Store();
    std::vector<std::string> problems;
    // A folder that loads but reports problems is refused too. Only the first problem reaches
    // `error`; with none listed, the message says that no models were found.
    if (!content.models.LoadFolder(assetFolder + "/models", problems) || !problems.empty()) {
        error = problems.empty() ? "no models in " + assetFolder + "/models" : problems.front();
        return false;
    }
    // Kept in a variable because the produce check further down reports faults against this same
    // file.
    const std::string fieldsPath = assetFolder + "/" + kFieldsFile;
    if (!LoadFields(fieldsPath, content.models, content.fields, error)) return false;
    if (!ItemDatabase::Load(assetFolder + "/items/items.json", KnownTemplates(content.models, content.fields),
                            content.items, error))
        return false;
    // Second half of the fields' check. If a crop yields code 12 and the catalogue has no item 12,
    // the load stops here, although the crop list itself was read without fault.
    if (!CheckProduce(fieldsPath, "crops", content.fields.crops, content.items, error) ||
        !CheckProduce(fieldsPath, "fruits", content.fields.fruits, content.items, error))
        return false;
    if (!LoadFarmWork(assetFolder + "/fields/farmwork.json", content, error)) return false;
    if (!LoadBuildings(assetFolder + "/buildings/buildings.json", content, error)) return false;
    if (!MarketContent::Load(assetFolder + "/" + kShopsFile, content.items, content.market, error))
        return false;
    if (!LoadLayouts(assetFolder, content.models, content.layouts, error)) return false;
    if (!LevelContent::Load(assetFolder + "/" + kLevelsFile, content.items, content.levels, error))
        return false;
    auto isModel = [&](std::string_view name) { return content.models.Find(std::string(name)) != nullptr; };
    if (!ShopkeeperContent::Load(assetFolder + "/" + kShopkeepersFile, isModel, content.shopkeepers, error))
        return false;
    if (!MachineContent::Load(assetFolder + "/" + kMachinesFile, content.machines, error)) return false;
    if (!TutorialTexts::Load(assetFolder + "/" + kTutorialTextsFile, content.tutorial, error)) return false;
    if (!TutorialFarm::Load(assetFolder + "/" + kTutorialFarmFile, content.tutorialFarm, error)) return false;
    // The texts must be in the table before the help pages load, because isTranslated looks each
    // text up there. The table is reached through static calls and is not part of `content`.
    if (!TextTable::LoadFolder(assetFolder + "/texts", error)) return false;
    auto isTranslated = [](std::string_view english) { return TextTable::Find(english) != nullptr; };
    if (!HelpContent::Load(assetFolder + "/" + kHelpPagesFile, isModel, isTranslated, content.help, error))
        return false;
    if (!LoadAdsConfig(BuildAdsConfigPath(), content.ads, error)) return false;
    // Built from the stored fields, items and models, so it waits until every part has loaded and
    // passed its checks.
    UseFieldTemplates(FieldTemplates(content.fields, content.items, content.models));
    content.loaded = true;
    return true;
}

const GameContent& Content() {
    GameContent& content = Store();
    // A successful LoadGameContent at startup has already set the flag, so this branch is skipped.
    // After a failure the caller still gets a reference, and parts that loaded before the fault
    // keep their contents.
    if (!content.loaded) {
        std::string error;
        if (!LoadGameContent(DefaultAssetFolder(), error)) engine::Log::Error("Game content: " + error);
        content.loaded = true;  // tried once; a broken catalogue stays empty rather than retried every scene
    }
    return content;
}

}  // namespace ff
