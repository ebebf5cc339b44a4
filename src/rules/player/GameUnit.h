#pragma once

#include "engine/core/Callback.h"
#include "engine/model/Material.h"
#include "rules/player/PlayerBuff.h"
#include "rules/player/PlayerResourceInfo.h"
#include "rules/player/Unit.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace landlux
{

class AudioSource;
class GameUnit;
class SceneInventorySlot;
struct BuildingInventorySlot;
struct CharacterObject;

enum class PlayerType
{
    /// A human.
    Player,
    NPC
};

struct PlayerFlag
{
    /// From a charge that the player can't meet until the area list opened for it has closed.
    bool IsHolding = false;
};

using GameUnitLoadedCallback = Callback<GameUnit&>;

/// One seat of the game: its piece, its money, its buffs and its turn states.
class GameUnit : public Unit
{
public:
    /// Seconds that a camera is given to reach the die or the piece.
    static constexpr float CameraMoveTime = 1.5F;

    /// `seatIndex` counts from 0. The piece and the turn states come when the model has loaded.
    GameUnit(const CharacterObject& character, SceneObject* playerRoot, int seatIndex, PlayerType type,
             int startAreaIndex, GameUnitLoadedCallback loaded);

    void Destroy() override;

    bool IsAutoOrNPC() const { return IsAuto || MPlayerType == PlayerType::NPC; }
    bool IsSamePlayer(const GameUnit* other) const { return other != nullptr && other->ActionIndex == ActionIndex; }

    /// It is this seat's turn, even while a shortfall has borrowed the pointer. A payer that merely has the pointer
    /// does not hold the turn.
    bool HoldsTurn() const;

    /// Every change of money passes here; the ledger is left to the caller. Before a charge that would leave nothing,
    /// an automatic player mortgages a plot, and a human is given the area list: then the charge waits for its close.
    void UpgradeMoney(int change);

    /// The cash less the charges that wait for a shortfall's list to close: what is left to spend.
    int FreeMoney() const;
    bool CheckEnoughMoney(int amount) const { return FreeMoney() >= amount; }

    /// A player without money is bankrupt from here on.
    bool CheckIsBroken(bool showTips);

    /// What landing on the start area pays.
    void CollectStartBonus();

    /// Mortgages `area`, or without one a random plot that is still free of debt. A bare plot raises half `holdMoney`.
    void HoldArea(SceneInventorySlot* area, int holdMoney, int loopTime, float rate);

    /// An automatic player's bid: one at most.
    void AutoAuctionArea();

    /// The player has a mortgage, and the bank is within one throw.
    bool CheckHasHoldAndDisBankLessSix() const;

    void AddPlayerBuff(const BuffSlot& buff);
    void RemovePlayerBuffer(std::string_view buffID, bool removeAll);

    /// Drops the buffs that are used up.
    void CheckPlayerBufferCompleted();

    /// What the buffs on `resource` add to a price, or take off it. `amount` is the base for `Profit` and `Shopping`;
    /// the others have their own.
    int CalBuffEffectMoney(ResourceType resource, int amount = 0);
    int CalRightNowBuffEffectMoney(int amount = 0);

    /// A price or a rent with the buffs on `resource` worked in. Reductions add up, but never to less than nothing.
    int AfterBuffs(ResourceType resource, int money);

    /// What a building on the current plot, or the next star of the one that stands there, costs with the buffs worked
    /// in: the sum that is charged, and so the one that the panels quote.
    int BuildingCharge();
    int UpgradeCharge();

    /// Carries out the buffs that act at once.
    void ChangeResourceRightNow();
    bool CheckHasStopBuff() const;

    /// The percent by which buffs change the rent that it receives.
    int GetBuffProfit() const;

    /// Pays no bonus and hands no turn on.
    void BackToStartAndStop();
    void SetLastArea(SceneInventorySlot* area) { LastArea = area; }

    /// Parks the piece in its loser's look and sends its plots to auction.
    void SetBroken();
    void SetWinner();

    /// One step of the bobbing of a piece that waits.
    void DownAnUp();
    void DespawnMoveEffect();

    /// Null until the model has loaded.
    MaterialPtr GetPlayerMaterial() const;

    void PlayJumpSound();
    void PlayAddCoinsSound();
    void SetAudioSource(bool on) const;

    /// The seat, from 1.
    int ActionIndex;
    PlayerType MPlayerType;
    std::string PlayerName;

    /// "RRGGBBAA".
    std::string playerColor = "D4B1B1FF";
    std::string VCamName;
    Ref<SceneObject> LookAtPoint;
    Ref<AudioSource> MAudioSource;

    /// The flag that marks where the piece stopped.
    Ref<SceneObject> MMoveStopEffect;

    /// Change it through `UpgradeMoney`.
    int CurrMoney;
    PlayerResourceInfo ResourceInfo;

    /// Oldest first.
    std::vector<PlayerBuff> BuffContainer;

    /// The area that the piece stands on, or is hopping onto.
    SceneInventorySlot* LastArea = nullptr;
    bool IsBroken = false;

    /// A human who has switched automatic play on.
    bool IsAuto = false;
    PlayerFlag MPlayerFlag;

    /// Decisions that the HUD hands back: the dice button, the buy panel, and the build or upgrade panel.
    bool ThrowDice = false;
    bool confirmIsBuyArea = false;
    const BuildingInventorySlot* BuildBuildingInfo = nullptr;

    /// The die came to rest on an edge.
    bool CheckDiceNumberFail = false;

    /// What the next face is multiplied by: 1 or 2.
    int NextDoubleDiceNumber = 1;

    /// A card is due on this move, which waits until the card picker clears this.
    bool IsFateChance = false;

    /// Hops since the shop last opened for it.
    int ShopBuyItemIntervalSteps = 5;

    /// Mortgaged plots given up before their first instalment.
    int HoldToAuctionTimes = 0;

private:
    friend class Shortfalls;

    void OnCharacterLoaded(const CharacterObject* character, const Ref<SceneObject>& playerRoot,
                           const Ref<SceneObject>& hudCard, const GameUnitLoadedCallback& loaded, const AssetPtr& model,
                           const std::string& name);
    void TakeStartingPlace();
    void AddStates();

    bool IsShortfall(int change) const { return change < 0 && CurrMoney + change <= 0; }

    /// The automatic player's way to meet a charge.
    void RaiseMoneyAndPay(int change);
    void ApplyMoney(int change);

    int SumOfBuffs(const std::function<bool(const BuffSlot&)>& counts, int amount);
    void ShowBuffsOnHud() const;

    void OnLoserMaterialLoaded(const AssetPtr& material, const std::string& name);
    void OnWinnerMaterialLoaded(const AssetPtr& material, const std::string& name);
    void Wear(const AssetPtr& material) const;

    void OnJumpSoundLoaded(const AssetPtr& clip, float startSeconds);
    void OnAddCoinsSoundLoaded(const AssetPtr& clip, float startSeconds);

    /// The bobbing: its phase grows by `_perRadius` a step and is multiplied by `_radius`; `_scale` divides its height.
    static constexpr float _perRadius = 0.06F;
    static constexpr float _radius = 0.8F;
    static constexpr float _scale = 100;
    float _radian = 0;
};

} // namespace landlux
