/*
 * Pins at compile time which event type each name of letters stands for, then fires one event to
 * check argument order and which listeners outlast a reset.
 */
#include "game/core/events/serializable_event.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

namespace {

static_assert(std::is_same_v<VexaEvents::B, VexaEvents::SerializableEvent<bool>>);
static_assert(std::is_same_v<VexaEvents::Named<"BF">, VexaEvents::SerializableEvent<bool, float>>);
// The order of letters is the order of parameters, so BF and FB are different types.
static_assert(std::is_same_v<VexaEvents::Named<"FB">, VexaEvents::SerializableEvent<float, bool>>);
static_assert(
    std::is_same_v<VexaEvents::Named<"OOOO">,
                   VexaEvents::SerializableEvent<engine::Ref<engine::Trackable>, engine::Ref<engine::Trackable>,
                                                 engine::Ref<engine::Trackable>, engine::Ref<engine::Trackable>>>);
// Turns a word without a mapping into a plain false, so that the asserts below can test for it
// instead of the build stopping.
template <VexaEvents::Word W>
concept Nameable = requires
{
    typename VexaEvents::Named<W>;
};
static_assert(!Nameable<"FFFFF">, "no word of five letters");
static_assert(!Nameable<"">);

class Receiver : public engine::Trackable {
public:
    void Take(float f, int i, std::string s) { got.push_back(std::to_string(f) + "|" + std::to_string(i) + "|" + s); }
    std::vector<std::string> got;
};

TEST(SerializableEventTest, ArgumentsArriveInOrderAndWiringSurvivesAReset)
{
    VexaEvents::Named<"FIS"> event;
    event.Invoke(1, 2, "nobody listens");

    Receiver wired;
    Receiver runtime;
    event.AddPersistentListener(&wired, &Receiver::Take);
    event.AddListener(&runtime, &Receiver::Take);
    event.Invoke(0.5f, 7, "seven");
    // Drops the listener added at run time but keeps the persistent one, so only wired gets the
    // second call.
    event.RemoveAllListeners();
    event.Invoke(1.5f, -1, "after");
    // std::to_string writes a float with six decimals, hence 0.500000.
    EXPECT_EQ(wired.got, (std::vector<std::string>{"0.500000|7|seven", "1.500000|-1|after"}));
    EXPECT_EQ(runtime.got, (std::vector<std::string>{"0.500000|7|seven"}));
    EXPECT_EQ(event.PersistentListenerCount(), 1);
}

} // namespace
