/*
 * Runs flow machines loaded from JSON text and checks them by state names, variables and the lines
 * that two test actions leave in a shared journal. Tests load templates, start a machine on a node
 * and then move it on by world ticks or by sent events. Instant states run while the machine is
 * being added, so some tests need no tick at all. The last test starts no machine and looks only
 * at the messages of the loader and of the reference check.
 */
#include "engine/flow/action_factory.h"
#include "engine/flow/actions/run_sub_machine.h"
#include "engine/flow/machine.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/scene/world.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::flow {
namespace {

// Written by actions of all machines in a test, so it also proves the order between different
// actions and between a machine and its sub machine.
std::vector<std::string> journal;

// Records its steps and finishes after `frames` updates (0: on entering).
class Step final : public Action {
public:
    // The string is the key a template uses for this parameter, and the last argument is the value
    // taken when the template leaves the key out.
    Field<std::string> tag{this, "tag", "step"};
    Field<int> frames{this, "frames", 0};

private:
    void OnEnter() override
    {
        journal.push_back(*tag + ".enter");
        // Set again on each entry, so a state entered a second time counts its frames from the
        // start.
        left = *frames;
        if (left == 0)
            Finish();
    }
    void OnUpdate() override
    {
        journal.push_back(*tag + ".update");
        // With frames 2 the first update leaves 1 and the second reaches 0 and finishes. A
        // finished action gets no further update while its state waits for the others, so the
        // count doesn't run below zero.
        if (--left == 0)
            Finish();
    }
    void OnExit() override { journal.push_back(*tag + ".exit"); }
    int left = 0;
};

// Sends its event on entering, then goes on writing to the journal and finishing itself.
class SendAndGoOn final : public Action {
public:
    Field<EventName> event{this, "event"};

private:
    void OnEnter() override
    {
        // The machine accepts the event here but changes state only after OnEnter has returned,
        // which is why the next line still reads the old state name. The data is an explicit
        // std::string because the test reads it back with std::get<std::string>.
        SendEvent(*event, std::string("payload"));
        journal.push_back("sender still running in " + Machine().ActiveStateName());
        Finish();
        // Finished stays false when the event above was taken: the action's state is already being
        // left, so Finish is dropped.
        journal.push_back(Finished() ? "sender finished" : "sender not finished");
    }
};

class Starter : public Component {
protected:
    // The machine is looked up in Start and not earlier, because the test adds this component to
    // the node before the StateMachine.
    void Start() override { Node().Require<StateMachine>().SendEvent("StartMatchGrid"); }
};

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        journal.clear();
        ResetFaultCount();
        // Both names must be known before a template is loaded, since the loader reports an
        // unknown action as an error.
        Actions().Add<Step>("Step");
        Actions().Add<SendAndGoOn>("SendAndGoOn");
    }
    void TearDown() override { EXPECT_EQ(FaultCount(), 0); }

    void Load(std::string_view text, const std::string& file = "test.json")
    {
        const auto errors = Templates().LoadText(text, file);
        // front is reached only on failure, when the list has an entry. A failed ASSERT returns
        // from this helper alone, so the calling test goes on.
        ASSERT_TRUE(errors.empty()) << errors.front();
    }

    StateMachine& Run(const std::string& templateName, const std::string& nodeName = "Flow")
    {
        // The start state is entered inside Add, and instant transitions are followed there too.
        // The returned machine may therefore already be several states further on.
        return world.CreateNode(nodeName).Add<StateMachine>(templateName);
    }

    World world;
};

TEST_F(FlowTest, StatesEnterUpdateAndFinishThroughTheirTransitions)
{
    // There is no start key, so the machine begins in the first state as written, Idle, and not in
    // the first by alphabet.
    Load(R"({
        "name": "Board",
        "states": {
            "Idle": {"transitions": {"StartMatchGrid": "Setup"}},
            "Setup": {
                "actions": [{"action": "Step", "tag": "a", "frames": 1}, {"action": "Step", "tag": "b", "frames": 2}],
                "transitions": {"FINISHED": "Done"}
            },
            "Done": {"actions": [{"action": "Step", "tag": "done", "frames": 5}]}
        }
    })");
    Node& node = world.CreateNode("Board");
    node.Add<Starter>();
    auto& machine = node.Add<StateMachine>("Board");
    EXPECT_EQ(machine.ActiveStateName(), "Idle");

    world.Tick(1.0f / 60); // Start sends the event before the first update
    EXPECT_EQ(machine.ActiveStateName(), "Setup");
    // The same tick enters Setup and updates it once. That finishes a, but b has one frame left,
    // and FINISHED waits until all actions of the state are done.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "b.enter", "a.update", "b.update"}));
    world.Tick(1.0f / 60);
    EXPECT_EQ(machine.ActiveStateName(), "Done");
    // In the second tick only b is updated. Both actions then exit in list order and Done is
    // entered within the same tick, without an update yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "b.enter", "a.update", "b.update", "b.update", "a.exit",
                                                 "b.exit", "done.enter"}));
    EXPECT_EQ(machine.Machine()->LastEvent(), "FINISHED");
    EXPECT_EQ(machine.Machine()->DebugLog().back(), "enter Done");

    // Disabled machines neither update nor hear events; destroying leaves the state.
    machine.SetEnabled(false);
    world.Tick(1.0f / 60);
    EXPECT_EQ(journal.back(), "done.enter");
    machine.SetEnabled(true);
    node.Destroy();
    world.Tick(1.0f / 60);
    // No tick ran between enabling and destroying, so done still had all 5 frames to go: its exit
    // comes from the destruction, not from finishing.
    EXPECT_EQ(journal.back(), "done.exit");
}

