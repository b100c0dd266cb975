// Building the level-up screen, laying out the pictures it shows, and its dump writer.
#include "scenes/LevelUpScreen.h"

#include <algorithm>
#include <bit>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/Sounds.h"
#include "common/UiKit.h"
#include "economy/ItemDatabase.h"
#include "economy/LevelContent.h"
#include "economy/OnLevelUp.h"
#include "economy/UnlockerScript.h"
#include "economy/XP.h"
#include "engine/runner/StateDump.h"

namespace ff {

namespace {

// The card, in canvas pixels: a title row, the heading of the unlock list, then
// the pictures in rows of three, each with a name of up to two lines under it.
// It is 584 wide and at most 658 tall, so it fits the 720 pixels of the shorter
// side (less the safe area's margins) on every screen shape.
constexpr int kColumns = 3;
constexpr float kSide = 28.0f;  // from the card's edges to the pictures' cells
constexpr float kTitleTop = 16.0f;
constexpr float kTitleRow = 2.0f * UiStyle::kHeadingFont;  // the badge and "Level up!" in two lines at most
constexpr float kBadge = 88.0f;
constexpr float kTitleWidth = 300.0f;
constexpr float kTitleGap = 16.0f;  // between the badge and the title
constexpr float kPicture = 88.0f;
constexpr float kNameGap = 4.0f;
constexpr float kNameHeight = 52.0f;  // two lines of the name's font
constexpr float kCellWidth = 168.0f;  // the name's width
constexpr float kCellHeight = kPicture + kNameGap + kNameHeight;
constexpr float kCellGapX = 12.0f, kCellGapY = 10.0f;
constexpr float kHeadingTop = kTitleTop + kTitleRow + 4.0f;  // "Now Unlocked:"
constexpr float kHeadingHeight = 42.0f;                      // one line of the caption font
constexpr float kRowsTop = kHeadingTop + kHeadingHeight + 8.0f;
constexpr float kBottom = 24.0f;
constexpr float kCardWidth = 2.0f * kSide + kColumns * kCellWidth + (kColumns - 1) * kCellGapX;
constexpr float kClose = 48.0f;

float CardHeight(int rows) {
    if (rows == 0) return kTitleTop + kTitleRow + kTitleTop;
    return kRowsTop + static_cast<float>(rows) * kCellHeight + static_cast<float>(rows - 1) * kCellGapY +
           kBottom;
}

// Puts the shown pictures in centred rows, in their order, and fits the card
// to its rows, whenever the set of shown pictures changes. It sits on the
// controller's object, which is always active, so the pictures stand in their
// places in the very frame the screen comes up.
class PictureRows : public engine::Component {
   public:
    std::vector<engine::ObjectHandle> pictures;
    engine::ObjectHandle card;
    engine::ObjectHandle heading;  // over the list: shown when the level brings something

    void LateUpdate() override {
        engine::GameObject* shownCard = card.Get();
        if (!shownCard || !shownCard->ActiveInHierarchy()) return;
        unsigned shown = 0;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (engine::GameObject* p = pictures[i].Get(); p && p->ActiveSelf()) shown |= 1u << i;
        if (shown == laidOut_) return;
        laidOut_ = shown;
        LayOut(*shownCard, shown);
    }

   private:
    void LayOut(engine::GameObject& shownCard, unsigned shown) {
        const int count = std::popcount(shown);
        const int rows = (count + kColumns - 1) / kColumns;
        Place(shownCard, Centre(0, 0, kCardWidth, CardHeight(rows)));
        if (engine::GameObject* title = heading.Get()) title->SetActive(count > 0);
        int k = 0;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (!(shown & (1u << i))) continue;
            const int row = k / kColumns, column = k % kColumns;
            const int inRow = std::min(kColumns, count - row * kColumns);
            const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) *
                            (kCellWidth + kCellGapX);
            const float y = kRowsTop + static_cast<float>(row) * (kCellHeight + kCellGapY);
            if (engine::GameObject* picture = pictures[i].Get())
                Place(*picture, Top(x, y, kPicture, kPicture));
            ++k;
        }
    }

    unsigned laidOut_ = ~0u;  // none yet
};

void BuildTitleRow(engine::World& world, engine::GameObject& card, XP& xp, PictureRows& rows) {
    const float left = -(kBadge + kTitleGap + kTitleWidth) / 2.0f;
    engine::Image& badge =
        MakePanel(world, card, "LevelUpBadge",
                  Top(left + kBadge / 2.0f, kTitleTop + (kTitleRow - kBadge) / 2.0f, kBadge, kBadge),
                  UiStyle::kLevelBadge, kBadge / 2.0f, false);
    xp.onleveluptext = &MakeLabel(world, badge.gameObject(), "LevelUpNumber", "", Fill(),
                                  UiStyle::kHeadingFont, UiStyle::kNumber);
    MakeLabel(world, card, "LevelUpTitle", "Level up!",
              Top(left + kBadge + kTitleGap + kTitleWidth / 2.0f, kTitleTop, kTitleWidth, kTitleRow),
              UiStyle::kHeadingFont);
    engine::Text& heading =
        MakeLabel(world, card, "NowUnlocked",
                  "Now Unlocked:", Top(0, kHeadingTop, kCardWidth - 2.0f * kSide, kHeadingHeight),
                  UiStyle::kCaptionFont);
    rows.heading = heading.gameObject().Handle();
}

