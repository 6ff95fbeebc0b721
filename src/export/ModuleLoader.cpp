#include "ModuleLoader.h"

#include "language/Translation.h"

#include <dlfcn.h>
#include <filesystem>

namespace {

std::string ModulePath(const std::string& file) {
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&ModuleFunction), &self) == 0 || self.dli_fname == nullptr) {
        return file;
    }
    std::string folder = self.dli_fname;
    // The program itself is named as it was started: "numora" from PATH or
    // "./numora" would be read from the working folder. Its real place is
    // the one the system gives.
    if (folder.empty() || folder.front() != '/') {
        std::error_code unknown;
        const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", unknown);
        if (!unknown) {
            folder = program.string();
        }
    }
    const auto slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : folder.substr(0, slash);
    return folder + "/../" NUMORA_MODULE_DIR "/" + file;
}

} // namespace

void* ModuleFunction(const std::string& file, const char* symbol, std::string& error) {
    const std::string path = ModulePath(file);
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        error = dlerror();
        return nullptr;
    }
    void* function = dlsym(module, symbol);
    if (function == nullptr) {
        error = Format(Translate("ModuleLoader", "%1: %2 is missing from it"), {path, symbol});
    }
    return function; // the module stays loaded for the rest of the run
}
