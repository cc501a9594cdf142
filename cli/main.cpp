// velmora-calc: computes a project file as the calculation window does and
// writes the same report bytes.
#include <clocale>
#include <filesystem>
#include <iostream>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "cli/BuildingOutputs.h"
#include "cli/CliCommon.h"
#include "cli/ExhaustCommand.h"
#include "cli/InletCommand.h"
#include "cli/JsonWriter.h"
#include "core/exhaust/ExhaustProject.h"
#include "core/inlet/InletProject.h"
#include "core/platform/CommandLine.h"
#include "core/platform/ConsoleText.h"
#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/Regional.h"
#include "core/platform/ReportFile.h"

namespace {

using namespace velmora;
using namespace velmora::cli;

// Printed after each command-line error and, followed by kHelp, for -h or --help.
constexpr const char* kUsage =
    "Использование: velmora-calc [--decimal-separator SEP] [--json] [--csv FILE] [--strict] [-o REPORT] [--pdf FILE] "
    "[--chart FILE] [--set KEY=TEXT]... [--save-project FILE] [--schedule FILE] [--combined FILE] [--object NAME] "
    "PATH...\n";

constexpr const char* kHelp = R"(
Рассчитывает проект противодымной вентиляции так же, как окно расчёта программы:
начинает с исходных данных нового окна, загружает файл PROJECT, выполняет расчёт
и записывает отчёт. Удобно для пакетной обработки проектов: можно указать сразу
несколько файлов, они считаются по очереди одним запуском программы.

Файлы проектов (по расширению):
  .exhprj, .smkprj    вытяжная противодымная вентиляция
  .incprj, .isrprj    приточная противодымная вентиляция
PATH - файл проекта или папка: в папке и во всех её вложенных папках берутся все
файлы проектов (в порядке имён, ДУ-2 раньше ДУ-10).

Параметры:
  -o REPORT           записать отчёт (RTF) в файл REPORT. Отчёт записывается и тогда,
                      когда расчёт остановлен проверкой исходных данных: в нём то,
                      что успело войти в отчёт до остановки.
  --pdf FILE          записать тот же отчёт в FILE в виде PDF (страницы A4 с номерами
                      страниц), как его показывает окно расчёта; экран не нужен.
                      Когда файлов проектов несколько, REPORT и FILE - папки (они
                      создаются, если их нет): отчёт каждого проекта получает имя
                      проекта с расширением .doc или .pdf.
  --chart FILE        записать графики расчёта (давление и расход по этажам или по
                      участкам сети) в FILE: SVG или PNG по расширению файла.
                      Когда файлов проектов несколько, FILE - папка, и графики
                      каждого проекта записываются в SVG с именем проекта.
                      Если расчёт остановлен, рисунок содержит только заголовок и
                      надпись о том, что данных нет.
  --json              вывести результаты в стандартный вывод: по объекту JSON на
                      строку, в порядке файлов проектов.
  --csv FILE          записать сводку в FILE ("-" - в стандартный вывод), строка на
                      проект: file, kind, variant, completed, fan_flow (м³/ч),
                      fan_pressure (Па), warnings (сообщения через " | "). Поля
                      разделяются ";", если десятичный разделитель ",", иначе ",".
                      Файл записывается в UTF-8 с меткой порядка байтов (BOM),
                      чтобы табличный редактор в Windows показал русские буквы;
                      в стандартный вывод сводка идёт без метки.
  --schedule FILE     записать сводную таблицу вентиляторов всех проектов в FILE:
                      .csv (UTF-8 с BOM, поля через ";" при десятичной запятой,
                      иначе через ",") или .doc (RTF). Столбцы: файл, система, вид,
                      вариант, расход (м³/ч), давление (Па), состояние ("рассчитан",
                      "остановлен: ...", "ошибка файла: ..."), число предупреждений,
                      дата файла. Проект, который не удалось рассчитать, тоже
                      получает строку со своим состоянием.
  --combined FILE     записать сводный отчёт в FILE (.doc - RTF, .pdf - PDF):
                      титульный лист (объект, дата, список систем), затем отчёт
                      каждой системы с новой страницы, как его записывает -o.
  --object NAME       название объекта на титульном листе и в заголовке сводной
                      таблицы; по умолчанию - имя папки.
  --decimal-separator SEP
                      десятичный разделитель чисел в отчёте: "," или ".".
                      По умолчанию берётся из региональных настроек системы.
                      Файлы проектов читаются с любым из двух разделителей.
  --set KEY=TEXT      после загрузки проекта ввести TEXT в поле, которое заполняет ключ
                      проекта KEY, так же, как если бы его набрали в окне, и затем
                      выполнить расчёт; можно повторять. Текст проверяется по тем же
                      правилам, что и ввод в окне: число с "," или ".", минус "-", "−"
                      или "–", пробелы между разрядами; буквы, второй разделитель,
                      экспонента и значения вне допустимых пределов поля - ошибка
                      (код 1, сообщение называет поле). KEY - имя ключа (AirTempO) или,
                      если имя есть в нескольких разделах, Раздел.Ключ (Outside.AirTmp);
                      при неизвестном ключе выводится список ключей проекта этого вида.
  --save-project FILE
                      после расчёта записать проект (со значениями --set) в FILE
                      так же, как его сохраняет окно расчёта: числа, с которыми шёл
                      расчёт, с минусом "-" и десятичным разделителем отчёта. FILE -
                      файл проекта того же вида (.exhprj или .smkprj, .incprj или
                      .isrprj), файл с этим именем заменяется. Только с одним файлом
                      PROJECT. Проект записывается и тогда, когда расчёт остановлен
                      проверкой исходных данных (код 2), но не при ошибке (код 1),
                      в том числе когда текст --set в поле, которое расчёт не
                      прочитал, не является числом.
  --strict            не считать проект, в файле которого есть значение, которое не
                      удалось прочитать, или неизвестный код варианта расчёта: код
                      завершения 1. Без --strict такое значение заменяется значением
                      по умолчанию, как в окне расчёта, а сообщение о нём выводится в
                      поток ошибок и в список warnings объекта JSON.
  -h, --help          показать эту справку.

Объект JSON для вытяжной вентиляции (именно эти ключи, в этом порядке):
  {"kind":"exhaust","variant":N,"completed":BOOL,"NetOk":BOOL,"SmkG":X,"SmkT":X,
   "SmkRho":X,"SmkL":X,"FanL":X,"FanP":X,"messages":[TEXT,...],"quantities":[...],
   "tables":[...],"warnings":[TEXT,...]}
  variant    код варианта расчёта: 0 коридор или холл, 2 помещение или атриум,
             3 галерея атриума, 5 автостоянка;
  completed  false, если расчёт остановлен проверкой исходных данных;
  NetOk      все участки сети рассчитаны;
  SmkG       массовый расход удаляемых продуктов горения, кг/с;
  SmkT       их температура, K;  SmkRho - их плотность, кг/м³;
  SmkL       их объёмный расход, м³/ч;
  FanL, FanP расход (м³/ч) и давление (Па) вентилятора;
  messages   тексты сообщений проверок исходных данных;
  quantities каждое значение формул отчёта в порядке отчёта: {"key":K,"symbol":S,
             "value":X,"unit":U,"section":R}, X - полное число, не округлённое;
  tables     таблицы отчёта по этажам: {"key":K,"title":T,"columns":[...],"rows":[...]}
             (ключи и единицы - в docs/json.md);
  warnings   значения файла проекта, которые не удалось прочитать (ключ, текст
             и взятое вместо него значение), неизвестный код варианта, затем
             предупреждения о правдоподобии результата (см. ниже).
  Числа записываются с точкой, с полной точностью.

Объект JSON для приточной вентиляции (именно эти ключи, в этом порядке):
  {"kind":"inlet","variant":"SW-OG","completed":BOOL,"FanFlow":X,"FanPress":X,
   "messages":[TEXT,...],"quantities":[...],"tables":[...],"warnings":[TEXT,...]}
  variant    код варианта: SW-OG лестничная клетка надземной части, SW-UG подземной
             части, LIFT лифтовая шахта, TAMBOUR тамбур-шлюзы, ZONE зоны безопасности;
  completed  false, если расчёт остановлен проверкой исходных данных;
  FanFlow, FanPress
             расход (м³/ч) и давление (Па) приточного вентилятора;
  messages, quantities, tables, warnings
             как для вытяжной вентиляции.

Когда проектов несколько, проект, который не удалось рассчитать (ошибка файла
или числа), даёт строку {"kind":"error","completed":false,"messages":[TEXT],"warnings":[]}
и строку с kind = error в сводке; следующие проекты считаются дальше.

Предупреждения о правдоподобии результата (в конце списка warnings, последнего ключа
обоих объектов) отчёт не меняют:
  - давление вентилятора больше 3000 Па, отрицательный расход вентилятора (также
    второго вентилятора лифтовой шахты и вентилятора нижней зоны лестничной клетки);
  - приточная вентиляция: перепад давления на двери этажа вне 20...150 Па (двери
    лестничной клетки, лифтовой шахты, тамбур-шлюза, зоны безопасности);
  - вытяжная вентиляция: скорость больше 20 м/с в клапане этажа пожара, в воздуховоде
    этажа или в шахте; нижняя граница дымового слоя галереи (Hg + Zb) ниже высоты
    незадымляемой зоны; сеть рассчитана не полностью (с номером участка, который не
    удалось рассчитать; скорости и вентилятор такой сети не проверяются).
Каждое называет этаж или участок и значение; в warnings они идут по одному на этаж,
в порядке расчёта. В стандартный поток ошибок они выводятся строками
"предупреждение: ТЕКСТ" так, как их показывает окно: сначала вентилятор, затем от
самого большого отклонения от предела; одно предупреждение на нескольких этажах
(участках) - одной строкой с их перечнем ("Этажи 25-40: ...") и размахом значений.

Сообщения проверок исходных данных и ошибок выводятся в стандартный поток ошибок.

Код завершения (для нескольких проектов - худший из них):
  0   расчёт выполнен полностью;
  2   расчёт остановлен проверкой исходных данных, или результат расчёта не является
      конечным числом (NaN, бесконечность): тогда отчёт кончается строкой об этом;
  1   ошибка файла, числа или командной строки (сообщение в потоке ошибок).
)";

