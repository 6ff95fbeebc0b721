/*
 * Stores finished slices of a survey as text files and reads them back, so that a survey can go on
 * from them. Open runs first: it stores the layout and the groups value that Header puts at the
 * top of each slice, then hands every slice it accepts to `take`. Keep writes the same lines in
 * the same order, so a change to one needs a matching change in the other. Open tells two kinds of
 * bad file apart: a damaged slice is noted and passed over, while one that belongs elsewhere stops
 * it with CheckpointRefused.
 */
#include "SliceFolder.h"

#include "files/WholeFile.h"
#include "language/Translation.h"
#include "routine/Hash.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

constexpr const char* Signature = "numora survey slice 1";
constexpr const char* Prefix = "slice-";
constexpr const char* Suffix = ".txt";
constexpr const char* Unfinished = ".tmp"; // how slices were once written beside their names

// Keep and Open must hash the same stretch: the bytes before the word "checksum", the newline
// ahead of it included.
std::uint64_t Checksum(const std::string& text) {
    return Fnv1a().Add(text).Value();
}

// Always sixteen digits, so 255 gives 00000000000000ff, with one more char for the closing null.
// Open finds the checksum by this fixed width, and CountText joins limbs by it.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::runtime_error CannotWrite(const std::string& path, int error) {
    return std::runtime_error(
        Format(Translate("Checkpoint", "Cannot write %1: %2"), {path, std::strerror(error)}));
}

// The slice's number from a file name "slice-00017.txt"; false for any other.
bool SliceNumber(const std::string& name, std::uint64_t& slice) {
    const std::string prefix = Prefix;
    const std::string suffix = Suffix;
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return false;
    }
    // What is left between prefix and suffix: of the 15 characters of slice-00017.txt, 6 and 4 go
    // and 00017 stays.
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Nine digits at most stay far inside 64 bits, so stoull below cannot overflow and throw.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    slice = std::stoull(digits);
    return true;
}

// Counts in hexadecimal, which costs nothing to write or read at any size
// (decimal would cost a division per digit).
std::string CountText(const ExactCount& count) {
    const std::vector<std::uint64_t>& limbs = count.Limbs();
    std::string text;
    // Limbs come lowest first, so the loop runs from the top one down. The limbs 5 and 1 stand for
    // 2^64 + 5 and give a 1, fifteen zeros and a 5.
    for (std::size_t i = limbs.size(); i-- > 0;) {
        text += Hex(limbs[i]);
    }
    // No leading zero limbs, so only the top limb's own leading zeros go.
    const std::size_t first = text.find_first_not_of('0');
    // Zero leaves no digit to start from, and ParseCount refuses an empty text, hence the single
    // 0.
    return first == std::string::npos ? "0" : text.substr(first);
}

ExactCount ParseCount(const std::string& text) {
    // At most 64 limbs of 16 digits. The characters are checked first because stoull alone would
    // also take a sign, leading spaces or 0x.
    if (text.empty() || text.size() > 16 * 64 ||
        text.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw std::invalid_argument("not a count");
    }
    std::vector<std::uint64_t> limbs;
    // Cuts from the end, so that the limbs come out lowest first again. Of 17 digits the first
    // pass takes the last 16 and the second the one left at the front.
    for (std::size_t end = text.size(); end > 0; end -= std::min<std::size_t>(end, 16)) {
        const std::size_t begin = end > 16 ? end - 16 : 0;
        limbs.push_back(std::stoull(text.substr(begin, end - begin), nullptr, 16));
    }
    return ExactCount::FromLimbs(std::move(limbs));
}

} // namespace

SliceFolder::SliceFolder(std::string folder, const Routine& routine,
                         std::function<void(const std::string&)> note)
    : m_folder(std::move(folder)), m_routine(routine), m_note(std::move(note)) {}

// What tells one survey's slices from another's. Open compares it byte for byte, so a change to
// its wording makes slices kept earlier count as another survey's.
std::string SliceFolder::Header() const {
    return std::string(Signature) + "\nbase " + std::to_string(m_routine.Base) + "\ndigits " +
           std::to_string(m_routine.Digits) + "\nslices " + std::to_string(m_layout.slices) +
           "\ngroups " + Hex(m_groups) + "\n";
}

std::string SliceFolder::PathOf(std::uint64_t slice) const {
    char name[32];
    // Zeros fill up to five digits, so names sort in the order of their numbers up to slice 99999.
    std::snprintf(name, sizeof name, "%s%05llu%s", Prefix, static_cast<unsigned long long>(slice),
                  Suffix);
    return (std::filesystem::path(m_folder) / name).string();
}

