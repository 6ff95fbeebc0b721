#pragma once

#include "practice/HandIn.h"

#include <cstdint>
#include <string>

// A line of `groups` groups whose every group checks at its place (as the
// format's check is made: the characters weighted 1 to 4, seven a place,
// three more for the last), yet holds no work: what a forger or a stuck
// key pastes.
inline std::string GroupsThatCheck(std::size_t groups) {
    std::string line;
    std::uint64_t state = 99;
    for (std::size_t g = 0; g < groups; ++g) {
        std::size_t sum = 7 * (g + 1) + (g + 1 == groups ? 3 : 0);
        for (std::size_t i = 0; i < HandInGroup - 1; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const std::size_t symbol = (state >> 33) % 31;
            sum += (i + 1) * symbol;
            line += HandInAlphabet[symbol];
        }
        line += HandInAlphabet[sum % 31];
        line += ' ';
    }
    return line;
}