// The decimal separator of the user's locale.
char LocaleSeparator() {
    // The empty name takes the user's environment locale for LC_NUMERIC. If that fails, setlocale
    // returns null and the separator stays ".".
    const char* set = std::setlocale(LC_NUMERIC, "");
    char sep = '.';
    if (set) {
        const std::lconv* lc = std::localeconv();
        // Only "," or "." is taken from the locale; any other decimal point falls back to ".".
        if (lc && lc->decimal_point && (lc->decimal_point[0] == ',' || lc->decimal_point[0] == '.'))
            sep = lc->decimal_point[0];
    }
    // Nothing else in the program may see the locale's number format.
    std::setlocale(LC_NUMERIC, "C");
    return sep;
}

bool EndsWithNoCase(std::string_view s, std::string_view tail) {
    // The extension compare ignores case, so "A.EXHPRJ" is taken as an exhaust project.
    return s.size() >= tail.size() && EqualsNoCase(s.substr(s.size() - tail.size()), tail);
}

// Prefixes the message with the program name and gives the exit code for a file, number or
// command-line error, so a caller can write return Fail(...).
int Fail(const std::string& message) {
    std::cerr << "velmora-calc: " << message << '\n';
    return kExitFailure;
}

// A project that could not be run: its line in the JSON and the summary.
RunOutcome FailedRun(const std::string& message) {
    // Keys in this order form the error line a batch prints in place of the project's result, so
    // the JSON lines stay one per project.
    std::cerr << "velmora-calc: " << message << '\n';
    RunOutcome out;
    out.status = kExitFailure;
    out.kind = "error";
    out.messages = {message};
    JsonObject json;
    json.add("kind", "error").add("completed", false).add("messages", out.messages).add("warnings", std::vector<std::string>{});
    // text() copies the buffer with the closing brace, so the temporary object needs no move.
    out.json = json.text();
    return out;
}

