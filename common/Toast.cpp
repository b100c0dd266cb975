// The toast message and the view that shows it.
#include "common/Toast.h"

#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace ff {

std::string Toast::text_;
float Toast::remaining_ = 0.0f;
std::deque<std::string> Toast::waiting_;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add(&Toast::Clear);
}  // namespace

void Toast::Show(std::string text) {
    text_ = std::move(text);
    remaining_ = kSeconds;
}

void Toast::ShowInTurn(std::string text) {
    if (Current())
        waiting_.push_back(std::move(text));
    else
        Show(std::move(text));
}

const std::string* Toast::Current() { return remaining_ > 0.0f ? &text_ : nullptr; }

void Toast::Advance(float realSeconds) {
    if (remaining_ > 0.0f) remaining_ -= realSeconds;
    if (remaining_ <= 0.0f && !waiting_.empty()) {
        Show(std::move(waiting_.front()));
        waiting_.pop_front();
    }
}

void Toast::Clear() {
    text_.clear();
    remaining_ = 0.0f;
    waiting_.clear();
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
