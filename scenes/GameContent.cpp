// Content loading: models first, because the catalogue's templates are checked against them.
#include "scenes/GameContent.h"

#include <vector>

#include "engine/core/Log.h"

namespace ff {

namespace {

GameContent& Store() {
    static GameContent content;
    return content;
}

constexpr const char* kCrops[] = {"potato", "tomato", "corn", "cabbage", "pea",
                                  "cucumber", "eggplant", "pepper", "carrot", "wheat"};

// A crop template exists when its four growth stages do; a sapling's when its three; a building's when its model does.
ItemTemplateNames KnownTemplates(const engine::ModelLibrary& models) {
    ItemTemplateNames names;
    for (const engine::ModelData& model : models.All()) {
        const std::string& n = model.name;
        if (n.size() > 2 && n.compare(n.size() - 2, 2, "_3") == 0) names.crops.insert(n.substr(0, n.size() - 2));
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

}  // namespace

std::string DefaultAssetFolder() { return FF_ASSET_DIR; }

bool LoadGameContent(const std::string& assetFolder, std::string& error) {
    GameContent& content = Store();
    std::vector<std::string> problems;
    if (!content.models.LoadFolder(assetFolder + "/models", problems) || !problems.empty()) {
        error = problems.empty() ? "no models in " + assetFolder + "/models" : problems.front();
        return false;
    }
    if (!ItemDatabase::Load(assetFolder + "/items/items.json", KnownTemplates(content.models), content.items, error))
        return false;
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
