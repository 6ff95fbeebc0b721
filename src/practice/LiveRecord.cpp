/*
 * Holds what each device of a live class has handed in, and turns it into rows, codes, the most
 * missed step and the lines of a journal. A device joins with its token first; Accept then reads
 * the code of each event, checks it against the class's sheet and the device's pupil, and updates
 * that device in m_devices, from which the const methods work out their answers afresh on every
 * call. The line methods only build text, so the caller has to store it. ReadLiveJournal rebuilds
 * a record by sending the stored lines through the same Join and Accept, so a change to what those
 * two accept also changes which journals can still be read.
 */
#include "LiveRecord.h"

#include "language/Translation.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <tuple>
#include <utility>

namespace {

// The journal's first word, its version, and its lines' fields apart by a
// tab: tokens and keys are hex, codes the hand-in alphabet and spaces, so no
// field ever holds a tab or a line break.
constexpr char JournalKind[] = "numora-live-class";
// Version 2 adds the variants and the class word to the header; a journal
// of version 1 is read as a class without either.
constexpr int JournalVersion = 2;

// There is always at least one field, and empty ones are kept: an empty line gives one empty
// field, and a line ending in a tab gives an empty last one. The checks on the number of fields
// need this, as a header without a class word still has to count its word field.
std::vector<std::string> FieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab - from));
        if (tab == std::string::npos) {
            return fields;
        }
        from = tab + 1;
    }
}

