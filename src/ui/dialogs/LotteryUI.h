#pragma once

#include "ui/FirstBaseUI.h"

#include <map>
#include <vector>

namespace landlux
{

class SpriteContainer;

/// Opened with `false`, it sells the current player a ticket, in the turn that asked for the sale and in no later
/// one; with `true`, it holds the draw. A draw takes the place of a sale that is still open, and no sale cuts a draw
/// short.
class LotteryUI : public FirstBaseUI
{
public:
    /// From the opening of a draw, on its way or shown, until the draw has closed.
    static bool IsDrawing();

    /// Each seat's row, by `ActionIndex`.
    std::map<int, Ref<SceneObject>> PlayerContainer;

    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override;
    void OnClick(SceneObject& item) override;
    void OnUpdate(float deltaTime) override;

private:
    void PlayerSelectNum();
    void InitPlayerLottery(const GameUnit& unit);
    void ShowMode(bool isDraw);
    void Mark(SceneObject& ball, bool marked) const;
    void Close();

    void BeginSale();
    void ShowPicks();
    void OnSelectNumClick(const std::string& number);
    void PickAtRandom();
    void ConfirmTicket();

    void BeginDraw();
    void TickDraw(float deltaTime);
    void RunLight(float deltaTime);
    void FixNumber(const std::string& number);
    void PayPrizes();

    Ref<Button> _closeBtn;
    Ref<Button> _confirmBtn;
    Ref<Button> _randomBtn;
    Ref<SceneObject> _numPrefab;

    /// Child `i` is the cell of the number `i + 1`.
    Ref<SceneObject> _selectArea;
    Ref<SceneObject> _retArea;
    Ref<SceneObject> _playerArea;
    Ref<SceneObject> _playerPrefab;
    Ref<SpriteContainer> _spriteContainer;

    /// Whose picks the cells show; null during a draw.
    Ref<GameUnit> _buyer;

    /// The draw is running; its result is on show.
    bool _isRollNum = false;
    bool _closeUI = false;
    float _delayCloseUITime = 0;

    /// The cell under the running light.
    Ref<SceneObject> _lastSelect;

    /// Seconds since a number was last fixed.
    float _rollNumTime = 0;
    std::vector<std::string> _rollNum;
};

} // namespace landlux
