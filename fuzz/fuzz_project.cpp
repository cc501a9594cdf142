// Any bytes as a project file, the whole way the command line takes it: decode,
// parse, recognise, load into a new window's form, calculate, write the report.
// The first byte chooses the kind (exhaust or inlet).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/exhaust/ExhaustProject.h"
#include "core/inlet/InletProject.h"
#include "core/platform/Errors.h"
#include "core/platform/IniFile.h"
#include "core/platform/Prompt.h"
#include "core/platform/TextEncoding.h"
#include "core/run/ExhaustRunWithChart.h"
#include "core/run/InletRunWithChart.h"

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
// The storage of the reports, kept from one input to the next as a window keeps it
// from run to run: a report of hundreds of storeys then does not map and unmap fresh
// memory for every input. The storage goes back to the keeper however the run ends,
// so every input frees as many blocks as it allocates, which is what tells libFuzzer
// that an input leaks nothing.
struct KeptStorage {
    velmora::ReportBuffer& kept;
    velmora::ReportBuffer& used;
    // The new window's report in the kept storage (a copy assignment keeps it).
    KeptStorage(velmora::ReportBuffer& keeper, velmora::ReportBuffer& buffer) : kept(keeper), used(buffer) {
        kept = used;
        used = std::move(kept);
    }
    ~KeptStorage() { kept = std::move(used); }
};
enum class Kept { ExhaustBody, ExhaustDoc, ExhaustSpare, InletBody, InletDoc, Count };
velmora::ReportBuffer& Keeper(Kept buffer) {
    static velmora::ReportBuffer kept[static_cast<int>(Kept::Count)];
    return kept[static_cast<int>(buffer)];
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool exhaust = data[0] & 1;
    const std::string text = velmora::DecodeTextFile(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    velmora::RecordingPrompt prompt;
    try {
        const velmora::IniFile ini = velmora::IniFile::Parse(text);
        if (exhaust) {
            velmora::RequireExhaustProject(ini, "fuzz.exhprj");
            velmora::ExhaustForm form = Fresh().exhaustForm;
            velmora::ExhaustModel model = Fresh().exhaustModel;
            velmora::ExhaustReport report;
            const KeptStorage body(Keeper(Kept::ExhaustBody), report.Body);
            const KeptStorage doc(Keeper(Kept::ExhaustDoc), report.Doc);
            const KeptStorage spare(Keeper(Kept::ExhaustSpare), report.Spare);
            velmora::ExhaustReportStart(form, report);
            velmora::ExhaustProjectLoad(ini, form, model);
            velmora::ChartData chart;
            (void)velmora::ExhaustRunWithChart(form, model, prompt, report, chart);
        } else {
            velmora::RequireInletProject(ini, "fuzz.incprj");
            velmora::InletForm form = Fresh().inletForm;
            velmora::InletModel model = Fresh().inletModel;
            const KeptStorage body(Keeper(Kept::InletBody), model.ReportBody);
            const KeptStorage doc(Keeper(Kept::InletDoc), model.ReportDoc);
            velmora::InletProjectLoad(ini, form, model.Input);
            velmora::ChartData chart;
            (void)velmora::InletRunWithChart(form, model, prompt, chart);
        }
    } catch (const velmora::FileError&) {
    } catch (const velmora::ConversionError&) {
    }
    return 0;
}
