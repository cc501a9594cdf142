/*
 * Runs a handler and turns the conversion, file and out-of-memory errors it throws into a message
 * passed to show. Exceptions of any other type are not caught here and go on to the caller.
 */
#include "ui/frame/InputErrors.h"

#include <new>

#include "core/platform/Errors.h"

namespace velmora {

bool CatchInputErrors(const std::function<void()>& handler, const std::function<void(const std::string&)>& show) {
    try {
        handler();
        return true;
    } catch (const ConversionError& e) {
        show(e.what());
    } catch (const FileError& e) {
        show(e.what());
    } catch (const std::bad_alloc&) {
        show("Не хватило памяти для этого действия. Уменьшите размер задачи (число этажей, участков).");
    }
    return false;
}

}  // namespace velmora
