// The cash panel: premium cash converts into experience or into gold at 100
// per unit of cash. One slider for each chooses the share of the cash to
// convert; moving one sets the other side back to nothing, without that
// change notifying the other slider, so the two never feed back. Converting
// pays the reward as orbs at the player, spends the cash and hides the panel.
//
// The operations are the panel's control bindings: Cash1 calls
// alinacakXPGuncelle() on every change, Cash2 alinacakGOLDGuncelle(), the two
// convert buttons XPSatinAl() and GoldSatinAl(), and opening or closing the
// panel Guncelle().
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"

namespace engine {
class Transform;
}

namespace ff {

class CashBuyings : public engine::Component {
   public:
    static constexpr int kPerCash = 100;  // experience or gold for one unit of cash

    engine::Ref<engine::Slider> Cash1;  // share of the cash to convert into experience, 0..1
    engine::Ref<engine::Slider> Cash2;  // share of the cash to convert into gold, 0..1
    engine::Ref<engine::Text> CashSliderText1, CashSliderText2;  // cash chosen on each slider
    engine::Ref<engine::Text> XPAmount, GoldAmount;              // experience and gold to receive
    engine::ObjectHandle Pencere;                                // the panel; hidden after a conversion
    int alinacakXP = 0;
    int alinacakGOLD = 0;

    void alinacakXPGuncelle();
    void alinacakGOLDGuncelle();
    void Guncelle();
    void XPSatinAl();
    void GoldSatinAl();

   private:
    // The whole units of cash a slider's share of the cash comes to now.
    static int ChosenCash(const engine::Ref<engine::Slider>& slider);
    // Step 1 of a conversion: the cash it spends, or 0 (with Deny) when it is refused.
    static int CashToSpend(const engine::Ref<engine::Slider>& slider, int offered);
    void Spend(int cash);
    const engine::Transform& PlayerPlace() const;
};

}  // namespace ff
