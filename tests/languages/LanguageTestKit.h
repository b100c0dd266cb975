// Fixtures of the language tests: the real game's scenes on a headless engine
// (the scene flow's fixture), and the texts the player sees in them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/Diller.h"
#include "engine/scene/World.h"
#include "engine/ui/UiControls.h"
#include "tests/flow/FlowTestKit.h"

namespace ff::test {

class LanguageTest : public FlowTest {
   protected:
    // The text of the label `label` under the object `holder` (either may be hidden).
    std::string TextUnder(engine::GameObject& holder, const std::string& label) {
        engine::GameObject* object = holder.Name() == label ? &holder : holder.FindChild(label);
        if (!object) return "<no " + label + " under " + holder.Name() + ">";
        auto* text = object->GetComponent<engine::Text>();
        return text ? text->text : "<" + label + " is no label>";
    }

    // A control's caption: the "Caption" of the first shown object of that name.
    std::string CaptionOf(const std::string& control) {
        engine::GameObject* object = engine->world.Find(control);
        if (!object) return "<no " + control + ">";
        return TextUnder(*object, "Caption");
    }

    // Every label of the scene and what it shows, shown or hidden.
    std::map<const engine::Text*, std::string> AllLabels() {
        std::map<const engine::Text*, std::string> labels;
        engine->world.ForEachObject([&](engine::GameObject& object) {
            if (const auto* text = object.GetComponent<engine::Text>()) labels[text] = text->text;
        });
        return labels;
    }
};

}  // namespace ff::test
