#pragma once

#include "data/BuildingInventory.h"
#include "data/SceneInventory.h"
#include "engine/scene/Component.h"
#include "foundation/Callbacks.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace landlux
{

class Prefab;

/// The board: builds its pieces and answers questions about its areas. Fields: "MSceneInventory", "MBuildingInventory".
class SceneManager : public Component
{
public:
    static inline Ref<SceneManager> Instance;

    void Read(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// Queues the board's pieces on the paced loader and starts the music.
    void InitByFrame();

    /// The glow and the sparks of the fate gate.
    void EnableGateEmission(bool enable);

    /// Plays a star above the area's building for each of its levels.
    static void ShowStars(const SceneInventorySlot& area);

    /// In board order.
    std::vector<SceneInventorySlot>& Areas() const { return MSceneInventory->Container; }
    int GetSceneStepCount() const;

    /// These give null when there is no such area; by type, the first is found.
    SceneInventorySlot* GetSceneInventorySlot(int index) const;
    SceneInventorySlot* GetSceneInventorySlot(AreaType type) const;
    SceneInventorySlot* GetSystemBuildingSceneSlot(AreaType type) const { return GetSceneInventorySlot(type); }
    SceneInventorySlot* GetStartSceneSlot() const { return GetSceneInventorySlot(AreaType::Start); }

    /// The standing point of a seat, from 1.
    Vec3 GetPlayerPos(int index, int playerIndex) const;

    /// Where the piece is, then its standing point on every area of its move. Empty before it has rolled.
    std::deque<Vec3> GetPlayerPath(const GameUnit& unit) const;

    /// The areas with neither a piece nor a card on them.
    std::vector<SceneInventorySlot*> GetCanReleaseCardArea() const;

    const std::string& GetBuildingTypeName(BuildingType type) const;
    SceneObject& GetDicePlatformLookAt() const;

    /// 0 to 5: the tenths by which a row of like buildings cuts this area's rent, whoever owns them.
    int CheckAreaProfitDecrease(const SceneInventorySlot& area) const;

    /// The daily income of every owner, by seat.
    std::map<int, int> CalBuildingDayProfit() const;
    static int GetDayProfitByBuildingType(BuildingType type, int level);

    /// Ages every bid by one roll and settles the auctions that are due.
    void CheckAuctionArea() const;

    /// The buffs of a flower or cotton base on an area that suits it: for its owner, and for a visitor who stops there.
    void AddForeverBuff(GameUnit& player, const SceneInventorySlot& area) const;
    void AddStopAndConsumeBuff(GameUnit& player) const;

    std::shared_ptr<SceneInventory> MSceneInventory;
    std::shared_ptr<BuildingInventory> MBuildingInventory;

    /// The parents of the tiles and of the plots' platforms.
    Ref<SceneObject> SceneRoot;
    Ref<SceneObject> BuildingRoot;
    Ref<SceneObject> DicePlatform;
    Ref<SceneObject> FateGateTran;
    Ref<SceneObject> FateGateEffect;

    /// The last piece of the board stands.
    bool LoadSceneFinished = false;

private:
    using PrefabPtr = std::shared_ptr<Prefab>;

    void InitCityNameObject(const LoadResourceCallback& callback);
    void OnCityNamePrefabLoaded(const LoadResourceCallback& callback, const AssetPtr& label, const std::string& name);
    void LoadCityNameCallback(const AssetPtr& label, const std::string& name);
    void InitSystemBuilding(const PrefabPtr& label);
    void InitStepAndBuildingPlatform(const std::string& platformName, const std::string& stepName,
                                     const PrefabPtr& label);
    void OnSystemStepLoaded(SceneInventorySlot* area, const PrefabPtr& label, const AssetPtr& step,
                            const std::string& name);
    void OnBuildingPlatformLoaded(const std::string& stepName, const PrefabPtr& label, const AssetPtr& platform,
                                  const std::string& name);
    void OnStepPrefabLoaded(const PrefabPtr& label, const PrefabPtr& platform, const AssetPtr& step,
                            const std::string& name);
    void OnPieceBuilt();
    void OnGateSparksSpawned(SceneObject& sparks);

    /// Null unless the area carries a base and suits it.
    const BuildingInventorySlot* SuitedBaseOn(const SceneInventorySlot& area) const;

    int _piecesDue = 0;
    bool _gateGlows = false;
};

} // namespace landlux
