/*
 * Flattens a slice's tally or a share's census into one run of 64-bit words and rebuilds it on the
 * other side. The words carry no field names, so an unpacker must read in exactly the order its
 * packer pushed; a length always stands ahead of the items it counts. Both unpackers read through
 * a cursor that throws once the words run out. Cycles travel as text inside a share, so PackShare
 * and UnpackShare lean on the text functions.
 */
#include "SliceMessage.h"

#include <cstring>
#include <sstream>
#include <stdexcept>

std::vector<std::uint64_t> PackSlice(std::uint64_t slice, const SliceTally& tally) {
    std::vector<std::uint64_t> words = {slice, tally.groups, tally.example.size()};
    for (const std::int32_t count : tally.example) {
        // A negative count is sign-extended here, and the cast back to 32 bits in UnpackSlice
        // restores it.
        words.push_back(static_cast<std::uint64_t>(count));
    }
    words.push_back(tally.perGroup.size());
    for (const auto& [group, count] : tally.perGroup) {
        // Limb counts vary, so each goes ahead of its limbs: group 7 with the single limb 5
        // becomes 7, 1, 5.
        words.push_back(group);
        words.push_back(count.Limbs().size());
        words.insert(words.end(), count.Limbs().begin(), count.Limbs().end());
    }
    return words;
}

SliceTally UnpackSlice(const std::vector<std::uint64_t>& words, std::uint64_t& slice) {
    std::size_t at = 0;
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
    // Words left over mean the lengths read do not fit the message, so it is refused rather than
    // half used.
    if (at != words.size()) {
        throw std::invalid_argument("a slice message too long");
    }
    return tally;
}

// Nothing is escaped, so a member must hold neither a comma nor a line break. A cycle without
// members becomes a blank line and reads back as such; no cycles at all give an empty text.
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

std::vector<std::uint64_t> PackShare(std::uint64_t job, const ShareCycles& share) {
    const CycleCensus& census = share.Census;
    std::vector<std::uint64_t> words = {job,
                                        census.Cycles,
                                        census.Members,
                                        census.Longest,
                                        census.WithoutLeadingZero,
                                        census.OthersReachZero ? 1u : 0u,
                                        census.Lengths.size()};
    for (const auto& [length, cycles] : census.Lengths) {
        words.push_back(length);
        words.push_back(cycles);
    }
    const std::string text = PackCycles(share.Cycles);
    words.push_back(text.size());
    const std::size_t at = words.size();
    // Rounded up to whole words and padded with zeros: 10 bytes take (10 + 7) / 8 = 2 words. The
    // bytes are copied in memory order, so both ends must share a byte order.
    words.resize(at + (text.size() + 7) / 8, 0);
    std::memcpy(words.data() + at, text.data(), text.size());
    return words;
}

ShareCycles UnpackShare(const std::vector<std::uint64_t>& words, std::uint64_t& job) {
    std::size_t at = 0;
    const auto next = [&]() {
        if (at >= words.size()) {
            throw std::invalid_argument("a share message cut short");
        }
        return words[at++];
    };
    ShareCycles share;
    CycleCensus& census = share.Census;
    job = next();
    census.Cycles = next();
    census.Members = next();
    census.Longest = next();
    census.WithoutLeadingZero = next();
    census.OthersReachZero = next() != 0;
    for (std::uint64_t i = 0, lengths = next(); i < lengths; ++i) {
        // Read in a statement of its own: within one assignment the right side is evaluated first,
        // which would swap length and count.
        const std::uint64_t length = next();
        census.Lengths[length] = next();
    }
    const std::uint64_t size = next();
    // The first test also keeps size + 7 from wrapping: a size of 2^64 - 1 would otherwise round
    // to 0 words and match an exhausted message.
    if (size > 8 * (words.size() - at) || (size + 7) / 8 != words.size() - at) {
        throw std::invalid_argument("a share message of the wrong length");
    }
    std::string text(size, '\0');
    std::memcpy(text.data(), words.data() + at, size);
    share.Cycles = UnpackCycles(text);
    return share;
}
