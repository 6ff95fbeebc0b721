#include "WorkbookWriter.h"

#include <dlfcn.h>

namespace {

using WriteFunction = void (*)(const std::string&, const std::vector<WorkbookSheet>&);

// The module sits at a fixed place beside the program, in the build tree as
// once installed: <prefix>/bin/numora and <prefix>/lib/numora/plugins/. The
// build tells both its folder and its file name.
std::string ModulePath() {
    Dl_info self{};
    void (*const self_function)(const std::string&, const std::vector<WorkbookSheet>&) =
        &SaveWorkbook;
    if (dladdr(reinterpret_cast<void*>(self_function), &self) == 0 || self.dli_fname == nullptr) {
        return NUMORA_WORKBOOK_MODULE;
    }
    std::string folder = self.dli_fname;
    const auto slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : folder.substr(0, slash);
    return folder + "/../" NUMORA_MODULE_DIR "/" NUMORA_WORKBOOK_MODULE;
}

WriteFunction LoadWriter(std::string& error) {
    const std::string path = ModulePath();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        error = dlerror();
        return nullptr;
    }
    auto* write = reinterpret_cast<WriteFunction>(dlsym(module, "NumoraWriteSheets"));
    if (write == nullptr) {
        error = path + ": the workbook writer is missing from it";
    }
    return write; // the module stays loaded for the rest of the run
}

} // namespace

void SaveWorkbook(const std::string& path, const std::vector<WorkbookSheet>& sheets) {
    static std::string loadError;
    static const WriteFunction write = LoadWriter(loadError);
    if (write == nullptr) {
        throw CannotSave(path, loadError);
    }
    write(path, sheets);
}

void SaveWorkbook(const std::string& path, int columns, int rows, const CellSource& cells) {
    SaveWorkbook(path, {{std::string(), columns, rows, cells}});
}
