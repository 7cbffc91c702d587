#pragma once

#include <string>
#include <vector>

#include "tools/checker/ContentIndex.h"

// Every sprite, atlas and figure name that the game's code asks for, in one table: the checker holds the
// content to it and the art tool's manifest covers it. A name may hold placeholders that the content
// fills in, one name for each value:
//   {tower}   every tower id of the tower catalogue          {skill}  every hero skill id
//   {prop}    every battle prop's skill id                    {pass}   bp01 to bp05
//   {hero}    the hero classes' numbers 1 to 5                {skin}   with {hero}: each of its skins
//   {heroName} Girl, Hero2 to Hero5                           {talent} every talent's icon name
//   {effect}  the shared battle effects (EffectTemplates::kNames)
// A window that lands adds its names here (one line each) and their pictures to tools/art/manifest.json.
struct ArtName {
    enum class Kind { Sprite, Figure };
    Kind kind;
    const char* bundle;  // atlases: "ABAtlas/<Atlas>"; figures and single sprites: their bundle
    const char* name;    // the sprite's name in the atlas, or the asset's name
    const char* askedBy;
};

class ArtNames {
  public:
    static const std::vector<ArtName>& Table();
    // The atlases the code loads by name ("ABAtlas/<Atlas>").
    static const std::vector<std::string>& Atlases();

    struct Resolved {
        ArtName::Kind kind;
        std::string bundle;
        std::string name;
        std::string askedBy;
    };
    // The table with every placeholder filled in from the content.
    static std::vector<Resolved> Expand(const ContentIndex& index);
};