// Chooses the calculation by the project's extension and turns any failure into a FailedRun, so
// one bad project ends only its own run.
RunOutcome RunProject(const CliOptions& run) {
    try {
        if (EndsWithNoCase(run.project, ".exhprj") || EndsWithNoCase(run.project, ".smkprj"))
            return RunExhaustCommand(run);
        if (EndsWithNoCase(run.project, ".incprj") || EndsWithNoCase(run.project, ".isrprj"))
            return RunInletCommand(run);
        // Any other extension is an error for this project only.
        return FailedRun("неизвестный тип файла проекта: " + run.project);
    } catch (const std::bad_alloc&) {
        // bad_alloc is caught before std::exception, of which it is a kind, so running out of
        // memory gets its own message naming the project.
        return FailedRun(run.project + ": не хватило памяти для расчёта этого проекта");
    } catch (const std::exception& e) {
        // FileError, ConversionError and anything else end this project only.
        return FailedRun(e.what());
    }
}

// The summary table: one row per project. Fields are separated by ";" when numbers
// take a decimal comma (as spreadsheets of that locale expect), by "," otherwise.
// A summary file starts with a byte order mark: without it a spreadsheet on Windows
// reads the text in the ANSI code page. Standard output goes to other programs, which
// would take the mark for part of the first field, so it gets none.
constexpr std::string_view kCsvFileMark = "\xEF\xBB\xBF";

