// Building the settings panel, its heads-up button, and its part of the dump.
#include "scenes/SettingsScene.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/Diller.h"
#include "common/Localized.h"
#include "common/PlayerChoices.h"
#include "common/SettingsFace.h"
#include "common/ShowSound.h"
#include "common/Sounds.h"
#include "common/Tags.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/runner/StateDump.h"
#include "guidance/Settings.h"
#include "guidance/ShowPop.h"
#include "scenes/PlayingScene.h"

namespace ff {

namespace {

constexpr int kSettingsLayer = 5;  // above the heads-up display, below the death screen
// Under the currency bars (and the developer panel's button beside the cash bar),
// above the developer panel itself, on every screen shape.
constexpr glm::vec2 kButtonSize{180.0f, 56.0f};
constexpr float kButtonTop = 188.0f;

// The card, in the pixels it shows at: rows of sliders, the two toggles, the
// long-play toggle and the ads switch under them, the text size, the hand, the languages. It
// stays inside the safe area of a 720-pixel side.
constexpr glm::vec2 kCard{640.0f, 700.0f};
constexpr float kTitleTop = 22.0f;
constexpr float kClose = 56.0f;
constexpr float kFirstSliderTop = 88.0f, kSliderStep = 56.0f;
constexpr float kSideGap = 36.0f;
constexpr glm::vec2 kSliderCaption{170.0f, 48.0f};
constexpr glm::vec2 kSliderTrack{370.0f, 32.0f};
constexpr float kTrackLeft = 230.0f;
constexpr float kTogglesTop = 314.0f;
constexpr glm::vec2 kToggle{284.0f, 76.0f};
constexpr float kCapTop = 400.0f;  // the long-play toggle and the ads switch share a row
constexpr float kTogglePicture = 68.0f;
// A row of choices: its caption at the left, the choices after it.
constexpr float kTextSizeTop = 486.0f, kHandTop = 556.0f;
constexpr glm::vec2 kChoice{112.0f, 60.0f}, kWideChoice{180.0f, 60.0f};
constexpr float kChoiceGap = 12.0f;
constexpr float kLanguagesTop = 626.0f;
constexpr glm::vec2 kLanguage{176.0f, 60.0f};
constexpr float kLanguageStep = 192.0f;

// The pictures of the toggles: a speaker, and a heart for the bars.
constexpr const char* kSoundOn = "hud_sound_on";
constexpr const char* kSoundOff = "hud_sound_off";
constexpr const char* kBarsOn = "hud_bars_on";
constexpr const char* kBarsOff = "hud_bars_off";
constexpr const char* kCapOn = "hud_battery_on";  // a full battery: the cap saves it
constexpr const char* kCapOff = "hud_battery_off";

// Each language's button reads in that language, whatever the current one
// (the text table has no entries for them, so they stay as they are).
constexpr const char* kLanguageNames[] = {"English", "Türkçe", "Filipino"};

// The language buttons show the current language as the chosen one.
class LanguageButtons : public engine::Component {
   public:
    std::vector<engine::Ref<engine::Image>> buttons;

    void Awake() override {
        Diller::languageChanged.Connect(this, [this](int) { Show(); });
    }
    void OnEnable() override { Show(); }
    void OnDestroy() override { Diller::languageChanged.Disconnect(this); }

   private:
    void Show() {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (engine::Image* button = buttons[i].Get())
                ShowChosen(*button, static_cast<int>(i) == Diller::DIL);
    }
};

// A row of choices shows the current one as chosen, when it is shown and after every press.
class ChoiceRow : public engine::Component {
   public:
    std::vector<engine::Ref<engine::Image>> buttons;
    std::function<int()> current;  // the index of the chosen button

