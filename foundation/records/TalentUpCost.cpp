/*
 * Reads one talent cost row from JSON, covering both the star-up price and the progress-step
 * price. All five keys are required, so a free step has to be written out as zero.
 */
#include "foundation/records/TalentUpCost.h"

#include "engine/json/JsonReader.h"

TalentUpCost TalentUpCost::Read(const lf::JsonReader& r) {
    TalentUpCost c;
    c.upStarCostPiece = r.Int("upStarCostPiece", c.upStarCostPiece, lf::JsonReader::Need::Required);
    c.upStarCostType = r.Enum("upStarCostType", c.upStarCostType, lf::JsonReader::Need::Required);
    c.upStarCostNum = r.Int("upStarCostNum", c.upStarCostNum, lf::JsonReader::Need::Required);
    c.upLevelCostType = r.Enum("upLevelCostType", c.upLevelCostType, lf::JsonReader::Need::Required);
    c.upLevelCostNum = r.Int("upLevelCostNum", c.upLevelCostNum, lf::JsonReader::Need::Required);
    return c;
}