// Collects the CSV summary in memory, a header and one CRLF-ended row per project; main writes it
// once after all runs, to standard output or to a file.
class CsvSummary {
public:
    // The field separator follows the decimal separator: with "," as decimal the header reads
    // file;kind;variant;… and with "." it reads file,kind,variant,….
    explicit CsvSummary(char separator) : sep_(separator == ',' ? ';' : ','), decimal_(separator) {
        text_ = "file" + std::string(1, sep_) + "kind" + sep_ + "variant" + sep_ + "completed" + sep_ + "fan_flow" +
                sep_ + "fan_pressure" + sep_ + "warnings\r\n";
    }

    // The warnings column joins the check messages and then the warnings with " | ": messages
    // {"A"} and warnings {"B","C"} give "A | B | C".
    void add(const std::string& file, const RunOutcome& run) {
        std::string warnings;
        // The checks' messages, then what the load could not read and the run's warnings.
        for (const auto* list : {&run.messages, &run.warnings})
            for (const std::string& m : *list) {
                if (!warnings.empty()) warnings += " | ";
                warnings += m;
            }
        // An error row has no calculated fan values, so its two number fields stay empty rather
        // than showing zeros.
        const bool numbers = run.kind != "error";
        text_ += field(file) + sep_ + field(run.kind) + sep_ + field(run.variant) + sep_ +
                 (run.completed ? "true" : "false") + sep_ + (numbers ? number(run.fanFlow) : "") + sep_ +
                 (numbers ? number(run.fanPressure) : "") + sep_ + field(warnings) + "\r\n";
    }

    const std::string& text() const { return text_; }

private:
    // Quoted when it holds the separator, a quote or a line break; quotes doubled.
    std::string field(const std::string& text) const {
        // With "," as separator, x,y becomes "x,y" in quotes, and a text holding a"b becomes a""b
        // in quotes. Text with none of the special characters is written unchanged.
        if (text.find_first_of(std::string(1, sep_) + "\"\r\n") == std::string::npos) return text;
        std::string out = "\"";
        for (char c : text) {
            if (c == '"') out += '"';
            out += c;
        }
        return out + "\"";
    }

    // JsonNumber gives the full-precision text with "."; that dot is then replaced by the report's
    // decimal separator, so 1234.5 becomes 1234,5. NaN and infinity ("null") give an empty field.
    std::string number(double value) const {
        std::string text = JsonNumber(value);
        if (text == "null") return "";
        for (char& c : text)
            if (c == '.') c = decimal_;
        return text;
    }