    void OnEnable() override { Show(); }
    void Show() {
        const int chosen = current ? current() : -1;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (engine::Image* button = buttons[i].Get()) ShowChosen(*button, static_cast<int>(i) == chosen);
    }
};

struct Choice {
    std::string name, caption;
    std::function<void()> choose;
};

void AddChoiceRow(engine::World& world, engine::GameObject& card, engine::GameObject& panel, float top,
                  const char* captionName, const char* caption, glm::vec2 size, std::vector<Choice> choices,
                  std::function<int()> current) {
    MakeLabel(world, card, captionName, caption, TopLeft(kSideGap, top, kSliderCaption.x, kChoice.y),
              UiStyle::kCaptionFont)
        .align = engine::TextAlign::Left;
    auto& row = panel.AddComponent<ChoiceRow>();
    row.current = std::move(current);
    engine::Ref<ChoiceRow> shows = &row;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        engine::Button& button = MakeButton(
            world, card, choices[i].name, choices[i].caption,
            TopLeft(kTrackLeft + (size.x + kChoiceGap) * static_cast<float>(i), top, size.x, size.y),
            [shows, choose = choices[i].choose] {
                choose();
                if (shows) shows->Show();
            });
        row.buttons.emplace_back(button.GetComponent<engine::Image>());
    }
}

// "TextSize100", "TextSize125", "TextSize150": how big every text is drawn.
void AddTextSizeRow(engine::World& world, engine::GameObject& card, engine::GameObject& panel) {
    std::vector<Choice> sizes;
    for (int percent : kTextSizes)
        sizes.push_back({"TextSize" + std::to_string(percent), std::to_string(percent) + "%",
                         [percent] { ChooseTextSize(percent); }});
    AddChoiceRow(world, card, panel, kTextSizeTop, "TextSizeCaption", "Text size", kChoice, std::move(sizes),
                 [] {
                     for (std::size_t i = 0; i < kTextSizes.size(); ++i)
                         if (kTextSizes[i] == TextSize()) return static_cast<int>(i);
                     return 0;
                 });
}

// "HandRight", "HandLeft": left-handed puts the joystick under the right thumb and the sword bar under the
// left.
void AddHandRow(engine::World& world, engine::GameObject& card, engine::GameObject& panel) {
    AddChoiceRow(world, card, panel, kHandTop, "HandCaption", "Hand", kWideChoice,
                 {{"HandRight", "Right-handed", [] { ChooseHand(false); }},
                  {"HandLeft", "Left-handed", [] { ChooseHand(true); }}},
                 [] { return ChoseLeftHand() ? 1 : 0; });
}

void Show(engine::ObjectHandle handle, bool shown) {
    if (engine::GameObject* object = handle.Get()) object->SetActive(shown);
}

void AddSliderRow(engine::World& world, engine::GameObject& card, int row, const char* name,
                  const char* caption, engine::Ref<engine::Slider>& slider,
                  std::function<void(Settings&)> handler, engine::Ref<Settings> settings) {
    const float top = kFirstSliderTop + kSliderStep * static_cast<float>(row);
    MakeLabel(world, card, std::string(name) + "Caption", caption,
              TopLeft(kSideGap, top, kSliderCaption.x, kSliderCaption.y), UiStyle::kCaptionFont)
        .align = engine::TextAlign::Left;
    engine::Slider& track = MakeSlider(
        world, card, name,
        TopLeft(kTrackLeft, top + (kSliderCaption.y - kSliderTrack.y) / 2.0f, kSliderTrack.x, kSliderTrack.y),
        0.0f, 1.0f, false);
    track.SetValueWithoutNotify(Settings::kStartVolume);
    track.onValueChanged = [settings, handler = std::move(handler)](float) {
        if (Settings* s = settings.Get()) handler(*s);
    };
    slider = &track;
}

// A toggle: its picture at the left, its caption beside it (two lines where it must).
struct TogglePlace {
    float left, top, width;
    const char* caption;
};
engine::Ref<engine::Image> AddToggle(engine::World& world, engine::GameObject& card, const char* name,
                                     const char* pictureName, TogglePlace place,
                                     std::function<void()> onPress) {
    engine::Button& button =
        MakePanelButton(world, card, name, TopLeft(place.left, place.top, place.width, kToggle.y),
                        UiStyle::kButton, UiStyle::kButtonCorner, std::move(onPress));
    engine::Image& picture =
        MakePanel(world, button.gameObject(), pictureName, Left(8, 0, kTogglePicture, kTogglePicture),
                  UiStyle::kPicture, 0.0f, false);
    MakeLabel(world, button.gameObject(), std::string(name) + "Caption", place.caption,
              Right(8, 0, place.width - kTogglePicture - 28, kToggle.y - 8), UiStyle::kCaptionFont);
    return &picture;
}

// Ads on or off: a preference the scene's ads manager follows at once.
void AddAdsToggle(engine::World& world, engine::GameObject& card) {
    auto caption = [] {
        return engine::Engine::Get().preferences.GetInt(kPrefAdsOff) == 1 ? "Ads: off" : "Ads: on";
    };
    engine::Button& button = MakeButton(world, card, "AdsToggle", caption(),
                                        TopLeft(kCard.x / 2.0f + 12, kCapTop, kToggle.x, kToggle.y), {});
    engine::Ref<engine::Text> label = button.gameObject().GetComponentInChildren<engine::Text>(true);
    button.onClick = [label, caption] {
        engine::Preferences& preferences = engine::Engine::Get().preferences;
        preferences.SetInt(kPrefAdsOff, preferences.GetInt(kPrefAdsOff) == 1 ? 0 : 1);
        if (engine::Text* text = label.Get()) ShowTranslated(*text, caption());
    };
}

void AddLanguages(engine::World& world, engine::GameObject& card, engine::GameObject& panel) {
    auto& row = panel.AddComponent<LanguageButtons>();
    for (int i = 0; i < 3; ++i) {
        engine::Button& button = MakeButton(world, card, "Lang" + std::to_string(i), kLanguageNames[i],
                                            TopLeft(kSideGap + 4 + kLanguageStep * static_cast<float>(i),
                                                    kLanguagesTop, kLanguage.x, kLanguage.y),
                                            [i] { Diller::ChangeLanguage(i); });
        row.buttons.emplace_back(button.GetComponent<engine::Image>());
    }
}

// The panel pops up to half size (ShowPop), so the card inside it is drawn at twice its size.
engine::GameObject& MakeCard(engine::World& world, engine::GameObject& layer, engine::GameObject*& panel) {
    panel = &world.CreateObject("SettingsPanel", &layer.transform());
    Place(*panel, Centre(0, 0, kCard.x, kCard.y));
    panel->transform().SetLocalScale(glm::vec3(0.0f));
    panel->AddComponent<ShowPop>();
    MarkAsPanel(*panel);
    engine::GameObject& card =
        MakePanel(world, *panel, "SettingsCard", Fill(), UiStyle::kLevelCard, UiStyle::kLevelCardCorner)
            .gameObject();
    card.transform().SetLocalScale(glm::vec3(1.0f / ShowPop::kPoppedScale));
    return card;
}

}  // namespace

