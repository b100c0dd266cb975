// A tiny farm with zombies: the field scene's ground, farmer and farm work,
// and helpers to put a zombie and the things it goes for into it.
#pragma once

#include "common/Tags.h"
#include "common/WorldRegistry.h"
#include "common/records/RecordTransform.h"
#include "economy/XP.h"
#include "engine/physics/Collider.h"
#include "player/HealthScript.h"
#include "scenes/ZombieScene.h"
#include "tests/fields/FieldTestKit.h"
#include "zombies/ZombieScript.h"

namespace ff::test {

class ZombieTest : public FieldTest {
   protected:
    ZombieScript& Spawn(glm::vec3 at) {
        engine::GameObject& z = engine.world.Instantiate(ZombieTemplate(), at, glm::quat(1, 0, 0, 0));
        Frames(2);
        return *z.GetComponent<ZombieScript>();
    }
    // A thing zombies may go for: a box of `tag` with health at `prio`.
    engine::GameObject& Target(const char* name, const char* tag, glm::vec3 at, int prio,
                               glm::vec3 size = glm::vec3(1.0f)) {
        engine.world.BeginCreation();  // the priority is set before the object joins its list
        engine::GameObject& o = engine.world.CreateObject(name);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.AddComponent<engine::Collider>().shape = engine::Collider::Box(size, {0.0f, size.y * 0.5f, 0.0f});
        o.AddComponent<HealthScript>().prio = prio;
        engine.world.EndCreation();
        Frames(1);
        return o;
    }
    void PlaceFarmer(glm::vec3 at) {
        PlayerController::instance->transform().SetPosition(at);
        Frames(1);
    }
};

}  // namespace ff::test
