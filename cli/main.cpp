// velmora-calc: computes a project file as the calculation window does and
// writes the same report bytes.
#include <clocale>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/CliCommon.h"
#include "core/platform/CommandLine.h"
#include "core/platform/Errors.h"
#include "core/platform/IniFile.h"
#include "core/platform/Regional.h"

namespace {

using namespace velmora;
using namespace velmora::cli;

constexpr const char* kUsage = "Использование: velmora-calc [--decimal-separator SEP] [--json] [-o REPORT] [--pdf FILE] PROJECT\n";

constexpr const char* kHelp = R"(
Рассчитывает проект противодымной вентиляции так же, как окно расчёта программы:
начинает с исходных данных нового окна, загружает файл PROJECT, выполняет расчёт
и записывает отчёт. Удобно для пакетной обработки проектов.

Файлы проектов (по расширению):
  .exhprj, .smkprj    вытяжная противодымная вентиляция
  .incprj, .isrprj    приточная противодымная вентиляция

Параметры:
  -o REPORT           записать отчёт (RTF) в файл REPORT. Отчёт записывается и тогда,
                      когда расчёт остановлен проверкой исходных данных: в нём то,
                      что успело войти в отчёт до остановки.
  --pdf FILE          записать тот же отчёт в FILE в виде PDF (страницы A4 с номерами
                      страниц), как его показывает окно расчёта; экран не нужен.
  --json              вывести результаты в стандартный вывод одним объектом JSON.
  --decimal-separator SEP
                      десятичный разделитель чисел в отчёте: "," или ".".
                      По умолчанию берётся из региональных настроек системы.
                      Файлы проектов читаются с любым из двух разделителей.
  -h, --help          показать эту справку.

Объект JSON для вытяжной вентиляции (именно эти ключи, в этом порядке):
  {"kind":"exhaust","variant":N,"completed":BOOL,"NetOk":BOOL,"SmkG":X,"SmkT":X,
   "SmkRho":X,"SmkL":X,"FanL":X,"FanP":X,"messages":[TEXT,...]}
  variant    код варианта расчёта: 0 коридор или холл, 2 помещение или атриум,
             3 галерея атриума, 5 автостоянка;
  completed  false, если расчёт остановлен проверкой исходных данных;
  NetOk      все участки сети рассчитаны;
  SmkG       массовый расход удаляемых продуктов горения, кг/с;
  SmkT       их температура, K;  SmkRho - их плотность, кг/м³;
  SmkL       их объёмный расход, м³/ч;
  FanL, FanP расход (м³/ч) и давление (Па) вентилятора;
  messages   тексты сообщений проверок исходных данных.
  Числа записываются с точкой, с полной точностью.

Объект JSON для приточной вентиляции (именно эти ключи, в этом порядке):
  {"kind":"inlet","variant":"SW-OG","completed":BOOL,"FanFlow":X,"FanPress":X,
   "messages":[TEXT,...]}
  variant    код варианта: SW-OG лестничная клетка надземной части, SW-UG подземной
             части, LIFT лифтовая шахта, TAMBOUR тамбур-шлюзы, ZONE зоны безопасности;
  completed  false, если расчёт остановлен проверкой исходных данных;
  FanFlow, FanPress
             расход (м³/ч) и давление (Па) приточного вентилятора;
  messages   тексты сообщений проверок исходных данных.

Сообщения проверок исходных данных и ошибок выводятся в стандартный поток ошибок.

Код завершения:
  0   расчёт выполнен полностью;
  1   ошибка файла, числа или командной строки (сообщение в потоке ошибок);
  2   расчёт остановлен проверкой исходных данных.
)";

// The decimal separator of the user's locale.
char LocaleSeparator() {
    const char* set = std::setlocale(LC_NUMERIC, "");
    char sep = '.';
    if (set) {
        const std::lconv* lc = std::localeconv();
        if (lc && lc->decimal_point && (lc->decimal_point[0] == ',' || lc->decimal_point[0] == '.'))
            sep = lc->decimal_point[0];
    }
    // Nothing else in the program may see the locale's number format.
    std::setlocale(LC_NUMERIC, "C");
    return sep;
}

bool EndsWithNoCase(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && EqualsNoCase(s.substr(s.size() - tail.size()), tail);
}

int Fail(const std::string& message) {
    std::cerr << "velmora-calc: " << message << '\n';
    return kExitFailure;
}

}  // namespace

int main(int rawArgc, char** rawArgv) {
    Utf8Arguments arguments(rawArgc, rawArgv);
    const int argc = arguments.argc();
    char** argv = arguments.argv();
    // The JSON and the help are exact bytes (tests compare them), LF-ended everywhere.
    SetBinaryStdout();

    CliOptions options;
    bool separatorGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage << kHelp;
            return kExitCompleted;
        }
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--pdf") {
            if (i + 1 >= argc) return Fail("после --pdf нужно значение\n" + std::string(kUsage));
            if (!PdfAvailable()) return Fail("эта сборка не умеет записывать PDF (собрана без Qt)");
            options.pdfPath = argv[++i];
        } else if (arg == "-o" || arg == "--decimal-separator") {
            if (i + 1 >= argc) return Fail("после " + std::string(arg) + " нужно значение\n" + kUsage);
            const std::string value = argv[++i];
            if (arg == "-o") {
                options.reportPath = value;
            } else {
                if (value != "," && value != ".") return Fail("десятичный разделитель - \",\" или \".\": " + value);
                options.separator = value[0];
                separatorGiven = true;
            }
        } else if (arg.starts_with("--decimal-separator=")) {
            const std::string value(arg.substr(20));
            if (value != "," && value != ".") return Fail("десятичный разделитель - \",\" или \".\": " + value);
            options.separator = value[0];
            separatorGiven = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Fail("неизвестный параметр " + std::string(arg) + "\n" + kUsage);
        } else if (options.project.empty()) {
            options.project = arg;
        } else {
            return Fail("указано больше одного файла проекта\n" + std::string(kUsage));
        }
    }
    if (options.project.empty()) return Fail("не указан файл проекта\n" + std::string(kUsage));
    if (!separatorGiven) options.separator = LocaleSeparator();
    regional::SetDS(options.separator);

    try {
        if (EndsWithNoCase(options.project, ".exhprj") || EndsWithNoCase(options.project, ".smkprj"))
            return RunExhaustCommand(options);
        if (EndsWithNoCase(options.project, ".incprj") || EndsWithNoCase(options.project, ".isrprj"))
            return RunInletCommand(options);
        return Fail("неизвестный тип файла проекта: " + options.project);
    } catch (const FileError& e) {
        return Fail(e.what());
    } catch (const ConversionError& e) {
        return Fail(e.what());
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
