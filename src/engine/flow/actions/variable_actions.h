#pragma once

#include "engine/flow/action.h"

#include <string>

namespace engine::flow {

/// Sets `variable` (a parameter bound to a variable) to `value`, then finishes.
template <class T> class SetVariable final : public Action {
public:
    Field<T> variable{this, "variable"};
    Field<T> value{this, "value"};

private:
    void OnEnter() override
    {
        variable.Set(*value);
        Finish();
    }
};
using SetBool = SetVariable<bool>;
using SetInt = SetVariable<int>;
using SetFloat = SetVariable<float>;
using SetString = SetVariable<std::string>;

/// Adds `add` to the int `variable`, then finishes.
class AddInt final : public Action {
public:
    Field<int> variable{this, "variable"};
    Field<int> add{this, "add", 1};

private:
    void OnEnter() override;
};

/// Sends `isTrue` or `isFalse` by `value`; finishes when the chosen event is left empty.
class TestBool final : public Action {
public:
    Field<bool> value{this, "value"};
    Field<EventName> isTrue{this, "isTrue"};
    Field<EventName> isFalse{this, "isFalse"};

private:
    void OnEnter() override;
};

/// Compares `a` with `b` and sends `equal`, `less` or `greater` (floats within a millionth are
/// equal); finishes when the chosen event is left empty.
template <class T> class Compare final : public Action {
public:
    Field<T> a{this, "a"};
    Field<T> b{this, "b"};
    Field<EventName> equal{this, "equal"};
    Field<EventName> less{this, "less"};
    Field<EventName> greater{this, "greater"};

private:
    void OnEnter() override;
};
using CompareInt = Compare<int>;
using CompareFloat = Compare<float>;

/// Sends `equal` when the strings match, else `notEqual`.
class CompareString final : public Action {
public:
    Field<std::string> a{this, "a"};
    Field<std::string> b{this, "b"};
    Field<EventName> equal{this, "equal"};
    Field<EventName> notEqual{this, "notEqual"};

private:
    void OnEnter() override;
};

/// Sends the event at the position of the first of `cases` equal to `value`, or `otherwise`.
class SwitchInt final : public Action {
public:
    Field<int> value{this, "value"};
    Field<std::vector<int>> cases{this, "cases"};
    Field<std::vector<std::string>> events{this, "events"};
    Field<EventName> otherwise{this, "otherwise"};

private:
    void OnEnter() override;
};

} // namespace engine::flow
