// A character the player talks to: the tutorial's old farmer and the town's
// shopkeepers. It waves when the farmer walks up and offers its talk button;
// talking switches the screen to its own close-up and dialogue, types its
// message out letter by letter with a speech sound, then offers the answers.
// It never chooses its words: the tutorial or the shopkeeper's greeting sets
// `message`.
//
//   npc.message = "How can I help you?";
//   npc.Konus();       // the talk button
//   npc.Leave();       // the leave answer
//   npc.ShopAnswer();  // the shop answer: opens what `openShop` opens
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiControls.h"

namespace ff {

class NPCScript : public engine::Component {
   public:
    engine::Ref<engine::Animator> animator;  // the NPC's own, taken before its first frame
    engine::ObjectHandle AraCanvas;          // the dialogue, shown while talking
    engine::ObjectHandle Kamerasi;           // the close-up camera, on while talking
    engine::ObjectHandle Answers;            // the answer buttons, shown once the message is out
    engine::ObjectHandle Butonu;             // the talk button, shown while the farmer is near
    engine::Ref<engine::Text> konusma;       // the label the message is typed into
    std::string message;                     // empty until set from outside
    float letterDelay = 0.1f;                // times the frame time times 5: the wait after each letter

    // The shop answer's market: shows it and says true, or says false when
    // there is none to show (the conversation then stays open). The scene sets
    // it; the NPC knows nothing of markets.
    std::function<bool()> openShop;

    static constexpr float kWaveSeconds = 2.0f;
    static constexpr float kButtonShrinkSeconds = 0.3f;

    void Konus();
    void QuoteYenile();  // types the current message again
    void MesajYenile(std::string yeni);
    void Leave();
    void MarketAcilmaSesi();
    void ShopAnswer();

    // For the dump and the tests: the farmer stands in the trigger; the dialogue is up.
    bool PlayerNear() const { return playerNear_; }
    bool Talking() const;

    void Start() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;

   private:
    engine::Sequence TypeText();
    engine::Sequence wave();
    void Speak();
    void SetBool(const char* parameter, bool value);
    void ShowButton();
    void ShrinkButton();
    void EndConversationView();

    bool playerNear_ = false;
    // Counts the conversations ended: a typing run left over from an earlier
    // one stops rather than typing into the next.
    std::uint32_t conversationsEnded_ = 0;
    engine::TweenHandle shrink_;  // the talk button going away
};

}  // namespace ff