void BuildSettings(engine::World& world, PlayingScene& scene) {
    engine::GameObject& holder = world.CreateObject("Settings");
    Settings& settings = holder.AddComponent<Settings>();
    engine::Ref<Settings> self = &settings;
    if (Sounds::instance) settings.TakeSources(*Sounds::instance);
    settings.ONs = kSoundOn;
    settings.OFFs = kSoundOff;
    settings.HONs = kBarsOn;
    settings.HOFFs = kBarsOff;
    settings.CapOns = kCapOn;
    settings.CapOffs = kCapOff;

    // A tap beside the panel closes it.
    auto panelHandle = std::make_shared<engine::ObjectHandle>();
    ModalLayer& layer =
        MakeModalLayer(world, "SettingsCanvas", kSettingsLayer, [panelHandle] { Show(*panelHandle, false); });
    engine::GameObject* panel = nullptr;
    engine::GameObject& card = MakeCard(world, layer.gameObject(), panel);
    const engine::ObjectHandle shown = panel->Handle();
    *panelHandle = shown;
    layer.panels.push_back(shown);
    if (Sounds::instance) {
        auto& sound = panel->AddComponent<ShowSound>();
        sound.ac = Sounds::instance->Ac;
        sound.kapa = Sounds::instance->Kapa;
    }

    MakeLabel(world, card, "SettingsTitle", "Settings",
              Top(0, kTitleTop, 400, LineHeight(UiStyle::kPanelTitleFont)), UiStyle::kPanelTitleFont);
    MakeIconButton(world, card, "SettingsClose", TopRight(16, 16, kClose, kClose), "hud_close", kClose / 2.0f,
                   [shown] { Show(shown, false); });
    AddSliderRow(world, card, 0, "SliderALL", "All", settings.SliderALL, &Settings::ChangeAll, self);
    AddSliderRow(world, card, 1, "SliderMusic", "Music", settings.SliderMusic, &Settings::ChangeMusicVolume,
                 self);
    AddSliderRow(world, card, 2, "SliderAmbient", "Ambient", settings.SliderAmbient,
                 &Settings::ChangeAmbientVolume, self);
    AddSliderRow(world, card, 3, "SliderEffects", "Effects", settings.SliderEffects,
                 &Settings::ChangeEffectsVolume, self);
    settings.Hop = AddToggle(world, card, "ON", "Hop",
                             {kCard.x / 2.0f - 12 - kToggle.x, kTogglesTop, kToggle.x, "ON/OFF"}, [self] {
                                 if (self) self->OnOff();
                             });
    settings.Hearth = AddToggle(world, card, "HON", "Hearth",
                                {kCard.x / 2.0f + 12, kTogglesTop, kToggle.x, "ON/OFF"}, [self] {
                                    if (self) self->OnOffHealths();
                                });
    settings.Cap = AddToggle(world, card, "FrameCap", "Battery",
                             {kCard.x / 2.0f - 12 - kToggle.x, kCapTop, kToggle.x, "Cap at 30 fps"}, [self] {
                                 if (self) self->OnOffFrameCap();
                             });
    AddTextSizeRow(world, card, *panel);
    AddHandRow(world, card, *panel);
    AddLanguages(world, card, *panel);
    AddAdsToggle(world, card);
    panel->SetActive(false);

    MakeButton(world, SafeAreaOf(world, *scene.canvas), "SettingsButton", "Settings",
               TopLeft(0, kButtonTop, kButtonSize.x, kButtonSize.y), [shown] { Show(shown, true); });
}

void RegisterSettingsDump() {
    engine::StateDump::Register("Settings", [](nlohmann::json& root) {
        Settings* s = Settings::instance;
        if (!s) return;
        auto value = [](const engine::Ref<engine::Slider>& slider) {
            return slider ? nlohmann::json(slider->Value()) : nlohmann::json(nullptr);
        };
        root["Settings"] = {{"SliderALL", value(s->SliderALL)},
                            {"SliderMusic", value(s->SliderMusic)},
                            {"SliderAmbient", value(s->SliderAmbient)},
                            {"SliderEffects", value(s->SliderEffects)},
                            {"ON", Settings::ON},
                            {"HON", Settings::HON},
                            {"frameCap", SettingsFace::FrameCapOn()},
                            {"TextSize", TextSize()},
                            {"Hand", ChoseLeftHand() ? "left" : "right"}};
    });
}

}  // namespace ff
