// Keeps its object in one of the world registry's lists for as long as the
// object lives, so the next save writes it: it joins when the object is shown
// (once, however often it is shown again) and leaves when it is destroyed.
#pragma once

#include <vector>

#include "common/WorldRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace ff {

class RegisteredIn : public engine::Component {
   public:
    std::vector<engine::ObjectHandle>* list = nullptr;

    void OnEnable() override {
        if (list) WorldRegistry::Join(*list, gameObject().Handle());
    }
    void OnDestroy() override {
        if (list) WorldRegistry::Leave(*list, gameObject().Handle());
    }
};

}  // namespace ff
