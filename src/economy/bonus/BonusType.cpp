/*
 * Gives each bonus type its text, and "Unknown" for other values.
 */
#include "economy/bonus/BonusType.h"

std::string_view BonusTypeName(BonusType type) {
    switch (type) {
        case BonusType::LevelUp: return "LevelUp";
        case BonusType::WhileAway: return "WhileAway";
    }
    return "Unknown";
}
