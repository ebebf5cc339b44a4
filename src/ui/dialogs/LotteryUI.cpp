/*
 * Runs the ticket sale and the draw over one grid of number cells. In a sale _buyer is set, and
 * clicks edit the current player's ticket until ConfirmTicket buys it. In a draw _buyer is null
 * and OnUpdate drives the light: _isRollNum holds while numbers are being fixed, then PayPrizes
 * settles the tickets and sets _closeUI, which keeps the result on show until Close. Picks live on
 * the players' own tickets, so a change of mode or a close drops those that are not paid for.
 */
#include "ui/dialogs/LotteryUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ButtonExtra.h"
#include "foundation/GlobalEventManager.h"
#include "presentation/SpriteContainer.h"
#include "rules/GameUnitManager.h"
#include "ui/Lists.h"
#include "ui/Pictures.h"
#include "ui/Texts.h"
#include "ui/UIManager.h"
#include "ui/dialogs/CurrentPlayer.h"
#include "ui/hud/MainTipsUI.h"
#include "ui/notices/TipsUI.h"

#include <algorithm>

namespace landlux
{

namespace
{

// The shortest time between two fixed numbers. It grows when the light stands on a number that is
// already drawn.
constexpr float SECONDS_PER_NUMBER = 1.5F;
constexpr float RESULT_SECONDS = 3;
constexpr Color EMPTY_SLOT_TINT{0, 0.02F, 0.1F, 0.4F};

/// Cells, result slots and ticket slots are all balls, with their number on the first child.
Label& NumberOn(const SceneObject& ball)
{
    return ball.Child(0).Require<Label>();
}

/// Shows the numbers on the first balls of a row, and the others as empty sockets.
void ShowNumbers(const SceneObject& row, const std::vector<std::string>& numbers)
{
    for (int i = 0; i < PlayerResourceInfo::TICKET_SIZE; ++i)
    {
        // With three numbers, balls 0 to 2 are filled and the rest get an empty text, which also
        // keeps them from matching a drawn number in FixNumber. The row needs at least TICKET_SIZE
        // children.
        const bool isFilled = i < std::ssize(numbers);
        NumberOn(row.Child(i)).SetText(isFilled ? numbers[static_cast<std::size_t>(i)] : "");
        row.Child(i).Require<Image>().SetColor(isFilled ? Color{} : EMPTY_SLOT_TINT);
    }
}

/// Picks are made on the ticket itself, and must not get into a draw unpaid.
void DiscardUnboughtPicks()
{
    for (const auto& player : GameUnitManager::Instance->Players)
    {
        if (!player->ResourceInfo.HasPayLottery)
            player->ResourceInfo.ClearLottery();
    }
}

} // namespace

bool LotteryUI::IsDrawing()
{
    if (GlobalEventManager::Instance->LOTTERY_DRAWING)
        return true;
    // An opening on its way has not reached ShowUIContent yet, so its first argument has to tell a
    // draw from a sale. With no such opening, or no such argument, the answer is false.
    const UIArgs* onItsWay = UIManager::Instance->OpeningOnItsWay(UINameEnum::LotteryUI);
    const bool* isDraw = onItsWay ? ArgAt<bool>(*onItsWay, 0) : nullptr;
    return isDraw && *isDraw;
}

void LotteryUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    if (IsInit)
        return;
    _closeBtn = GetChild<Button>("CloseBtn", true);
    _confirmBtn = GetChild<Button>("ConfirmBtn", true);
    _randomBtn = GetChild<Button>("RandomBtn", true);
    _numPrefab = GetChild("NumberPrefab");
    _selectArea = GetChild("SelectArea");
    _retArea = GetChild("RetArea");
    _playerArea = GetChild("PlayerArea");
    _playerPrefab = GetChild("PlayerPrefab");
    _spriteContainer = GetChild<SpriteContainer>("SelectArea");
    // Comes after the lookups, since it needs _numPrefab and _selectArea, and runs once because
    // the cells serve both modes.
    PlayerSelectNum();
    IsInit = true;
}

void LotteryUI::ShowUIContent(const UIArgs& args)
{
    const bool* isDraw = ArgAt<bool>(args, 0);
    // A missing argument counts as a sale. The two flags tested for a sale span the whole draw,
    // the rolling and then the result, so a sale asked for in that time is dropped.
    if (isDraw && *isDraw)
        BeginDraw();
    else if (!_isRollNum && !_closeUI)
        BeginSale();
}

void LotteryUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);

    // A press that began during the sale may end just after a draw has taken its place.
    if (!_buyer)
        return;
    if (&item == &_closeBtn->Object())
        Close();
    else if (&item == &_confirmBtn->Object())
        ConfirmTicket();
    else if (&item == &_randomBtn->Object())
        PickAtRandom();
}

