/*
 * Wraps the Prompt interface in modal Qt message boxes over the parent window, with Russian
 * titles. Each text passes through Utf8, which decodes it from UTF-8 and turns carriage returns
 * into newlines.
 */
#include "ui/frame/GuiPrompt.h"

#include <QMessageBox>

namespace velmora {

namespace {
// Message lines are separated by a carriage return, which a label does not break on.
QString Utf8(const std::string& s) {
    QString text = QString::fromUtf8(s.data(), qsizetype(s.size()));
    // The pair must go before a lone carriage return: "a\r\nb" becomes "a\nb", whereas the other
    // order would give "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}
}  // namespace

void GuiPrompt::warning(const std::string& text) {
    QMessageBox::warning(parent_, QStringLiteral("Предупреждение"), Utf8(text), QMessageBox::Ok);
}

void GuiPrompt::error(const std::string& text) {
    QMessageBox::critical(parent_, QStringLiteral("Ошибка"), Utf8(text), QMessageBox::Ok);
}

bool GuiPrompt::confirm(const std::string& text) {
    return QMessageBox::question(parent_, QStringLiteral("Подтверждение"), Utf8(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Any answer other than Yes or No, such as Cancel or closing the box with Escape, counts as
// Cancel.
PromptAnswer GuiPrompt::ask(const std::string& text) {
    switch (QMessageBox::question(parent_, QStringLiteral("Подтверждение"), Utf8(text),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes: return PromptAnswer::Yes;
        case QMessageBox::No: return PromptAnswer::No;
        default: return PromptAnswer::Cancel;
    }
}

}  // namespace velmora