    char sep_;
    char decimal_;
    std::string text_;
};

// The report name of a project in an output folder: its name with the extension replaced.
std::string OutputIn(const std::string& folder, const std::string& project, const char* extension) {
    // Only the file name is kept: folder out and project p/sys1.exhprj give out/sys1.doc. Two
    // projects with one name in different subfolders therefore collide, which main checks before
    // running.
    std::filesystem::path name = PathFromUtf8(project).filename();
    name.replace_extension(extension);
    return Utf8FromPath(PathFromUtf8(folder) / name);
}

}  // namespace

// Parses every option first and fails before any project runs on a bad option, a name clash or an
// output that would overwrite a project. Then it runs each project and writes the collected
// summaries.
int main(int rawArgc, char** rawArgv) {
#if defined(__GLIBC__)
    // A batch frees each project's memory and takes as much again for the next one:
    // glibc would give the top of the heap back to the system after every project and
    // fault it in again page by page (two thirds of a JSON-only batch's system time).
    // Kept up to 64 MB; blocks up to 32 MB come from the heap and stay for reuse.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // Together with M_TRIM_THRESHOLD above, this keeps the heap of one project for reuse by the
    // next, as the comment above says.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
    Utf8Arguments arguments(rawArgc, rawArgv);
    const int argc = arguments.argc();
    char** argv = arguments.argv();
    // The JSON and the help are exact bytes (tests compare them), LF-ended everywhere.
    SetBinaryStdout();
    // C++ streams are no longer kept in step with C stdio, so output is buffered by iostream and
    // must be flushed before returning, as done at the end.
    std::ios::sync_with_stdio(false);
    // A console is given characters: its code page (866 in a Russian cmd) is not UTF-8.
    WriteConsoleAsText();
    CliOptions options;
    std::vector<std::string> projects;
    std::string csvPath;
    bool separatorGiven = false;
    BuildingOutputs building;
    // Options are read left to right; the first error returns at once, so a -h that comes after a
    // bad option is never reached.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage << kHelp;
            // Help ends the program with the completed code, whatever other options came before
            // it.
            return kExitCompleted;
        }
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--pdf") {
            if (i + 1 >= argc) return Fail("после --pdf нужно значение\n" + std::string(kUsage));
            // Checked while parsing, so a build without the helper fails before any project is
            // calculated.
            if (!PdfAvailable())
                return Fail("эта сборка не умеет записывать PDF (рядом с velmora-calc нет программы velmora-pdf)");
            options.pdfPath = argv[++i];
        } else if (arg == "--save-project") {
            if (i + 1 >= argc) return Fail("после --save-project нужно значение\n" + std::string(kUsage));
            options.savePath = argv[++i];
        } else if (arg == "--chart") {
            if (i + 1 >= argc) return Fail("после --chart нужно значение\n" + std::string(kUsage));
            options.chartPath = argv[++i];
        } else if (arg == "-o" || arg == "--decimal-separator" || arg == "--csv") {
            if (i + 1 >= argc) return Fail("после " + std::string(arg) + " нужно значение\n" + kUsage);
            const std::string value = argv[++i];
            if (arg == "-o") {
                options.reportPath = value;
            } else if (arg == "--csv") {
                csvPath = value;
            } else {
                // Only "," or "." is accepted, in both the two-argument form here and the "=" form
                // below.
                if (value != "," && value != ".") return Fail("десятичный разделитель - \",\" или \".\": " + value);
                options.separator = value[0];
                separatorGiven = true;
            }
        } else if (arg == "--schedule" || arg == "--combined" || arg == "--object") {
            // The conditional chooses which of the three fields receives the value.
            if (i + 1 >= argc) return Fail("после " + std::string(arg) + " нужно значение\n" + kUsage);
            (arg == "--schedule" ? building.schedulePath
             : arg == "--combined" ? building.combinedPath
                                   : building.objectName) = argv[++i];
        } else if (arg == "--set") {
            if (i + 1 >= argc) return Fail("после --set нужно значение KEY=TEXT\n" + std::string(kUsage));
            const std::string value = argv[++i];
            const size_t eq = value.find('=');
            // An empty key (a leading "=") is refused; an empty TEXT after "=" is kept as given.
            if (eq == std::string::npos || eq == 0) return Fail("--set ждёт KEY=TEXT: " + value);
            options.sets.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        } else if (arg.starts_with("--decimal-separator=")) {
            // 20 is the length of "--decimal-separator=", so the rest of the argument is the
            // value.
            const std::string value(arg.substr(20));
            if (value != "," && value != ".") return Fail("десятичный разделитель - \",\" или \".\": " + value);
            options.separator = value[0];
            separatorGiven = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Fail("неизвестный параметр " + std::string(arg) + "\n" + kUsage);
        } else {
            projects.emplace_back(arg);
        }
    }
    if (projects.empty()) return Fail("не указан файл проекта\n" + std::string(kUsage));
    if (const std::string bad = building.checkNames(); !bad.empty()) return Fail(bad);
    // A folder stands for the projects in it and its subfolders.
    std::string folder;
    std::vector<ProjectPath> found;
    try {
        // ExpandProjectPaths may set folder; a folder argument makes the run a batch even when it
        // holds a single project.
        found = ExpandProjectPaths(projects, folder);
    } catch (const FileError& e) {
        return Fail(e.what());
    }
    if (found.empty()) return Fail("в папке " + folder + " нет файлов проектов");
    projects.clear();
    // projects now lists the expanded files in the same order as found, so index i names the same
    // project in runs and in found.
    for (const ProjectPath& p : found) projects.push_back(p.path);
    // Both would write to standard output and mix JSON lines with CSV rows, so they are refused
    // together.
    if (csvPath == "-" && options.json) return Fail("--json и --csv - оба пишут в стандартный вывод: выберите одно");
    // The locale is read only when no separator was given on the command line; regional::SetDS
    // then applies the choice.
    if (!separatorGiven) options.separator = LocaleSeparator();
    regional::SetDS(options.separator);

    // Several projects: -o and --pdf name folders, and every report is named after
    // its project. Two projects that would overwrite one report stop everything.
    const bool batch = projects.size() > 1 || !folder.empty();
    if (!options.savePath.empty()) {
        // One page is saved; a project is written only over a project of its kind.
        if (batch) return Fail("--save-project записывает один проект: укажите один файл проекта");
        // A save path is checked against the kind of the single project. A project of neither kind
        // gets no check here; RunProject reports it.
        const bool exhaust = IsExhaustProjectPath(projects[0]), inlet = IsInletProjectPath(projects[0]);
        if (exhaust && !IsExhaustProjectPath(options.savePath))
            return Fail("--save-project: проект вытяжной вентиляции записывается в файл .exhprj или .smkprj: " +
                        options.savePath);
        if (inlet && !IsInletProjectPath(options.savePath))
            return Fail("--save-project: проект приточной вентиляции записывается в файл .incprj или .isrprj: " +
                        options.savePath);
    }
    // In a batch every chart is named .svg by OutputIn, so the extension check applies only to a
    // single named file.
    if (!batch && !options.chartPath.empty() && !ChartPathSupported(options.chartPath))
        return Fail("файл графиков должен иметь расширение .svg или .png: " + options.chartPath);
    // Each run starts as a copy of the parsed options; only its project and, in a batch, its
    // output names differ.
    std::vector<CliOptions> runs(projects.size(), options);
    for (size_t i = 0; i < projects.size(); ++i) {
        runs[i].project = projects[i];
        if (!batch) continue;
        if (!options.reportPath.empty()) runs[i].reportPath = OutputIn(options.reportPath, projects[i], ".doc");
        if (!options.pdfPath.empty()) runs[i].pdfPath = OutputIn(options.pdfPath, projects[i], ".pdf");
        if (!options.chartPath.empty()) runs[i].chartPath = OutputIn(options.chartPath, projects[i], ".svg");
    }
    // No output may land on a project, checked before anything is written: a
    // forgotten name after --csv takes the first project of a glob, and a link
    // named like a chart may lead to one.
    try {
        // Every output path of every run is checked against the whole project list before anything
        // is written.
        for (const CliOptions& run : runs)
            for (const auto& [out, what] : {std::pair{&run.reportPath, "отчёта"}, std::pair{&run.pdfPath, "отчёта в PDF"},
                                            std::pair{&run.chartPath, "графиков"}})
                if (!out->empty()) RefuseWriteOverProject(*out, what, projects);
        if (!csvPath.empty() && csvPath != "-") RefuseWriteOverProject(csvPath, "сводки", projects);
        if (!building.schedulePath.empty()) RefuseWriteOverProject(building.schedulePath, "сводной таблицы", projects);
        if (!building.combinedPath.empty()) RefuseWriteOverProject(building.combinedPath, "сводного отчёта", projects);
    } catch (const FileError& e) {
        return Fail(e.what());
    }
    // taken holds every output path already assigned, so a second project mapped to the same
    // report, PDF or chart file stops the whole batch before any run.
    if (batch) {
        std::set<std::string> taken;
        for (const CliOptions& run : runs)
            for (const std::string* out : {&run.reportPath, &run.pdfPath, &run.chartPath})
                if (!out->empty() && !taken.insert(*out).second)
                    return Fail("два проекта дали бы один и тот же файл " + *out + ": переименуйте один из них");
        // The output folders are created only now, after every check has passed.
        try {
            for (const std::string* folder : {&options.reportPath, &options.pdfPath, &options.chartPath})
                if (!folder->empty()) std::filesystem::create_directories(PathFromUtf8(*folder));
        } catch (const std::filesystem::filesystem_error& e) {
            return Fail(std::string("не удалось создать папку: ") + e.what());
        }
    }

    CsvSummary csv(options.separator);
    int status = kExitCompleted;
    // The schedule and the combined report alone need only their own runs.
    const bool otherOutputs = options.json || !csvPath.empty() || !options.reportPath.empty() || !options.pdfPath.empty() ||
                        !options.chartPath.empty() || !options.savePath.empty() || !building.wanted();
    for (size_t i = 0; i < runs.size(); ++i) {
        const CliOptions& run = runs[i];
        if (building.wanted()) {
            // found[i] is the project that runs[i] names, because both lists keep the expanded
            // order.
            const int rowStatus = building.add(found[i], otherOutputs);
            if (!otherOutputs) {
                // The row's status still counts toward the exit code when the project is not run
                // again.
                status = WorseStatus(status, rowStatus);
                continue;
            }
        }
        const RunOutcome out = RunProject(run);
        // The exit code is the worse of the statuses so far, combined by WorseStatus, so one
        // stopped or failed project shows in the batch's code.
        status = WorseStatus(status, out.status);
        // One project that fails prints no JSON, as ever; in a batch its line keeps
        // the lines in step with the projects.
        if (options.json && (batch || out.kind != "error")) std::cout << out.json << '\n';
        if (!csvPath.empty()) csv.add(run.project, out);
    }
    if (building.wanted()) {
        try {
            // Written after all projects, from the rows collected in the loop; the folder found in
            // the paths is passed along.
            building.write(folder);
        } catch (const std::exception& e) {
            return Fail(e.what());
        }
    }
    // The summary on standard output gets no byte order mark.
    if (csvPath == "-") {
        std::cout << csv.text();
    } else if (!csvPath.empty()) {
        try {
            // The mark goes only into the file, ahead of the rows; WriteFileAtomic writes the
            // whole text in one step.
            WriteFileAtomic(csvPath, std::string(kCsvFileMark) + csv.text());
        } catch (const std::exception& e) {
            return Fail(e.what());
        }
    }
    // The flush is needed because iostream is no longer synchronized with stdio. The returned
    // status is the worst status of all projects.
    std::cout.flush();
    return status;
}