void LotteryUI::OnUpdate(float deltaTime)
{
    // The sale is always the current player's, so its cells follow the turn.
    if (_buyer && !_buyer->IsSamePlayer(&CurrentPlayer()))
        BeginSale();
    // Does nothing during a sale, when both of the draw's flags are false.
    TickDraw(deltaTime);
}

void LotteryUI::ExistUI()
{
    // However the dialog came to close, the throws go on.
    GlobalEventManager::Instance->LOTTERY_DRAWING = false;
    DiscardUnboughtPicks();
    _delayCloseUITime = 0;
}

void LotteryUI::Close()
{
    // Reset before the close begins: with _buyer null, clicks are ignored and OnUpdate cannot
    // start the sale anew, and with _closeUI false TickDraw does not call Close again.
    _buyer = nullptr;
    _closeUI = false;
    GlobalEventManager::Instance->LOTTERY_DRAWING = false;
    DiscardUnboughtPicks();
    OnCloseUIHandler(true);
}

void LotteryUI::PlayerSelectNum()
{
    // Numbers run from 1 to HIGHEST_LOTTERY_NUMBER, both included. The same string serves as the
    // cell's name, its label and the argument of its click, and RunLight later reads the drawn
    // number back from the label.
    for (int n = 1; n <= PlayerResourceInfo::HIGHEST_LOTTERY_NUMBER; ++n)
    {
        const std::string number = std::to_string(n);
        SceneObject& cell = ShowEntry(*_numPrefab, *_selectArea, number);
        NumberOn(cell).SetText(number);
        ButtonExtra::AddListenerOnlyOne(cell.Require<Button>().onClick,
                                        Bind(this, &LotteryUI::OnSelectNumClick, number));
    }
}

void LotteryUI::InitPlayerLottery(const GameUnit& unit)
{
    // A seat not seen before gets a null entry here, which is the sign to build its row. Name,
    // colour and portrait are set just that once, while the numbers are written on each call.
    Ref<SceneObject>& row = PlayerContainer[unit.ActionIndex];
    if (!row)
    {
        row = ShowEntry(*_playerPrefab, *_playerArea, std::to_string(unit.ActionIndex));
        SetText(*row, "PlayerName", unit.PlayerName);
        GetChild<Label>(*row, "PlayerName").SetColor(ColorOf(unit));
        LoadPortrait(GetChild<Image>(*row, "Portrait"), unit);
    }
    ShowNumbers(GetChild(*row, "Lotterys"), unit.ResourceInfo.LotteryContainer);
}

void LotteryUI::ShowMode(bool isDraw)
{
    // Before the rows are written, so that they show paid tickets only.
    DiscardUnboughtPicks();
    for (const auto& player : GameUnitManager::Instance->Players)
    {
        InitPlayerLottery(*player);
        // InitPlayerLottery has just made sure of the row, so at() finds it. The loop wipes the
        // hits that an earlier draw left marked.
        for (SceneObject* slot : GetChild(*PlayerContainer.at(player->ActionIndex), "Lotterys").Children())
            Mark(*slot, false);
    }
    for (SceneObject* cell : _selectArea->Children())
        Mark(*cell, false);

    for (const Ref<Button>& button : {_closeBtn, _confirmBtn, _randomBtn})
        button->Object().SetActive(!isDraw);
    _retArea->SetActive(isDraw);
    SetText(*Root, "TitleBg/Title", Text(isDraw ? "Lottery_Draw_Title" : "Lottery_Buy_Title"));
}

void LotteryUI::Mark(SceneObject& ball, bool marked) const
{
    // The container's flag runs the other way: a marked ball takes the sprite for false.
    ball.Require<Image>().SetSprite(_spriteContainer->SpriteFor(!marked));
}

void LotteryUI::BeginSale()
{
    _buyer = CurrentPlayer();
    ShowMode(false);
    // Has to follow ShowMode, which takes the marks off all cells. The numbers of a ticket already
    // bought get theirs back here.
    ShowPicks();

    const bool isBought = _buyer->ResourceInfo.HasPayLottery;
    const int price = GlobalEventManager::Instance->SINGLE_LOTTERY_NEED_MONEY;
    SetText(*Root, "Hint", Text(isBought ? "Lottery_Bought_Hint" : "Lottery_Buy_Hint", {_buyer->PlayerName}));
    // For a bought ticket the button is a plain confirm, as ConfirmTicket then skips the payment.
    SetText(_confirmBtn->Object(), "Text", isBought ? Text("Confirm_Btn_Label") : Text("Lottery_Buy_Btn", {price}));
}

void LotteryUI::ShowPicks()
{
    const GameUnit& player = CurrentPlayer();
    // Each cell is worked out afresh, because PickAtRandom can change the whole ticket at once.
    for (SceneObject* cell : _selectArea->Children())
        Mark(*cell, player.ResourceInfo.CheckHasLotteryNum(NumberOn(*cell).Text()));
    InitPlayerLottery(player);
}

