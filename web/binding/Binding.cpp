// What the page asks of the C++ libraries, and nothing more: the table of a
// mode, its cells and their explanations, the Find rule, the field's rule,
// the information line, the About text and the workbook's cells. Every text
// and every rule stays where the desktop has it; this file only passes them
// across.

#include "Json.h"
#include "Language.h"
#include "errors/ErrorText.h"
#include "input/IntegerConversion.h"
#include "input/NumericText.h"
#include "model/FindCommand.h"
#include "model/TableText.h"

#include <emscripten/bind.h>
#include <string>

namespace {

// What Find said: the information line's new text (empty: unchanged), the
// row to make current (0: none), or the error message for a text that is no
// integer.
struct FindAnswer {
    std::string message;
    int row = 0;
    std::string error;
};

// The page's table: one TPopulation, as the window holds one.
class Table {
public:
    Table() { Recalculate(DefaultMode.DigitCount); }

    void Recalculate(int digits) {
        const TMode* mode = ModeOfDigits(digits);
        ComputeMode(m_population, mode != nullptr ? *mode : DefaultMode);
    }

    int DigitCount() const { return m_population.DigitCount; }
    int RowCount() const { return TableRowCount(m_population); }
    std::string InfoText() const { return NumoraText(m_population); }

    std::string Cell(int column, int row) const {
        std::string text;
        AppendTableText(m_population, column, row, text);
        return text;
    }

    std::string Explanation(int column, int row) const {
        std::string text;
        AppendTableExplanation(m_population, column, row, text);
        return text;
    }

    // A whole row's cells joined by tabs: one call per row drawn instead of
    // one per cell.
    std::string RowTexts(int row) const {
        std::string text;
        for (int column = 0; column < TableColumnCount; ++column) {
            if (column > 0) {
                text += '\t';
            }
            AppendTableText(m_population, column, row, text);
        }
        return text;
    }

    // Find with `text` in the field and the mode of `checkedDigits` checked.
    FindAnswer Find(const std::string& text, int checkedDigits) const {
        FindAnswer answer;
        std::int32_t target = 0;
        try {
            target = StrToInt(text);
        } catch (const EConvertError& error) {
            answer.error = ErrorText(error.what());
            return answer;
        }
        const TMode* checked = ModeOfDigits(checkedDigits);
        const TFindOutcome found =
            FindTarget(m_population, checked != nullptr ? *checked : DefaultMode, target);
        answer.message = FindMessage(found.Outcome);
        answer.row = found.Outcome == TFindOutcome::Kind::Found ? found.Row : 0;
        return answer;
    }

    // Every cell as the workbook stores it: a JSON array of rows, numbers
    // where the desktop's writer writes numbers, texts elsewhere.
    std::string WorkbookCells() const {
        return SheetJson(TableColumnCount, RowCount(),
                         [this](int column, int row, std::string& text) {
                             AppendTableText(m_population, column, row, text);
                         });
    }

private:
    TPopulation m_population;
};

// The modes as JSON:
// [{"base":10,"digits":3,"highest":998,"startCount":990,"constant":495},...].
std::string ModesJson() {
    std::string json = "[";
    for (const TMode& mode : Modes) {
        json += (json.size() > 1 ? ",{" : "{") + std::string("\"base\":") +
                std::to_string(TableBase) + ",\"digits\":" + std::to_string(mode.DigitCount) +
                ",\"highest\":" + std::to_string(mode.Highest()) +
                ",\"startCount\":" + std::to_string(mode.StartCount) +
                ",\"constant\":" + std::to_string(mode.Constant) + "}";
    }
    return json + "]";
}

std::string AboutText() {
    std::string text;
    for (const std::string& line : AboutLines()) {
        text += line + '\n';
    }
    return text;
}

bool IsAcceptableFieldText(const std::string& text) {
    return IsAcceptableNumericText(text);
}

} // namespace

EMSCRIPTEN_BINDINGS(numora) {
    emscripten::value_object<FindAnswer>("FindAnswer")
        .field("message", &FindAnswer::message)
        .field("row", &FindAnswer::row)
        .field("error", &FindAnswer::error);
    emscripten::class_<Table>("Table")
        .constructor<>()
        .function("Recalculate", &Table::Recalculate)
        .function("DigitCount", &Table::DigitCount)
        .function("RowCount", &Table::RowCount)
        .function("InfoText", &Table::InfoText)
        .function("Cell", &Table::Cell)
        .function("Explanation", &Table::Explanation)
        .function("RowTexts", &Table::RowTexts)
        .function("Find", &Table::Find)
        .function("WorkbookCells", &Table::WorkbookCells);
    emscripten::function("ModesJson", &ModesJson);
    emscripten::function("AboutText", &AboutText);
    emscripten::function("IsAcceptableFieldText", &IsAcceptableFieldText);
    emscripten::constant("ColumnCount", TableColumnCount);
    emscripten::function("UseLanguage", &UseLanguage);
    emscripten::function("PseudoText", &PseudoPageText);
}
