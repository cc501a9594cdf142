/*
 * RecordingPrompt stores each message with its kind in call order. It answers questions from a
 * queue that queueAnswer must fill before the question is asked.
 */
#include "core/platform/Prompt.h"

namespace velmora {

void RecordingPrompt::warning(const std::string& text) { entries_.push_back({Kind::Warning, text}); }
void RecordingPrompt::error(const std::string& text) { entries_.push_back({Kind::Error, text}); }

bool RecordingPrompt::confirm(const std::string& text) {
    entries_.push_back({Kind::Confirm, text});
    // Any answer but Yes, Cancel included, counts as no.
    return next() == PromptAnswer::Yes;
}

PromptAnswer RecordingPrompt::ask(const std::string& text) {
    entries_.push_back({Kind::Ask, text});
    return next();
}

std::vector<std::string> RecordingPrompt::texts() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.text);
    return out;
}

PromptAnswer RecordingPrompt::next() {
    // Queued answers are used first in, first out, one per question; an empty queue gives No.
    if (answers_.empty()) return PromptAnswer::No;
    const PromptAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

}  // namespace velmora
