// The shared parts of the farm, the town and the tutorial.
#include "scenes/PlayingScene.h"

#include "common/Sounds.h"
#include "common/UiKit.h"
#include "economy/Envanter.h"
#include "scenes/EconomyScene.h"
#include "scenes/FieldScene.h"
#include "scenes/GameContent.h"
#include "scenes/OyuncuDatalari.h"
#include "scenes/PlayerScene.h"
#include "scenes/SahneDegistir.h"
#include "scenes/SaveSystem.h"
#include "scenes/SceneKit.h"
#include "scenes/SettingsDatalari.h"

namespace ff {

PlayingScene BeginPlayingScene(engine::World& world, bool keepsProgress) {
    PlayingScene scene;
    // What the backpack's panel may do is the new scene's to say.
    Envanter::hooks = {};
    scene.scripts = &MakeScripts(world);
    if (keepsProgress) {
        SaveSystem& saves = *scene.scripts->GetComponent<SaveSystem>();
        saves.DataBlogu = PlayerDataBlockTemplate(Content().items);
        saves.SettingsDataBlogu = SettingsDataBlockTemplate();
        GiveFieldTemplates(saves);
    }
    scene.canvas = &MakeScreenCanvas(world, "AnaCanvas");
    // A left-handed player has the heads-up controls the other way round.
    MirrorWithHand(SafeAreaOf(world, *scene.canvas));
    MakeToastView(world, *scene.canvas);
    BuildSounds(world);  // before the economy: its credits play through the sound player
    return scene;
}

engine::GameObject& MakeSceneChangeButton(engine::World& world, PlayingScene& scene, std::string name,
                                          std::string caption, int targetScene) {
    SahneDegistir& change = scene.scripts->AddComponent<SahneDegistir>();
    change.targetScene = targetScene;
    // At the top of the right column, under the backpack and over the tool bar.
    return MakeButton(world, SafeAreaOf(world, *scene.canvas), std::move(name), std::move(caption),
                      TopRight(0, 100, 120, 60), [&change] { change.SahneyiDegistir(change.targetScene); })
        .gameObject();
}

engine::GameObject& AddFarmer(engine::World& world, PlayingScene& scene, const std::string& townButton,
                              int bound) {
    engine::GameObject& farmer = BuildPlayer(world, *scene.canvas, *scene.scripts, townButton, bound);
    BuildEconomy(world, *scene.canvas, Content().items, &farmer, &Content().levels);
    return farmer;
}

}  // namespace ff
