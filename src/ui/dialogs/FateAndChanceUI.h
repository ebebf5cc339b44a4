#pragma once

#include "ui/FirstBaseUI.h"

namespace landlux
{

struct ItemObject;

/// Lets a human turn over one of four cards. The move for which the card is due goes on when the dialog has closed.
class FateAndChanceUI : public FirstBaseUI
{
public:
    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override;
    void OnClick(SceneObject& item) override;

private:
    void ChooseDeck(bool isFate);
    void Deal();
    void OnCardClickHandler(const ItemObject* card, const Ref<SceneObject>& cardTran);
    void EnableTabs(bool enabled);

    Ref<Button> _cancelBtn;
    Ref<Button> _fateBtn;
    Ref<Button> _chanceBtn;
    Ref<SceneObject> _fatePrefab;
    Ref<SceneObject> _chancePrefab;
    Ref<SceneObject> _cardParent;

    /// Kept from one opening to the next.
    bool _isFate = true;
    Ref<GameUnit> _receiver;
};

} // namespace landlux
