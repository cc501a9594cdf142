#pragma once

// A new inlet input page for widget tests, with helpers that find controls by name.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/inlet/InletForm.h"
#include "core/inlet/InletInput.h"
#include "core/inlet/InletRun.h"
#include "core/charts/ChartData.h"
#include "ui/inlet/UnitSmkInVentPage.h"
#include "core/platform/Prompt.h"
#include "tests/core/TestSupport.h"

namespace velmora {

// A page as a new window has it, after the first activation applied the layout.
struct InletPageFixture : ::testing::Test {
    test::ScopedDS ds{','};
    InletModel model;
    InletInput& input = model.Input;
    InletForm form;  // the window's bound form
    RecordingPrompt prompt;
    ChartData chart;  // of the last run
    std::unique_ptr<TSmkInVentPage> page;

    void SetUp() override {
        page = std::make_unique<TSmkInVentPage>(model);
        page->showError = [this](const std::string& text) { prompt.error(text); };
        page->rbCalcVariantClick();  // the first activation
    }
    QLineEdit* E(const char* name) const {
        QLineEdit* e = page->edit(QString::fromUtf8(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    QRadioButton* R(const char* name) const {
        QRadioButton* r = page->radio(QString::fromUtf8(name));
        EXPECT_NE(r, nullptr) << name;
        return r;
    }
    bool On(const char* name) const { return page->IsSwitchedOn(QString::fromUtf8(name)); }
    bool Collapsed(const char* name) const { return page->IsCollapsed(QString::fromUtf8(name)); }
    int Height(const char* name) const { return page->control(QString::fromUtf8(name))->maximumHeight(); }
    void Type(const char* editName, const char* text) const { E(editName)->setText(QString::fromUtf8(text)); }

    // The groups a user sees, top to bottom: those with room, inside panels with room.
    std::vector<std::string> VisibleGroups() const {
        page->resize(474, 800);
        page->show();
        page->layout()->activate();
        std::vector<std::pair<int, std::string>> seen;
        for (QGroupBox* g : page->findChildren<QGroupBox*>()) {
            bool shown = true;
            for (QWidget* w = g; w && w != page.get(); w = w->parentWidget())
                if (w->height() <= 2 || w->isHidden()) shown = false;
            if (shown) seen.emplace_back(g->mapTo(page.get(), QPoint(0, 0)).y(), g->objectName().toStdString());
        }
        std::sort(seen.begin(), seen.end());
        std::vector<std::string> names;
        for (auto& s : seen) names.push_back(s.second);
        return names;
    }
};

}  // namespace velmora
