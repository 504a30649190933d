#pragma once

class CharacterObject;
struct TrainingSlotData;

/// The hero a finished training yields, drawn from the slot's drop table: the first hero among its
/// guaranteed entries, else one of its random entries, each as likely as its chance among the others.
/// The draw never comes up empty while the table names a hero; nullptr when it names none.
const CharacterObject* TrainedHero(const TrainingSlotData& slot);
