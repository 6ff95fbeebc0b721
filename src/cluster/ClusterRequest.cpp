/*
 * Turns the command line of an MPI job into one ClusterRequest, or into a bad-usage request that
 * carries the sentence to print. Options are first gathered as text in a single pass, then checked
 * against each other, and only then read as numbers and held against limits that grow with the
 * number of ranks. The atlas, the cycles and the survey part ways after that pass, each with its
 * own reading of the digits. Every rank parses the same arguments and acts on its own result
 * without comparing it with the others, so the outcome must not depend on which rank runs this
 * code.
 */
#include "ClusterRequest.h"

#include "input/RoutineArguments.h"
#include "language/Translation.h"
#include "routine/Cycles.h"
#include "routine/GapMap.h"
#include "routine/GapPairs.h"
#include "routine/Numeral.h"

#include <algorithm>
#include <climits>

namespace {

// Starts from a fresh request, so whatever was parsed before the problem is dropped and only the
// action and the sentence remain.
ClusterRequest BadUsage(std::string problem) {
    ClusterRequest request;
    request.action = ClusterRequest::Action::BadUsage;
    request.problem = std::move(problem);
    return request;
}

// Climbs one digit at a time and stops before the first count that goes over the ranks' limit. One
// digit is taken as given, so the answer is at least 1 even where nothing larger fits.
int MostClusterDigits(int base, int ranks) {
    int digits = 1;
    while (digits < MostDigitsInAnyBase &&
           GapVectorCount(base, digits + 1) <= MostClusterGapVectors(ranks)) {
        ++digits;
    }
    return digits;
}

// Takes the digits as text, so that a number too large for an int can still be shown as it was
// typed. Both wordings get the same four values; the one for a single rank simply leaves %3 out.
std::string TooManyText(int base, int ranks, const std::string& digits) {
    return Format(ranks == 1 ? "Base %1 goes up to %2 digits for a survey on 1 rank, not %4."
                             : "Base %1 goes up to %2 digits for a survey on %3 ranks, not %4.",
                  {std::to_string(base), std::to_string(MostClusterDigits(base, ranks)),
                   std::to_string(ranks), digits});
}

// The same climb as MostClusterDigits, but measured by the work of walking the cycles in shares,
// so the two can give different answers for one base.
int MostClusterCensusDigits(int base, int ranks) {
    int digits = 1;
    while (digits < MostDigitsInAnyBase &&
           CycleWork({base, digits + 1}, CycleStarts::Shares) <= MostClusterCycleWork(ranks)) {
        ++digits;
    }
    return digits;
}

std::string TooManyCensusText(int base, int ranks, const std::string& digits) {
    return Format(ranks == 1 ? "Base %1 goes up to %2 digits for a census of its cycles on 1 "
                               "rank, not %4."
                             : "Base %1 goes up to %2 digits for a census of its cycles on %3 "
                               "ranks, not %4.",
                  {std::to_string(base), std::to_string(MostClusterCensusDigits(base, ranks)),
                   std::to_string(ranks), digits});
}

// --cycles: one digit count lists its cycles, and a range each of its own,
// within the cluster's limits.
ClusterRequest ReadCycleDigits(ClusterRequest request, const std::string& digits, int ranks) {
    const int base = request.routine.Base;
    int last = 0;
    bool census = false;
    // The callback judges each digit count by the cluster's limits. When `fits` is false it leaves
    // `count` alone and puts the written text in the message.
    if (const std::string problem =
            ReadDigitsRange(digits, request.routine.Digits, last, census,
                            [base, ranks](int count, const std::string& written, bool fits, bool) {
                                return fits ? ClusterCensusLimitProblem({base, count}, ranks)
                                            : TooManyCensusText(base, ranks, written);
                            });
        !problem.empty()) {
        return BadUsage(problem);
    }
    // Zero marks a single digit count: CyclesOnRanks then prints the list of cycles, and otherwise
    // the range report.
    request.lastDigits = census ? last : 0;
    return request;
}

// "N" or "N-M" going up, each from `lowest` to `highest`; false otherwise.
bool ReadEnds(const std::string& text, int lowest, int highest, std::pair<int, int>& ends) {
    // Without a dash, substr takes the whole text, and both ends are the same: "7" gives 7 and 7,
    // "2-36" gives 2 and 36.
    const std::size_t dash = text.find('-');
    const std::string first = text.substr(0, dash);
    const std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
    // Seven digits make at most 9999999, which keeps std::stoi within int. The length is checked
    // before any conversion for that reason.
    if (!IsWholeNumber(first) || !IsWholeNumber(last) || first.size() > 7 || last.size() > 7) {
        return false;
    }
    // `ends` is overwritten even when the range is then refused, so a caller must not use it after
    // false.
    ends = {std::stoi(first), std::stoi(last)};
    return ends.first >= lowest && ends.second >= ends.first && ends.second <= highest;
}

// --atlas: bases as numora's, three and four digits; four as far as a rank's
// marks go, which are one machine's: a rank walks a base whole.
ClusterRequest ReadAtlas(ClusterRequest request, const std::string& bases,
                         const std::string& digits) {
    request.action = ClusterRequest::Action::Atlas;
    // With no --bases the request keeps the range it was created with.
    if (!bases.empty() && !ReadEnds(bases, LowestBase, HighestNumeralBase, request.bases)) {
        return BadUsage(
            Format("--bases must be a base from %1 to %2 or a range such as 2-36, "
                   "not '%3'.",
                   {std::to_string(LowestBase), std::to_string(HighestNumeralBase), bases}));
    }
    if (!ReadEnds(digits, 3, 4, request.atlasDigits)) {
        return BadUsage(Format("numora-mpi --atlas takes 3 and 4 digits, not '%1'.", {digits}));
    }
    // The range goes up, so its upper end alone decides. One base too large for four digits
    // refuses the whole request, even when three digits are asked for as well.
    if (request.atlasDigits.second == 4 && request.bases.second > MostFourDigitPairBase()) {
        return BadUsage(Format(
            "Four digits go up to base %1 in the atlas, not %2.",
            {std::to_string(MostFourDigitPairBase()), std::to_string(request.bases.second)}));
    }
    return request;
}

} // namespace

