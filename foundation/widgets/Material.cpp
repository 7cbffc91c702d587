/*
 * Reads a material's required shader name; the texture offset is left at its default.
 */
#include "foundation/widgets/Material.h"

#include "engine/json/JsonReader.h"

Material Material::Read(const lf::JsonReader& reader) {
    Material material;
    material.shader = reader.String("shader", material.shader, lf::JsonReader::Need::Required);
    return material;
}
