#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/platform/Errors.h"
#include "core/report/NumFormat.h"
#include "ui/frame/InputErrors.h"

namespace velmora {
namespace {

TEST(InputErrorsTest, ShowsConversionAndFileErrorsAndLetsOthersThrough) {
    std::vector<std::string> shown;
    const auto show = [&](const std::string& text) { shown.push_back(text); };

    bool ran = false;
    EXPECT_TRUE(CatchInputErrors([&] { ran = true; }, show));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(shown.empty());

    // A real conversion failure, as a window handler meets it.
    EXPECT_FALSE(CatchInputErrors([] { ReadInputNum(","); }, show));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(','), std::string::npos) << shown[0];

    EXPECT_FALSE(CatchInputErrors([] { throw FileError("/nowhere/p.exhprj", "нет доступа"); }, show));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].find("/nowhere/p.exhprj"), std::string::npos) << shown[1];

    // Anything else is a fault of the program, not of the input: it is not swallowed.
    EXPECT_THROW(CatchInputErrors([] { throw std::logic_error("bug"); }, show), std::logic_error);
    EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
}  // namespace velmora
