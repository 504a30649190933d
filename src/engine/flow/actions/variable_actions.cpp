/*
 * Variable arithmetic and branching, settled in OnEnter. The branching actions choose an event by
 * value and send it; with an empty choice they finish instead, so the state can go on through its
 * finished transition.
 */
#include "engine/flow/actions/variable_actions.h"

#include <cmath>

namespace engine::flow {
void AddInt::OnEnter()
{
    variable.Set(*variable + *add);
    Finish();
}

void TestBool::OnEnter()
{
    const EventName event = *value ? *isTrue : *isFalse;
    if (event.Empty())
        Finish();
    else
        SendEvent(event);
}

template <class T> void Compare<T>::OnEnter()
{
    const T x = *a;
    const T y = *b;
    EventName event;
    // The tolerance is absolute: 1.0 and 1.0000005 count as equal, but from 16 up neighbouring
    // floats are further apart, so there only identical values do.
    if constexpr (std::is_same_v<T, float>)
        event = std::fabs(x - y) <= 1e-6f ? *equal : (x < y ? *less : *greater);
    else
        event = x == y ? *equal : (x < y ? *less : *greater);
    if (event.Empty())
        Finish();
    else
        SendEvent(event);
}
// The body of OnEnter is visible only here, so each T in use needs its instantiation.
template class Compare<int>;
template class Compare<float>;

void CompareString::OnEnter()
{
    const EventName event = *a == *b ? *equal : *notEqual;
    if (event.Empty())
        Finish();
    else
        SendEvent(event);
}

void SwitchInt::OnEnter()
{
    const int v = *value;
    const auto keys = *cases;
    const auto names = *events;
    // Cases without an event at their position are ignored.
    for (std::size_t i = 0; i < keys.size() && i < names.size(); ++i)
        if (keys[i] == v) {
            SendEvent(names[i]);
            return;
        }
    if ((*otherwise).Empty())
        Finish();
    else
        SendEvent(*otherwise);
}

} // namespace engine::flow
