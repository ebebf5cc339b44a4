/*
 * Checks how AntiAddictionUtils turns requests and result codes into calls on the two kits and
 * into callbacks. The scripted kits keep the callbacks they are given, so a test decides when an
 * answer comes and with which code. What the tests then compare is the list of compliance calls,
 * the words in heard, and the identifier in the key-value store.
 */
#include "account/AntiAddictionUtils.h"

#include "account/ComplianceKit.h"
#include "account/StandInAccountKit.h"
#include "account/StandInComplianceKit.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace landlux
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

struct ScriptedComplianceKit : ComplianceKit
{
    void Init(const ComplianceConfig& config, ComplianceCallback onResult) override
    {
        calls.emplace_back(config.showSwitchAccount ? "init" : "init without switching");
        report = std::move(onResult);
    }
    void Startup(const std::string& user) override { calls.push_back("start " + user); }
    void Startup(const std::string& user, bool /*isTapUser*/) override { calls.push_back("start account " + user); }
    void EnterGame() override { calls.emplace_back("enter"); }
    void Exit() override { calls.emplace_back("exit"); }

    // Forgets earlier calls, then delivers the code through the callback kept by Init, so the
    // result holds only the reaction to that code. Init must have run before.
    std::vector<std::string> CallsAfter(int code)
    {
        calls.clear();
        report(code, "");
        return calls;
    }

    std::vector<std::string> calls;
    ComplianceCallback report;
};

struct ScriptedAccountKit : AccountKit
{
    void Init(const AccountConfig& /*config*/) override {}
    // Both requests keep their callback in the same place, so answer replies to the latest one.
    void GetCurrentUser(AccountCallback completed) override { answer = std::move(completed); }
    void LoginWithTapTap(AccountCallback completed) override { answer = std::move(completed); }

    AccountCallback answer;
};

class AntiAddictionTest : public EngineTest
{
protected:
    static std::string Identifier() { return KeyValueStore::Get().GetString("object_id"); }

    // Members are initialised in the order written, so kits has to stay above the two that are
    // added to it.
    SceneObject& kits = Scene::Get().Create("Kits");
    ScriptedComplianceKit& compliance = kits.Add<ScriptedComplianceKit>();
    ScriptedAccountKit& account = kits.Add<ScriptedAccountKit>();

    std::vector<std::string> heard;
    TapLoginStatusCallback noteUser =
        Unowned([this](const std::optional<TapUser>& user) { heard.push_back(user ? user->ObjectId : "nobody"); });
    CommonCallback noteEntry = Unowned([this] { heard.emplace_back("entered"); });
};

TEST_F(AntiAddictionTest, InitialisesOnceAndStartsWithOneIdentifier)
{
    AntiAddictionUtils::AntiAddictionInit();
    AntiAddictionUtils::StartAntiAddiction();
    AntiAddictionUtils::AntiAddictionInit(noteEntry);
    AntiAddictionUtils::StartAntiAddiction();

    // The shape is a version 4 UUID without hyphens: 12 + 1 + 3 + 1 + 15 = 32 hex digits.
    EXPECT_THAT(Identifier(), MatchesRegex("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}"));
    EXPECT_THAT(compliance.calls, ElementsAre("init", "start " + Identifier(), "start " + Identifier()));
    EXPECT_THAT(compliance.CallsAfter(500), ElementsAre("enter"));
    // The second AntiAddictionInit had no effect, its noteEntry included, so the entry goes
    // unheard.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AntiAddictionTest, ActsOnThreeResultCodes)
{
    AntiAddictionUtils::AntiAddictionInit(noteEntry);
    AntiAddictionUtils::StartAntiAddiction();
    KeyValueStore::Get().SetString("other", "kept so far");
    const std::string first = Identifier();

    EXPECT_THAT(compliance.CallsAfter(1030), IsEmpty());
    EXPECT_THAT(compliance.CallsAfter(9002), ElementsAre("start " + first));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(compliance.CallsAfter(500), ElementsAre("enter"));
    EXPECT_THAT(heard, ElementsAre("entered"));

    // Kept in a variable because this code replaces the identifier, and within one EXPECT_THAT the
    // matcher could read the old one.
    const std::vector<std::string> calls = compliance.CallsAfter(1001);
    EXPECT_THAT(calls, ElementsAre("exit", "start " + Identifier()));
    EXPECT_NE(Identifier(), first);
    // The whole store is wiped, not just the identifier.
    EXPECT_EQ(KeyValueStore::Get().GetString("other"), "");
}

TEST_F(AntiAddictionTest, OnlyASuccessfulOrCancelledSignInCallsBack)
{
    AntiAddictionUtils::TapTapLogin(noteUser);
    account.answer({.errorCode = 80001});
    AntiAddictionUtils::CheckTapTapLoginStatus(noteUser);
    account.answer({.errorCode = 80002});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(WarningCount(), 1);

    AntiAddictionUtils::TapTapLogin(noteUser);
    account.answer({.errorCode = 80002});
    EXPECT_THAT(compliance.calls, IsEmpty());

    AntiAddictionUtils::TapTapLogin(noteUser);
    account.answer({.user = TapUser{"ada"}});
    EXPECT_THAT(heard, ElementsAre("nobody", "ada"));
    // A successful sign-in initialises compliance but doesn't start it; that is left to the
    // caller, as in GameInitSettingUI::LoginSuccess.
    EXPECT_THAT(compliance.calls, ElementsAre("init"));
}

TEST_F(AntiAddictionTest, TheStandInsLetEveryonePlayAndSignNobodyInALittleLater)
{
    kits.Add<StandInComplianceKit>();
    kits.Add<StandInAccountKit>();
    AntiAddictionUtils::AntiAddictionInit(noteEntry);
    AntiAddictionUtils::StartAntiAddiction();
    AntiAddictionUtils::CheckTapTapLoginStatus(noteUser);
    AntiAddictionUtils::TapTapLogin(noteUser);

    // The scripted kits would never answer by themselves, so what is heard below comes from the
    // kits added last.
    RunFrames(1);
    EXPECT_THAT(heard, IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("entered", "nobody", "nobody"));
}

} // namespace
} // namespace landlux