// The whole text has to be the number: "12" is read, while "12x", " 12", "+12", an empty text or a
// value too large for Number gives none.
template <typename Number> std::optional<Number> NumberOf(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Lower case only, and an empty text is not hex, so a missing key or token is refused too.
bool IsHex(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

// The header's key and sheet: base, digits, count, seed, steps from and to
// (then, from version 2, the variants and the word).
std::optional<ClassSet> SetOfFields(const std::vector<std::string>& fields) {
    // The caller has to make sure of two fields before this reads fields[1]. Version 1 ends with
    // the steps at index 8, so 9 fields; version 2 adds indexes 9 and 10, which ReadLiveJournal
    // reads itself.
    if (fields.size() != (fields[1] == "1" ? 9 : 11) || !IsHex(fields[2])) {
        return std::nullopt;
    }
    const auto base = NumberOf<int>(fields[3]);
    const auto digits = NumberOf<int>(fields[4]);
    const auto count = NumberOf<int>(fields[5]);
    const auto seed = NumberOf<std::uint64_t>(fields[6]);
    const auto from = NumberOf<int>(fields[7]);
    const auto to = NumberOf<int>(fields[8]);
    if (!base || !digits || !count || !seed || !from || !to) {
        return std::nullopt;
    }
    // The last 0 is the variant: the class's sheet is kept without one, as the variant differs by
    // pupil and MostMissedStep fills it in when it needs it.
    return ClassSet{{*base, *digits}, *count, *seed, {*from, *to, 0}};
}

} // namespace

// Compares with the names LiveKindName gives, so the two can't drift apart; a new kind has to be
// added to this list as well, or its journal lines are read as damaged.
std::optional<LiveKind> LiveKindOfName(const std::string& name) {
    for (LiveKind kind :
         {LiveKind::Step, LiveKind::Hint, LiveKind::Mistake, LiveKind::StepsNeeded}) {
        if (LiveKindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

// These words are stored in the journal by EventLine: changing one makes the journals that hold it
// unreadable.
std::string LiveKindName(LiveKind kind) {
    switch (kind) {
    case LiveKind::Step:
        return "step";
    case LiveKind::Hint:
        return "hint";
    case LiveKind::Mistake:
        return "mistake";
    case LiveKind::StepsNeeded:
        break;
    }
    return "steps";
}

// Makes "ab-c d" into "ABCD". Applying it again changes nothing, which is how ReadLiveJournal
// tells that a stored word is already in this form. Only the letters a to z are raised; other
// bytes stay as they are.
std::string LiveWordOfText(const std::string& typed) {
    std::string word;
    for (const char c : typed) {
        if (c != ' ' && c != '-' && c != '\t') {
            word += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return word;
}

// The space is for the eye only: LiveWordOfText drops it again when the word is typed as shown. A
// word of half the length or less has no second half and stays whole.
std::string LiveWordShown(const std::string& word) {
    return word.size() <= LiveWordLength / 2
               ? word
               : word.substr(0, LiveWordLength / 2) + ' ' + word.substr(LiveWordLength / 2);
}

// The word is taken as given, so it should already have been through LiveWordOfText: HeaderLine
// writes it unchanged, and a word in another form is refused when the journal is read.
LiveRecord::LiveRecord(std::string key, const ClassSet& set, int variants, std::string word)
    : m_key(std::move(key)), m_word(std::move(word)), m_set(set), m_variants(variants) {}

// The pointer is into m_devices and null for an unknown token; don't keep it across a Join, which
// adds to that container.
const LiveDevice* LiveRecord::DeviceOf(const std::string& token) const {
    const auto found =
        std::find_if(m_devices.begin(), m_devices.end(),
                     [&](const LiveDevice& device) { return device.Token == token; });
    return found == m_devices.end() ? nullptr : &*found;
}

// Casting const away is sound here because this method is not const, so the device found belongs
// to a record that may be changed.
LiveDevice* LiveRecord::Find(const std::string& token) {
    return const_cast<LiveDevice*>(std::as_const(*this).DeviceOf(token));
}

// A token joins once, but a pupil may join with several tokens; Rows then marks those devices as
// Twice. The time of joining counts as the first sign of life, so the quiet time in Rows runs from
// here until an event comes.
bool LiveRecord::Join(const std::string& token, int pupil, std::int64_t at) {
    if (m_devices.size() >= MostLiveDevices || DeviceOf(token) != nullptr || pupil < FewestPupil ||
        pupil > MostPupil) {
        return false;
    }
    LiveDevice device;
    device.Token = token;
    device.Pupil = pupil;
    device.LastAt = at;
    m_devices.push_back(std::move(device));
    return true;
}

// Every check comes before the first change, so a refused event leaves the device as it was.
LiveVerdict LiveRecord::Accept(const std::string& token, const LiveEvent& event) {
    LiveDevice* device = Find(token);
    if (device == nullptr) {
        return LiveVerdict::UnknownDevice;
    }
    // The upper bound keeps Later small: a device can't run more than MostEventsAhead past the
    // last number with no gap before it.
    if (event.Number < 1 || event.Number > device->Acknowledged + MostEventsAhead) {
        return LiveVerdict::BadNumber;
    }
    // Tested before the code is read, so a resent event costs little and is answered as Duplicate
    // whatever its code now says.
    if (event.Number <= device->Acknowledged || device->Later.contains(event.Number)) {
        return LiveVerdict::Duplicate;
    }
    const ReadCode read = ReadHandInCode(event.Code);
    if (!read.Work) {
        return LiveVerdict::NotACode;
    }
    if (SetOf(*read.Work) != m_set) {
        return LiveVerdict::OtherSheet;
    }
    if (read.Work->Pupil != device->Pupil) {
        return LiveVerdict::OtherPupil;
    }
    // With variants, the pupil's number fixes the sheet: of 3 variants, pupil 5 works ((5 - 1) mod
    // 3) + 1 = 2. Without variants the variant is not compared here.
    if (m_variants > 0 && read.Work->Variant != VariantOfPupil(device->Pupil, m_variants)) {
        return LiveVerdict::OtherVariant;
    }
    // An event resent after a later one arrived is counted, but the work
    // shown is the latest the device made.
    if (event.Number > device->LatestNumber) {
        device->LatestNumber = event.Number;
        device->Work = read.Work;
        device->Code = event.Code;
    }
    // Events may arrive out of order, so an older time must not move the last sign of life back.
    device->LastAt = std::max(device->LastAt, event.At);
    // Acknowledged is the highest number up to which all have arrived, and Later holds those
    // beyond a gap. With Acknowledged 3 and Later {5}, event 4 makes Later {4, 5}; the loop then
    // takes out both and Acknowledged becomes 5.
    device->Later.insert(event.Number);
    while (device->Later.contains(device->Acknowledged + 1)) {
        device->Later.erase(++device->Acknowledged);
    }
    return LiveVerdict::Accepted;
}

// Devices that have sent no work are passed over, and the lines are numbered without gaps. A pupil
// with two devices gives two lines.
ClassRecord LiveRecord::Codes() const {
    ClassRecord record;
    std::vector<CodeLine> lines;
    for (const LiveDevice& device : m_devices) {
        if (!device.Code.empty()) {
            lines.push_back({static_cast<int>(lines.size()) + 1, {}, device.Code});
        }
    }
    record.Add(lines);
    return record;
}

std::vector<LiveRow> LiveRecord::Rows(std::int64_t now) const {
    // Counted in a pass of its own, because the first of a pupil's devices must already know that
    // another follows.
    std::map<int, int> devicesOf;
    for (const LiveDevice& device : m_devices) {
        ++devicesOf[device.Pupil];
    }
    std::map<int, int> seen;
    std::vector<LiveRow> rows;
    for (const LiveDevice& device : m_devices) {
        LiveRow row;
        row.Pupil = device.Pupil;
        row.Variant = VariantOfPupil(device.Pupil, m_variants);
        row.Device = ++seen[device.Pupil];
        row.Twice = devicesOf[device.Pupil] > 1;
        // A `now` earlier than the device's last time gives 0 rather than a negative wait.
        row.SinceLastMs = std::max<std::int64_t>(0, now - device.LastAt);
        int onStep = 0;
        if (device.Work) {
            const std::vector<HandInWork>& work = device.Work->Work;
            row.Exercise = static_cast<int>(work.size());
            for (const HandInWork& exercise : work) {
                row.StepsRightFirstTime += exercise.StepsRightFirstTime;
                for (const RecordedMistake& mistake : exercise.Mistakes) {
                    ++row.Mistakes;
                    ++row.ByKind[static_cast<std::size_t>(MistakeKindOf(mistake))];
                    // Overwritten each time round, so it ends as the last mistake of the last
                    // exercise that has any.
                    row.LastMistake = MistakeKindName(MistakeKindOf(mistake));
                }
            }
            // Only the exercise being worked can hold a pupil up. A mistake's Step is the number
            // of steps taken before it, so with StepsTaken 2 the mistakes at Step 2 are on the
            // step now being tried, and those at 0 or 1 are already behind.
            if (!work.empty() && !work.back().Finished) {
                const HandInWork& current = work.back();
                onStep = static_cast<int>(
                    std::count_if(current.Mistakes.begin(), current.Mistakes.end(),
                                  [&](const RecordedMistake& m) {
                                      return m.Step == current.StepsTaken &&
                                             m.ExerciseKind == ExerciseMistake::None;
                                  }));
            }
        }
        // Either reason is enough, so a device that has been quiet long enough shows as stuck even
        // without a mistake or any work.
        row.Stuck = onStep >= StuckMistakes || row.SinceLastMs >= StuckQuietMs;
        rows.push_back(std::move(row));
    }
    // Stable, so that a pupil's devices stay in the order they joined and Device runs 1, 2 down
    // the rows.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LiveRow& a, const LiveRow& b) { return a.Pupil < b.Pupil; });
    return rows;
}

// True just when MostMissedStep has an answer, as both look for a StepKind other than None, but
// without working a sheet again; keep the two conditions alike.
bool LiveRecord::AnyStepMissed() const {
    return std::any_of(m_devices.begin(), m_devices.end(), [](const LiveDevice& device) {
        return device.Work &&
               std::any_of(device.Work->Work.begin(), device.Work->Work.end(),
                           [](const HandInWork& exercise) {
                               return std::any_of(exercise.Mistakes.begin(),
                                                  exercise.Mistakes.end(),
                                                  [](const RecordedMistake& mistake) {
                                                      return mistake.StepKind != StepMistake::None;
                                                  });
                           });
    });
}

std::optional<std::string> LiveRecord::MostMissedStep() const {
    // (variant, exercise, step) -> the pupils with a mistake on it.
    std::map<std::tuple<int, std::size_t, int>, std::set<int>> missed;
    for (const LiveDevice& device : m_devices) {
        if (!device.Work) {
            continue;
        }
        for (std::size_t exercise = 0; exercise < device.Work->Work.size(); ++exercise) {
            for (const RecordedMistake& mistake : device.Work->Work[exercise].Mistakes) {
                if (mistake.StepKind != StepMistake::None) {
                    // A set of pupils, not a count of mistakes: one pupil missing a step three
                    // times, or on two devices, counts once, and two pupils missing another step
                    // outweigh that.
                    missed[{device.Work->Variant, exercise, mistake.Step}].insert(device.Pupil);
                }
            }
        }
    }
    // Of steps missed by equally many, max_element gives the first in the map's order: the lowest
    // variant, then the earliest exercise, then the earliest step.
    const auto most =
        std::max_element(missed.begin(), missed.end(), [](const auto& a, const auto& b) {
            return a.second.size() < b.second.size();
        });
    if (most == missed.end()) {
        return std::nullopt;
    }
    // The codes don't carry the numbers, so the sheet of that variant is made again from its seed
    // and the routine worked up to the step. With steps 0 the answer is the exercise's start; with
    // 2 it is the second step's Difference, which the third step begins from.
    const auto [variant, exercise, steps] = most->first;
    SheetMeasure measure = m_set.Measure;
    measure.Variant = variant;
    const PracticeSet set(m_set.Of, m_set.Count, m_set.Seed, measure);
    std::string number = set.Exercises()[exercise].Start();
    for (int step = 0; step < steps; ++step) {
        number = StepFrom(m_set.Of, number).Difference;
    }
    return number;
}

// The order here is the one SetOfFields and ReadLiveJournal read by index, so the three change
// together, along with JournalVersion. The casts give the numbers the one type a braced list
// needs.
std::string LiveRecord::HeaderLine() const {
    std::string line =
        std::string(JournalKind) + '\t' + std::to_string(JournalVersion) + '\t' + m_key;
    for (const std::uint64_t number :
         {std::uint64_t(m_set.Of.Base), std::uint64_t(m_set.Of.Digits), std::uint64_t(m_set.Count),
          m_set.Seed, std::uint64_t(m_set.Measure.StepsFrom),
          std::uint64_t(m_set.Measure.StepsTo)}) {
        line += '\t' + std::to_string(number);
    }
    return line + '\t' + std::to_string(m_variants) + '\t' + m_word + '\n';
}

std::string LiveRecord::JoinLine(const std::string& token, int pupil, std::int64_t at) {
    return "join\t" + token + '\t' + std::to_string(pupil) + '\t' + std::to_string(at) + '\n';
}

// Write a line only for an event that Accept answered with Accepted, and in that order: on
// reading, any other verdict, even Duplicate, makes the journal damaged.
std::string LiveRecord::EventLine(const std::string& token, const LiveEvent& event) {
    return "event\t" + token + '\t' + std::to_string(event.Number) + '\t' +
           LiveKindName(event.Kind) + '\t' + std::to_string(event.At) + '\t' + event.Code + '\n';
}

LiveJournalRead ReadLiveJournal(const std::string& text, const std::string& fileName) {
    const auto damaged = [&](int line) {
        return LiveJournalRead{
            std::nullopt,
            Format(Translate("LiveRecord", "%1 is damaged at line %2: it is no longer as Numora "
                                           "writes a live class."),
                   {fileName, std::to_string(line)})};
    };
    std::optional<LiveRecord> record;
    std::size_t from = 0;
    int number = 0;
    // The last line without its line break was cut off before it was
    // acknowledged: it is left out.
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        if (end == std::string::npos) {
            break;
        }
        const std::vector<std::string> fields = FieldsOf(text.substr(from, end - from));
        from = end + 1;
        ++number;
        if (!record) {
            if (fields.size() < 2 || fields[0] != JournalKind) {
                return {
                    std::nullopt,
                    Format(Translate("LiveRecord", "%1 is not a Numora live class."), {fileName})};
            }
            // Comes before the fields are counted, so a journal with a later version's extra
            // fields is told to be newer, not damaged.
            if (fields[1] != "1" && fields[1] != std::to_string(JournalVersion)) {
                return {std::nullopt,
                        Format(Translate("LiveRecord", "%1 was written by a newer Numora: update "
                                                       "Numora to go on with it."),
                               {fileName})};
            }
            const auto set = SetOfFields(fields);
            if (!set) {
                return damaged(number);
            }
            // A version 1 header gives a 0 here, not an empty value, so an empty one below means
            // only that the field could not be read.
            const auto variants = fields.size() > 9 ? NumberOf<int>(fields[9]) : 0;
            const std::string word = fields.size() > 10 ? fields[10] : std::string();
            if (!variants || *variants < 0 || *variants > MostVariants ||
                LiveWordOfText(word) != word) {
                return damaged(number);
            }
            record.emplace(fields[2], *set, *variants, word);
            continue;
        }
        if (fields.size() == 4 && fields[0] == "join") {
            const auto pupil = NumberOf<int>(fields[2]);
            const auto at = NumberOf<std::int64_t>(fields[3]);
            if (!pupil || !at || !IsHex(fields[1]) || !record->Join(fields[1], *pupil, *at)) {
                return damaged(number);
            }
        } else if (fields.size() == 6 && fields[0] == "event") {
            const auto eventNumber = NumberOf<int>(fields[2]);
            const auto kind = LiveKindOfName(fields[3]);
            const auto at = NumberOf<std::int64_t>(fields[4]);
            // Accept also refuses a token without a join line above, so the event's token needs no
            // hex check of its own.
            if (!eventNumber || !kind || !at ||
                record->Accept(fields[1], {*eventNumber, *kind, fields[5], *at}) !=
                    LiveVerdict::Accepted) {
                return damaged(number);
            }
        } else {
            return damaged(number);
        }
    }
    // Reached when the text is empty or its only line was cut off.
    if (!record) {
        return {std::nullopt,
                Format(Translate("LiveRecord", "%1 is not a Numora live class."), {fileName})};
    }
    return {std::move(record), {}};
}

// A Duplicate has no sentence, like an Accepted event: the work has already arrived, so there is
// nothing to tell the pupil.
std::string LiveVerdictSentence(LiveVerdict verdict) {
    switch (verdict) {
    case LiveVerdict::Accepted:
    case LiveVerdict::Duplicate:
        return {};
    case LiveVerdict::UnknownDevice:
        return Translate("LiveRecord", "This device has not joined the class: join it again.");
    case LiveVerdict::BadNumber:
        return Translate("LiveRecord", "This work is numbered out of order.");
    case LiveVerdict::NotACode:
        return Translate("LiveRecord", "This work is not a code Numora reads.");
    case LiveVerdict::OtherSheet:
        return Translate("LiveRecord", "This work is of another sheet than the class's.");
    case LiveVerdict::OtherVariant:
        return Translate("LiveRecord",
                         "This work is of another variant than the pupil's number gives.");
    case LiveVerdict::OtherPupil:
        break;
    }
    return Translate("LiveRecord", "This work is of another pupil than the one who joined.");
}
