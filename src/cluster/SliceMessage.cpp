/*
 * Flattens a slice's tally into 64-bit words and the cycles into text, and builds both again at
 * the other end. Each list in the words follows its own length, so packing and unpacking must keep
 * exactly the same order. The text relies on separators instead, so no cycle member may hold a
 * comma or a line break.
 */
#include "SliceMessage.h"

#include <sstream>
#include <stdexcept>

// Slice 5 with 2 groups, example {3, 1} and a count of one limb, 9, for group 7 becomes 5 2 2 3 1
// 1 7 1 9.
std::vector<std::uint64_t> PackSlice(std::uint64_t slice, const SliceTally& tally) {
    std::vector<std::uint64_t> words = {slice, tally.groups, tally.example.size()};
    for (const std::int32_t count : tally.example) {
        words.push_back(static_cast<std::uint64_t>(count));
    }
    words.push_back(tally.perGroup.size());
    for (const auto& [group, count] : tally.perGroup) {
        words.push_back(group);
        words.push_back(count.Limbs().size());
        words.insert(words.end(), count.Limbs().begin(), count.Limbs().end());
    }
    return words;
}

SliceTally UnpackSlice(const std::vector<std::uint64_t>& words, std::uint64_t& slice) {
    std::size_t at = 0;
    // Every word is read through here, so a length that promises more than was sent ends in an
    // exception, not in a read past the end.
    const auto next = [&]() {
        if (at >= words.size()) {
            throw std::invalid_argument("a slice message cut short");
        }
        return words[at++];
    };
    SliceTally tally;
    slice = next();
    tally.groups = next();
    for (std::uint64_t i = 0, length = next(); i < length; ++i) {
        tally.example.push_back(static_cast<std::int32_t>(next()));
    }
    for (std::uint64_t i = 0, counts = next(); i < counts; ++i) {
        const std::uint64_t group = next();
        std::vector<std::uint64_t> limbs(next());
        for (std::uint64_t& limb : limbs) {
            limb = next();
        }
        tally.perGroup[group] = ExactCount::FromLimbs(std::move(limbs));
    }
    if (at != words.size()) {
        throw std::invalid_argument("a slice message too long");
    }
    return tally;
}

std::string PackCycles(const std::vector<Cycle>& cycles) {
    std::string text;
    for (const Cycle& cycle : cycles) {
        for (std::size_t i = 0; i < cycle.Members.size(); ++i) {
            if (i > 0) {
                text += ',';
            }
            text += cycle.Members[i];
        }
        text += '\n';
    }
    return text;
}

std::vector<Cycle> UnpackCycles(const std::string& text) {
    std::vector<Cycle> cycles;
    std::istringstream lines(text);
    // The line break ends a line and does not start another, so "0\n495\n" gives two cycles and
    // empty text gives none.
    for (std::string line; std::getline(lines, line);) {
        Cycle cycle;
        std::istringstream members(line);
        for (std::string member; std::getline(members, member, ',');) {
            cycle.Members.push_back(member);
        }
        cycles.push_back(std::move(cycle));
    }
    return cycles;
}
