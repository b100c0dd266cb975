// Listing an object's own sound source with the settings.
#include "common/SourceEkleyici.h"

#include <algorithm>

#include "common/SettingsFace.h"
#include "engine/scene/GameObject.h"

namespace ff {

void SourceEkleyici::Start() {
    source_ = GetComponent<engine::AudioSource>();
    if (source_) SettingsFace::others.push_back(source_);
}

void SourceEkleyici::OnDestroy() {
    if (!source_) return;
    std::erase_if(SettingsFace::others, [this](const engine::Ref<engine::AudioSource>& listed) {
        return listed.Object() == source_.Object();
    });
}

}  // namespace ff
