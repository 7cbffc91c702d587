#pragma once

namespace lanternfield {

// Registers the menu scene "UIScene" (its entry object, which preloads the menu atlases and creates the
// menu canvas) and the menu's templates, replacing any earlier registration of the name. Called once by
// the program, before the foundation's scene list, and by the test fixtures.
void RegisterMenuScene();

}  // namespace lanternfield
