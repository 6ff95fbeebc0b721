/*
 * Writes a run's provenance in two forms, as the opening of a JSON line and as translated lines
 * for people, both choosing between ranks and threads by OnRanks. The JSON form passes its text
 * fields through JsonString, so quotes in a command cannot end the string early.
 */
#include "Provenance.h"

#include "language/Translation.h"

#include <cstdio>

std::string UtcTime(std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json.append(1, '\\').append(1, c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string JsonLineStart(const Provenance& provenance) {
    // The outer object stays open after the comma, so the caller must append at least one key and
    // the closing brace.
    return "{\"version\": " + std::to_string(JsonShapeVersion) +
           ", \"provenance\": {\"numora\": " + JsonString(provenance.Version) +
           ", \"commit\": " + JsonString(provenance.Commit) +
           ", \"command\": " + JsonString(provenance.Command) +
           (provenance.OnRanks ? ", \"ranks\": " : ", \"threads\": ") +
           std::to_string(provenance.Count) + ", \"time\": " + JsonString(provenance.Time) + "}, ";
}

std::string ProvenanceText(const Provenance& provenance) {
    const std::string line = Format(
        provenance.OnRanks ? Translate("CycleReport", "Numora %1, commit %2, on %3 ranks, at %4")
                           : Translate("CycleReport", "Numora %1, commit %2, on %3 threads, at %4"),
        {provenance.Version, provenance.Commit, std::to_string(provenance.Count), provenance.Time});
    return line + "\n" + Format(Translate("CycleReport", "Command: %1"), {provenance.Command}) +
           "\n";
}
