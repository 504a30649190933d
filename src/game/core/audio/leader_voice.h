#pragma once

class CharacterObject;
class SaveableCharacterData;

/// Readies a hero's voice lines as the leader voice that taps on its illustration play, in the
/// lobby and in the hero viewer. A hero without sound data leaves the leader as it was (logged).
void CacheLeaderVoice(const CharacterObject& hero);
void CacheLeaderVoice(const SaveableCharacterData& hero);
