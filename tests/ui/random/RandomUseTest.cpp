#include "DesktopRun.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

// The desktop under random use: runs of 30 to 60 actions, each run on a
// fresh main window in a language of its own, checked whenever the person
// looks. NUMORA_RANDOM_ACTIONS says how many actions in all (3,000 by
// default), NUMORA_RANDOM_SEED which runs ("random" for new ones). A failing
// run is shortened to the fewest actions that still fail and printed with
// its seed, ready to become a test below.

namespace {

constexpr std::array<const char*, 8> Languages{"en",    "de", "es", "fr",
                                               "pt_BR", "hi", "mr", "zh_CN"};

int ActionsToRun() {
    const QByteArray asked = qgetenv("NUMORA_RANDOM_ACTIONS");
    return asked.isEmpty() ? 3000 : asked.toInt();
}

std::uint64_t FirstSeed() {
    const QByteArray asked = qgetenv("NUMORA_RANDOM_SEED");
    if (asked == "random") {
        return QRandomGenerator::global()->generate64() % 1'000'000'000;
    }
    return asked.isEmpty() ? 20261216 : asked.toULongLong();
}

struct Failure {
    std::size_t at = 0; // the action after which it showed
    std::string problem;
};

// Plays the actions on a fresh desktop; the first problem seen, if any.
std::optional<Failure> Play(const std::vector<Action>& actions, const QString& language) {
    Desktop desktop(language);
    DesktopModel model = desktop.StartingModel();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        desktop.Apply(actions[i], model);
        if (actions[i].look || i + 1 == actions.size()) {
            desktop.Settle();
            if (std::string problem = desktop.Check(model); !problem.empty()) {
                return Failure{i, std::move(problem)};
            }
        }
    }
    return std::nullopt;
}

// The same fault: the same first check fails.
bool SameFault(const std::string& one, const std::string& other) {
    const auto kind = [](const std::string& problem) {
        return problem.substr(0, problem.find_first_of("0123456789'"));
    };
    return kind(one) == kind(other);
}

// The fewest actions that still fail as they did: whole stretches left out
// while the failure stays, then single actions.
std::vector<Action> Shorten(std::vector<Action> actions, const QString& language,
                            const std::string& problem) {
    int replays = 0;
    for (std::size_t chunk = actions.size() / 2; chunk >= 1 && replays < 120; chunk /= 2) {
        for (std::size_t from = 0; from < actions.size() && replays < 120;) {
            std::vector<Action> fewer = actions;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(from),
                        fewer.begin() +
                            static_cast<std::ptrdiff_t>(std::min(from + chunk, fewer.size())));
            ++replays;
            if (const std::optional<Failure> failed = Play(fewer, language);
                failed && SameFault(failed->problem, problem)) {
                fewer.resize(failed->at + 1);
                actions = std::move(fewer);
            } else {
                from += chunk;
            }
        }
    }
    // What is left must still fail as it stands.
    actions.back().look = true;
    return actions;
}

} // namespace

TEST(RandomUse, TheDesktopHoldsUnderRandomActions) {
    const std::uint64_t seed = FirstSeed();
    std::cout << "NUMORA_RANDOM_SEED=" << seed << " NUMORA_RANDOM_ACTIONS=" << ActionsToRun()
              << '\n';
    std::mt19937_64 random(seed);
    int done = 0;
    for (int run = 0; done < ActionsToRun(); ++run) {
        const int length = std::uniform_int_distribution<int>(30, 60)(random);
        const QString language = QString::fromLatin1(
            Languages[std::uniform_int_distribution<std::size_t>(0, Languages.size() - 1)(random)]);
        std::vector<Action> actions = DrawActions(random, length);
        done += length;
        if (const std::optional<Failure> failed = Play(actions, language)) {
            actions.resize(failed->at + 1);
            actions.back().look = true;
            // Shortened only when it fails again as it stands.
            const std::optional<Failure> replayed = Play(actions, language);
            const bool again = replayed && SameFault(replayed->problem, failed->problem);
            const std::vector<Action> shortest =
                again ? Shorten(actions, language, failed->problem) : actions;
            const std::optional<Failure> last = Play(shortest, language);
            FAIL() << "seed " << seed << ", run " << run << " (" << language.toStdString()
                   << "), after " << failed->at + 1 << " actions: " << failed->problem
                   << (again ? "\nshortest (" : "\nnot failing again when replayed (")
                   << shortest.size() << " actions, "
                   << (last ? last->problem : std::string("not failing now")) << "):\n"
                   << Describe(shortest);
        }
    }
    std::cout << done << " actions\n";
}

// Each fault the runs found, as its shortest sequence, played as it was.
TEST(RandomUse, SequencesTheRandomRunsFound) {
    struct Found {
        const char* what;
        const char* language;
        std::vector<Action> actions;
    };
    const Found found[] = {
        // The workbook module was looked for beside the program as named at
        // start ("./bin/numora"), read from the working folder: once that
        // was another, Save said the module was missing.
        {"Save, from a working folder other than the one Numora started in",
         "es",
         {{Act::Save, "", 0, Typing::Paste, Ending::None, false, true, 32, true}}},
    };
    for (const Found& sequence : found) {
        SCOPED_TRACE(sequence.what);
        const std::optional<Failure> failed =
            Play(sequence.actions, QString::fromLatin1(sequence.language));
        EXPECT_FALSE(failed) << failed->problem;
    }
}
