#pragma once

// Where a rewarded-ad button with a daily count stands: cooling down after a video, out of videos for
// the day, or ready.
enum class ADState {
    Prepare = 1,
    None = 2,
    Enable = 3,
};