// A rank count below 1 is taken as 1; a negative one would otherwise turn into a huge unsigned
// number and lift the limit to the cap.
std::uint64_t MostClusterCycleWork(int ranks) {
    return std::min(MostClusterCycleWorkInAll,
                    MostCycleWorkPerRank * static_cast<std::uint64_t>(std::max(ranks, 1)));
}

// An empty text means the routine fits. Base and digits are checked first, so CycleWork is only
// asked about routines within those bounds.
std::string ClusterCensusLimitProblem(const Routine& routine, int ranks) {
    if (routine.Base < LowestBase || routine.Base > HighestBase || routine.Digits < 1) {
        return LimitProblem(routine);
    }
    if (routine.Digits > MostDigitsInAnyBase ||
        CycleWork(routine, CycleStarts::Shares) > MostClusterCycleWork(ranks)) {
        return TooManyCensusText(routine.Base, ranks, std::to_string(routine.Digits));
    }
    return {};
}

// Expects at least one rank. By the figures in the help text, 4 ranks may take 4 * 10^9 gap
// vectors, and from 13 ranks on the total stays at 1.3 * 10^10.
std::uint64_t MostClusterGapVectors(int ranks) {
    return std::min(MostGapVectors, MostGapVectorsPerRank * static_cast<std::uint64_t>(ranks));
}

// The survey's counterpart of ClusterCensusLimitProblem, with the same order of checks, counting
// gap vectors instead of cycle work.
std::string ClusterLimitProblem(const Routine& routine, int ranks) {
    if (routine.Base < LowestBase || routine.Base > HighestBase || routine.Digits < 1) {
        return LimitProblem(routine);
    }
    if (routine.Digits > MostDigitsInAnyBase ||
        GapVectorCount(routine.Base, routine.Digits) > MostClusterGapVectors(ranks)) {
        return TooManyText(routine.Base, ranks, std::to_string(routine.Digits));
    }
    return {};
}

