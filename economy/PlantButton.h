// The picture on a tile's plant button: the seed that planting will use. When
// the button is shown it becomes the one the inventory screen writes to
// (choosing a seed there shows it here at once) and shows the selected seed,
// or the empty picture when the selected slot holds none.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"

namespace ff {

class PlantButton : public engine::Component {
   public:
    static engine::Ref<engine::Image> geciciTohumImage;  // the last shown plant button's picture

    engine::Ref<engine::Image> Seed;  // the button's seed picture
    std::string bosSeed;              // shown when no seed is selected

    void OnEnable() override;
};

}  // namespace ff
