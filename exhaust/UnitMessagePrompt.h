/*
 * Implements the prompt with modal Qt message boxes over the given widget: a warning, an error, a
 * yes/no confirmation and a yes/no/cancel question. Each call blocks until the box is closed and
 * maps the pressed button to the answer.
 */
#pragma once

#include <QMessageBox>

#include "platform/Prompt.h"

namespace velmora {

// Message boxes for the segment dialogs when their window gave no prompt.
class MessageBoxPrompt : public Prompt {
public:
    explicit MessageBoxPrompt(QWidget* parent) : parent_(parent) {}
    void warning(const std::string& text) override {
        QMessageBox::warning(parent_, QStringLiteral("Предупреждение"), Lines(text), QMessageBox::Ok);
    }
    void error(const std::string& text) override {
        QMessageBox::critical(parent_, QStringLiteral("Ошибка"), Lines(text), QMessageBox::Ok);
    }
    bool confirm(const std::string& text) override {
        return QMessageBox::question(parent_, QStringLiteral("Подтверждение"), Lines(text),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    // Closing the box, or any answer other than Yes or No, is taken as Cancel.
    PromptAnswer ask(const std::string& text) override {
        switch (QMessageBox::question(parent_, QStringLiteral("Подтверждение"), Lines(text),
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
            case QMessageBox::Yes: return PromptAnswer::Yes;
            case QMessageBox::No: return PromptAnswer::No;
            default: return PromptAnswer::Cancel;
        }
    }

private:
    // Message lines are separated by a carriage return.
    static QString Lines(const std::string& text) {
        // Each carriage return becomes a newline, so the box shows separate lines.
        return QString::fromStdString(text).replace(QChar('\r'), QChar('\n'));
    }
    QWidget* parent_;
};

}  // namespace velmora