TEST_F(FlowTest, EventIsTakenAtOnceWhileTheSenderGoesOn)
{
    Load(R"({
        "name": "Sender",
        "states": {
            "A": {
                "actions": [{"action": "SendAndGoOn", "event": "Go"}, {"action": "Step", "tag": "never"}],
                "transitions": {"Go": "B", "FINISHED": "C"}
            },
            "B": {"actions": [{"action": "Step", "tag": "b", "frames": 3}], "transitions": {"Go": "A"}},
            "C": {}
        }
    })");
    auto& machine = Run("Sender");
    // The second action of A never runs, FINISHED never wins over the event, and Finish after
    // leaving does nothing.
    EXPECT_EQ(machine.ActiveStateName(), "B");
    EXPECT_EQ(journal, (std::vector<std::string>{"sender still running in A", "sender not finished", "b.enter"}));
    EXPECT_EQ(machine.Machine()->LastEvent(), "Go");
    // The data of the last event stays readable after the transition it caused.
    EXPECT_EQ(std::get<std::string>(machine.Machine()->EventData()), "payload");

    // From outside the event is taken before SendEvent returns; unknown events are ignored.
    journal.clear();
    machine.SendEvent("Nothing");
    EXPECT_EQ(machine.ActiveStateName(), "B");
    // Go leads from B to A, whose sender sends Go again, so the machine is back in B when the call
    // returns. Only the journal shows the round trip.
    machine.SendEvent("Go");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"b.exit", "sender still running in A", "sender not finished", "b.enter"}));
    // The ignored event is fifth from the end because the round trip from B to A and back adds
    // four entries after it.
    EXPECT_EQ(machine.Machine()->DebugLog()[machine.Machine()->DebugLog().size() - 5], "ignored Nothing in B");
}

TEST_F(FlowTest, InstantStatesChainInOneGoAndAnEndlessLoopIsStopped)
{
    std::string states;
    // Doubled braces are fmt escapes for single ones. Each state adds the default step of 1 and
    // goes on to the next, so S499 leads to S500 and count ends at 500. Every piece ends in a
    // comma, which the S500 entry appended below makes valid JSON.
    for (int i = 0; i < 500; ++i)
        states += fmt::format(R"("S{}": {{"actions": [{{"action": "AddInt", "variable": {{"var": "count"}}}}],
                                          "transitions": {{"FINISHED": "S{}"}}}},)",
                              i, i + 1);
    Load(R"({"name": "Chain", "variables": {"count": {"type": "int", "value": 0}}, "states": {)" + states +
         R"("S500": {}}})");
    auto& chain = Run("Chain");
    EXPECT_EQ(chain.ActiveStateName(), "S500");
    EXPECT_EQ(chain.Variables().Get<int>("count"), 500);

    // A state without actions finishes as soon as it is entered, so A and B would send each other
    // on forever. The machine must stop itself with one fault, while the 500 steps above have to
    // pass as normal.
    Load(
        R"({"name": "Loop", "states": {"A": {"transitions": {"FINISHED": "B"}}, "B": {"transitions": {"FINISHED": "A"}}}})");
    auto& loop = Run("Loop");
    EXPECT_EQ(FaultCount(), 1);
    EXPECT_FALSE(loop.Machine()->Running());
    // This fault was wanted, so it is cleared before TearDown expects a count of zero.
    ResetFaultCount();
}

