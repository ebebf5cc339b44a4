/*
 * Reads the characters and the settings they share. Each character checks its own model as the
 * list is read, and the winner's and loser's materials are checked once all fields are in.
 */
#include "data/CharacterInventory.h"

#include "data/CatalogueChecks.h"
#include "foundation/ResourcePath.h"

namespace landlux
{

void CharacterObject::Read(Fields& fields)
{
    fields.Require("Name", Name);
    fields.Require("PrefabName", PrefabName);
    fields.Read("PlayerMatName", PlayerMatName);
    fields.Require("VCamName", VCamName);
    RequireTemplate(fields, ResourcePath::Character_Model_Path.With(PrefabName), {"LookAt"});
}

void CharacterInventory::Read(Fields& fields)
{
    // May be left out, in which case the default from the class stands.
    fields.Read("InitMoney", InitMoney);
    fields.Require("WinnerMatName", WinnerMatName);
    fields.Require("LoserMatName", LoserMatName);
    fields.Require("Container", Container);

    RequireAsset(fields, ResourcePath::Character_Mat_Path.With(WinnerMatName));
    RequireAsset(fields, ResourcePath::Character_Mat_Path.With(LoserMatName));
    if (Container.empty())
        fields.Fail("there is no character to play");
}

} // namespace landlux
