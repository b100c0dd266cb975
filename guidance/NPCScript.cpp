// The talking character: the conversation view, the typing run, the wave and
// the farmer walking up and away.
#include "guidance/NPCScript.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "common/AnimatorParams.h"
#include "common/Sounds.h"
#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "player/PlayerController.h"

namespace ff {

namespace {

void Show(engine::ObjectHandle object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool Shown(engine::ObjectHandle object) {
    engine::GameObject* o = object.Get();
    return o && o->ActiveSelf();
}

}  // namespace

void NPCScript::Start() { animator = GetComponent<engine::Animator>(); }

bool NPCScript::Talking() const { return Shown(AraCanvas); }

// ---- the conversation --------------------------------------------------------------------

void NPCScript::Konus() {
    Show(PlayerController::AnaCanvas, false);
    if (konusma) konusma->text.clear();
    Show(Kamerasi, true);
    Show(AraCanvas, true);
    StartSequence(TypeText());
    Sounds::Play(&Sounds::Button3);
}

void NPCScript::QuoteYenile() { StartSequence(TypeText()); }

void NPCScript::MesajYenile(std::string yeni) { message = std::move(yeni); }

void NPCScript::Leave() {
    EndConversationView();
    Sounds::ButonKapa();
}

void NPCScript::MarketAcilmaSesi() { Sounds::Play(&Sounds::Pick); }

// The market opens in place of the dialogue; with none to open the player
// stays in the conversation and can still leave.
void NPCScript::ShopAnswer() {
    if (!openShop) {
        engine::Log::Warning(gameObject().Name() + ": this character has no shop to open");
        return;
    }
    if (!openShop()) return;
    MarketAcilmaSesi();
    EndConversationView();
}

void NPCScript::EndConversationView() {
    ++conversationsEnded_;
    Show(PlayerController::AnaCanvas, true);
    Show(Kamerasi, false);
    Show(AraCanvas, false);
    Show(Answers, false);
}

// ---- typing ------------------------------------------------------------------------------

engine::Sequence NPCScript::TypeText() {
    // 1. A clear label, and the message as it is now: a change from here on waits for the next run.
    const std::uint32_t conversation = conversationsEnded_;
    const std::string copy = message;
    if (konusma) {
        konusma->text.clear();
        konusma->text.reserve(copy.size());  // the letters append without reallocating
    }
    int counter = 0;
    // 2. Letter by letter; a letter is a whole UTF-8 character, so a 'ş' never shows half made.
    for (std::size_t at = 0; at < copy.size();) {
        const std::size_t bytes = std::max<std::size_t>(1, engine::Utf8SequenceAt(copy, at));
        if (konusma) konusma->text.append(copy, at, bytes);  // a.
        at += bytes;
        if (++counter % 3 == 0) Speak();  // b.
        // c. Scaled by the frame time: with the default delay, a letter a frame.
        co_await engine::WaitSeconds{letterDelay * engine::Time::DeltaTime() * 5.0f};
        if (conversation != conversationsEnded_) co_return;  // the player left mid-sentence
    }
    // 3.
    Show(Answers, true);
}

void NPCScript::Speak() {
    if (Sounds* sounds = Sounds::instance)
        if (engine::AudioSource* source = sounds->Source.Get()) source->Stop();
    Sounds::Play(&Sounds::Konusma);
}

// ---- the farmer walking up and away ----------------------------------------------------

engine::Sequence NPCScript::wave() {
    SetBool(kAnimIsWaving, true);
    co_await engine::WaitSeconds{kWaveSeconds};
    SetBool(kAnimIsWaving, false);
}

void NPCScript::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag(kTagOyuncu)) return;
    playerNear_ = true;
    StartSequence(wave());
    SetBool(kAnimIsWaving, true);
    SetBool(kAnimIsTalking, true);
    ShowButton();
}

// Leaving never ends an open conversation: only Leave closes the dialogue.
void NPCScript::OnTriggerExit(engine::GameObject& other) {
    if (!other.CompareTag(kTagOyuncu)) return;
    playerNear_ = false;
    StartSequence(wave());  // goodbye
    SetBool(kAnimIsTalking, false);
    ShrinkButton();
}

void NPCScript::SetBool(const char* parameter, bool value) {
    if (engine::Animator* a = animator.Get()) a->SetBool(parameter, value);
}

// A farmer back before the button had shrunk away gets it back whole: the
// shrink would otherwise hide it under him. Hidden for a moment, the button's
// show effect grows it again from where the shrink left it.
void NPCScript::ShowButton() {
    engine::GameObject* button = Butonu.Get();
    if (!button) return;
    if (shrink_.IsActive()) {
        shrink_.Kill();
        button->SetActive(false);
    }
    button->SetActive(true);
}

void NPCScript::ShrinkButton() {
    engine::GameObject* button = Butonu.Get();
    if (!button || !button->ActiveSelf()) return;
    engine::TweenManager& tweens = engine::Engine::Get().tweens;
    tweens.KillAllOf(button->Handle());  // a show effect still growing it stops where it is
    engine::ObjectHandle handle = button->Handle();
    shrink_ = tweens.Scale(button->transform(), glm::vec3(0.0f), kButtonShrinkSeconds).OnComplete([handle] {
        Show(handle, false);
    });
}

}  // namespace ff