TEST_F(FlowTest, BroadcastReachesEveryMachineAndGlobalsAreShared)
{
    // Both templates declare the global under the same name, type and value, and share one
    // variable. Team is reached by a global transition, so Home needs none of its own.
    Load(R"({
        "name": "Menu",
        "globals": {"HasCheckedDiriReward": {"type": "bool", "value": false}},
        "globalTransitions": {"OnTeamBtn": "Team"},
        "states": {
            "Home": {},
            "Team": {"actions": [{"action": "SetBool", "variable": {"var": "HasCheckedDiriReward"}, "value": true}]}
        }
    })");
    Load(R"({
        "name": "Reward",
        "globals": {"HasCheckedDiriReward": {"type": "bool", "value": false}},
        "states": {
            "Wait": {"transitions": {"OnTeamBtn": "Check"}},
            "Check": {
                "actions": [{"action": "TestBool", "value": {"var": "HasCheckedDiriReward"}, "isTrue": "Yes", "isFalse": "No"}],
                "transitions": {"Yes": "Checked", "No": "Unchecked"}
            },
            "Checked": {}, "Unchecked": {}
        }
    })");
    // The order of these two lines decides the result: started first, Reward would test the flag
    // while it is still false and end in Unchecked.
    auto& menu = Run("Menu", "Menu");
    auto& reward = Run("Reward", "Reward");
    Broadcast("OnTeamBtn");
    EXPECT_EQ(menu.ActiveStateName(), "Team");
    EXPECT_EQ(reward.ActiveStateName(), "Checked"); // the menu, started first, set the global first
    EXPECT_TRUE(Globals().Get<bool>("HasCheckedDiriReward"));

    Globals().Reset("HasCheckedDiriReward");
    EXPECT_FALSE(Globals().Get<bool>("HasCheckedDiriReward"));
    EXPECT_EQ(FindMachine("Reward"), reward.Machine());
}

TEST_F(FlowTest, SubMachineFinishingWhileEnteredReturnsItsOutputsInTheSameFrame)
{
    // The child starts with x at 0 unless the caller passes an input, adds 10 and copies x to
    // result before it ends itself.
    Load(R"({
        "name": "Add",
        "variables": {"x": {"type": "int", "value": 0}, "result": {"type": "int", "value": 0}},
        "states": {
            "Run": {
                "actions": [{"action": "AddInt", "variable": {"var": "x"}, "add": 10}, {"action": "SetInt", "variable": {"var": "result"}, "value": {"var": "x"}}],
                "transitions": {"FINISHED": "End"}
            },
            "End": {"actions": [{"action": "FinishMachine"}]}
        }
    })");
    // The template to run is itself read from a variable. The id starts at -1 so that a real id
    // stored by the action can be told from the initial value.
    Load(R"({
        "name": "Caller",
        "variables": {
            "child": {"type": "template", "value": "Add"}, "input": {"type": "int", "value": 5},
            "sum": {"type": "int", "value": 0}, "id": {"type": "int", "value": -1}
        },
        "states": {
            "Call": {
                "actions": [{"action": "RunSubMachine", "template": {"var": "child"}, "inputs": {"x": {"var": "input"}},
                             "outputs": {"result": {"var": "sum"}}, "storeId": {"var": "id"}, "finishEvent": "Done"}],
                "transitions": {"Done": "After"}
            },
            "After": {}
        }
    })");
    auto& caller = Run("Caller");
    EXPECT_EQ(caller.ActiveStateName(), "After");
    // The input 5 replaces the child's x, AddInt makes it 15, and that goes through result into
    // sum. An input that was not passed on would give 10.
    EXPECT_EQ(caller.Variables().Get<int>("sum"), 15);
    // A cast to a reference throws std::bad_cast if the first action is of another type, so the
    // test fails here and doesn't read a wrong object.
    const auto& action = dynamic_cast<RunSubMachine&>(*caller.Machine()->ActionsOf("Call").front());
    ASSERT_NE(action.SubMachine(), nullptr);
    // The action keeps its finished sub machine even though the state Call has been left.
    EXPECT_TRUE(action.SubMachine()->Finished());
    EXPECT_EQ(caller.Variables().Get<int>("id"), action.SubMachine()->Id());
}

TEST_F(FlowTest, SubMachineIsStoppedWhenTheStateIsLeftFirst)
{
    // 100 frames are far more than the single tick below, so the sub machine can only end by being
    // stopped.
    Load(R"({"name": "Slow", "states": {"Work": {"actions": [{"action": "Step", "tag": "sub", "frames": 100}]}}})");
    Load(R"({
        "name": "Host",
        "states": {
            "Call": {"actions": [{"action": "RunSubMachine", "template": "Slow"}], "transitions": {"Skip": "Next"}},
            "Next": {}
        }
    })");
    auto& host = Run("Host");
    world.Tick(1.0f / 60);
    host.SendEvent("Skip");
    // One tick gives one update of the sub machine, and leaving Call makes its running action exit
    // without finishing.
    EXPECT_EQ(journal, (std::vector<std::string>{"sub.enter", "sub.update", "sub.exit"}));
}

