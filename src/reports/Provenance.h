#pragma once

#include <ctime>
#include <string>

// Where a table or a JSON line came from, so that a reader can cite it and
// run it again: Numora's version and commit, the command, the threads (or
// the ranks of numora-mpi) and the time. UTF-8.

// The version of the JSON lines' shape, as docs/json.md describes it.
inline constexpr int JsonShapeVersion = 2;

struct Provenance {
    std::string Version;            // Numora's, "1.2.0"
    std::string Commit = "unknown"; // a build outside a git checkout has none
    std::string Command;            // the program and its arguments, one space apart
    bool OnRanks = false;           // numora-mpi's ranks, else a process's threads
    unsigned Count = 1;
    std::string Time; // UTC, "2027-01-05T06:30:00Z"
};

// `when` as Provenance::Time writes it.
std::string UtcTime(std::time_t when);

// A text as a JSON string, quotes and all.
std::string JsonString(const std::string& text);

// How every JSON line begins: `{"version": 2, "provenance": {...}, `, the
// line's own keys to follow.
std::string JsonLineStart(const Provenance& provenance);

// The lines a table for people ends with.
std::string ProvenanceText(const Provenance& provenance);
