/*
 * Seats the players, runs them each frame and passes the turn from one to the next. Until every
 * seat's model has loaded, `OnUpdate` does nothing; after that it looks for a winner, updates the
 * players, then the shortfalls, and last puts out a card that is due. The turn lives in two
 * values: `ActionPlayer`, the pointer, and `_turnSeatWhileLent`, which keeps the turn's own seat
 * while the pointer is lent to a payer. `NextPlayerThrowDice` moves one or the other, and
 * `TakePointerBack` joins them again.
 */
#include "rules/GameUnitManager.h"

#include "data/CharacterInventory.h"
#include "data/CommonManager.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"
#include "foundation/GlobalEventManager.h"
#include "foundation/ResourcePath.h"
#include "presentation/EffectManager.h"
#include "rules/board/SceneManager.h"
#include "rules/player/Items.h"
#include "ui/hud/MainTipsUI.h"

#include <algorithm>

namespace landlux
{
namespace
{

/// Everybody starts with this and a share of what the board costs.
constexpr int BASE_START_MONEY = 200'000;

/// How far a card floats above its area's first standing point.
constexpr float CARD_LIFT = 0.08F;

/// With less, an automatic player goes home for the start bonus if it can.
constexpr int LOW_CASH = 50'000;

// A card's place in its batch is also its item's place in the shop. Past the shop's end the
// fallback item stands in, so the shop's data must contain it.
const ShopItemInventorySlot& ItemOfCard(int indexInBatch)
{
    const ShopItemInventory& shop = *CommonManager::Instance->MShopItemInventory;
    if (indexInBatch >= 0 && indexInBatch < std::ssize(shop.Container))
        return shop.Container[indexInBatch];
    return *shop.GetItemSlot(ShopItemInventory::FALLBACK_ITEM_ID);
}

/// Whatever the die shows, the player would stop on a rival's plot. The look ahead does not go round the board's end.
bool FacesOnlyRivalsPlots(const GameUnit& player)
{
    for (int face = 1; face <= Unit::HIGHEST_FACE; ++face)
    {
        const SceneInventorySlot* area = SceneManager::Instance->GetSceneInventorySlot(player.LastArea->ID + face);
        // One face that leads to no area, a free plot or the player's own is enough to answer no.
        if (!area || !area->UnderPlayer || area->IsOwnedBy(player))
            return false;
    }
    return true;
}

/// A piece that is held on such an area pays its rent again.
bool ChargesForStopping(const SceneInventorySlot& area)
{
    return area.IsBuilt() && !ChargesOnEntering(area.MBuildingSlot.MBuildingType);
}

bool CanAffordNextLevel(const GameUnit& player, const SceneInventorySlot& area)
{
    const BuildingSlot& building = area.MBuildingSlot;
    const auto* type = SceneManager::Instance->MBuildingInventory->GetBuildingInventorySlot(building.MBuildingType);
    // The level is tested before the price, so the cost is asked for only when there is a next
    // level.
    return type && building.LevelType < type->MaxLevel && player.CheckEnoughMoney(area.NextLevelCost());
}

// Range and kind are tested before the item is used, so an item that does not fit is never spent.
// A refused use counts as a no, and the search goes on.
bool UseIfOfKind(AddOrReduceType kind, const ItemInfo& entry, GameUnit& user, GameUnit& target)
{
    const ShopItemInventorySlot& item = *entry.Slot;
    return item.MUseRange == ItemUseRange::All && item.MBuffSlot->MAddOrReduce == kind &&
           UseItemOn(user, item, target) == ItemUse::Used;
}

/// Offers `use` the entries of the user's bag, oldest first, until it takes one.
void UseFirstItemOn(GameUnit& user, bool (*use)(const ItemInfo&, GameUnit&, GameUnit&), GameUnit& target)
{
    for (const ItemInfo& entry : user.ResourceInfo.ItemContainer)
    {
        // The loop ends at the first success, so it never steps on through a bag that the use may
        // have changed.
        if (use(entry, user, target))
            return;
    }
}

} // namespace

void GameUnitManager::Read(Fields& fields)
{
    fields.Require("MCharacterInventory", MCharacterInventory);
    fields.Read("PlayerRoot", PlayerRoot);
}

void GameUnitManager::OnCreate()
{
    Instance = this;
    // A root that the fields name wins over the search by name.
    if (!PlayerRoot)
        PlayerRoot = Scene::Get().Find("PlayerRoot");
}

void GameUnitManager::OnDestroy()
{
    IsInitFinished = false;
    for (const auto& player : Players)
        player->Destroy();
    Players.clear();
}

void GameUnitManager::InitPlayers(int humanCount, int npcCount)
{
    const SceneManager& board = *SceneManager::Instance;
    // This adds up the board's areas, so the board has to be there before the players are made.
    MCharacterInventory->InitMoney = board.MSceneInventory->CalBuyAllMoneyArea(BASE_START_MONEY);

    const int seatCount = std::min(static_cast<int>(MCharacterInventory->Container.size()), humanCount + npcCount);
    const int areaCount = board.GetSceneStepCount();
    const int firstStart = GlobalEventManager::Instance->GetRandIntNum(0, areaCount, true);
    for (int seat = 0; seat < seatCount; ++seat)
    {
        // The seats are spread evenly round the board. With 40 areas, 4 seats and a first start of
        // 35, they start at 35, 5, 15 and 25.
        const int start = (firstStart + seat * (areaCount / seatCount)) % areaCount;
        Players.push_back(std::make_unique<GameUnit>(MCharacterInventory->Container[seat], PlayerRoot, seat,
                                                     seat < humanCount ? PlayerType::Player : PlayerType::NPC, start,
                                                     Bind(this, &GameUnitManager::OnPlayerLoaded, seatCount)));
    }
    GlobalEventManager::Instance->InitFateChanceTriggerPoint();
}

void GameUnitManager::OnPlayerLoaded(int seatCount, GameUnit& /*player*/)
{
    ++TotalPlayer;
    // Only the number of loaded models counts, not their order. With no seats this is never
    // called, and the manager stays idle.
    IsInitFinished = TotalPlayer >= seatCount;
}

void GameUnitManager::OnUpdate(float deltaTime)
{
    if (!IsInitFinished)
        return;
    if (!Winner)
        CheckWinner();
    for (const auto& player : Players)
        player->Update(deltaTime);
    MShortfalls.Update();
    CheckCanTriggerGlobalCardEvent();
}

GameUnit* GameUnitManager::GetPlayerByActionIndex(int seat) const
{
    // Seats count from 1 and the vector from 0, so seat 3 is `Players[2]`, and seat 0 gives null.
    return seat >= 1 && seat <= PlayerCount() ? Players[seat - 1].get() : nullptr;
}

bool GameUnitManager::IsPlayer(const GameUnit* player)
{
    return player && player->MPlayerType == PlayerType::Player;
}

void GameUnitManager::NextPlayerThrowDice()
{
    // Counted even when nobody follows, so that any `Turn` noted earlier stops being current.
    ++_turnsEnded;
    const int from = TurnSeat();
    const GameUnit* next = Winner ? nullptr : NextInGameAfter(from);
    if (!next)
        return;

    // While the pointer is lent, the payer keeps it and only the remembered seat moves on. The log
    // line for the new turn is then left to `TakePointerBack`.
    if (_turnSeatWhileLent)
    {
        _turnSeatWhileLent = next->ActionIndex;
    }
    else
    {
        ActionPlayer = next->ActionIndex;
        LogAction(next, TipsActionType::Start_Action);
    }
    HandedOver.Invoke(from, next->ActionIndex);
}

GameUnit* GameUnitManager::NextInGameAfter(int seat) const
{
    for (int step = 0; step < TotalPlayer; ++step)
    {
        // Seats wrap from the last to the first, and the given seat is tried last: with 4 seats,
        // after seat 3 come 4, 1, 2 and 3.
        GameUnit* player = GetPlayerByActionIndex((seat + step) % TotalPlayer + 1);
        if (!player->IsBroken)
            return player;
    }
    return nullptr;
}

void GameUnitManager::LendPointerTo(const GameUnit& payer)
{
    // `TurnSeat` rather than `ActionPlayer`: if the pointer is lent again before it is back, the
    // turn's real seat is kept and not the first payer's.
    _turnSeatWhileLent = TurnSeat();
    ActionPlayer = payer.ActionIndex;
}

void GameUnitManager::TakePointerBack()
{
    // The remembered seat must be read before the reset, after which `TurnSeat` would name the
    // payer. If seat 2 lent the pointer to seat 4 and the turn has since passed to 3, the pointer
    // goes to 3.
    const int payerSeat = std::exchange(ActionPlayer, TurnSeat());
    _turnSeatWhileLent.reset();

    const GameUnit& player = *GetCurrPlayer();
    // No start is logged if the payer now has the turn itself, or if the player has already left
    // its idle state.
    const bool beginsItsTurn = ActionPlayer != payerSeat && player.GetCurrStateID() == StateID::UNIT_SID_IDLE;
    if (beginsItsTurn && !Winner)
        LogAction(&player, TipsActionType::Start_Action);
}

void GameUnitManager::CheckWinner()
{
    const auto inGame = [](const auto& player) { return !player->IsBroken; };
    // Exactly one must be left; with nobody left there is no winner.
    if (std::ranges::count_if(Players, inGame) == 1)
        Winner = std::ranges::find_if(Players, inGame)->get();
}

void GameUnitManager::SystemAward(int money) const
{
    for (const auto& player : Players)
    {
        if (player->IsBroken)
            continue;
        player->UpgradeMoney(money);
        LogAction(player.get(), TipsActionType::System_Award_Money);
        player->ResourceInfo.ChangeSystem(money);
    }
}

bool GameUnitManager::CheckAreaHasPlayer(const SceneInventorySlot& area) const
{
    // Compares addresses, so `area` must be the board's own slot and not a copy. Bankrupt players
    // count too.
    return std::ranges::any_of(Players, [&](const auto& player) { return player->LastArea == &area; });
}

bool GameUnitManager::HasPlayerBuyLottery() const
{
    return std::ranges::any_of(Players, [](const auto& player) { return player->ResourceInfo.HasPayLottery; });
}

void GameUnitManager::CheckCanTriggerGlobalCardEvent()
{
    int& cardsDue = GlobalEventManager::Instance->TRIGGER_CARD;
    if (cardsDue <= 0)
        return;

    // The count runs down while the index runs up: 4, 3, 2 and 1 cards due give items 0, 1, 2 and
    // 3.
    const ShopItemInventorySlot* item = &ItemOfCard(CARDS_PER_BATCH - cardsDue);
    EffectManager::Instance->PlayEffect(ResourcePath::ITEM_MODE_PATH.With("Card"), "Card", EffectInfoStruct{},
                                        Bind(this, [item](SceneObject& model) { OnCardItemSpawned(*item, model); }));
    // Lowered at the request, not when the model arrives; otherwise the next frames would ask for
    // the same card again.
    --cardsDue;
}

void GameUnitManager::OnCardItemSpawned(const ShopItemInventorySlot& item, SceneObject& model)
{
    // The areas are looked up only now, since the board may have changed while the model loaded.
    // If none can take a card, this one is dropped and not made due again.
    const std::vector<SceneInventorySlot*> areas = SceneManager::Instance->GetCanReleaseCardArea();
    if (areas.empty())
    {
        EffectManager::Instance->DespawnEffect(&model);
        return;
    }

    const int pick = GlobalEventManager::Instance->GetRandIntNum(0, static_cast<int>(areas.size()), false);
    SceneInventorySlot& area = *areas[pick];
    model.SetPosition(area.PlayersPos.front() + WORLD_UP * CARD_LIFT);
    area.MCardEventInfo = {.prefab = model, .ItemSlot = &item, .MCardEventStatus = CardEventStatus::Trigger};
}

void GameUnitManager::AutoUserItem(GameUnit& user) const
{
    if (FacesOnlyRivalsPlots(user))
        UseFirstItemOn(user, AutoUseDoubleDiceItem, user);

    // A Home Ticket on oneself hands the turn on, and whatever follows would be used in the next player's turn.
    const Turn turn = CurrentTurn();
    for (const auto& player : Players)
    {
        if (!IsCurrent(turn))
            return;
        if (player->IsBroken)
            continue;
        // Seat order decides who is served first: rivals in lower seats come before the user
        // itself. A rival is stopped only on a built plot of the user's that charges for stopping.
        if (player->IsSamePlayer(&user))
            AutoUseItemOnSelf(user);
        else if (player->LastArea->IsOwnedBy(user) && ChargesForStopping(*player->LastArea))
            UseFirstItemOn(user, AutoUseStopItem, *player);
    }
}

void GameUnitManager::AutoUseItemOnSelf(GameUnit& user)
{
    const SceneInventorySlot& area = *user.LastArea;
    const bool needsCash = user.FreeMoney() < LOW_CASH || user.CheckHasHoldAndDisBankLessSix();
    const bool isHeldAtACost = !area.IsOwnedBy(user) && ChargesForStopping(area) && user.CheckHasStopBuff();
    // Going home comes first. The user holds itself in place only on its own plot, with no stop
    // buff yet and enough money for the next level.
    if (needsCash || isHeldAtACost)
        UseFirstItemOn(user, AutoUseBack2StartItem, user);
    else if (area.IsOwnedBy(user) && !user.CheckHasStopBuff() && CanAffordNextLevel(user, area))
        UseFirstItemOn(user, AutoUseStopItem, user);
}

// This and the next two fix the kind, which the plain function pointer taken by `UseFirstItemOn`
// has no room to carry.
bool GameUnitManager::AutoUseDoubleDiceItem(const ItemInfo& entry, GameUnit& user, GameUnit& target)
{
    return UseIfOfKind(AddOrReduceType::Double_Dice_Point, entry, user, target);
}

bool GameUnitManager::AutoUseBack2StartItem(const ItemInfo& entry, GameUnit& user, GameUnit& target)
{
    return UseIfOfKind(AddOrReduceType::Back_To_Start, entry, user, target);
}

bool GameUnitManager::AutoUseStopItem(const ItemInfo& entry, GameUnit& user, GameUnit& target)
{
    return UseIfOfKind(AddOrReduceType::Stop, entry, user, target);
}

} // namespace landlux
