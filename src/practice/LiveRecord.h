#pragma once

#include "ClassRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A class worked live on the classroom network: each pupil's device joins
// once with the pupil's number, then sends its work as it goes, one
// numbered event a checked step, hint, mistake or steps needed. An event
// carries the device's whole hand-in code after it, so the class's report
// is exactly the one its codes make, and an event lost or resent changes
// nothing but how far the record has got. Each device is kept apart, a
// second one with the same number flagged, never merged.
//
// The record is kept as a journal, one line an accepted join or event,
// appended and synced before the device is told: a host killed and started
// again reads it back and goes on. Plain C++, no Qt; the host only checks
// requests and stores what this accepts.

enum class LiveKind { Step, Hint, Mistake, StepsNeeded };
// "step", "hint", "mistake", "steps": as the page sends them.
std::optional<LiveKind> LiveKindOfName(const std::string& name);
std::string LiveKindName(LiveKind kind);

// A pupil's device, by the token the host gave it at join.
struct LiveDevice {
    std::string Token;
    int Pupil = 0;
    int Acknowledged = 0;    // every event up to this number is in the record
    int LatestNumber = 0;    // the event the work is from
    std::int64_t LastAt = 0; // milliseconds since the epoch, as the host took it
    std::optional<HandIn> Work;
    std::string Code;
    std::set<int> Later; // received past a gap, waiting for it to fill
};

struct LiveEvent {
    int Number = 0; // from 1, on its device
    LiveKind Kind = LiveKind::Step;
    std::string Code;
    std::int64_t At = 0;
};

enum class LiveVerdict {
    Accepted,
    Duplicate,     // received before: counted once, acknowledged again
    UnknownDevice, // no device joined with this token
    BadNumber,     // below 1, or too far past what was acknowledged
    NotACode,      // the code does not read
    OtherSheet,    // a code of another sheet than the class's
    OtherPupil,    // a code of another pupil than the device's
    OtherVariant,  // a code of another variant than the pupil's number gives
};

// How far past its acknowledged event a device may send: a day's lesson
// fits many times over, and no device can make the record keep a hole of
// any size.
inline constexpr int MostEventsAhead = 10'000;
// Pupils and devices a class takes: a school's largest class many times.
inline constexpr std::size_t MostLiveDevices = 2'000;

// One pupil's device as the teacher's live view shows it.
struct LiveRow {
    int Pupil = 0;
    int Variant = 0; // the pupil's, by number; 0 without variants
    int Device = 0;  // 1, or 2 and on for further devices with the same number
    bool Twice = false;
    int Exercise = 0; // from 1: the one under way; 0 before any work
    int StepsRightFirstTime = 0;
    int Mistakes = 0;
    std::array<int, MistakeKinds> ByKind{};
    std::string LastMistake; // its kind's few words, empty before any
    std::int64_t SinceLastMs = 0;
    bool Stuck = false;
};

// Three mistakes on one step, or nothing for two minutes: worth a visit.
inline constexpr int StuckMistakes = 3;
inline constexpr std::int64_t StuckQuietMs = 120'000;

// The class word, typed once by a pupil whose address lost its key (typed
// by hand, the part after the # is easily left off): six characters of the
// hand-in alphabet, about 30 bits, which the host's limit on wrong words
// (LiveHost) makes far too many to guess in a lesson. Shown in two groups
// of three, typed in any case, with or without the space.
inline constexpr int LiveWordLength = 6;
// The word as typed, made comparable: upper case, spaces and dashes gone.
std::string LiveWordOfText(const std::string& typed);
// "K7Q M4X", for the board.
std::string LiveWordShown(const std::string& word);

class LiveRecord {
public:
    // A new journal's first line holds the class key and word, which the
    // host makes, and the sheet the class works in its variants (0: none):
    // every code is of it, each pupil's of the variant its number gives.
    LiveRecord(std::string key, const ClassSet& set, int variants = 0, std::string word = {});

    const std::string& Key() const { return m_key; }
    const std::string& Word() const { return m_word; }
    const ClassSet& Set() const { return m_set; }
    int Variants() const { return m_variants; }
    const std::vector<LiveDevice>& Devices() const { return m_devices; }
    const LiveDevice* DeviceOf(const std::string& token) const;

    // False when the class is full or the token was given before.
    bool Join(const std::string& token, int pupil, std::int64_t at);
    LiveVerdict Accept(const std::string& token, const LiveEvent& event);

    // The latest code of each device, in the order they joined, as the
    // class would have it from codes.
    ClassRecord Codes() const;
    std::vector<LiveRow> Rows(std::int64_t now) const;

    // The number whose step the most pupils got wrong, to show on the
    // board: by pupils, each device's latest work once; the earliest such
    // step on a tie (with variants, a step of one variant's sheet). None
    // before anyone's mistake on a step.
    std::optional<std::string> MostMissedStep() const;
    // Whether there is one, without working it out.
    bool AnyStepMissed() const;

    // The journal's lines, each ending in a line break.
    std::string HeaderLine() const;
    static std::string JoinLine(const std::string& token, int pupil, std::int64_t at);
    static std::string EventLine(const std::string& token, const LiveEvent& event);

private:
    LiveDevice* Find(const std::string& token);

    std::string m_key;
    std::string m_word;
    ClassSet m_set;
    int m_variants = 0;
    std::vector<LiveDevice> m_devices;
};

struct LiveJournalRead {
    std::optional<LiveRecord> Record;
    std::string Sentence; // why it was refused, naming the file
};
// A journal as written: a last line cut off by a kill (no line break yet)
// was never acknowledged and is passed over; anything else wrong refuses it.
LiveJournalRead ReadLiveJournal(const std::string& text, const std::string& fileName);

// Why a request is refused, in the pupil's language.
std::string LiveVerdictSentence(LiveVerdict verdict);
