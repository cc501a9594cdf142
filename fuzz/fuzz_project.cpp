// Any bytes as a project file, the whole way the command line takes it: decode,
// parse, recognise, load into a new window's form, calculate, write the report.
// The first byte chooses the kind (exhaust or inlet).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/exhaust/ExhaustProject.h"
#include "core/exhaust/ExhaustRun.h"
#include "core/inlet/InletProject.h"
#include "core/inlet/InletRun.h"
#include "core/platform/Errors.h"
#include "core/platform/IniFile.h"
#include "core/platform/Prompt.h"
#include "core/platform/TextEncoding.h"

namespace {
// A new window's form and model are the same for every input: made once and copied,
// as building them again reaches no new code.
struct NewWindows {
    velmora::ExhaustForm exhaustForm;
    velmora::ExhaustModel exhaustModel;
    velmora::InletForm inletForm;
    velmora::InletModel inletModel;
    NewWindows() { velmora::InletSetDefaults(inletForm, inletModel); }
};
const NewWindows& Fresh() {
    static const NewWindows windows;
    return windows;
}
// The window an input is run in: one kept for all inputs and set back to the new
// window's state before each, as a window computes run after run. Its report
// buffers keep their storage, so a report of hundreds of storeys does not map and
// unmap fresh memory for every input.
struct Window {
    velmora::ExhaustForm exhaustForm;
    velmora::ExhaustModel exhaustModel;
    velmora::ExhaustReport exhaustReport;
    velmora::InletForm inletForm;
    velmora::InletModel inletModel;
};
Window& Reused() {
    static Window window;
    return window;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool exhaust = data[0] & 1;
    const std::string text = velmora::DecodeTextFile(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    const velmora::IniFile ini = velmora::IniFile::Parse(text);
    velmora::RecordingPrompt prompt;
    try {
        if (exhaust) {
            ini.RequireAnySection("fuzz.exhprj", {"FLoad", "FLoad0", "UFLoad0", "Corridor", "FPlace", "Outside", "Shaft0", "ShaftEnd"}, "");
            velmora::ExhaustForm& form = Reused().exhaustForm;
            velmora::ExhaustModel& model = Reused().exhaustModel;
            velmora::ExhaustReport& report = Reused().exhaustReport;
            form = Fresh().exhaustForm;
            model = Fresh().exhaustModel;
            velmora::ExhaustReportStart(form, report);
            velmora::ExhaustProjectLoad(ini, form, model);
            (void)velmora::ExhaustRun(form, model, prompt, report);
        } else {
            ini.RequireAnySection("fuzz.incprj", {"Terms", "Building", "Air", "StairWell", "Tambour", "Screen", "FanData"}, "");
            velmora::InletForm& form = Reused().inletForm;
            velmora::InletModel& model = Reused().inletModel;
            form = Fresh().inletForm;
            model = Fresh().inletModel;
            velmora::InletProjectLoad(ini, form, model.Input);
            (void)velmora::InletRun(form, model, prompt);
        }
    } catch (const velmora::FileError&) {
    } catch (const velmora::ConversionError&) {
    }
    return 0;
}
