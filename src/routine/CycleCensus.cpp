/*
 * Tallies cycles by length and leading zero as they are found, and merges tallies by summing them.
 */
#include "CycleCensus.h"

#include <algorithm>

CycleCensus CensusOf(const std::vector<Cycle>& cycles) {
    CycleCensus census;
    for (const Cycle& cycle : cycles) {
        census.Add(cycle.Members.size(), HasLeadingZero(cycle));
    }
    return census;
}

void CycleCensus::Add(std::size_t length, bool leadingZero) {
    ++Cycles;
    Members += length;
    Longest = std::max(Longest, length);
    WithoutLeadingZero += leadingZero ? 0u : 1u;
    ++Lengths[length];
}

// Nothing here notices a cycle that both censuses hold: it would count twice in Cycles, Members
// and Lengths.
void CycleCensus::Add(const CycleCensus& other) {
    Cycles += other.Cycles;
    Members += other.Members;
    Longest = std::max(Longest, other.Longest);
    WithoutLeadingZero += other.WithoutLeadingZero;
    for (const auto& [length, count] : other.Lengths) {
        Lengths[length] += count;
    }
    OthersReachZero = OthersReachZero || other.OthersReachZero;
}

bool HasLeadingZero(const Cycle& cycle) {
    return std::any_of(cycle.Members.begin(), cycle.Members.end(), [](const std::string& member) {
        // The size test lets the one-digit "0" pass as having no leading zero, while "00" has one.
        return member.size() > 1 && member[0] == '0';
    });
}
