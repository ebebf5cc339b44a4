/*
 * Deals four cards from the fate or the chance deck, with their faces scaled to nothing, and lets
 * the player whose card is due turn one over. ShowUIContent fixes that player as _receiver,
 * ChooseDeck may deal again from the other deck, and OnCardClickHandler draws the card that
 * counts, shows it and applies it. ExistUI then clears the receiver's IsFateChance, whether or not
 * a card was picked.
 */
#include "ui/dialogs/FateAndChanceUI.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ButtonExtra.h"
#include "rules/CardManager.h"
#include "rules/GameUnitManager.h"
#include "ui/Lists.h"
#include "ui/Pictures.h"
#include "ui/Texts.h"

namespace landlux
{

namespace
{

// Deal reads the records 0 to 3 of the chosen deck, so each deck needs at least four.
constexpr std::size_t CARDS_DEALT = 4;
constexpr float TURN_OVER_SECONDS = 0.15F;

/// The player whose turn waits for its card, even while another's shortfall has borrowed the turn pointer. Null once
/// that turn is over, say for a picker that arrives after its player was ruined: nobody else is due the card.
GameUnit* PlayerWithCardDue()
{
    for (const auto& player : GameUnitManager::Instance->Players)
    {
        if (player->IsFateChance && player->HoldsTurn())
            return player.get();
    }
    return nullptr;
}

const ItemObject& CardAt(bool isFate, std::size_t index)
{
    if (isFate)
        return CardManager::Instance->MFateCardInventory->Container.at(index);
    return CardManager::Instance->MChanceCardInventory->Container.at(index);
}

const ItemObject& RandomCard(ItemType deck)
{
    // Any type other than fate draws from the chance deck.
    if (deck == ItemType::fate)
        return CardManager::Instance->GetRandomFateCardSlot();
    return CardManager::Instance->GetRandomChanceCardSlot();
}

void WriteFace(SceneObject& face, const ItemObject& card)
{
    SetText(face, "TitleTxt", card.Name);
    SetText(face, "DescribeTxt", card.Describe);
}

} // namespace

void FateAndChanceUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    if (IsInit)
        return;
    _cancelBtn = GetChild<Button>("CloseBtn", true);
    _fateBtn = GetChild<Button>("FateBtn", true);
    _chanceBtn = GetChild<Button>("ChanceBtn", true);
    _fatePrefab = GetChild("FateCardPrefab");
    _chancePrefab = GetChild("ChancePrefab");
    _cardParent = GetChild("CardGrid");
    IsInit = true;
}

void FateAndChanceUI::ShowUIContent(const UIArgs& /*args*/)
{
    // When this is null the cards are dealt all the same, but OnCardClickHandler ignores the
    // clicks on them.
    _receiver = PlayerWithCardDue();
    EnableTabs(true);
    // A pick changes this label to Card_Continue, so each opening has to put it back.
    SetText(_cancelBtn->Object(), "Text", Text("Card_Skip"));
    Deal();
}

void FateAndChanceUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);
    if (&item == &_cancelBtn->Object())
        OnCloseUIHandler(false);
    else if (&item == &_fateBtn->Object())
        ChooseDeck(true);
    else if (&item == &_chanceBtn->Object())
        ChooseDeck(false);
}

void FateAndChanceUI::ExistUI()
{
    EnableTabs(true);
    // The member is emptied as it is read, so a second call finds null and leaves the player
    // alone.
    if (GameUnit* receiver = std::exchange(_receiver, nullptr))
        receiver->IsFateChance = false;
}

void FateAndChanceUI::ChooseDeck(bool isFate)
{
    // The exchange returns the deck shown before. With _isFate true, the fate tab compares true
    // with true and keeps the cards, while the chance tab compares true with false and deals
    // again.
    if (std::exchange(_isFate, isFate) != isFate)
        Deal();
}

void FateAndChanceUI::Deal()
{
    for (SceneObject* card : _cardParent->Children())
    {
        // The new cards take the names "0" to "3" again, so the old ones leave the grid first.
        card->SetParent(nullptr);
        card->SetActive(false);
        card->Destroy();
    }
    for (std::size_t i = 0; i < CARDS_DEALT; ++i)
    {
        const ItemObject& record = CardAt(_isFate, i);
        SceneObject& card = ShowEntry(_isFate ? *_fatePrefab : *_chancePrefab, *_cardParent, std::to_string(i));
        // Child 0 is the face. At scale 0 the card looks blank until a pick grows the face to 1,
        // and by then its text has been replaced by that of the drawn card.
        card.Child(0).SetLocalScale(0);
        WriteFace(card.Child(0), record);
        // The record is bound by its address in the deck, so the deck must not be rebuilt while
        // the cards lie here.
        ButtonExtra::AddListenerOnlyOne(card.Require<Button>().onClick,
                                        Bind(this, &FateAndChanceUI::OnCardClickHandler, &record, Ref(&card)));
    }
    GetChild("FateBtn/Chosen").SetActive(_isFate);
    GetChild("ChanceBtn/Chosen").SetActive(!_isFate);
}

void FateAndChanceUI::OnCardClickHandler(const ItemObject* card, const Ref<SceneObject>& cardTran)
{
    PlayClickSound();
    if (!_receiver)
        return;
    EnableTabs(false);
    SetText(_cancelBtn->Object(), "Text", Text("Card_Continue"));
    for (SceneObject* dealt : _cardParent->Children())
    {
        // The picked card loses its button too, so a second click on it cannot apply another card.
        dealt->Require<Button>().SetEnabled(false);
        if (dealt != cardTran)
            dealt->Require<Image>().SetColor(Color{}.WithAlpha(FADED_ALPHA));
    }

    // Whichever card is picked, it turns out to be any of its whole deck.
    const ItemObject& drawn = RandomCard(card->MType);
    SceneObject& face = cardTran->Child(0);
    WriteFace(face, drawn);
    Tweens::Get().Scale(face, 1, TURN_OVER_SECONDS);
    // The receiver was fixed at the opening, so a turn pointer that has moved since does not
    // redirect the card.
    CardManager::ApplyCard(*_receiver, drawn);
}

// The tabs are off after a pick, so that ChooseDeck cannot deal over the card just turned.
void FateAndChanceUI::EnableTabs(bool enabled)
{
    _fateBtn->SetEnabled(enabled);
    _chanceBtn->SetEnabled(enabled);
}

} // namespace landlux
