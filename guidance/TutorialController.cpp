// The quest flow: the conversation step, the quest sequence, its completion,
// the tool gating and the texts by language.
#include "guidance/TutorialController.h"

#include <array>
#include <glm/glm.hpp>

#include "common/Diller.h"
#include "common/SceneIds.h"
#include "common/Sounds.h"
#include "common/Tags.h"
#include "common/Texts.h"
#include "economy/Envanter.h"
#include "economy/ItemDatabase.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "guidance/NPCScript.h"
#include "guidance/RotatorClamper.h"
#include "guidance/TutorialTexts.h"
#include "player/ButtonController.h"
#include "player/PlayerController.h"
#include "zombies/ZombieSpawner.h"

namespace ff {

namespace {

// What each quest at a spot (0 to 7) sets up, needs and counts.
struct QuestPlan {
    int button;     // the tool button it enables (ButonKes), or kKeepButtons
    int gift;       // the catalogue entry it hands out, or kNoGift
    int pieces;     // how many of it
    float arrival;  // metres from the spot that count as there
    float target;   // progress events that complete it
};
constexpr int kKeepButtons = -1, kNoGift = -1;
constexpr int kWheatSeeds = 9, kAppleSapling = 49, kWheat = 19, kJuicer = 44;
constexpr std::array<QuestPlan, 8> kPlans{{
    {1, kNoGift, 0, 3.0f, 5.0f},                   // 0: five tiles with the hoe
    {kKeepButtons, kWheatSeeds, 5, 3.0f, 5.0f},    // 1: five seeds planted
    {4, kNoGift, 0, 3.0f, 6.0f},                   // 2: six tomatoes with the sickle
    {kKeepButtons, kAppleSapling, 1, 2.0f, 1.0f},  // 3: the apple sapling planted
    {4, kNoGift, 0, 2.0f, 1.0f},                   // 4: an orange picked
    {kKeepButtons, kWheat, 10, 2.0f, 1.0f},        // 5: wheat for the cows
    {5, kJuicer, 1, 2.0f, 1.0f},                   // 6: the juicer built with the mallet
    {0, kNoGift, 0, 2.0f, 1.0f},                   // 7: orange juice taken out
}};
constexpr int kWaveQuest = 8;
constexpr float kRingLift = 0.01f;  // the ring at the farmer's feet, just over the ground

void Show(engine::ObjectHandle object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetPressable(engine::ObjectHandle object, bool pressable) {
    if (engine::GameObject* o = object.Get())
        if (auto* button = o->GetComponent<engine::Button>()) button->interactable = pressable;
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}

}  // namespace

// ---- start-up ------------------------------------------------------------------------

void TutorialController::Start() {
    ButonKes(0);                                                                             // 1.
    PointArrowAt(0);                                                                         // 2.
    Quoteler();                                                                              // 3.
    QuotesAll = {&Quest0Quotes, &Quest1Quotes, &Quest2Quotes, &Quest3Quotes, &Quest4Quotes,  // 4.
                 &Quest5Quotes, &Quest6Quotes, &Quest7Quotes, &Quest8Quotes, &Quest9Quotes};
    if (NPC && QuoteSayisi < static_cast<int>(Quest0Quotes.size()))  // 5.
        NPC->message = Quest0Quotes[static_cast<std::size_t>(QuoteSayisi)];
}

// ---- the conversation -------------------------------------------------------------------

void TutorialController::QuoteSayisiArtir() {
    // 1. Whatever runs stops: a quest being worked on starts again after the talk.
    StopAllSequences();
    // 2. The dialogue and the farmer's close-up over the heads-up layer.
    Show(AnaCanvas, false);
    Show(NPCCanvas, true);
    if (NPC) Show(NPC->Kamerasi, true);
    // 3. The next line, typed out.
    const std::vector<std::string>* lines = LinesOf(GorevSayisi);
    if (lines && QuoteSayisi < static_cast<int>(lines->size())) {
        Gorevler();
        if (NPC) NPC->QuoteYenile();
        QuoteSayisi += 1;
        return;
    }
    // 4. After the farewell: done for good, on to the farm (the dialogue stays up until then).
    if (GorevSayisi == kFarewell) {
        EndTutorial();
        return;
    }
    // 5. The conversation is over.
    QuoteSayisi = 0;
    Show(AnaCanvas, true);
    Show(NPCCanvas, false);
    if (NPC) Show(NPC->Kamerasi, false);
    // 6.-8. The quest begins.
    if (GorevSayisi <= 7) PointArrowAt(GorevSayisi + 1);
    StartSequence(Quest(GorevSayisi));
    ShowInstruction(GorevSayisi + 1);
    // 9. The wave comes once, however often the farmer is asked again.
    if (!verildi && GorevSayisi == kWaveQuest) {
        if (ZombieSpawner* spawner = ZombieSpawner::instance)
            spawner->ZombieSpawnla();
        else
            engine::Log::Warning("Tutorial: no zombie spawner in the scene, so no wave comes");
        verildi = true;
    }
}

void TutorialController::Gorevler() {
    const std::vector<std::string>* lines = LinesOf(GorevSayisi);
    if (!lines || !NPC) return;
    NPC->StopAllSequences();
    if (QuoteSayisi >= 0 && QuoteSayisi < static_cast<int>(lines->size()))
        NPC->message = (*lines)[static_cast<std::size_t>(QuoteSayisi)];
}

void TutorialController::EndTutorial() {
    engine::Engine::Get().preferences.SetInt(kPrefTutorBitti, 1);
    if (loadThatScene)
        loadThatScene(kFarmScene);
    else
        engine::Log::Warning("Tutorial: no scene loader to open the farm");
}

// ---- a quest ----------------------------------------------------------------------------

engine::Sequence TutorialController::Quest(int q) {
    // 1.
    GorevProgressi = 0.0f;
    // 2. Set-up. The wave quest has no spot: it waits for the wave to be cleared.
    if (q == kWaveQuest) {
        if (Arrow) Arrow->gameObject().SetActive(true);
        Show(Cember, false);
        ButonKes(2);
        co_await engine::WaitUntil([this] { return GorevProgressi >= 1.0f; });
        QuestCompleted();
        co_return;
    }
    if (q < 0 || q >= static_cast<int>(kPlans.size())) co_return;
    const QuestPlan& plan = kPlans[static_cast<std::size_t>(q)];
    PlaceMarker();
    if (plan.button != kKeepButtons) ButonKes(plan.button);
    if (plan.gift != kNoGift && !verildi) Give(plan.gift, plan.pieces);
    // 3. Approach: in the same frame, and then once a frame until the player is there.
    while (DistanceToSpot() > plan.arrival) co_await engine::NextFrame{};
    Sounds::Play(&Sounds::BinaBuilded);
    Show(Cember, false);
    if (Arrow) Arrow->gameObject().SetActive(false);
    // 4. Work: what was done on the way counts; walking off starts the quest again.
    while (true) {
        if (GorevProgressi >= plan.target) {
            QuestCompleted();
            co_return;
        }
        if (DistanceToSpot() > kLeaveRadius) {
            StartSequence(Quest(q));
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void TutorialController::PlaceMarker() {
    const std::size_t spot = static_cast<std::size_t>(GorevSayisi + 1);
    engine::GameObject* at = spot < targets.size() ? targets[spot].Get() : nullptr;
    if (engine::GameObject* ring = Cember.Get()) {
        ring->SetActive(true);
        if (at) ring->transform().SetPosition(at->transform().Position());
    }
    if (Arrow) Arrow->gameObject().SetActive(true);
    PointArrowAt(GorevSayisi + 1);
}

void TutorialController::Give(int index, int pieces) {
    Envanter* backpack = Envanter::Instance;
    const bool known = database && index >= 0 && index < static_cast<int>(database->items.size()) &&
                       database->items[static_cast<std::size_t>(index)];
    if (!backpack || !known) {
        engine::Log::Warning("Tutorial: the gift of catalogue entry " + std::to_string(index) +
                             " cannot be handed out");
        return;
    }
    backpack->AddItem(*database->items[static_cast<std::size_t>(index)], pieces);
    verildi = true;
}

float TutorialController::DistanceToSpot() const {
    const std::size_t spot = static_cast<std::size_t>(GorevSayisi + 1);
    const engine::GameObject* player = PlayerController::Oyuncu.Get();
    const engine::GameObject* at = spot < targets.size() ? targets[spot].Get() : nullptr;
    if (!player || !at) return 0.0f;  // a scene without them cannot be walked off from
    return glm::distance(player->transform().Position(), at->transform().Position());
}

void TutorialController::QuestCompleted() {
    // 1.-2. The next gift is the next quest's; every tool goes away.
    verildi = false;
    ButonKes(0);
    if (ButtonController* buttons = ButtonController::instance) buttons->Pickleme();
    // 3.-4. The banner and its sound.
    Show(QuestCompletedCanvas, true);
    Show(QuestCompletedWhite, true);
    Show(QuestCompletedBlack, true);
    Sounds::Play(&Sounds::OnLevelUp);
    // 5.-7. Back to the farmer for the next conversation.
    GorevSayisi += 1;
    if (Arrow) Arrow->gameObject().SetActive(true);
    PointArrowAt(0);
    if (engine::GameObject* ring = Cember.Get()) {
        ring->SetActive(true);
        if (engine::GameObject* farmer = targets.empty() ? nullptr : targets[0].Get())
            ring->transform().SetPosition(farmer->transform().Position() + glm::vec3(0.0f, kRingLift, 0.0f));
    }
    ShowInstruction(0);
    // 8. Nothing of the finished quest runs on (the quest sequence ends right after this).
    StopAllSequences();
}

// ---- gating, texts and the currencies ----------------------------------------------------

void TutorialController::ButonKes(int a) {
    if (a < 0 || a > 5) return;  // any other number changes nothing
    if (a == 2) engine::Log::Info("SwordAcik");
    const std::array<engine::ObjectHandle, 5> buttons{Hoe, Sword, Axe, Orak, Mallet};  // a = 1 .. 5
    for (std::size_t i = 0; i < buttons.size(); ++i) SetPressable(buttons[i], static_cast<int>(i) + 1 == a);
}

void TutorialController::Quoteler() {
    // 1. A line being typed stops where it is.
    if (NPC) {
        NPC->StopAllSequences();
        NPC->message.clear();
    }
    // 2. Every text in the language chosen; any other index changes none.
    if (texts && IsLanguage(Diller::DIL)) {
        const TutorialLanguage& language = texts->byLanguage[static_cast<std::size_t>(Diller::DIL)];
        SetText(QuestCompletedText, language.QuestCompletedText);
        SetText(Borvik, language.Borvik);
        ShortInstructions = language.ShortInstructions;
        std::vector<std::string>* lists[] = {&Quest0Quotes, &Quest1Quotes, &Quest2Quotes, &Quest3Quotes,
                                             &Quest4Quotes, &Quest5Quotes, &Quest6Quotes, &Quest7Quotes,
                                             &Quest8Quotes, &Quest9Quotes};
        for (std::size_t quest = 0; quest < std::size(lists) && quest < language.quotes.size(); ++quest)
            *lists[quest] = language.quotes[quest];
        SetText(finish, language.finish);
        SetText(yes, language.yes);
        SetText(no, language.no);
    }
    // 3. The instruction of where the arrow points.
    ShowInstruction(ArrowPointsAt(0) ? 0 : GorevSayisi + 1);
}

void TutorialController::GorevSayisiArtir() { GorevSayisi += 1; }

void TutorialController::XPGOLDE() {
    Show(XP, true);
    Show(GOLD, true);
    StartSequence(HideCurrencies());
}

engine::Sequence TutorialController::HideCurrencies() {
    co_await engine::WaitSeconds{kCurrencySeconds};
    Show(XP, false);
    Show(GOLD, false);
}

// ---- small helpers ------------------------------------------------------------------------

void TutorialController::PointArrowAt(int target) {
    if (Arrow && target >= 0 && target < static_cast<int>(targets.size()))
        Arrow->target = targets[static_cast<std::size_t>(target)];
}

bool TutorialController::ArrowPointsAt(int target) const {
    return Arrow && target >= 0 && target < static_cast<int>(targets.size()) &&
           Arrow->target == targets[static_cast<std::size_t>(target)];
}

void TutorialController::ShowInstruction(int index) {
    if (index >= 0 && index < static_cast<int>(ShortInstructions.size()))
        SetText(ShortInfo, ShortInstructions[static_cast<std::size_t>(index)]);
}

const std::vector<std::string>* TutorialController::LinesOf(int quest) const {
    if (quest < 0 || quest >= static_cast<int>(QuotesAll.size())) return nullptr;
    return QuotesAll[static_cast<std::size_t>(quest)];
}

}  // namespace ff
