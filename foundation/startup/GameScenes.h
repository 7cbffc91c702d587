#pragma once

namespace lanternfield {

// Registers every scene of the game with the engine's scene manager under its name. A scene whose
// content is not built yet is an empty scene with its name.
void RegisterGameScenes();

// The scene the app starts in.
inline constexpr const char* kStartScene = "FowardScene";
// The optional language pick that may come before it.
inline constexpr const char* kLanguageScene = "BeforceFowardScene";
// The intro comic's scene (registered by the features layer), which a new player's first battle passes
// through.
inline constexpr const char* kComicScene = "ComicScene";

}  // namespace lanternfield
