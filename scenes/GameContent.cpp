// Content loading: models first, because the catalogue's templates and the
// layouts' models are checked against them.
#include "scenes/GameContent.h"

#include <vector>

#include "engine/core/Log.h"

namespace ff {

namespace {

GameContent& Store() {
    static GameContent content;
    return content;
}

constexpr const char* kCrops[] = {"potato",   "tomato",   "corn",   "cabbage", "pea",
                                  "cucumber", "eggplant", "pepper", "carrot",  "wheat"};

// A crop template exists when its four growth stages do; a sapling's when its three; a building's when its
// model does.
ItemTemplateNames KnownTemplates(const engine::ModelLibrary& models) {
    ItemTemplateNames names;
    for (const engine::ModelData& model : models.All()) {
        const std::string& n = model.name;
        if (n.size() > 2 && n.compare(n.size() - 2, 2, "_3") == 0)
            names.crops.insert(n.substr(0, n.size() - 2));
        if (n.rfind("sapling_", 0) == 0 && n.size() > 10 && n.compare(n.size() - 2, 2, "_2") == 0)
            names.saplingGhosts.insert(n.substr(8, n.size() - 10));
        names.buildingGhosts.insert(n);
        names.buildingObjects.insert(n);
    }
    std::set<std::string, std::less<>> crops;
    for (const char* crop : kCrops)
        if (names.crops.count(crop)) crops.insert(crop);
    names.crops = std::move(crops);
    return names;
}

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

const std::vector<LayoutPart>& GameContent::Layout(std::string_view name) const {
    static const std::vector<LayoutPart> kNone;
    auto found = layouts.find(name);
    return found == layouts.end() ? kNone : found->second;
}

std::string DefaultAssetFolder() { return FF_ASSET_DIR; }

bool LoadGameContent(const std::string& assetFolder, std::string& error) {
    GameContent& content = Store();
    std::vector<std::string> problems;
    if (!content.models.LoadFolder(assetFolder + "/models", problems) || !problems.empty()) {
        error = problems.empty() ? "no models in " + assetFolder + "/models" : problems.front();
        return false;
    }
    if (!ItemDatabase::Load(assetFolder + "/items/items.json", KnownTemplates(content.models), content.items,
                            error))
        return false;
    if (!LoadLayouts(assetFolder, content.models, content.layouts, error)) return false;
    content.loaded = true;
    return true;
}

const GameContent& Content() {
    GameContent& content = Store();
    if (!content.loaded) {
        std::string error;
        if (!LoadGameContent(DefaultAssetFolder(), error)) engine::Log::Error("Game content: " + error);
        content.loaded = true;  // tried once; a broken catalogue stays empty rather than retried every scene
    }
    return content;
}

}  // namespace ff
