// The toast message and the view that shows it.
#include "common/Toast.h"

#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace ff {

std::string Toast::text_;
float Toast::remaining_ = 0.0f;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add(&Toast::Clear);
}  // namespace

void Toast::Show(std::string text) {
    text_ = std::move(text);
    remaining_ = kSeconds;
}

const std::string* Toast::Current() { return remaining_ > 0.0f ? &text_ : nullptr; }

void Toast::Advance(float realSeconds) {
    if (remaining_ > 0.0f) remaining_ -= realSeconds;
}

void Toast::Clear() {
    text_.clear();
    remaining_ = 0.0f;
}

// Runs on real time, so a slowed or paused game still lets the message go.
void ToastView::Update() {
    Toast::Advance(engine::Time::UnscaledDeltaTime());
    const std::string* text = Toast::Current();
    if (engine::GameObject* shown = panel.Get(); shown && shown->ActiveSelf() != (text != nullptr))
        shown->SetActive(text != nullptr);
    if (engine::Text* l = label.Get(); l && text && l->text != *text) l->text = *text;
}

}  // namespace ff
