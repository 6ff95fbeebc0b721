// The workbook writer proper, built as a module of its own: libxlsxwriter
// and the libraries it needs are loaded only when someone first saves.

#include "WorkbookWriter.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw std::runtime_error("Cannot save " + path + ": " + reason);
}

[[noreturn]] void FailWithErrno(const std::string& path, int error) {
    Fail(path, std::strerror(error));
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Up to 15 digits a double holds exactly; a leading zero would be lost.
bool IsPlainInteger(const std::string& text) {
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t digits = text.size() - start;
    if (digits == 0 || digits > 15 || (text[start] == '0' && digits > 1)) {
        return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// A uniquely named file beside the target that is removed again unless it
// was moved into place.
class TempFile {
public:
    explicit TempFile(const std::string& target) : m_target(target) {
        std::string name = FolderOf(target) + "/.Numora-XXXXXX";
        const int fd = mkstemp(name.data());
        if (fd < 0) {
            FailWithErrno(target, errno);
        }
        m_path = name;
        // mkstemp makes the file private; give it the mode a new file gets.
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
        close(fd);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (!m_path.empty()) {
            unlink(m_path.c_str());
        }
    }

    const std::string& Path() const { return m_path; }

    void MoveIntoPlace() {
        const int fd = open(m_path.c_str(), O_RDONLY);
        if (fd < 0 || fsync(fd) != 0) {
            const int error = errno;
            if (fd >= 0)
                close(fd);
            FailWithErrno(m_target, error);
        }
        close(fd);
        if (rename(m_path.c_str(), m_target.c_str()) != 0) {
            FailWithErrno(m_target, errno);
        }
        m_path.clear();
    }

private:
    std::string m_target;
    std::string m_path;
};

void WriteCells(lxw_worksheet* sheet, int columns, int rows, const CellSource& cells,
                const std::string& path) {
    std::string text;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            text.clear();
            cells(column, row, text);
            text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
            if (text.empty()) {
                continue;
            }
            const auto r = static_cast<lxw_row_t>(row);
            const auto c = static_cast<lxw_col_t>(column);
            lxw_error error;
            if (IsPlainInteger(text)) {
                long long number = 0;
                std::from_chars(text.data(), text.data() + text.size(), number);
                error = worksheet_write_number(sheet, r, c, static_cast<double>(number), nullptr);
            } else {
                error = worksheet_write_string(sheet, r, c, text.c_str(), nullptr);
            }
            if (error != LXW_NO_ERROR) {
                Fail(path, lxw_strerror(error));
            }
        }
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) void
NumoraWriteWorkbook(const std::string& path, int columns, int rows, const CellSource& cells) {
    TempFile temp(path);

    // Constant-memory mode streams each row to disk instead of keeping the
    // whole sheet in memory a second time.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(temp.Path().c_str(), &options);
    if (workbook == nullptr) {
        Fail(path, "the workbook could not be created");
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    try {
        if (sheet == nullptr) {
            Fail(path, "the worksheet could not be created");
        }
        WriteCells(sheet, columns, rows, cells, path);
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    errno = 0;
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        if (errno != 0) {
            FailWithErrno(path, errno);
        }
        Fail(path, lxw_strerror(error));
    }
    temp.MoveIntoPlace();
}
