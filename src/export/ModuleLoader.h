#pragma once

#include <string>

// Numora's modules: code loaded on first use rather than at start-up, from a
// fixed place beside the program, in the build tree as once installed:
// <prefix>/bin/numora and <prefix>/lib/numora/plugins/<file>.
//
// The address of function `symbol` in module `file`, loaded once and kept
// for the rest of the run; nullptr, with `error` saying why, when it cannot
// be had.
void* ModuleFunction(const std::string& file, const char* symbol, std::string& error);

// Marks a module's entry point, declared once in a header that both the
// module and the program that loads it include, so the two cannot disagree.
#define NUMORA_MODULE_ENTRY extern "C" __attribute__((visibility("default")))