TEST_F(FlowTest, WaitCountsScaledOrRealTimeAndParametersReadByName)
{
    Load(R"({
        "name": "Timer",
        "states": {
            "Scaled": {"actions": [{"action": "Wait", "seconds": 0.1}], "transitions": {"FINISHED": "Real"}},
            "Real": {"actions": [{"action": "Wait", "seconds": 0.1, "realTime": true, "finishEvent": "Rang"}],
                     "transitions": {"Rang": "Done"}},
            "Done": {}
        }
    })");
    auto& timer = Run("Timer");
    world.Clock().SetTimeScale(0);
    // Ten ticks are 0.33 seconds of real time, well over the 0.1 asked for, but at time scale 0
    // none of it counts for the first Wait.
    for (int i = 0; i < 10; ++i)
        world.Tick(1.0f / 30);
    EXPECT_EQ(timer.ActiveStateName(), "Scaled");
    world.Clock().SetTimeScale(1);
    // Four ticks give 0.133 seconds. Three would add up to about 0.1, where float rounding decides
    // whether the wait is over.
    for (int i = 0; i < 4; ++i)
        world.Tick(1.0f / 30);
    EXPECT_EQ(timer.ActiveStateName(), "Real");
    // Scaled time stands still again, so only real time can bring the second Wait to its end.
    world.Clock().SetTimeScale(0);
    for (int i = 0; i < 4; ++i)
        world.Tick(1.0f / 30);
    EXPECT_EQ(timer.ActiveStateName(), "Done");

    auto& wait = *timer.Machine()->ActionsOf("Real").front();
    EXPECT_EQ(wait.Fields().size(), 3u);
    EXPECT_FLOAT_EQ(wait.Param<float>("seconds"), 0.1f);
    // A parameter must be read with its declared type: a float asked for as int throws and is not
    // converted.
    EXPECT_THROW((void)wait.Param<int>("seconds"), std::invalid_argument);
}

TEST_F(FlowTest, LoaderNamesFileAndKeyOfEveryError)
{
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"states": {"A": {"actions": [{"action": "Nope"}]}}})",
         "bad.json: states.A.actions[0].action: unknown action \"Nope\""},
        {R"({"states": {"A": {"actions": [{"action": "Wait", "secs": 1}]}}})",
         "bad.json: states.A.actions[0].secs: unknown parameter of Wait"},
        {R"({"states": {"A": {"actions": [{"action": "Wait", "seconds": "1"}]}}})",
         "bad.json: states.A.actions[0].seconds: wrong type: expected float"},
        {R"({"states": {"A": {"transitions": {"FINISHED": "Gone"}}}})",
         "bad.json: states.A.transitions.FINISHED: transition to a missing state \"Gone\""},
        {R"({"variables": {"n": {"type": "int"}}, "states": {"A": {"actions": [{"action": "Wait", "seconds": {"var": "n"}}]}}})",
         "bad.json: states.A.actions[0].seconds: wrong type: variable \"n\" is int, the parameter is float"},
        {R"({"states": {"A": {"actions": [{"action": "Wait", "finishEvent": "Done"}]}}})",
         "bad.json: states.A.actions[0].finishEvent: event \"Done\" has no transition from state \"A\""},
        {R"({"states": {"A": {"actions": [{"action": "SetInt", "variable": {"var": "missing"}}]}}})",
         "bad.json: states.A.actions[0].variable: no variable \"missing\""},
        {R"({"start": "B", "states": {"A": {}}})", "bad.json: start: no state \"B\""},
        {R"({"states": {"A": {}}, "colour": 1})", "bad.json: colour: unknown key"},
        {R"({"states": )", "bad.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        const auto errors = Templates().LoadText(c.json, "bad.json");
        // Each text holds one mistake and must give one error. The ASSERT also keeps front from
        // being called on an empty list.
        ASSERT_EQ(errors.size(), 1u) << c.json;
        // Only the beginning is compared, so further detail may follow it.
        EXPECT_TRUE(errors.front().starts_with(c.message)) << errors.front();
    }
    EXPECT_EQ(Templates().Find("bad"), nullptr);

    // Loading accepts a reference to a template that isn't there, which lets templates be loaded
    // in any order. CheckReferences reports what is still missing afterwards.
    Load(R"({"name": "Dangling", "variables": {"t": {"type": "template", "value": "Missing"}}, "states": {"A": {}}})",
         "dangling.json");
    EXPECT_EQ(Templates().CheckReferences(),
              (std::vector<std::string>{"dangling.json: variables.t: no template \"Missing\""}));
}

} // namespace
} // namespace engine::flow
