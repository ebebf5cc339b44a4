#pragma once

#include "ui/hud/DecisionPanel.h"

namespace landlux
{

class Image;
class Label;
class ScrollView;

/// Offers an unsold plot.
class BuyAreaUI : public DecisionPanel
{
public:
    explicit BuyAreaUI(SceneObject& root);

    Ref<Label> BuyNeedMoney;

    /// 1 to buy, -1 to give up; the buy state puts it back to 0.
    int IsBuyArea = 0;
    Ref<Label> CityDescTxt;
    Ref<Label> DescTitle;
    Ref<Button> BuyAreaBtn;
    Ref<Button> GiveUpBtn;

    void ShowBuyAreaPanel(GameUnit* unit, bool show) { Present(unit, show); }
    void OnBuyAreaOnClick();
    void OnCancelBuyAreaClick();
    bool GetIsBuyArea() const { return IsBuyArea == 1; }

    void OnClick(SceneObject& item) override;

private:
    void Fill(GameUnit& unit) override;
    void ShowCash(const GameUnit& unit) override;
    void Clear() override;
    void Decide(GameUnit& unit, bool buy);

    Ref<Image> _cityImg;
    Ref<ScrollView> _sr;
};

} // namespace landlux
