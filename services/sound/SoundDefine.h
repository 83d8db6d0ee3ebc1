#pragma once

// How much an effect matters when the platform runs short of voices.
enum class ESoundPriority { NotImportant = 0, Normal = 1, Important = 2, MostImportant = 3 };

// Which of the two player settings an audio source follows.
enum class ESoundType { EST_Sound = 0, EST_Music = 1 };
