/*
 * Joins the stars and both flags with underscores, such as "3_True_False".
 */
#include "profile/StageStatus.h"

std::string StageStatus::ToString() const {
    return std::to_string(star) + "_" + (clearBarrier ? "True" : "False") + "_" +
           (clearChallenge ? "True" : "False");
}