// Picture i, hidden, with its name hanging under it.
void AddPicture(engine::World& world, engine::GameObject& card, OnLevelUp& controller, PictureRows& rows,
                std::size_t i) {
    const std::string n = std::to_string(i);
    engine::Image& picture = MakePanel(world, card, "Unlocked" + n, Top(0, kRowsTop, kPicture, kPicture),
                                       UiStyle::kPicture, 0.0f, false);
    engine::Text& name = MakeLabel(world, picture.gameObject(), "UnlockedName" + n, "",
                                   Below(kNameGap, kCellWidth, kNameHeight), UiStyle::kItemNameFont);
    picture.gameObject().SetActive(false);
    controller.Unlockeds.push_back(&picture);
    controller.UnlockedNames.push_back(&name);
    rows.pictures.push_back(picture.gameObject().Handle());
}

void FillLevels(OnLevelUp& controller, const ItemDatabase& database, const LevelContent& levels) {
    for (int level = 1; level <= OnLevelUp::kListedLevels; ++level) {
        const LevelContent::Announced* codes = levels.ItemsAt(level);
        OnLevelUp::LevelList& list = controller.Levels[static_cast<std::size_t>(level - 1)];
        list.clear();
        if (!codes) continue;
        for (const std::optional<int>& code : *codes) list.push_back(code ? database.ByCode(*code) : nullptr);
    }
}

nlohmann::json DumpLocks() {
    nlohmann::json locks = nlohmann::json::array();
    for (const UnlockerScript* lock : OnLevelUp::locks) {
        const engine::Transform* covered = lock->transform().Parent();
        locks.push_back(
            {{"control", covered ? nlohmann::json(covered->gameObject().Name()) : nlohmann::json()},
             {"UnlockLevel", lock->UnlockLevel}});
    }
    return locks;
}

void DumpOnLevelUp(nlohmann::json& root) {
    OnLevelUp* controller = OnLevelUp::instance;
    if (!controller && OnLevelUp::locks.empty()) return;
    nlohmann::json shown = false, level = nullptr, pictures = nlohmann::json::array();
    if (controller) {
        const engine::GameObject* screen = controller->levelEkrani.Get();
        shown = screen && screen->ActiveSelf();
        for (std::size_t i = 0; i < OnLevelUp::kPictures; ++i) {
            const Item* item = controller->ShownAt(i);
            pictures.push_back(item ? nlohmann::json(item->ItemKodu) : nlohmann::json());
        }
    }
    if (const XP* xp = XP::instance; xp && xp->onleveluptext && !xp->onleveluptext->text.empty())
        level = xp->onleveluptext->text;
    root["OnLevelUp"] = {{"shown", shown}, {"level", level}, {"pictures", pictures}, {"locks", DumpLocks()}};
}

}  // namespace

void BuildLevelUpScreen(engine::World& world, engine::GameObject& canvas, XP& xp,
                        const ItemDatabase& database, const LevelContent* levels) {
    engine::GameObject& holder = world.CreateObject("OnLevelUp");
    OnLevelUp& controller = holder.AddComponent<OnLevelUp>();
    PictureRows& rows = holder.AddComponent<PictureRows>();
    if (levels) FillLevels(controller, database, *levels);

    engine::GameObject& screen =
        MakePanel(world, canvas, "levelEkrani", Fill(), UiStyle::kLevelBackdrop).gameObject();
    MarkAsPanel(screen);
    engine::GameObject& card = MakePanel(world, screen, "LevelCard", Centre(0, 0, kCardWidth, CardHeight(0)),
                                         UiStyle::kLevelCard, UiStyle::kLevelCardCorner)
                                   .gameObject();
    rows.card = card.Handle();
    BuildTitleRow(world, card, xp, rows);
    for (std::size_t i = 0; i < OnLevelUp::kPictures; ++i) AddPicture(world, card, controller, rows, i);
    engine::ObjectHandle handle = screen.Handle();
    MakeIconButton(world, card, "LevelClose", TopRight(12, 12, kClose, kClose), "hud_close", kClose / 2.0f,
                   [handle] {
                       if (engine::GameObject* s = handle.Get()) s->SetActive(false);
                       Sounds::ButonKapa();
                   });
    screen.SetActive(false);
    controller.levelEkrani = handle;
    // Each level gained brings the screen up, once for every level.
    xp.levelEkraniGetir = [](int level) {
        if (OnLevelUp::instance) OnLevelUp::instance->LevelEkraniGetir(level);
    };
}

void RegisterLevelUpDump() { engine::StateDump::Register("OnLevelUp", DumpOnLevelUp); }

}  // namespace ff
