// The tutorial's controller: the old farmer's conversations before each of
// the nine quests (0 to 8) and his farewell (9), and the quests themselves —
// the guide arrow and the ring at the quest's spot, the one tool button the
// quest needs, the gift it hands out, the count of the player's actions and
// the banner when the count is reached. After the farewell the tutorial is
// done for good and the farm opens.
//
//   talk.onClick = [&tutorial] { tutorial.QuoteSayisiArtir(); };  // the talk and next buttons
//
// The rest of the game reports to it through the face in common/Tutorial.h
// (Progress(), GorevProgressi); nothing of it is saved: the tutorial scene
// always starts at quest 0 with its first line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Tutorial.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiControls.h"

namespace ff {

class ItemDatabase;
class NPCScript;
class RotatorClamper;
struct TutorialTexts;

class TutorialController : public Tutorial {
   public:
    static constexpr int kFarewell = 9;          // the quest number of the last conversation
    static constexpr float kLeaveRadius = 8.0f;  // metres from the spot that restart a quest at work
    static constexpr float kCurrencySeconds = 2.5f;

    engine::ObjectHandle NPCCanvas;  // the dialogue, up while the farmer talks
    engine::ObjectHandle AnaCanvas;  // the tutorial's heads-up layer, hidden while he talks
    engine::ObjectHandle QuestCompletedCanvas, QuestCompletedBlack, QuestCompletedWhite;
    // The farmer's lines before quest N (9: the farewell), filled in place by Quoteler.
    std::vector<std::string> Quest0Quotes, Quest1Quotes, Quest2Quotes, Quest3Quotes, Quest4Quotes,
        Quest5Quotes, Quest6Quotes, Quest7Quotes, Quest8Quotes, Quest9Quotes;
    std::vector<const std::vector<std::string>*> QuotesAll;  // the ten lists, by quest number
    // Entry 0: the way to the farmer; entry q + 1: the instruction of quest q.
    std::vector<std::string> ShortInstructions;
    engine::Ref<engine::Text> ShortInfo;                 // shows the current instruction
    engine::Ref<engine::Text> QuestCompletedText;        // the banner's words
    engine::Ref<engine::Text> Borvik;                    // the farmer's name plate
    engine::Ref<NPCScript> NPC;                          // the old farmer
    int QuoteSayisi = 0;                                 // the next line of the current conversation
    engine::Ref<RotatorClamper> Arrow;                   // the 3D guide arrow
    engine::ObjectHandle Cember;                         // the ring laid on the ground at a spot
    const ItemDatabase* database = nullptr;              // the main catalogue the gifts come from
    engine::ObjectHandle Hoe, Sword, Axe, Orak, Mallet;  // the five tool buttons
    engine::ObjectHandle XP, GOLD;                       // the experience and gold displays
    bool verildi = false;                       // the current quest's gift (quest 8: its wave) was handed out
    engine::Ref<engine::Text> finish, yes, no;  // the finish-or-continue panel's question and buttons

    const TutorialTexts* texts = nullptr;    // what Quoteler fills in, in every language
    std::function<void(int)> loadThatScene;  // the scene change through the loader scene

    // One step of the conversation with the farmer (the talk and next buttons).
    void QuoteSayisiArtir();
    // Ends the running quest: the banner, the sound, back to the farmer.
    void QuestCompleted();
    // Which tool button may be pressed: 1 hoe, 2 sword, 3 axe, 4 sickle, 5 mallet, 0 none.
    void ButonKes(int a);
    // Fills every text of the tutorial in the current language.
    void Quoteler() override;
    // The farmer's message: line QuoteSayisi of the current quest's conversation.
    void Gorevler();
    void GorevSayisiArtir();
    // Shows the experience and gold displays for a moment.
    void XPGOLDE();

    void Start() override;

   private:
    engine::Sequence Quest(int q);
    engine::Sequence HideCurrencies();
    void PlaceMarker();
    void Give(int index, int pieces);
    void PointArrowAt(int target);
    bool ArrowPointsAt(int target) const;
    void ShowInstruction(int index);
    void EndTutorial();
    float DistanceToSpot() const;
    const std::vector<std::string>* LinesOf(int quest) const;
};

}  // namespace ff
