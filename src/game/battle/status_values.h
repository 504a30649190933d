/*
 * Describes how an attribute effect gets its number: an exact override, or a stat or battle value
 * scaled by a modifier. _useOverride chooses between the two, and each value setter flips it along
 * with the number it makes relevant, leaving the other number untouched. The predicates then tell
 * which kind of source applies.
 */
#pragma once

#include "game/battle/status_enums.h"

#include <boost/describe/class.hpp>

/// The value of an attribute effect: an exact number, or a stat or battle value times a
/// modifier. Copied whole wherever an effect is copied.
struct StatusValues {
    bool _useOverride = false;
    bool _ignoresDefense = false;
    bool _ignoresCasterAffinity = false;
    float _overrideFlatValue = 0;
    StatusEnums::StatusValueSource _valueSource = StatusEnums::StatusValueSource::Caster;
    StatusEnums::TargetCharacterAttribute _characterValueToGet = StatusEnums::TargetCharacterAttribute::CurrentHP;
    StatusEnums::TargetNonCharacterAttribute _noncharacterValueToGet =
        StatusEnums::TargetNonCharacterAttribute::LastKnownDamage;
    // Starts at 0, so a derived value comes out as 0 until a modifier is authored or set: a stat
    // of 200 times 0 is 0.
    float _valueModifier = 0;

    /// Use `overrideValue` exactly.
    void SetOverrideValues(float overrideValue)
    {
        _useOverride = true;
        _overrideFlatValue = overrideValue;
    }
    /// Derive the value and scale it by `valueModifier`.
    void SetValueModifier(float valueModifier)
    {
        _useOverride = false;
        _valueModifier = valueModifier;
    }
    void SetIgnoreModifiers(bool ignoreDefense, bool ignoreCasterAffinity)
    {
        _ignoresDefense = ignoreDefense;
        _ignoresCasterAffinity = ignoreCasterAffinity;
    }
    bool ignoresDefense() const { return _ignoresDefense; }
    bool ignoresAffinity() const { return _ignoresCasterAffinity; }

    bool showDerivedStatsInEditor() const { return !_useOverride; }
    // False whenever the override is on, whatever _valueSource holds. With it off, Caster and
    // Target answer true here and NonCharacterValue answers true in isUsingNonCharacterValue; the
    // two OverrideValue_ sources answer false in both.
    bool isUsingCharacterDerivedValue() const
    {
        return !_useOverride && (_valueSource == StatusEnums::StatusValueSource::Caster ||
                                 _valueSource == StatusEnums::StatusValueSource::Target);
    }
    bool isUsingNonCharacterValue() const
    {
        return !_useOverride && _valueSource == StatusEnums::StatusValueSource::NonCharacterValue;
    }

    BOOST_DESCRIBE_CLASS(StatusValues, (),
                         (_useOverride, _ignoresDefense, _ignoresCasterAffinity, _overrideFlatValue, _valueSource,
                          _characterValueToGet, _noncharacterValueToGet, _valueModifier),
                         (), ())
};
