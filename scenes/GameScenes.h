// The game's scenes by build index: 0 loader, 1 farm, 2 town, 4 tutorial, 5 first run.
#pragma once

namespace ff {

constexpr int kLoaderScene = 0;
constexpr int kFarmScene = 1;
constexpr int kTownScene = 2;
constexpr int kTutorialScene = 4;
constexpr int kFirstRunScene = 5;

}  // namespace ff
