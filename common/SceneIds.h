// The game's scenes by build index: the only scene identity the game uses.
// No scene has index 3; the load and save rules treat any index that is not
// named here like the town.
#pragma once

namespace ff {

constexpr int kLoaderScene = 0;
constexpr int kFarmScene = 1;
constexpr int kTownScene = 2;
constexpr int kTutorialScene = 4;
constexpr int kFirstRunScene = 5;

}  // namespace ff
