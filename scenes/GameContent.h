// The game's content, loaded once per run and checked before the first scene:
// the art kit's models; what grows in the fields (whose stage models must be in
// the art kit and whose produce must be vegetables or fruit of the catalogue);
// the item catalogue (whose seeds must name a crop, whose saplings a sapling
// and whose buildings models the art kit has); each scene's layout file
// (whose models must be in the art kit); what the town's shops sell and what
// each level brings (whose items must be in the catalogue); and the town's
// shopkeepers (whose models must be in the art kit too); the machines' base
// times (assets/buildings/machines.json); the texts in three languages
// (assets/texts/); the help pages (assets/help/, whose texts must be in the
// text table and whose pictures in the art kit); and what the tutorial's old farmer
// says and where its quests happen (assets/tutorial/); and the build's ads
// setting (config/ads.json, or the file the build names). Loading it also makes
// the templates of what grows (farming/FieldTemplates.h).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "buildings/BuildingContent.h"
#include "buildings/MachineContent.h"
#include "economy/ItemDatabase.h"
#include "economy/LevelContent.h"
#include "economy/MarketContent.h"
#include "engine/render/ModelData.h"
#include "farming/FieldContent.h"
#include "farming/FirstDay.h"
#include "guidance/HelpContent.h"
#include "guidance/ShopkeeperContent.h"
#include "guidance/TutorialFarm.h"
#include "guidance/TutorialTexts.h"
#include "scenes/SceneLayout.h"
#include "services/AdsConfig.h"

namespace ff {

// The scenes' layout files, assets/layouts/<name>.json; a missing one stops the start like a bad one.
constexpr const char* kLoaderLayout = "loader";
constexpr const char* kFarmLayout = "farm";
constexpr const char* kTownLayout = "town";
constexpr const char* kTutorialLayout = "tutorial";
constexpr const char* kFirstRunLayout = "firstrun";
constexpr const char* kSceneLayouts[] = {kLoaderLayout, kFarmLayout, kTownLayout, kTutorialLayout,
                                         kFirstRunLayout};

struct GameContent {
    engine::ModelLibrary models;
    FieldContent fields;
    ItemDatabase items;
    FarmWorkContent farmWork;                                             // assets/fields/farmwork.json
    BuildingContent buildings;                                            // assets/buildings/buildings.json
    LevelContent levels;                                                  // assets/levels/levels.json
    MarketContent market;                                                 // assets/market/shops.json
    std::map<std::string, std::vector<LayoutPart>, std::less<>> layouts;  // by layout name
    std::vector<ShopkeeperContent> shopkeepers;                           // assets/town/shopkeepers.json
    MachineContent machines;                                              // assets/buildings/machines.json
    HelpContent help;                                                     // assets/help/pages.json
    TutorialTexts tutorial;                                               // assets/tutorial/tutorial.json
    TutorialFarm tutorialFarm;                                            // assets/tutorial/farm.json
    AdsConfig ads;                                                        // the build's: config/ads.json
    bool loaded = false;

    // A scene's scenery in parts; none when its file could not be loaded.
    const std::vector<LayoutPart>& Layout(std::string_view name) const;
    // The base time of the machine in a building of code `binaKodu`; 1 for a code with no entry.
    float MaxProcessTimeOf(int binaKodu) const;
};

// Loads and checks everything under `assetFolder` (the folder holding models/,
// fields/, items/, buildings/, market/, layouts/, levels/, town/, texts/, help/ and tutorial/); false with a
// message naming the bad file and entry.
bool LoadGameContent(const std::string& assetFolder, std::string& error);
// The loaded content; loads the game's own assets on first use if nobody did.
const GameContent& Content();
std::string DefaultAssetFolder();

}  // namespace ff