// Reads from left to right and returns at the first help, version or bad option, so what follows
// it is not looked at. A valued option given twice keeps its last value. Conflicts between options
// wait until after the loop, since options may come in any order.
ClusterRequest ReadClusterRequest(const std::vector<std::string>& arguments, int ranks) {
    ClusterRequest request;
    std::string base = "10";
    std::string digits = "4";
    bool survey = false;
    bool cycles = false;
    bool atlas = false;
    bool digitsGiven = false;
    std::string bases;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool hasValue = false;
        // Splits at the first equals sign: "--base=16" becomes "--base" and "16", and a folder
        // name may itself contain one.
        if (const std::size_t equals = name.find('=');
            name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        // Moves `i` on when it takes the next argument, so the loop doesn't read that value as an
        // option. "--base=" already has a value, an empty one, and takes nothing further.
        const auto takeValue = [&]() -> bool {
            if (!hasValue && i + 1 < arguments.size()) {
                value = arguments[++i];
                hasValue = true;
            }
            return hasValue;
        };
        if (name == "--help" || name == "-h") {
            request.action = ClusterRequest::Action::ShowHelp;
            return request;
        }
        if (name == "--version" || name == "-v") {
            request.action = ClusterRequest::Action::ShowVersion;
            return request;
        }
        if (name == "--survey" || name == "--json" || name == "--cycles" || name == "--atlas" ||
            name == "--theory") {
            if (hasValue) {
                return BadUsage(Format("Unexpected value after '%1'.", {name}));
            }
            request.json = request.json || name == "--json";
            survey = survey || name == "--survey";
            cycles = cycles || name == "--cycles";
            atlas = atlas || name == "--atlas";
            request.theory = request.theory || name == "--theory";
            continue;
        }
        if (name == "--bases") {
            if (!takeValue()) {
                return BadUsage(Format("Missing value after '%1'.", {name}));
            }
            bases = value;
            continue;
        }
        if (name == "--base" || name == "--digits" || name == "--checkpoint") {
            if (!takeValue()) {
                return BadUsage(Format("Missing value after '%1'.", {name}));
            }
            (name == "--base" ? base : name == "--digits" ? digits : request.checkpoint) = value;
            // Tells a typed 4 from the default "4", because the atlas walks 3-4 when no digits are
            // given.
            digitsGiven = digitsGiven || name == "--digits";
            // An empty checkpoint means elsewhere that no slices are kept, so an empty name is
            // refused here instead of quietly turning that off.
            if (name == "--checkpoint" && value.empty()) {
                return BadUsage("--checkpoint needs a folder.");
            }
            continue;
        }
        return BadUsage(Format("Unknown option '%1'.", {name}));
    }

    if (atlas) {
        if (survey || cycles || !request.checkpoint.empty() || base != "10") {
            return BadUsage("--atlas goes only with --bases, --digits, --theory and --json.");
        }
        return ReadAtlas(std::move(request), bases, digitsGiven ? digits : "3-4");
    }
    if ((!bases.empty() || request.theory) && !atlas) {
        return BadUsage("--bases and --theory go only with --atlas.");
    }
    if (cycles && (survey || !request.checkpoint.empty())) {
        return BadUsage("--cycles goes only with --base, --digits and --json.");
    }
    // The same sentences as numora's, in the same order.
    if (std::string problem = ReadBaseArgument(base, request.routine.Base); !problem.empty()) {
        return BadUsage(std::move(problem));
    }
    // Comes after the base is read, which the census limits need, and before ReadDigitsArgument,
    // because --cycles also takes a range of digits.
    if (cycles) {
        request.action = ClusterRequest::Action::Cycles;
        return ReadCycleDigits(std::move(request), digits, ranks);
    }
    bool fits = true;
    if (std::string problem = ReadDigitsArgument(digits, request.routine.Digits, fits);
        !problem.empty()) {
        return BadUsage(std::move(problem));
    }
    if (!fits) { // beyond any limit, and beyond int as well
        // Passes the typed text, as the number has no usable int form here.
        return BadUsage(TooManyText(request.routine.Base, ranks, digits));
    }
    if (const std::string problem = ClusterLimitProblem(request.routine, ranks); !problem.empty()) {
        return BadUsage(problem);
    }
    // The action is left as the request was created with; --survey itself sets nothing in it and
    // only counts in the conflict checks above.
    return request;
}

// The limits and defaults in this text are written out by hand, so they must be changed together
// with the constants and defaults they describe.
std::string ClusterHelpText() {
    return "Usage: mpirun -n <ranks> numora-mpi [options]\n"
           "Surveys the Kaprekar routine of --base and --digits exactly, its counts shared\n"
           "among the ranks of an MPI job, and prints what 'numora --survey' prints.\n"
           "With --cycles, finds its cycles instead, as 'numora --cycles' does.\n"
           "\n"
           "Options:\n"
           "  --base <b>        The base: 2 to 36 (default 10); digits 0-9, then A-Z.\n"
           "  --digits <n>      The number of digits (default 4). Each rank takes up to\n"
           "                    10^9 gap vectors, 1.3 * 10^10 in all.\n"
           "  --json            Print JSON instead of the report.\n"
           "  --checkpoint <dir> Keep each finished slice of the count in the folder <dir>,\n"
           "                    so that a survey stopped on the way and started again\n"
           "                    with the same folder, on any number of ranks, goes on\n"
           "                    where it stopped.\n"
           "  --cycles          Find every cycle of the routine; with a range of digits\n"
           "                    (--digits 1-500), count them: how many of each length.\n"
           "                    Each rank walks up to 4 * 10^9 sums of gaps for a census.\n"
           "  --atlas           Walk three and four digits of every base of --bases\n"
           "                    (--bases 2-30000, to 1000000; four digits to 199999),\n"
           "                    a base to a rank at a time, and print what\n"
           "                    'numora --atlas' prints; --digits 3, 4 or 3-4.\n"
           "  --theory          With --atlas: the preperiod and labels, as numora's.\n"
           "  --survey          Accepted, for the same command as numora's.\n"
           "  -h, --help        Displays this help.\n"
           "  -v, --version     Displays version information.\n";
}