void SliceFolder::Open(const SliceLayout& layout, std::uint64_t groups, const Take& take) {
    // Both are set before the first call of Header, which reads them here and later in Keep.
    m_layout = layout;
    m_groups = groups;
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(m_folder, error);
    if (error) {
        throw CannotWrite(m_folder, error.value());
    }
    // Slices half written when a run was stopped; one being written now is
    // passed by.
    RemoveAbandonedFiles(m_folder);
    // In order of their names, so that what is said of them reads in order.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(m_folder), {});
    // The list was taken whole before the loop, so removing a file below does not disturb the
    // walk.
    std::sort(entries.begin(), entries.end());
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        const std::string path = entry.path().string();
        if (IsFileBesideName(name)) {
            continue;
        }
        if (name.size() > 4 && name.compare(name.size() - 4, 4, Unfinished) == 0 &&
            name.rfind(Prefix, 0) == 0) {
            // An error here is not looked at: a leftover that stays does no harm to the count.
            fs::remove(entry.path(), error);
            continue;
        }
        std::uint64_t slice = 0;
        if (!SliceNumber(name, slice)) {
            throw CheckpointRefused(Format(
                Translate("Checkpoint",
                          "%1 is no slice of a survey; keep the slices in a folder of their own."),
                {path}));
        }
        // Binary, so that the bytes hashed are the very bytes on the disk.
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream read;
        read << file.rdbuf();
        const std::string text = read.str();
        // The last such word must be followed by 16 hex digits and a newline and nothing more, 9 +
        // 16 + 1 characters in all. A file cut short or added to fails on its length before the
        // hashes are compared.
        const std::size_t sum = text.rfind("checksum ");
        const bool whole = sum != std::string::npos && text.size() == sum + 9 + 16 + 1 &&
                           Hex(Checksum(text.substr(0, sum))) == text.substr(sum + 9, 16) &&
                           text.back() == '\n';
        if (!whole) {
            m_note(Format(Translate("Checkpoint", "%1 is damaged; its slice is counted again."),
                          {path}));
            continue;
        }
        // Compared only once the checksum holds, so that a header with a damaged byte is taken for
        // damage and not for another survey.
        const std::string header = Header();
        const std::string sliceLine = "slice " + std::to_string(slice) + "\n";
        if (text.compare(0, header.size(), header) != 0 || slice >= m_layout.slices) {
            throw CheckpointRefused(
                Format(Translate("Checkpoint", "%1 holds a slice of another survey; keep "
                                               "each survey's in a folder of its own."),
                       {path}));
        }
        if (text.compare(header.size(), sliceLine.size(), sliceLine) != 0) {
            // This survey's, copied or renamed: counting it would count its slice twice.
            const std::size_t from = header.size() + std::string_view("slice ").size();
            throw CheckpointRefused(Format(
                Translate("Checkpoint", "%1 holds slice %2 under the name of slice %3; keep "
                                        "each slice under its own name."),
                {path, text.substr(from, text.find('\n', from) - from), std::to_string(slice)}));
        }
        std::istringstream lines(
            text.substr(header.size() + sliceLine.size(), sum - header.size() - sliceLine.size()));
        SliceTally tally;
        std::string line;
        try {
            std::getline(lines, line);
            if (line.rfind("counts ", 0) != 0) {
                throw std::invalid_argument("no counts");
            }
            tally.groups = std::stoull(line.substr(7));
            while (std::getline(lines, line) && line.rfind("example ", 0) != 0) {
                const std::size_t space = line.find(' ');
                const std::uint64_t group = std::stoull(line.substr(0, space));
                // A line without a count or with a group outside the range spoils the whole slice.
                // `tally` is local, so nothing of it has reached the caller yet.
                if (space == std::string::npos || group >= tally.groups) {
                    throw std::invalid_argument("no group");
                }
                tally.perGroup[group] = ParseCount(line.substr(space + 1));
            }
            const std::string example = line.substr(8);
            if (example != "-") {
                std::istringstream counts(example);
                for (std::string count; std::getline(counts, count, ',');) {
                    tally.example.push_back(static_cast<std::int32_t>(std::stol(count)));
                }
            }
        } catch (const std::exception&) {
            // What stoull, stol and ParseCount throw ends here too: the checksum held, but the
            // body does not read as a tally.
            m_note(Format(Translate("Checkpoint", "%1 is damaged; its slice is counted again."),
                          {path}));
            continue;
        }
        // Outside the try, so an exception from `take` reaches the caller of Open and is not
        // mistaken for a damaged slice.
        take(slice, std::move(tally));
    }
}

void SliceFolder::Keep(std::uint64_t slice, const SliceTally& tally) {
    // Most groups are empty in any one slice: only the others, by number.
    std::string text = Header() + "slice " + std::to_string(slice) + "\ncounts " +
                       std::to_string(tally.groups) + "\n";
    // A group left out here has no entry when the slice is read back: a missing one stands for
    // zero.
    for (const auto& [group, count] : tally.perGroup) {
        if (!count.IsZero()) {
            text += std::to_string(group) + " " + CountText(count) + "\n";
        }
    }
    std::string example;
    for (const std::int32_t count : tally.example) {
        if (!example.empty()) {
            example += ',';
        }
        example += std::to_string(count);
    }
    // The dash keeps the line readable when there is no example; Open turns it back into an empty
    // list.
    text += "example " + (example.empty() ? std::string("-") : example) + "\n";
    // The hash is worked out before anything is appended, so it covers the text up to and
    // including the example's newline.
    text += "checksum " + Hex(Checksum(text)) + "\n";

    // Unsynced: a killed process leaves whole files behind once they are
    // renamed, and what a power cut may tear the checksum finds, and the
    // slice is counted again. A sync per slice would cost more than counting.
    WriteWholeFile(PathOf(slice), text, Durability::Unsynced);
}
