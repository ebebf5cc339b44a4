/*
 * Checks the order in which the state machine calls its states. Every state writes its calls, with
 * its number, into one shared string, and Step runs a single update and takes that string away, so
 * each expectation covers just what has happened since the last Step. A state's answer to
 * CheckTransitions is fixed when it is made, and a state that answers with its own number stays.
 */
#include "foundation/FSMMachine.h"

#include "foundation/FSMControl.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace landlux
{
namespace
{

constexpr StateID A{1};
constexpr StateID B{2};
constexpr StateID C{3};

/// Writes down its calls, and always asks for the same state.
class TracedState : public FSMState
{
public:
    TracedState(StateID id, FSMControl& control, StateID next, std::string& trace)
        : FSMState(id, control), _next(next), _trace(trace)
    {
    }

    StateID CheckTransitions() override
    {
        Note("check");
        return _next;
    }
    void Enter() override { Note("enter"); }
    void Update(float /*deltaTime*/) override { Note("update"); }
    void Exist() override { Note("exit"); }
    void Destroy() override { Note("destroy"); }

private:
    void Note(const char* call) { _trace += call + std::to_string(static_cast<int>(m_ID)) + " "; }

    StateID _next;
    std::string& _trace;
};

class FSMMachineTest : public testing::Test
{
protected:
    FSMState& Add(StateID id, StateID next)
    {
        // The machine takes ownership, so the returned reference is good only as long as it keeps
        // the state.
        return machine.AddState(std::make_unique<TracedState>(id, control, next, trace));
    }

    std::string Step()
    {
        machine.UpdateMachine(0.1F);
        return std::exchange(trace, "");
    }

    // Declared before the control because the states hold a reference to it and must not outlive
    // it. The machine's reference below needs the control to be made first.
    std::string trace;
    FSMControl control;
    FSMMachine& machine = *control.m_machine;
};

TEST_F(FSMMachineTest, MakesOneChangeAnUpdateAndUpdatesTheNewStateAtOnce)
{
    machine.SetDefaultState(&Add(A, B));
    Add(B, C);
    Add(C, C);

    EXPECT_EQ(Step(), "enter1 check1 exit1 enter2 update2 ");
    EXPECT_EQ(Step(), "check2 exit2 enter3 update3 ");
    // A target set from outside does not last: the update asks state C again, and its answer
    // decides.
    machine.SetTargetID(A);
    EXPECT_EQ(Step(), "check3 update3 ");
}

TEST_F(FSMMachineTest, StaysWhenTheStateAskedForIsNotRegistered)
{
    // C is never added, so the change is dropped and A gets its update as if it had asked to stay.
    machine.SetDefaultState(&Add(A, C));

    EXPECT_EQ(Step(), "enter1 check1 update1 ");
    EXPECT_EQ(machine.GetCurrentStateID(), A);
}

TEST_F(FSMMachineTest, RestsWithoutADefaultAndAfterItsDestruction)
{
    FSMState& first = Add(A, B);
    Add(B, B);
    EXPECT_EQ(Step(), "");

    machine.SetDefaultState(&first);
    Step();
    machine.Destroy();
    // The string holds what Destroy wrote, as the update itself adds nothing. Both states are told
    // twice, B as the current one and A as the default among them, so a state's Destroy must bear
    // a second call.
    EXPECT_EQ(Step(), "destroy2 destroy1 destroy1 destroy2 ");
    EXPECT_EQ(Step(), "");
}

} // namespace
} // namespace landlux