void LotteryUI::OnSelectNumClick(const std::string& number)
{
    PlayerResourceInfo& ticket = CurrentPlayer().ResourceInfo;
    // Cell clicks come through their own listener and not through OnClick, so the test for a sale
    // is repeated here. A paid ticket can no longer be changed.
    if (!_buyer || ticket.HasPayLottery)
        return;
    if (ticket.CheckHasLotteryNum(number))
        ticket.RemoveLotteryNum(number);
    else
        ticket.AddLotteryNum(number);
    ShowPicks();
}

void LotteryUI::PickAtRandom()
{
    PlayerResourceInfo& ticket = CurrentPlayer().ResourceInfo;
    if (ticket.HasPayLottery)
        return;
    // Picks made by hand are dropped first, so they are not carried over into the random ticket.
    ticket.ClearLottery();
    ticket.FillLottery();
    ShowPicks();
}

void LotteryUI::ConfirmTicket()
{
    // Once the turn that asked for the sale is over, a press neither buys nor closes.
    if (!StillServes(AskedIn))
        return;
    GameUnit& player = CurrentPlayer();
    // A ticket that is too short keeps its picks and leaves the dialog open, so the player can add
    // the missing ones.
    if (player.ResourceInfo.GetLotteryCount() < PlayerResourceInfo::TICKET_SIZE)
    {
        TipsUI::ShowFloatTips(Text("Lottery_Count_Less_Seven"), nullptr, TextAlignment::Left);
        return;
    }
    if (!player.ResourceInfo.HasPayLottery)
        player.ResourceInfo.BuyLottery(player, true);
    Close();
}

void LotteryUI::BeginDraw()
{
    // A second opening for the same draw must not wipe the numbers fixed so far.
    if (_isRollNum)
        return;
    _buyer = nullptr;
    _isRollNum = true;
    _closeUI = false;
    _delayCloseUITime = 0;
    _rollNumTime = 0;
    _rollNum.clear();
    ShowMode(true);
    // The list is empty by now, so this turns the result slots back into empty sockets.
    ShowNumbers(*_retArea, _rollNum);
    SetText(*Root, "Hint", Text("Lottery_Draw_Hint"));
}

void LotteryUI::TickDraw(float deltaTime)
{
    // PayPrizes ends the first state and starts the second, so the time for the result begins to
    // count with the next update.
    if (_isRollNum)
    {
        RunLight(deltaTime);
    }
    else if (_closeUI)
    {
        _delayCloseUITime += deltaTime;
        if (_delayCloseUITime >= RESULT_SECONDS)
            Close();
    }
}

void LotteryUI::RunLight(float deltaTime)
{
    if (_lastSelect)
        Mark(*_lastSelect, false);
    // The light jumps at each update, so its pace follows the frame rate. The cell that it stands
    // on when the time is up gives the number.
    _lastSelect = _selectArea->Child(GlobalEventManager::Instance->GetRandIntNum(0, _selectArea->ChildCount(), false));
    Mark(*_lastSelect, true);

    _rollNumTime += deltaTime;
    const std::string& number = NumberOn(*_lastSelect).Text();
    // If "3" and "8" are fixed and the light stands on "8" when the time is up, nothing is reset
    // and the next update tries another cell. So no number is drawn twice.
    if (_rollNumTime < SECONDS_PER_NUMBER || std::ranges::count(_rollNum, number) > 0)
        return;
    FixNumber(number);
    if (std::ssize(_rollNum) == PlayerResourceInfo::TICKET_SIZE)
        PayPrizes();
}

void LotteryUI::FixNumber(const std::string& number)
{
    _rollNum.push_back(number);
    // The next number waits the full time again; any excess is not carried over.
    _rollNumTime = 0;
    ShowNumbers(*_retArea, _rollNum);
    for (const auto& [seat, row] : PlayerContainer)
    {
        for (SceneObject* slot : GetChild(*row, "Lotterys").Children())
        {
            // ShowMode took unpaid picks off the rows when the draw began, so a mark stands for a
            // hit on a paid ticket.
            if (NumberOn(*slot).Text() == number)
                Mark(*slot, true);
        }
    }
}

void LotteryUI::PayPrizes()
{
    LogAction(nullptr, TipsActionType::Lottery_Draw_Tips, {JoinWithCommas(_rollNum)});
    _isRollNum = false;
    for (const auto& player : GameUnitManager::Instance->Players)
    {
        // The ticket has to be checked before it is cleared. The rows are not written again here,
        // so the hits stay visible while the result is on show.
        player->ResourceInfo.CheckLottery(_rollNum, *player);
        player->ResourceInfo.ClearLottery();
    }
    _closeUI = true;
}

} // namespace landlux
